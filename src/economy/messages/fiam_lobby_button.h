#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/async/task.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "services/messaging/popup_data.h"
#include "ui/theme.h"
#include "ui/widgets/cd_time_view.h"

namespace frellow {

/// The home screen's button for the first stored campaign. It hides while there is none.
class FIAMLobbyButton final : public Component {
private:
    void Build() override;
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

    void Refresh();
    void ShowTimeOrName(const Messaging::Metadata& campaign);
    Task<> LoadIcon(std::string address);
    void Open();

    Ref<Image> iconImage_;
    Ref<CDTimeView> timeView_;
    Ref<Label> titleText_;
    Tween pendingRefresh_;
    /// The icon that it wants now, which a slow download must not replace.
    std::string iconUrl_;
};

/// A finished button, named "Campaign", whose caption hangs beneath it.
FIAMLobbyButton& AddCampaignButton(Node& parent, float size = Metrics::kTapSize);

}  // namespace frellow
