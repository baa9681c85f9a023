/*
 * Assembles the level screen around an existing card table. AddTo runs the build steps in a fixed
 * order, since later steps hang their nodes on topUI and inGameHolder, which earlier ones set. The
 * parts are also handed back to the table: its settings button and the target its travel coins fly
 * to. BuildCamera places the markers between which the cards are fitted, and the travel bar moves
 * the lower one when a deal has coins.
 */
#include "economy/boosters/booster_bar.h"
#include "economy/counters/wallet_bars.h"
#include "economy/rewards/free_gold_gameplay_controller.h"
#include "flow/camera/camera_fitter.h"
#include "flow/camera/camera_manager.h"
#include "flow/camera/screen_capture_script.h"
#include "flow/host.h"
#include "flow/hud/game_play_canvas.h"
#include "flow/hud/goal_bars.h"
#include "flow/hud/popup_how_to_play.h"
#include "flow/hud/travel_coin_text.h"
#include "flow/screen_parts.h"
#include "flow/win/popup_win.h"
#include "foundation/core/event_bus.h"
#include "foundation/core/game_constant.h"
#include "solitaire/animations/effect_manager.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/looks/skin_manager.h"
#include "solitaire/table_geometry.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

using Solitaire::kCardArea;
using Solitaire::TableScene;

/// From the top of the screen to where the cards may begin.
constexpr float kTopBarHeight = 364;

/// Of the travel bar, beneath the cards.
constexpr float kTravelBarRoom = Kit::kCounterSize.y + 32;

/// A phone of any height shows the full width of a canvas.
std::vector<CameraPreset> PhonePresets() {
    std::vector<CameraPreset> presets;
    for (const float height : {16.0f, 17.0f, 18.0f, 19.0f, 19.5f, 20.0f, 21.0f}) {
        // The size is half the height of the view. For a screen of 18 to 9 it equals the column
        // width, so the view is two column widths high and one wide.
        presets.push_back({.size = Metrics::kColumnWidth / 2 * height / 9, .width = 9, .height = height});
    }
    return presets;
}

}  // namespace

// The table must not have woken, because OnCreate already uses testControls_, bottomUI,
// inGameHolder and cameraFitter_, which are filled in here.
GamePlayCanvas& GamePlayCanvas::AddTo(const TableScene& table) {
    GamePlayCanvas& screen = table.root.Spawn<GamePlayCanvas>("Level screen");
    screen.BuildTopBar(table);
    screen.BuildTestControls();
    screen.bottomUI = AddBoosterBar(table);
    // Set before BuildTravelBar and BuildCamera, which both add nodes beneath it.
    screen.inGameHolder = table.inGameHolder;
    AddFreeGoldOffer(table.inGameHolder);
    screen.BuildTravelBar();
    screen.BuildCamera(table);

    // A canvas with an order of its own, so that the popups are sorted apart from the table's
    // bars.
    Node& popups = table.root.Spawn<Canvas>("Level popups", CanvasOrder::kTablePopups).GetNode();
    screen.popupHowToPlay = SpawnPopup<PopupHowToPlay>(popups);
    screen.popupWin = SpawnPopup<PopupWin>(popups);
    return screen;
}

void GamePlayCanvas::BuildTopBar(const TableScene& table) {
    topUI = Kit::AddScreenColumn(table.bars, "Top bar");
    AddWallet(*topUI, WalletScreen::Level);

    table.game.btnSettings = AddSettingsButton(*topUI);
    table.game.btnSettings->clicked.Connect(table.game, &Solitaire::GameManager::OpenSettings);

    // Over the travel bar and the free gold, which its entrance passes, and beneath the coins that fly to its goal.
    const std::vector<Node*>& layers = table.hud.Children();
    const auto inGame = std::ranges::find(layers, table.inGameHolder.Parent()) - layers.begin();
    // The index was taken before this column was added. If the cards' layer is number 2, the
    // column becomes number 3 and the layers after it move up by one.
    Node& bannerColumn = Kit::AddScreenColumn(table.hud, "Banner column").SetSiblingIndex(static_cast<int>(inGame) + 1);
    banner = bannerColumn.AddChild("Level banner").Place({95, -248}, {}, Anchor::kTop).Add<TravelCoinText>();
    // Coins fly to the goal bar inside the banner, so the banner has to be built first.
    table.effects.travelCoinTarget =
        banner->goalHolder->Spawn<CardGoalProgressBar>("Goal bar").GetNode().SetOffset({20, 0});
}

