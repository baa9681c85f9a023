#pragma once

#include "foundation/core/singleton.h"
#include "offers/game/links/partner_link_controller.h"
#include "platform/event_params.h"

namespace frellow {

/// Pays for linking an account at Almedia. Its link also needs the advertising id.
class AlmediaController final : public Singleton<AlmediaController, PartnerLinkController> {
public:
    AlmediaController();
    PartnerTerms Terms() const override;

    /// How often its popup has been shown in this run.
    int showedPopupAlmediaTime = 0;

private:
    void OnAdjustIdKnown() override;
    void OnAdvertisingId(const std::string& id);
    bool HasIds() const override { return !AdjustId().empty() && !gaId_.empty(); }
    std::string DescribeIds() const override;
    std::optional<std::string> MakeLink() const override;
    BasePopup& Popup() const override;
    void TrackTap() const override;
    void TrackTooSoon(int seconds) const override;
    void TrackGrant(int seconds) const override;

    std::string gaId_;
};

/// Pays for linking an account at Fluent.
class FluentController final : public Singleton<FluentController, PartnerLinkController> {
public:
    /// The parameters with which each of its analytics events begins.
    static EventParams StepParams();

    FluentController();
    PartnerTerms Terms() const override;

    /// Nothing without a configured link, the app's token and the attribution id.
    std::optional<std::string> BuildUrl() const;

private:
    std::optional<std::string> MakeLink() const override;
    BasePopup& Popup() const override;
    void TrackTap() const override;
    void TrackReturn(int seconds) const override;
    void TrackGrant(int seconds) const override;
};

/// Pays for installing Vybs.
class VybsController final : public Singleton<VybsController, PartnerLinkController> {
public:
    VybsController();
    PartnerTerms Terms() const override;

    /// How often its popup has been shown in this run.
    int showedPopupVYBSTime = 0;

private:
    std::optional<std::string> MakeLink() const override;
    BasePopup& Popup() const override;
    void TrackTap() const override;
    void TrackTooSoon(int seconds) const override;
    void TrackGrant(int seconds) const override;
};

}  // namespace frellow
