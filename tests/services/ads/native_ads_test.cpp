/*
 * Checks how native ads are loaded, placed in a holder, paid for and dropped. StartAds brings up
 * the services and the controller and spawns a holder of fixed size; Ask then requests the
 * level-end ad through that holder and notes the answers in a string. The sandbox's faults decide
 * whether a load fails or comes late.
 */
#include <nlohmann/json.hpp>

#include "services/native_ads/immersive_ad_controller.h"
#include "services/native_ads/immersive_ad_place_holder.h"
#include "tests/services/support/services_test.h"

namespace frellow {
namespace {

class NativeAdsTest : public ServicesTest {
protected:
    static ImmersiveAdController& Ads() { return *ImmersiveAdController::Instance(); }

    void StartAds() {
        StartServices();
        bool isUp = false;
        Ads().Init([&isUp] { isUp = true; });
        ASSERT_TRUE(RunUntil([&isUp] { return isUp; }));
        holder = Top().GetNode().Spawn<ImmersiveAdPlaceHolder>("Holder");
        holder->GetNode().SetSize({600, 600});
    }

    void Ask() {
        holder->ShowAd(
            Ads().levelEndScreenId, [this] { answers += "ready "; }, [this] { answers += "not ready "; });
    }

    Ref<ImmersiveAdPlaceHolder> holder;
    // Both callbacks append here, so a check covers their order and number as well.
    std::string answers;
};

TEST_F(NativeAdsTest, CallbacksFromAnotherThreadLoadShowAndPay) {
    services = R"({"nativeAds": {"threaded": true}})";
    Relaunch();
    StartAds();
    SetFault("nativeAds.Load", Fault::Fail());
    Ask();
    Frames(5);
    // A load that fails still has to be reported, as an ad not shown.
    EXPECT_EQ(CountReported("native_immersive_level_end_ad_not_shown"), 1);
    EXPECT_EQ(CountReported("native_immersive_level_end_ad_shown"), 0);

    SetFault("nativeAds.Load", {});
    Ask();
    Frames(5);
    Ask();
    Press("Ad");
    Frames();
    EXPECT_EQ(answers, "not ready not ready ");
    EXPECT_EQ(holder->GetNode().Children().at(0)->Scale().x, 2);
    EXPECT_EQ(CountReported("native_immersive_level_end_ad_shown"), 1);
    EXPECT_EQ(Reported("ad_impression").at(0).at("value"), 0.0025);
    EXPECT_EQ(Events("attribution", "ad_revenue").at(0).at("placement"), "level_end");
    EXPECT_EQ(Logged("level_end - Immersive Ad clicked"), 1);
}

// With a load under way, the holder shows the ad that comes after 4.5 seconds but not the one that
// needs 5.5. Neither request is answered through the callbacks.
TEST_F(NativeAdsTest, AHolderWaitsFiveSecondsForAnAdThatIsLoading) {
    StartAds();
    for (const double delay : {4.5, 5.5}) {
        SetFault("nativeAds.Load", Fault::Late(delay));
        Ads().LoadAd(Ads().levelEndScreenId, {}, true);
        Ask();
        Run(7);
        EXPECT_EQ(Shows("Native ad"), delay < 5);
    }
    EXPECT_EQ(answers, "");

    Scenes::Register("Next", [] {});
    Scenes::Load("Next");
    Frames(2);
    Ask();
    // Loads still take 5.5 seconds here, so an immediate answer can only come from the ad that
    // arrived too late for its holder and was kept.
    EXPECT_EQ(answers, "ready ");
    EXPECT_TRUE(Shows("Native ad")) << "the ad has outlived its scene";
}

TEST_F(NativeAdsTest, AnAdThatNobodyWantsAnyMoreIsDestroyedOnArrival) {
    StartAds();
    Ask();
    holder->GetNode().Destroy();
    ImmersiveAdData& data = *Ads().GetAdData(Ads().levelEndScreenId);
    // Set while the load is still running. The flag is looked at on arrival.
    data.destroyAfterLoad = true;
    Frames(5);
    // The status tells only that the load has ended. It stays Loaded although no ad object is left
    // in the scene.
    EXPECT_EQ(data.status, ImmersiveAdData::Status::Loaded);
    EXPECT_EQ(Scenes::Root().Find("NativeAd"), nullptr);
}

TEST_F(NativeAdsTest, NothingLoadsWhileAdsAreRemoved) {
    ServicesCalls().areAdsRemoved = true;
    StartAds();
    Ask();
    Frames(5);
    EXPECT_FALSE(holder->GetNode().IsActive());
    // None rather than a failure: no load was even begun.
    EXPECT_EQ(Ads().GetAdData(Ads().levelEndScreenId)->status, ImmersiveAdData::Status::None);
}

}  // namespace
}  // namespace frellow