void GamePlayCanvas::BuildTravelBar() {
    // Just above the booster bar, where the table makes room for it on a coin deal.
    constexpr Vec2 kPlace{24 + Kit::kCounterSize.x / 2, kTravelBarRoom / 2};
    // Half the counter's width plus 24 leaves a gap of 24 at the left edge. Half the room's height
    // centres the bar, with 16 units free above and below it.
    inGameHolder->Spawn<TravelBar>("Travel bar").GetNode().Place(kPlace, {}, Anchor::kBottomLeft);
    EventSystemServiceStatic::AddListener(*this, GameConstant::BatchEventName::InitTravelCoin, [this] {
        const bool hasBar = Solitaire::GameManager::Instance()->HasTravelCoin();
        // Set for each deal, so that a deal without coins gives back the room that an earlier one
        // took. The camera is checked after the marker has moved, since the fit depends on it.
        cameraFitter_->bottomInGameHolder->SetOffset({0, hasBar ? kTravelBarRoom : 0});
        cameraFitter_->CheckCam();
    });
}

void GamePlayCanvas::BuildTestControls() {
    // The row is built in any mode, and OnCreate hides it outside test mode. It needs topUI, so
    // BuildTopBar has to run first.
    testControls_ = Kit::AddRow(*topUI, "Test controls").Place({0, 420}, {}, Anchor::kBottom);
    Kit::AddCheckBox(*testControls_, "AddHole");
    fpsText = Kit::AddLabel(*testControls_, "Frame rate", {}, Styles::kCaption, {200, 60});
    Kit::AddCheckBox(*testControls_, "RemoveHole");
    Use<FlowHost>().AddTestControls(FlowHost::Place::Level, *topUI);
}

void GamePlayCanvas::BuildCamera(const TableScene& table) {
    Node& cardArea = table.root.AddChild("Card area").Place(kCardArea.Center(), kCardArea.Size());
    Node& camera = table.camera.GetNode();

    screenCapture = camera.Add<ScreenCaptureScript>();
    // The two markers sit on the lower and upper edges of the card area and give the capture its
    // start and end.
    screenCapture->captureStartTransform = cardArea.AddChild("Bottom").Place({}, {}, Anchor::kBottom);
    screenCapture->captureEndTransform = cardArea.AddChild("Top").Place({}, {}, Anchor::kTop);
    screenCapture->table = table.root;
    // Created apart from the table and left inactive until it is wanted.
    screenCapture->decor = Node::Create("Capture backdrop").SetActive(false);
    Image& felt = screenCapture->decor->Add<Image>(Solitaire::SkinManager::Instance()->getCurrenBg());
    felt.mode = Image::Mode::Cover;
    // The lowest possible order puts the felt behind everything else that is drawn.
    felt.sortOrder = std::numeric_limits<int>::min();

    // An orthographic size is half the visible height, hence half of the reference height.
    table.camera.orthographicSize = Canvas::kReferenceSize.y / 2;
    camera.Add<CameraManager>().cameraPresets = PhonePresets();
    cameraFitter_ = camera.Add<CameraFitter>();
    cameraFitter_->spriteRenderer = cardArea;
    // The cards may use the space between this marker and the next. This one hangs a fixed
    // distance below the top of the bar's column, while the lower one belongs to inGameHolder and
    // so rises with it when a banner lifts the bottom bar.
    cameraFitter_->topInGameHolder = topUI->AddChild("Table top").Place({0, -kTopBarHeight}, {}, Anchor::kTop);
    cameraFitter_->bottomInGameHolder = inGameHolder->AddChild("Table bottom").Place({}, {}, Anchor::kBottom);
}

}  // namespace frellow
