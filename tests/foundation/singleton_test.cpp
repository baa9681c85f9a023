/*
 * Checks how single instances are looked up, kept and replaced. One test loads the same scene
 * twice, so the plain singleton is replaced while the persistent objects and their state stay.
 * Another adds two services at once and follows the duplicate until it is destroyed, and the last
 * sets two holders of version texts against each other.
 */
#include "foundation/core/game_version_info.h"
#include "foundation/core/mono_singleton.h"
#include "foundation/foundation_scene.h"
#include "platform/build_info.h"
#include "tests/foundation/support/foundation_test.h"

namespace frellow {
namespace {

using SingletonTest = FoundationTest;

struct Dealer : Singleton<Dealer> {};

struct Service : Corvane::Common::MonoSingleton<Service> {
    void Init() override { ++inits; }
    int inits = 0;
};

TEST_F(SingletonTest, AReloadedSceneKeepsThePersistentAndReplacesTheRest) {
    Scenes::Register("First", [] {
        BuildFoundation();
        Node::Create("Dealer").Add<Dealer>();
    });
    // With no Dealer yet, Instance() gives an empty reference, and using it throws rather than
    // crashes.
    EXPECT_THROW(Dealer::Instance()->GetNode(), MissingObject);
    PlayerSave().gold = 7;

    Scenes::Load("First");
    Frames();
    const Ref<Dealer> first = Dealer::Instance();
    ASSERT_TRUE(first);
    Scenes::Load("First");
    Frames();

    EXPECT_FALSE(first);
    EXPECT_TRUE(Dealer::Instance());
    // The second load builds the foundation again. One controller is left, and the gold of 7 shows
    // that the earlier one stayed.
    EXPECT_EQ(Scenes::FindAll<SaveController>().size(), 1u);
    EXPECT_EQ(PlayerSave().gold, 7);
}

TEST_F(SingletonTest, AServiceIsFoundBeforeItWakesAndInitialisedOnce) {
    EXPECT_FALSE(Service::Instance());
    EXPECT_EQ(Logged("not created instance of Service"), 1);

    Ref<Service> first, second;
    {
        const Assembly assembly;
        first = Node::Create("First").Add<Service>();
        second = Node::Create("Second").Add<Service>();
        EXPECT_EQ(Service::Instance().Get(), first.Get());
        EXPECT_EQ(Service::Instance().Get(), first.Get());
    }
    EXPECT_EQ(Logged("never be more than 1 Service!"), 1);
    // The duplicate still exists here, not initialised. It is gone only after the frames that
    // follow.
    EXPECT_EQ(std::pair(first->inits, second->inits), std::pair(1, 0));
    Frames();
    EXPECT_FALSE(second);
}

TEST_F(SingletonTest, TheFirstHolderOfEachVersionTextWins) {
    using Corvane::Common::GameVersionInfo;
    GameVersionInfo& later = Node::Create("Later").Add<GameVersionInfo>();
    later.BuildVersion = "0.0";
    later.BuildNumber = "42";
    Frames();
    EXPECT_EQ(GameVersionInfo::BUILD_VERSION(), RunLocal<BuildInfo>().version);
    EXPECT_EQ(GameVersionInfo::BUILD_NUMBER(), "42");
}

}  // namespace
}  // namespace frellow
