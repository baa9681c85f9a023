#include "app/scenes/offers_example.h"

#include "engine/async/waits.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/foundation_scene.h"
#include "offers/game/example/example_manager.h"
#include "platform/account_settings.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/cloud/remote_config.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

constexpr char kIntroduction[] =
    "The offers library on its own.\n"
    "It has offers with showcase.json as the services file. A completed offer pays at the next start.";

/// Does what a game's loading screen would, and then lets the manager start.
Task<> Prepare(ExampleManager& manager) {
    co_await NextFrame();
    SoundController::Instance()->Initialize();
    co_await Use<CloudAuth>().SignInAnonymously();
    co_await Use<RemoteConfig>().Fetch();
    co_await Use<RemoteConfig>().Activate();
    manager.SetEnabled(true);
}

void AddControls(Node& parent, ExampleManager& manager) {
    const Kit::ButtonLook look{.size = {700, 140}};
    const auto caption = [&manager] {
        return Phrase::Fixed(fmt::format("Complete level {}", manager.SimulatedLevel()));
    };
    Button& complete = Kit::AddButton(parent, "LevelCompleted", caption(), look);
    complete.clicked.Connect(manager, &ExampleManager::OnLevelCompleted);
    complete.clicked.Connect(manager, [&complete, caption] { Kit::SetText(complete, caption()); });

    Kit::AddButton(parent, "ReturnedToHome", Phrase::Fixed("Return to home"), {Kit::Gloss::Blue, {}, look.size})
        .clicked.Connect(manager, &ExampleManager::OnReturnedToHome);
}

}  // namespace

void BuildOffersExample() {
    BuildFoundation();
    Node& canvas = Kit::CreateCanvas("OffersExample", CanvasOrder::kPopups);
    auto& manager = canvas.Add<ExampleManager>();
    manager.appToken = AccountSettings::Get("offers.example.appToken");
    manager.adid = AccountSettings::Get("offers.example.adid");
    manager.appId = AccountSettings::Get("offers.example.appId");
    manager.rewardIconPlaceholder = Sprite::Named("icons/gift");
    manager.SetEnabled(false);

    const Kit::Frame page = Kit::AddPage(canvas, Phrase::Fixed("Offers example"));
    page.close.GetNode().SetActive(false);
    Node& column = Kit::AddColumn(page.body, "Controls", 2 * Metrics::kGap);
    Kit::AddParagraph(column, "Introduction", Phrase::Fixed(kIntroduction), Styles::kLightBody);
    manager.widgetsRoot = Kit::AddRow(Kit::AddPlate(column, "Rail", {Metrics::kContentWidth, 230}), "Widgets");
    AddControls(column, manager);
    manager.popupsRoot = canvas.AddChild("Popups").Stretch();

    Prepare(manager);
}

}  // namespace frellow
