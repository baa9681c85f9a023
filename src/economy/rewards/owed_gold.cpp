/*
 * Books gold as a numbered debt first and adds it to the save later, either when its coins land or
 * at once when the game pauses or quits. Both ways end in Pay, which settles a debt only once.
 */
#include "economy/rewards/owed_gold.h"

#include "economy/rewards/popup_receive_reward.h"
#include "engine/animation/tween.h"
#include "foundation/records/item_type.h"
#include "foundation/records/reward_item_data.h"
#include "foundation/save/save_controller.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

constexpr float kFlightSeconds = 0.5f;

}  // namespace

void OwedGold::Present(int gold) {
    // Owed before the popup opens, so a pause while it is up still pays.
    const auto throwCoins = [this, debt = Owe(gold)] {
        TopCanvas::Instance()->collectCoinPs->Play();
        PayOnLanding(debt);
    };
    TopCanvas::Instance()->popupReceiveReward().Show(RewardItemData{ItemType::Gold, gold}, Owned(*this, throwCoins));
}

void OwedGold::OnPause(bool paused) {
    if (paused) PayAll();
}

int OwedGold::Owe(int gold) {
    debts_[nextDebt_] = gold;
    return nextDebt_++;
}

void OwedGold::PayOnLanding(int debt) {
    AfterRealTime(kFlightSeconds, [this, debt] { Pay(debt); });
}

void OwedGold::Pay(int debt) {
    // Taken out before it is paid: a landing that follows PayAll finds nothing.
    if (const auto owed = debts_.extract(debt)) SaveController::Instance()->AddItem(ItemType::Gold, owed.mapped());
}

void OwedGold::PayAll() {
    while (!debts_.empty()) Pay(debts_.begin()->first);
}

}  // namespace frellow
