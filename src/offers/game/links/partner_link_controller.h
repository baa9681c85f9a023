#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "foundation/save/save_data.h"

namespace frellow {

class BasePopup;

/// What the remote configuration says about one link partner.
struct PartnerTerms {
    bool isEnabled = false;
    /// The lowest highest level at which the partner is offered.
    int levelStart = 0;
    /// The least time away that counts as having done the partner's step.
    int checkSeconds = 0;
    int reward = 0;
};

/// What the three link partners share. One sends the player to its page, and cannot learn what happens there, so it
/// pays whoever stays away long enough.
class PartnerLinkController : public Component {
public:
    /// Asks for the ids that the link carries. They arrive on a later frame.
    void Initialize();
    /// Whether the partner may be offered now.
    bool IsFeatureEnable() const;
    /// Opens the link, and judges the next return to the game. It does not ask IsFeatureEnable.
    void OpenUrl();

    virtual PartnerTerms Terms() const = 0;

protected:
    /// All that differs between the partners and never changes.
    struct Profile {
        std::string_view classTag;
        std::string_view missingIdWarning;
        std::string_view statusEvent;
        AlmediaSaveData SaveData::*record;
        bool holdsAppOpenAds;
    };

    explicit PartnerLinkController(const Profile& profile) : profile_(profile) {}

    std::string_view Tag() const { return profile_.classTag; }
    const std::string& AdjustId() const { return adjustId_; }
    void AnnounceStatus() const;

    virtual void OnAdjustIdKnown() { AnnounceStatus(); }
    virtual bool HasIds() const { return !adjustId_.empty(); }
    virtual std::string DescribeIds() const { return "AdjustId " + adjustId_; }

    /// Nothing when it cannot be made, after saying why.
    virtual std::optional<std::string> MakeLink() const = 0;
    /// Fills numbered placeholders with percent-encoded values.
    std::optional<std::string> FillLink(std::string_view link, std::initializer_list<std::string_view> values) const;
    virtual BasePopup& Popup() const = 0;

    virtual void TrackTap() const = 0;
    virtual void TrackReturn(int /*seconds*/) const {}
    virtual void TrackTooSoon(int /*seconds*/) const {}
    virtual void TrackGrant(int seconds) const = 0;

private:
    void OnFocus(bool focused) override;
    void OnAdjustId(const std::string& id);
    void Grant(int seconds) const;

    Profile profile_;
    std::string adjustId_;
    /// When the link was opened, on the device's clock, until the return has been judged.
    std::optional<DateTime> timeWhenOpenUrl_;
};

/// Tells the player that a visit to a partner has earned nothing.
void ShowPartnerFailureToast();

}  // namespace frellow
