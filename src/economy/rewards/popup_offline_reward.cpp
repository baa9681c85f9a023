/*
 * Turns a claim, plain or doubled, into gold owed through OwedGold, a reset of the time away and
 * analytics events. The three public claims meet in Claim; those by ad or ticket get there only
 * through the callback given to payButtons_. GetReward gives 0, so as things stand both kinds pay
 * 0.
 */
#include "economy/rewards/popup_offline_reward.h"

#include <cstdint>
#include <string>

#include "economy/counters/wallet_bars.h"
#include "economy/rewards/owed_gold.h"
#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/graphics/particles.h"
#include "engine/scene/scenes.h"
#include "foundation/core/date_time_helper.h"
#include "foundation/core/fb_utils.h"
#include "foundation/core/game_constant.h"
#include "foundation/records/price_info.h"
#include "foundation/save/save_controller.h"
#include "foundation/save/save_data.h"
#include "services/ads/ad_helper.h"
#include "services/analytics/analytics_manager.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

using Currency = PriceInfo::Currency;
namespace Keys = GameConstant::TrackingKey;

std::int64_t IsInterstitialLoaded() {
    try {
        return AdHelper::IsInterstitialReady();
    } catch (const std::exception& error) {
        // A failed query counts as not loaded, so the event still goes out.
        Log::Error("Get status interstitial ready failed {0}", error.what());
        return 0;
    }
}

}  // namespace

void PopupOfflineReward::ClaimNormal() {
    Claim(GetReward(), ClaimType::Claim);
}

void PopupOfflineReward::ClaimX2ByAds() {
    // The reward is read when the callback runs, not at the tap.
    payButtons_->RequestReward(Currency::ads, "claim_x2_offline_reward", [this] { Claim(GetReward(), ClaimType::Rv); });
}

void PopupOfflineReward::ClaimX2ByTicket() {
    payButtons_->RequestReward(Currency::adsTicket, {}, [this] { Claim(GetReward(), ClaimType::Ticket); });
}

void PopupOfflineReward::Claim(int reward, ClaimType type) {
    const bool isDoubled = type != ClaimType::Claim;
    TrackPopupInteraction(isDoubled ? PopupAction::kClicked : PopupAction::kClaimed);
    // A reward of 50 would pay 100 when doubled and 50 otherwise.
    const int paid = isDoubled ? reward * 2 : reward;

    Particles& coins = *TopCanvas::Instance()->collectCoinPs;
    // Without a counter in the scene the coins keep the attractor they had. These are the
    // particles that OwedGold::Present plays too.
    if (const GoldBar* counter = Scenes::Find<GoldBar>()) coins.attractor = counter->iconTransform();
    OwedGold::Instance()->PaySoon(paid);

    OfflineRewardData& record = PlayerSave().offlineRewardData;
    record.lastClaimTime = DateTimeHelper::Instance()->GetTimeNow();
    record.stackTime = 0;
    Hide();

    // A plain claim throws no coins, yet its gold arrives after the same delay.
    if (!isDoubled) {
        return AnalyticsManager::LogEvent(Keys::offline_earnings_interstitial,
                                          {{"reward", std::int64_t{paid}}, {"inter_load", IsInterstitialLoaded()}});
    }
    coins.Play();
    // Carries the reward before doubling; the event for an ad below carries what was paid.
    AnalyticsManager::LogEvent(Keys::offline_earnings_claim,
                               {{"action", NameOf(type)},
                                {"rv_loaded", std::int64_t{1}},
                                {"reward", std::int64_t{reward}},
                                {Keys::level_number, std::to_string(FBUtils::GetClassicLevel())},
                                {"inter_shown", std::int64_t{0}}});
    if (type == ClaimType::Rv) AnalyticsManager::LogEvent(Keys::offline_earnings_RV, {{"reward", std::int64_t{paid}}});
}

}  // namespace frellow
