/*
 * Gathers the names of the clips that start, and checks them against the steps of a level, once
 * with sound on and once with effects and music switched off. Heard empties the set as it returns
 * it, so each check covers only what began since the one before, and moving a step or a check
 * changes what is heard.
 */
#include <algorithm>
#include <set>
#include <utility>

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "foundation/audio/sound_controller.h"
#include "solitaire/cards/card.h"
#include "tests/scenarios/support/game_test.h"

namespace frellow {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class SoundTest : public GameTest {
protected:
    void Assemble() override {
        // Connected before the game is assembled, so that the earliest sounds count too.
        AudioSource::Played().Connect(owner, [this](const AudioClip& clip) { heard_.emplace(clip.Name()); });
        GameTest::Assemble();
    }

    /// The sounds that have started since it was last asked.
    std::set<std::string> Heard() { return std::exchange(heard_, {}); }

private:
    std::set<std::string> heard_;
};

TEST_F(SoundTest, EveryEventOfALevelHasItsSound) {
    SetLevel(4, EndGameMode::TravelCoin, R"("coinPlacements": [{"column": 7, "position": [5]}])");
    LaunchToMap();
    EXPECT_THAT(Heard(), IsSupersetOf({"music", "button_click"}));
    StartLevel();
    EXPECT_THAT(Heard(), Contains("card_deal"));
    DrawCard();
    EXPECT_THAT(Heard(), IsSupersetOf({"card_flip", "card_set"}));

    const Solitaire::Piles columns = Table().GetTableauSnapManagers();
    // Which columns are stuck depends on the deal, so one whose top card has no move is looked up;
    // tapping it must be refused.
    const auto stuck = std::ranges::find_if(columns, [](const Solitaire::SnapManager* column) {
        return !Table().GetNextAvailableMove(column->GetTopCard(), 1);
    });
    Tap((*stuck)->GetTopCard()->GetNode());
    Run(1);
    EXPECT_THAT(Heard(), Contains("card_refused"));

    WinLevel();
    EXPECT_THAT(Heard(), IsSupersetOf({"claim_coin", "win_end", "firework", "win_shuffle", "win_explosion", "win"}));
    LeaveWithoutBonus();
    Run(3);
    EXPECT_TRUE(SoundController::Instance()->MusicSource->IsPlaying());
}

TEST_F(SoundTest, SwitchedOffItIsSilentThroughAWholeLevel) {
    SetSave(R"("settingData": {"isSfxOn": false, "isBgmOn": false})");
    SetShortLevel(4);
    LaunchToMap();
    StartLevel();
    WinLevel();
    LeaveWithoutBonus();
    // Asked only once, so this covers everything since the launch.
    EXPECT_THAT(Heard(), testing::IsEmpty());
}

}  // namespace
}  // namespace frellow
