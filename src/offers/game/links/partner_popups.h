#pragma once

#include "ui/popups/base_popup.h"

namespace frellow {

class PartnerLinkController;

/// Names a link partner's reward, and leads to its page. The partner's controller hides it when it pays.
class PartnerPopup : public BasePopup {
public:
    using BasePopup::Show;
    /// `placement` says where it was opened.
    void Show(std::string_view placement);
    void OpenUrl();

protected:
    /// For Build. Gives the empty column at the head of the panel, for the picture and the task.
    Node& BuildOffer(std::string partnerName, Phrase action);

private:
    virtual PartnerLinkController& Controller() const = 0;
    virtual void OnShown(std::string_view placement) = 0;

    Ref<Label> rewardText_;
};

/// The offer to link an account at Almedia.
class PopupAlmedia final : public PartnerPopup {
    void Build() override;
    PartnerLinkController& Controller() const override;
    void OnShown(std::string_view placement) override;
};

/// The offer to link an account at Fluent.
class PopupFluent final : public PartnerPopup {
    void Build() override;
    PartnerLinkController& Controller() const override;
    void OnShown(std::string_view placement) override;
};

/// The offer to install Vybs, in the one of its two looks that the configuration chooses.
class PopupVybs final : public PartnerPopup {
    void Build() override;
    PartnerLinkController& Controller() const override;
    void OnShown(std::string_view placement) override;

    Ref<Node> oldContent_;
    Ref<Node> newContent_;
};

}  // namespace frellow
