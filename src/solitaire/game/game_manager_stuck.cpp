/*
 * Notices a player who is stuck, by idle time or by stock rounds without progress, and points to
 * the hint or, when there is none, to the shuffle. It is called from the frame update, so its
 * steps are written to be repeated without harm.
 */
#include "foundation/config/game_config_controller.h"
#include "foundation/save/save_controller.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/hints/hint_manager.h"
#include "solitaire/host.h"
#include "solitaire/touch/touch_manager.h"
#include "ui/common/button_pulse.h"

namespace frellow::Solitaire {
namespace {

constexpr double kQuietAfterTutorialSeconds = 5;

void SetPulsing(Corvane::Common::ButtonPulse* pulse, bool isPulsing) {
    // Acts only on a change, so that repeated calls do not restart a running pulse.
    if (pulse && pulse->IsPlaying() != isPulsing) isPulsing ? pulse->Play() : pulse->Stop();
}

}  // namespace

void GameManager::CheckNoMoveAndShowTutorial() {
    const double now = Time::Now();
    if (isBlockShowStuckTutorial) return;
    // A tutorial closed at second 100 keeps this quiet until second 105; pulses stay as they are
    // meanwhile.
    if (lastRunStuckTutorialTime && now - *lastRunStuckTutorialTime < kQuietAfterTutorialSeconds) return;

    const GameConfig& config = *GameConfigController::Instance();
    const bool isStuck = now - TouchManager::Instance()->lastTouchTime >= config.stuck_inactivity_seconds ||
                         currentReplinishStockWithOutProgressCount >= config.stuck_deck_cycles;
    if (!isStuck) {
        PulseOnly(BoosterType::None);
    } else {
        Suggest(HintManager::Instance()->IsHintAvailable() ? BoosterType::Hint : BoosterType::Shuffle);
    }
}

/// The first time with a tutorial, and from then on by pulsing the booster's button.
void GameManager::Suggest(BoosterType booster) {
    const SaveData& player = PlayerSave();
    const bool isKnown =
        booster == BoosterType::Hint ? player.showedTutorialStuck_Hint : player.showedTutorialStuck_Shuffle;
    PulseOnly(isKnown ? booster : BoosterType::None);
    // Nothing is lost by leaving here: the next check tries again once the table is at rest.
    if (isKnown || !IsFree() || !IsAtRest()) return;

    // Set before the tutorial opens, so that the next frame cannot open another.
    isBlockShowStuckTutorial = true;
    Use<TableHost>().ShowStuckTutorial(booster, Owned(*this, [this] {
                                           isBlockShowStuckTutorial = false;
                                           lastRunStuckTutorialTime = Time::Now();
                                       }));
}

void GameManager::PulseOnly(BoosterType booster) {
    SetPulsing(btnHintPulse, booster == BoosterType::Hint);
    SetPulsing(btnShufflePulse, booster == BoosterType::Shuffle);
}

}  // namespace frellow::Solitaire
