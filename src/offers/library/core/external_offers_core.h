#pragma once

#include <functional>
#include <memory>

#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "offers/library/common.h"
#include "offers/library/core/transport.h"

namespace frellow::Talvex::ExternalOffers::Core {

/// The backend's client: it knows who the player is, fetches their offers and rewards, acknowledges what was granted
/// and opens an offer's link. It reports the backend's failures and never retries.
class ExternalOffersCore final : public Object {
public:
    using TextCallback = std::function<void(const std::string&)>;

    /// Where every client of the run writes its diagnostics; at first, the standard error stream.
    static TextCallback& ErrorLogger();

    explicit ExternalOffersCore(std::unique_ptr<IExternalOffersTransport> transport);

    /// Adds to the values that fill the placeholders of links.
    void RegisterLinkParameters(const TextMap& parameters) {
        linkParameters_ = MergeOverrides(linkParameters_, parameters);
    }

    /// Link templates by offer key, or else by source.
    void SetCtaLinks(TextMap links) { ctaLinks_ = std::move(links); }
    void SetUrlOpener(TextCallback opener) { urlOpener_ = std::move(opener); }
    void SetAttribution(std::optional<AttributionInfo> attribution) { attribution_ = std::move(attribution); }
    void SetAssetTokenSetter(TextCallback setter) { assetTokenSetter_ = std::move(setter); }
    void SetInstallDate(std::optional<DateTime> date) { installDate_ = date; }
    void SetErrorReporter(ErrorReporter reporter) { errorReporter_ = std::move(reporter); }
    void ReportError(const std::string& key, const std::string& message) const;

    /// Done when the first fetch has ended, even in a failure of the backend.
    Task<> InitializeAsync(std::string adid);
    Task<> RefreshAsync();
    Task<> NotifyRewardClaimedAsync(std::vector<std::string> rewardIds);

    /// Only for an event that the last fetch listed.
    void OpenEventLink(const std::string& source, const std::string& eventId) const;

    /// In calendar days of UTC, and never negative.
    std::optional<int> ComputeDaysSinceInstall() const;

    /// Raised only with at least one reward, and before `OnActiveEventsChanged` of the same fetch.
    Signal<const std::vector<EligibleReward>&> OnRewardsEligible;
    Signal<const std::vector<ActiveEventData>&> OnActiveEventsChanged;

private:
    Task<> Fetch();
    void Apply(const UserInfoResponse& response);
    const std::string* FindCtaLink(const std::string& key) const;

    std::unique_ptr<IExternalOffersTransport> transport_;
    TextMap linkParameters_;
    TextMap ctaLinks_;
    TextCallback urlOpener_;
    TextCallback assetTokenSetter_;
    ErrorReporter errorReporter_;
    std::optional<AttributionInfo> attribution_;
    std::optional<DateTime> installDate_;
    std::string adid_;
    bool started_ = false;
    std::vector<ActiveEventData> activeEvents_;
};

}  // namespace frellow::Talvex::ExternalOffers::Core
