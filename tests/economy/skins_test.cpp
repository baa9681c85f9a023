/*
 * Checks how Ace sets are earned by level, shown in the picker and taken from the unlock popup.
 * The milestone tests work on plain data, while the others feed milestones in as remote settings
 * and then go through the popups. Together they keep one rule: a set is equipped or granted only
 * if it is owned or named by a valid milestone.
 */
#include <map>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "economy/catalogue/progress_reward_data.h"
#include "economy/skins/popup_theme.h"
#include "economy/skins/popup_unlock_new_ace_card.h"
#include "economy/skins/theme_box.h"
#include "foundation/records/ace_card_type.h"
#include "foundation/save/save_controller.h"
#include "tests/economy/support/economy_test.h"

namespace frellow {
namespace {

using enum AceCardType;
using Percents = std::pair<int, int>;

// Gives each milestone the same set, since these tests look at the levels alone.
ProgressRewardData Milestones(const std::vector<int>& levels) {
    ProgressRewardData data;
    for (const int level : levels) data.progressRewardElementList.push_back({.level = level, .cardType = Cat});
    return data;
}

// Each pair holds the percentages before and after the level, measured from the previous milestone
// to the next. Level 5 of the first ten runs from 4/10 to 5/10, so 40 to 50. Level 21 starts the
// stretch from 20 to 40, so 0 to 1/20, or 5. Past the last milestone there is no stretch, and both
// are -1.
TEST(MilestonesTest, ProgressRunsFromEachToTheNext) {
    const ProgressRewardData data = Milestones({10, 20, 40});
    const std::map<int, Percents> cases{{5, {40, 50}}, {10, {90, 100}}, {11, {0, 10}}, {20, {90, 100}},
                                        {21, {0, 5}},  {40, {95, 100}}, {41, {-1, -1}}};
    for (const auto& [level, percents] : cases) EXPECT_EQ(data.GetCurrentProgressRewardPoint(level), percents) << level;

    EXPECT_EQ(data.GetCurrentProgressReward(25)->level, 20);
    EXPECT_FALSE(data.GetCurrentProgressReward(9));
    // Level 40 has been reached here, but past the last milestone no current reward is left.
    EXPECT_FALSE(data.GetCurrentProgressReward(41));
}

TEST(MilestonesTest, EmptyAndEqualOnesAreHarmless) {
    EXPECT_EQ(Milestones({}).GetCurrentProgressRewardPoint(1), Percents(-1, -1));
    EXPECT_FALSE(Milestones({}).GetCurrentProgressReward(1));
    // Two milestones at level 0 leave a stretch of length zero, which must read as complete and
    // not divide by zero.
    EXPECT_EQ(Milestones({0, 0}).GetCurrentProgressRewardPoint(0), Percents(100, 100));
    // The first of the two equal milestones ends the stretch from 5 to 10: 4/5 is 80 and 5/5 is
    // 100.
    EXPECT_EQ(Milestones({5, 10, 10}).GetCurrentProgressRewardPoint(10), Percents(80, 100));
}

using SkinsTest = EconomyTest;

TEST_F(SkinsTest, ThePickerOrdersBySetLevelAndEquipsOnlyWhatIsOwned) {
    ApplyRemote({{"progressReward",
                  R"([{"level": 2, "cardTypeAsString": "Candy"}, {"level": 5, "cardTypeAsString": "cat"}])"}});
    Saves().UnlockAceCard(Dog);
    Top().popupTheme().Show();
    Frames(2);
    const std::vector<ThemeBox*> tiles = Scenes::FindAll<ThemeBox>();
    EXPECT_EQ(tiles.front()->GetNode().Name(), "Capibara");
    EXPECT_EQ(tiles.back()->GetNode().Name(), "Candy");
    EXPECT_TRUE(Wares().progressRewardData.IsAceCardAvailable(Cat));

    Press("Dog");
    // Scrolls to the end so that the last tile is within reach when it is pressed below.
    Scenes::Find<ScrollView>()->SetScrollFraction(1);
    Frames(2);
    const auto* candy = dynamic_cast<ThemeBoxAceCard*>(tiles.back());
    const AceCardRewardItemSpriteData& candySet = *Wares().GetAceCardSpriteData(Candy);
    // A locked tile needs pictures of its own: different sprites on a different texture, drawn in
    // plain white and so not just a tinted copy of the owned set.
    for (std::size_t ace = 0; ace < candy->aceCardPreview->cardImgs.size(); ++ace) {
        const Image& picture = *candy->aceCardPreview->cardImgs[ace];
        EXPECT_TRUE(picture.sprite && picture.sprite != candySet.aceCardSprites[ace]) << "the set's Aces, locked";
        EXPECT_NE(picture.sprite.texture.get(), candySet.aceCardSprites[ace].texture.get()) << "on a page of their own";
        EXPECT_EQ(picture.color, kWhite);
    }
    // Pressing a locked set explains itself and changes nothing: Dog stays equipped and the picker
    // stays open.
    Press("Candy");
    EXPECT_EQ(Toast(), "Play more levels to unlock this set.");
    EXPECT_EQ(PlayerSave().currentAceCard, Dog);
    EXPECT_THAT(ShownPopups(), testing::ElementsAre("PopupTheme"));
}

// The first offer is skipped, which becomes possible after a short wait, and the second is taken.
// One ticket is enough for both, because skipping must not spend it.
TEST_F(SkinsTest, TheNewSetCanBeSkippedAfterAMomentOrTaken) {
    HoldTickets(1);
    EconomyCalls().level = 7;
    std::vector<bool> answers;
    const auto offer = [&] {
        Top().popupUnlockNewAceCard().Show([&](bool taken) { answers.push_back(taken); });
        WaitForOpening();
    };

    offer();
    EXPECT_FALSE(CanPress("Skip"));
    Run(1.5);
    Press("Skip");

    offer();
    Press("Ticket");
    EXPECT_THAT(CollectRewards(), testing::ElementsAre("The Dog Aces"));
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
    EXPECT_EQ(PlayerSave().currentAceCard, Dog);
    EXPECT_THAT(ShownPopups(), testing::IsEmpty());
}

// Of five milestones one survives: type 3, which is Cat. The types 99 and -3 name no set, a valid
// name doesn't rescue type 99, and a lower-case "cat" without a type isn't accepted either.
TEST_F(SkinsTest, AMilestoneOfNoSetIsLeftOutAndNeverGranted) {
    ApplyRemote({{"progressReward", R"([{"level": 1, "cardType": 99}, {"level": 2, "cardType": -3},
        {"level": 3, "cardType": 3}, {"level": 4, "cardType": 99, "cardTypeAsString": "Dog"},
        {"level": 5, "cardTypeAsString": "cat"}])"}});
    const auto& milestones = Wares().progressRewardData.progressRewardElementList;
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(milestones.size(), 1u);
    EXPECT_EQ(std::pair(milestones[0].level, milestones[0].CardType()), std::pair(3, Cat));
    for (const int level : {1, 2, 4, 5}) {
        EXPECT_EQ(Logged(fmt::format("[ProgressRewardData] The milestone of level {} names no set", level)), 1);
    }

    HoldTickets(3);
    const auto takeTheSetOf = [this](int level) {
        EconomyCalls().level = level;
        Top().popupUnlockNewAceCard().Show([](bool) {});
        WaitForOpening();
        Press("Ticket");
        Run(2);
    };
    // And one that came by no reading at all.
    Wares().progressRewardData.progressRewardElementList.push_back({.level = 7, .cardType = AceCardType{99}});
    // Level 1 lost its milestone on reading, and level 7 holds a value that is no set. Both must
    // show no reward and leave the popup open, so Skip is still there to close it.
    for (const int level : {1, 7}) {
        takeTheSetOf(level);
        EXPECT_FALSE(IsPopupShown("PopupReceiveReward")) << level;
        Press("Skip");
    }
    takeTheSetOf(3);
    EXPECT_THAT(CollectRewards(), testing::ElementsAre("The Cat Aces"));
    EXPECT_THAT(PlayerSave().unlockedAceCards, testing::ElementsAre(Cat));
    EXPECT_EQ(PlayerSave().currentAceCard, Cat);
}

}  // namespace

}  // namespace frellow
