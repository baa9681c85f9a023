/*
 * Builds the whole card table in code and returns references to its main parts. BuildTable creates
 * the camera and a root node, spawns the managers under it, and hands each the nodes and fellow
 * managers it works with. The order matters: a part must exist before another is given it, and
 * some managers must have built their own nodes by the time their fields are read. The helpers
 * above each build one part of the tree.
 */
#include "solitaire/table_scene.h"

#include "engine/graphics/screen.h"
#include "solitaire/animations/effect_manager.h"
#include "solitaire/animations/start_animation_manager.h"
#include "solitaire/boosters/pull_card_controller.h"
#include "solitaire/boosters/shuffle_card_manager.h"
#include "solitaire/celebration/win_animation_manager.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/game/score_manager.h"
#include "solitaire/hints/hint_manager.h"
#include "solitaire/hints/hint_notify.h"
#include "solitaire/hints/test_card_logic_manager.h"
#include "solitaire/looks/grandel_manager.h"
#include "solitaire/looks/skin_manager.h"
#include "solitaire/looks/stock_card_remain_text.h"
#include "solitaire/saves/check_lost_card_controller.h"
#include "solitaire/saves/save_manager.h"
#include "solitaire/settings/deal_gauges.h"
#include "solitaire/settings/settings_manager.h"
#include "solitaire/settings/stats_manager.h"
#include "solitaire/table_geometry.h"
#include "solitaire/touch/touch_manager.h"
#include "ui/kit/kit.h"

