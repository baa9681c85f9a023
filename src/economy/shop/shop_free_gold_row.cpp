/*
 * Gives gold for an ad or a ticket, then puts a countdown in the button's place until the cooldown
 * has passed. The saved time of the last claim decides which of the two is shown, and CheckStatus
 * works it out anew on enabling, about once a second, and right after a claim.
 */
#include "economy/shop/shop_free_gold_row.h"

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "economy/rewards/owed_gold.h"
#include "economy/shop/shop_row_item_ui.h"
#include "engine/async/waits.h"
#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "foundation/config/config_records.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/date_time_helper.h"
#include "foundation/core/game_constant.h"
#include "foundation/records/price_info.h"
#include "foundation/save/save_controller.h"
#include "services/analytics/analytics_manager.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

const FreeGoldShopConfig& Terms() {
    return GameConfigController::Instance()->freeGoldShopConfig;
}

// Leaves out the hours while there are none: 13 minutes and 20 seconds give "13:20", and an hour
// more gives "1:13:20".
std::string WaitText(TimeSpan wait) {
    if (wait.Hours() == 0) return fmt::format("{0}:{1}", wait.Minutes(), wait.Seconds());
    return fmt::format("{0}:{1}:{2}", wait.Hours(), wait.Minutes(), wait.Seconds());
}

}  // namespace

void ShopFreeGoldRow::Build() {
    const ShopRowFace face = BuildShopRowFace(GetNode());
    face.icon.sprite = Sprite::Named("packs/free_gold");
    Kit::SetText(face.name, "free_gold");
    face.name.GetNode().SetSize({330, face.name.GetNode().Size().y});
    goldText_ = face.description;

    claimButton_ = AddPayButtons(GetNode(), "free", {}, kShopButtonSize);
    claimButton_->GetNode().Get<StackLayout>()->spacing = 14;
    PlaceInShopRow(claimButton_->GetNode());
    claimButton_->ticketButton->automationHide = true;
    claimButton_->ticketButton->GetNode().SetSiblingIndex(0).SetSize({132, kShopButtonSize.y});
    // The choice of currency only starts the request; the gold and the new cooldown wait for
    // OnRewarded.
    claimButton_->chosen.Connect(*this, [this](PriceInfo::Currency currency) {
        claimButton_->RequestReward(currency, "shop_free_gold", [this] { OnRewarded(); });
    });

    waitTimeText_ = AddShopRowClock(GetNode());
    // The parent holds the clock's panel and icon too, so switching it hides all of them together.
    disableClaimButton_ = waitTimeText_->GetNode().Parent();
}

void ShopFreeGoldRow::OnEnable() {
    Kit::SetText(*goldText_, Phrase("x_0", Terms().goldNumber));
    CheckStatus();
}

void ShopFreeGoldRow::OnFrame() {
    // Starting from 0, this checks on the first frame that takes any time, and then about every
    // second.
    timeCounter_ -= Time::Delta();
    if (timeCounter_ >= 0) return;
    timeCounter_ = 1;
    CheckStatus();
}

void ShopFreeGoldRow::CheckStatus() {
    const DateTime next = PlayerSave().lastReceiveFreeGoldTime.AddSeconds(Terms().cooldownTime);
    const TimeSpan wait = next - DateTimeHelper::Instance()->GetTimeNow();
    // With a claim at 12:00:00 and a cooldown of 3600, the wait at 12:59:59 is one second; at
    // 13:00:00 it is zero, which already counts as over.
    const bool isWaiting = wait > TimeSpan();
    claimButton_->GetNode().SetActive(!isWaiting);
    disableClaimButton_->SetActive(isWaiting);
    if (isWaiting) waitTimeText_->SetText(WaitText(wait));
}

void ShopFreeGoldRow::OnRewarded() {
    namespace Keys = GameConstant::TrackingKey;
    // Must come before CheckStatus, which reads it to swap the button for the clock at once.
    PlayerSave().lastReceiveFreeGoldTime = DateTimeHelper::Instance()->GetTimeNow();
    OwedGold::Instance()->Present(Terms().goldNumber);
    CheckStatus();
    AnalyticsManager::LogEvent(Keys::get_free_gold_shop, {{Keys::gold_number, std::int64_t{Terms().goldNumber}}});
}

}  // namespace frellow
