#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/ads/ad_mediation.h"
#include "platform/sandbox/placeholder.h"
#include "platform/sandbox/sandbox_service.h"

namespace frellow {

/// Fills any unit with a placeholder. The service "mediation", with "Initialize", "Load" and "Show".
/// Its public fields begin as the settings of the same names.
class SandboxAdMediation final : public AdMediation, public SandboxService {
public:
    SandboxAdMediation();

    Task<> Initialize(std::string sdkKey) override;
    bool IsInitialized() const override { return isInitialized_; }
    std::string CountryCode() const override { return isInitialized_ ? country : ""; }
    void ShowDebugger() override;

    AdEvents& Events(AdFormat format) override { return events_[format]; }
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;

    void CreateBanner(const std::string& unitId, Color background) override;
    void HideBanner(const std::string& unitId) override;
    void SetBannerExtra(const std::string& unitId, const std::string& key, const std::string& value) override;
    Rect BannerLayout(const std::string& unitId) const override;
    float ScreenDensity() const override;

    /// Drops the unit's ad, as a real one drops an ad that has waited too long, and says nothing.
    void Expire(const std::string& unitId);

    /// The formats, by name, and the units for which there is never an ad.
    std::set<std::string> noFill;
    /// In US dollars, for the units that do not pay the usual cent.
    std::map<std::string, double> revenue;
    /// By unit, or else by format: the seconds after which a loaded ad that has not been shown is dropped, as Expire
    /// does.
    std::map<std::string, float> dropAfter;
    /// How long a full-screen ad runs.
    float adSeconds;
    /// Whether a reward is reported after the ad's close instead of before it: a frame later, or `rewardDelay` seconds.
    bool rewardAfterClose;
    float rewardDelay;
    std::string country;

private:
    struct Unit {
        std::optional<AdInfo> ad;
        // For a banner.
        bool isVisible = false;
        bool hasPaid = false;
        int loads = 0;
        Ref<Placeholder> view;
    };

    Task<> Fill(AdFormat format, std::string unitId);
    Task<> Present(AdFormat format, std::string unitId);
    Task<> DropLater(std::string unitId, int load, float seconds);
    void RefreshBanner(Unit& unit);
    void ReportImpression(const AdInfo& ad);
    Action ClickReporter(const AdInfo& ad);

    bool isInitialized_ = false;
    std::map<AdFormat, AdEvents> events_;
    std::map<std::string, Unit> units_;
};

}  // namespace frellow
