#pragma once

#include "platform/partners/play_to_earn.h"
#include "platform/sandbox/placeholder.h"
#include "platform/sandbox/sandbox_service.h"

namespace frellow {

/// A sticker, the button "PartnerSticker", and a milestone view whose button "Install" leads to a stand-in page.
/// The service "playToEarn", with "Launch". Its setting "eligible" is true unless given.
class SandboxPlayToEarn final : public PlayToEarn, public SandboxService {
public:
    SandboxPlayToEarn();

    Task<bool> Launch() override;
    void Subscribe(Listener listener) override { listener_ = std::move(listener); }
    void Show() override;
    void ShowMilestone() override;
    void Close() override;
    void SetStickerPosition(Vec2 position) override;

private:
    void OpenMilestone(std::string_view event);
    void CloseMilestone();
    void Install();
    void Raise(std::string_view event) const;

    bool isEligible_;
    bool isLaunched_ = false;
    /// Asked for while the launch was under way.
    bool owesMilestone_ = false;
    Listener listener_;
    Vec2 stickerPosition_{0.925f, 0.755f};
    Ref<Placeholder> stickerCanvas_;
    Ref<Node> sticker_;
    Ref<Placeholder> milestone_;
};

}  // namespace frellow
