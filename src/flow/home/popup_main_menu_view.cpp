/*
 * Builds the home screen's node tree in code and connects its buttons to the handlers of
 * PopupMainMenu. Build makes a title panel and a map panel, then fills the latter with the map, a
 * haze, the bottom bar, the counters and the side buttons. The order matters: the map loader must
 * exist before the bars that register with it as covers, and the bottom bar provides the slot in
 * which the play button is made.
 */
#include "economy/counters/wallet_bars.h"
#include "economy/messages/fiam_lobby_button.h"
#include "economy/no_ads/remove_ad_button.h"
#include "engine/core/run_local.h"
#include "flow/home/popup_main_menu.h"
#include "flow/host.h"
#include "flow/lives/stamina_ui.h"
#include "flow/map/map_loader.h"
#include "flow/screen_parts.h"
#include "offers/game/offers_scene.h"
#include "services/ads/my_banner_place_holder.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

/// Without the room for the banner, which is never quite empty.
constexpr float kBarHeight = 184;
constexpr Vec2 kPlaySize{490, 176};
constexpr float kSideButtonsTop = 200;
/// The map fades into the meadow as it slides under the counters.
constexpr float kHazeHeight = 300;
constexpr Color kHazeColor = Color::Hex(0xa4dc86);

// The pivot is the middle of the column's top edge, so `x` runs from the screen corner to the
// column's centre line: positive from the left corner, negative from the right one.
Node& AddSideColumn(Node& column, std::string name, Vec2 corner, float x) {
    return Kit::AddColumn(column, std::move(name), 50).SetPivot(Anchor::kTop).Place({x, -kSideButtonsTop}, {}, corner);
}

}  // namespace

void PopupMainMenu::Build() {
    BuildTitle();

    afterEnterPanel = GetNode().AddChild("Map panel").Stretch();
    Kit::AddBackground(*afterEnterPanel, "backgrounds/meadow");
    mapLoader = afterEnterPanel->AddChild("Map").Stretch().Add<MapLoader>();
    Node& haze = afterEnterPanel->Spawn<Image>("Haze", "ui/fade", kHazeColor).GetNode();
    // Both anchors lie on the top edge, so the negative bottom margin alone gives the strip its
    // height, 300 units downward.
    haze.Stretch({.bottom = -kHazeHeight}, Anchor::kTopLeft, Anchor::kTopRight);
    // Must come before the play button, since it sets mapPlaySlot_.
    BuildBottomBar();
    Node& column = Kit::AddScreenColumn(*afterEnterPanel);
    BuildTopBar(column);
    BuildSideButtons(column);
    Use<FlowHost>().AddTestControls(FlowHost::Place::Home, column);

    playButton_ = Kit::AddButton(*mapPlaySlot_, "Play", "play", {.size = kPlaySize});
    playButton_->clicked.Connect(*this, &PopupMainMenu::OnPlayBtnClick);
    constexpr float kShowSeconds = 0.45f;
    animator = GetNode().Add<Animator>();
    // The clip is bound to the play button's node, so the button has to exist by now. It grows
    // from 0.7 to full size, and OutBack carries it a little past that before it settles.
    animator->AddClip(
        "Show", Clip(kShowSeconds).Scale(playButton_->GetNode(), {{0, Vec3(0.7f)}, {kShowSeconds, Vec3(1), OutBack}}));
    // Comes last, when both panels and the play button are in place.
    SetPreEnter(false);
}

void PopupMainMenu::BuildTitle() {
    preEnterPanel = GetNode().AddChild("Title panel").Stretch();
    AddTitleScreen(*preEnterPanel);
    // The scale applies to whatever is put in the slot: a play button 490 wide would measure 563.5
    // there.
    titlePlaySlot_ = preEnterPanel->AddChild("Play slot").SetOffset({0, -480}).SetScale(1.15f);
}

void PopupMainMenu::BuildTopBar(Node& column) {
    Node& counters = Kit::AddRow(column, "Counters", 4).SetPivot(Anchor::kLeft).Place({18, -72}, {}, Anchor::kTopLeft);
    counters.Spawn<StaminaUi>("Lives counter").GetNode().Add<KeepClear>();
    AddGoldBar(counters, WalletScreen::Home);
    ticketBar_ = AddAdsTicketBar(counters, WalletScreen::Home).GetNode();
    Button& settings = AddSettingsButton(column);
    settings.clicked.Connect(*this, &PopupMainMenu::ShowPopupSetting);
    mapLoader->AddCover(counters);
    mapLoader->AddCover(settings.GetNode());
}

void PopupMainMenu::BuildSideButtons(Node& column) {
    Node& left = AddSideColumn(column, "Left", Anchor::kTopLeft, 88);
    AddRemoveAdButton(left);
    AddCampaignButton(left);
    Button& share = Kit::AddIconButton(left, "Share", "icons/share", "share", Metrics::kTapSize);
    share.clicked.Connect(*this, &PopupMainMenu::OnShareBtnClick);
    shareButton_ = share.GetNode();

    Node& right = AddSideColumn(column, "Right", Anchor::kTopRight, -96);
    AddPartnerButtons(right);
    mapLoader->AddCover(left);
    mapLoader->AddCover(right);
}

void PopupMainMenu::BuildBottomBar() {
    constexpr Vec2 kSideButton{390, -8};

    // A column that stands on the banner's room, and grows with it.
    Node& bar = afterEnterPanel->AddChild("Bottom bar").SetPivot(Anchor::kBottom);
    // Anchored to both bottom corners, the bar is as wide as the panel, while its height follows
    // from its contents.
    bar.SetAnchors(Anchor::kBottomLeft, Anchor::kBottomRight).Add<StackLayout>(StackLayout::Axis::Column).fitsHeight =
        true;
    // Reaches one bar height below the bar, so the rounded lower corners of the picture lie under
    // its edge.
    Node& shade = bar.AddChild("Shade").Stretch({.bottom = -kBarHeight});
    // Keeps the shade out of the column, which would otherwise stack it as one more row above the
    // buttons.
    shade.Add<LayoutElement>().ignoreLayout = true;
    // Takes the taps that fall between the buttons, so that they do not reach the map behind.
    shade.Add<Image>("ui/rounded_48", Palette::kShade).raycastTarget = true;
    Node& buttons = Kit::AddSpace(bar, "Buttons", {Metrics::kColumnWidth, kBarHeight});
    buttons.Add<KeepClear>();
    // Added after the buttons, so the column puts it beneath them and pushes them up as it grows.
    bar.Spawn<MyBannerPlaceHolder>("Banner room");

    Button& shop = Kit::AddIconButton(buttons, "Shop", "icons/shop", "shop");
    // The shop mirrors the cards button about the middle, at -390 and 390, with the play slot
    // between them.
    shop.GetNode().SetOffset({-kSideButton.x, kSideButton.y});
    shop.clicked.Connect(*this, &PopupMainMenu::ShowPopupShop);
    // Keeps the parent of the node that AddBadge hands back, so that notifyShop stands for the
    // badge as a whole.
    notifyShop = Kit::AddBadge(shop.GetNode(), "!").GetNode().Parent();

    Button& cards = Kit::AddIconButton(buttons, "Theme", "icons/cards", "cards");
    cards.GetNode().SetOffset(kSideButton);
    cards.clicked.Connect(*this, &PopupMainMenu::OnBtnThemeClick);
    mapPlaySlot_ = buttons.AddChild("Play slot").SetOffset({0, -22});
}

}  // namespace frellow