namespace frellow::Solitaire {
namespace {

constexpr int kPullButtonsOrder = CanvasOrder::kBackground + 1;
// One step under the table's popups, so that the shuffle question can still be answered while the
// blocker is up.
constexpr int kBlockerOrder = CanvasOrder::kTablePopups - 1;
constexpr float kBottomBarHeight = 230;

/// Over the stock's lower right corner, and under any card that flies past.
constexpr Vec3 kStockCounterPosition = kStockPosition + Vec3(46, -76, -60);

Node& AddCanvas(Node& root, std::string name, int order) {
    return root.Spawn<Canvas>(std::move(name), order).GetNode();
}

/// Shows as much of the world as a canvas does, until something fits it more closely.
Camera& CreateCamera() {
    Camera& camera = Node::Create("Main Camera").Add<Camera>();
    // The orthographic size is half the height of the view. A screen 2400 pixels high at 1.5
    // pixels per unit shows 1600 units, so the size is 800.
    camera.orthographicSize = Screen::Size().y / Canvas::PixelsPerUnit() / 2;
    return camera;
}

void AddPiles(Node& root, GameManager& game) {
    const auto addSection = [&root](const std::string& name) -> Node& { return root.AddChild(name).SetTag(name); };
    const auto addPile = [](Node& section, Sections kind, Vec3 position) -> SnapManager& {
        // Piles are numbered from 1 by the children the section already has, so the first
        // foundation is "Foundations 1".
        const std::string name = fmt::format("{} {}", section.Name(), section.Children().size() + 1);
        Node& pile = section.AddChild(name).SetPosition(position);
        // The top row is tapped where a popup's corner may come.
        if (kind != Sections::TABLEAU) pile.Add<KeepClear>();
        return pile.Add<SnapManager>(kind);
    };

    game.foundations = addSection("Foundations");
    // The foundations stand over the first four columns, at x from -450 to 0. The columns below
    // run on to 450, which is where the stock stands.
    for (int index = 0; index < kFoundationCount; ++index) {
        addPile(*game.foundations, Sections::FOUNDATIONS, FoundationPosition(index));
    }
    game.talon = addSection("Talon");
    addPile(*game.talon, Sections::TALON, FLIP_1_CARD);
    game.stock = addSection("Stock").SetPosition(kStockPosition);
    // The stock's pile is kept, as the counter made below is given it.
    SnapManager& stock = addPile(*game.stock, Sections::STOCK, kStockPosition);
    game.tableau = addSection("Tableau");
    for (int index = 0; index < kColumnCount; ++index) addPile(*game.tableau, Sections::TABLEAU, ColumnPosition(index));

    game.air = root.AddChild("Air");
    root.AddChild("Stock counter").SetPosition(kStockCounterPosition).Add<StockCardRemainText>(stock);
}

// Returns the preview rather than the column around it. BuildTable reaches that column through the
// preview's parent, to put the gauges in it, so the preview must stay its direct child.
Node& AddPreview(Node& root, Node& hud) {
    GrandelManager& grandel = root.Spawn<GrandelManager>("Grandel Manager");
    grandel.backgroundImg =
        AddCanvas(root, "Background", CanvasOrder::kBackground).AddChild("Table top").Stretch().Add<Image>();
    // Cover fills the whole area and keeps the picture's proportions, cutting off what sticks out.
    grandel.backgroundImg->mode = Image::Mode::Cover;

    Node& preview = Kit::AddScreenColumn(hud, "Top").AddChild("Preview");
    grandel.grandelImg = preview.Place({106, -248}, {140, 200}, Anchor::kTopLeft).SetAngle(4).Add<Image>();
    return preview;
}

void AddAutoWin(Node& holder, GameManager& game) {
    game.popUpAutoWin = holder.AddChild("Auto-complete").Place({0, 110}, {}, Anchor::kBottom);
    game.btnAutoWin = Kit::AddButton(*game.popUpAutoWin, "AutoWin", "auto_complete", {.gloss = Kit::Gloss::Gold});
    // Only the button is hidden, not the node that holds it, so switching the button on is enough
    // to show it.
    game.btnAutoWin->GetNode().SetActive(false);
    game.btnAutoWin->clicked.Connect(game, &GameManager::AutoWin);
}

/// In the top bar, between the level screen's counters and its settings button.
void AddGauges(Node& column, SettingsManager& settings, ScoreManager& score) {
    const DealGauges& gauges = column.AddChild("Gauges").Place({-290, -76}, {}, Anchor::kTopRight).Add<DealGauges>();
    // ApplyTimerVisibility sets its triggers on these two animators half a second after the
    // settings load, so they must be in place by then.
    settings.timerAnimator = gauges.timerAnimator;
    settings.actionBarAnimator = gauges.actionBarAnimator;
    score.scoreTxt = gauges.scoreLabel;
}

Node& AddLoadingCover(Node& root) {
    Node& cover = AddCanvas(root, "Loading cover", CanvasOrder::kLoadingScreen).SetActive(false);
    Kit::AddBackdrop(cover, Palette::kNight);
    Kit::AddSpinner(cover);
    return cover;
}

void AddShuffle(Node& root) {
    ShuffleCardManager& shuffle = root.Spawn<ShuffleCardManager>("Shuffle Card Manager");
    Node& question = AddCanvas(root, "Ask shuffle", CanvasOrder::kTablePopups).SetActive(false);
    shuffle.askShufflePopup = question;

    Kit::AddBackdrop(question);
    const Kit::Frame panel = Kit::AddPanel(question, "shuffle");
    Kit::AddHeroIcon(panel.body, "icons/shuffle");
    Kit::AddParagraph(panel.body, "Question", "ask_shuffle");
    // Both answers go through OnConfirmCancel; confirming then shuffles as well. The capture
    // refers to the manager in the tree, which is also the listener of the connection.
    Kit::AddButton(panel.body, "ConfirmShuffle", "shuffle").clicked.Connect(shuffle, [&shuffle] {
        shuffle.OnConfirmCancel();
        shuffle.DoShuffle();
    });
    panel.close.clicked.Connect(shuffle, &ShuffleCardManager::OnConfirmCancel);
}

}  // namespace

void CreateTableServices() {
    CreatePersistent<SkinManager>("Skin Manager");
}

TableScene BuildTable() {
    Camera& camera = CreateCamera();
    Node& root = Node::Create("Table");

    // The game manager comes before the touches, so that it judges a move only after the piles have seen it.
    root.Spawn<SaveManager>("Save Manager");
    GameManager& game = root.Spawn<GameManager>("Game Manager");
    root.Spawn<TouchManager>("Touch Manager");
    game.mainSceneHolder = root;
    game.mainCamera = camera;
    AddPiles(root, game);

    Node& hud = AddCanvas(root, "HUD", CanvasOrder::kHud);
    hud.Add<FadeGroup>();
    Node& bars = hud.AddChild("Bars").Stretch();
    Node& preview = AddPreview(root, hud);
    // The holder ends 230 above the foot of its column. What is placed from its bottom edge
    // therefore clears the bottom bar: the auto-complete button sits at 230 + 110 = 340, and the
    // hint note at 230 + 140 = 370.
    Node& inGameHolder = Kit::AddScreenColumn(hud, "In game").AddChild("Holder").Stretch({.bottom = kBottomBarHeight});
    AddAutoWin(inGameHolder, game);
    HintNotify& hintNotify = inGameHolder.AddChild("No hint").Place({0, 140}, {}, Anchor::kBottom).Add<HintNotify>();

    EffectManager& effects = root.Spawn<EffectManager>("Effect Manager");
    effects.contain = hud.AddChild("Flying coins").Stretch();
    // The coins fly to the preview, which therefore has to be built before the effects are set up.
    effects.travelCoinTarget = preview;

    game.blockRaycastPanel = AddCanvas(root, "Blocker", kBlockerOrder).SetActive(false);
    // A clear backdrop leaves the table visible while the blocker is on, unlike the loading cover.
    Kit::AddBackdrop(*game.blockRaycastPanel, kClear);
    game.loadingBG = AddLoadingCover(root);
    game.pullCardController = AddCanvas(root, "Pull cards", kPullButtonsOrder).Add<PullCardController>();

    ScoreManager& score = root.Spawn<ScoreManager>("Score Manager");
    root.Spawn<StatsManager>("Stats Manager");
    SettingsManager& settings = root.Spawn<SettingsManager>("Settings Manager");
    settings.hintNotify = hintNotify;
    // The reference is copied at this moment, so the settings manager must already have made its
    // canvas when Spawn returns. Moving this line above the spawn, or building the pages later,
    // would leave the game manager without the overlay.
    game.settingsModalOverlay = settings.pagesCanvas;
    // Comes after both managers, as the gauges hand their animators to one and their score label
    // to the other.
    AddGauges(*preview.Parent(), settings, score);

    root.Spawn<TestCardLogicManager>("Hint search");
    root.Spawn<HintManager>("Hint Manager");
    AddShuffle(root);
    root.Spawn<StartAnimationManager>("Start Animation Manager");
    root.Spawn<WinAnimationManager>("Win Animation Manager").mainCanvas = hud;
    root.Spawn<CheckLostCardController>("Lost card watchdog");

    // The values are matched by position, and several of them are plain nodes, so two swapped by
    // mistake would still compile. Keep them in the order in which TableScene declares its
    // members.
    return {root, camera, hud, bars, inGameHolder, preview, game, score, settings, effects, hintNotify};
}

}  // namespace frellow::Solitaire
