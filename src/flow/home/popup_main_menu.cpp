/*
 * Runs the home screen in two states, a title panel and a map panel, which share one play button.
 * On the title a press only swaps the panels; on the map it starts the level and hides the screen
 * shortly after. Each Show prepares the map, refreshes the labels and counters, and then turns to
 * offers and messages. The flag isPreEnter steers all this, so it has to be set before Show and
 * RefreshLocalized read it.
 */
#include "flow/home/popup_main_menu.h"

#include "economy/counters/currency_bar_item.h"
#include "economy/shop/popup_shop.h"
#include "economy/skins/popup_theme.h"
#include "engine/files/prefs.h"
#include "engine/graphics/texture.h"
#include "flow/camera/screen_capture_script.h"
#include "flow/home/popup_settings.h"
#include "flow/levels/level_controller.h"
#include "flow/map/block_map_item.h"
#include "flow/map/map_loader.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/date_time_helper.h"
#include "foundation/core/event_bus.h"
#include "foundation/core/fb_utils.h"
#include "foundation/core/game_constant.h"
#include "foundation/locale/locale_refresh_binder.h"
#include "foundation/locale/localization_helper.h"
#include "foundation/save/save_controller.h"
#include "offers/game/external_offers_manager.h"
#include "offers/game/overlay/mistplay_controller.h"
#include "platform/device/share_sheet.h"
#include "services/ads/ad_helper.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/popup_analytics_service.h"
#include "solitaire/looks/card_sprite_manager.h"
#include "solitaire/looks/skin_manager.h"
#include "ui/kit/buttons.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

constexpr int kBlockCount = LevelController::MaxLevel / BlockMapItem::dotInBlock;
constexpr float offsetContent = 0;

constexpr double kPlayDebounceSeconds = 0.25;
constexpr float kHideDelaySeconds = 0.25f;
constexpr float kBadgeCheckSeconds = 1;

bool IsFreeGoldReady() {
    const int cooldown = GameConfigController::Instance()->freeGoldShopConfig.cooldownTime;
    // With a cooldown of 3600 seconds, gold received at 12:00 is ready again from 13:00 on, that
    // moment included.
    return PlayerSave().lastReceiveFreeGoldTime.AddSeconds(cooldown) <= DateTimeHelper::Instance()->GetTimeNow();
}

}  // namespace

void PopupMainMenu::OnCreate() {
    LocalizeRefreshExtensions::LocalizeRefresh(*this, [this] { RefreshLocalized(); });
}

void PopupMainMenu::OnFirstFrame() {
    EventSystemServiceStatic::AddListener(*this, GameConstant::BatchEventName::OnPurchaseIap, [this](std::string) {
        // A hidden menu can skip this, as the next Show on the map scrolls to the current level
        // anyway.
        if (IsShown()) ShowLevelTree(currentMode);
    });
}

void PopupMainMenu::OnFrame() {
    // The countdown starts at 0, so the badge is checked as soon as any time has passed, and then
    // about once a second.
    timeCounterUpdateNotifyShop -= Time::Delta();
    if (timeCounterUpdateNotifyShop >= 0) return;
    timeCounterUpdateNotifyShop = kBadgeCheckSeconds;
    notifyShop->SetActive(IsFreeGoldReady());
}

void PopupMainMenu::OnDisable() {
    ExternalOffersManager::LeaveMainMenu(afterEnterPanel);
}

void PopupMainMenu::ShowPreEnter() {
    // The state comes first, because Show leaves the map alone while the title is up.
    SetPreEnter(true);
    Show();
}

void PopupMainMenu::Show() {
    BasePopup::Show();
    // The map learns its click action and block count here, before ShowLevelTree scrolls it.
    Init();
    if (!isPreEnter) ShowLevelTree(currentMode);
    RefreshLocalized();
    RefreshMapControls();
    if (MistplayController::HexEnabled()) MistplayController::LaunchHex();
    // A setting of 0 turns the counting off, and each entry then asks for an offer.
    if (GameConfigController::Instance()->countRestartToShowOffer != 0) {
        IncreaseOfferCounter();
    } else {
        ShowOfferPack();
    }
    TopCanvas::Instance()->canvasCamera->SetEnabled(true);
    animator->SetTrigger("Show");
    CheckPopupNoAds24Hours();
    AnalyticsManager::LogEvent("enter_home_screen");
    CheckAndShowFiamPopup();
}

void PopupMainMenu::Hide() {
    BasePopup::Hide();
    TopCanvas::Instance()->canvasCamera->SetEnabled(false);
}

void PopupMainMenu::Init() {
    mapLoader->onClick = [this](int level) { OnLevelDotClick(level); };
    mapLoader->Init(kBlockCount);
}

void PopupMainMenu::SetPreEnter(bool isTitle) {
    isPreEnter = isTitle;
    preEnterPanel->SetActive(isTitle);
    afterEnterPanel->SetActive(!isTitle);
    // Keeping the local placement lets the button take its position from whichever slot it hangs
    // under.
    playButton_->GetNode().SetParent(isTitle ? titlePlaySlot_ : mapPlaySlot_, Node::Keep::Local);
}

void PopupMainMenu::RefreshLocalized() {
    // A save alone does not bring up "resume": on the title the button only opens the map, so it
    // says "play" there.
    Kit::SetText(*playButton_, !isPreEnter && Prefs::HasKey(GameConstant::SAVE_DATA) ? "resume" : "play");
}

// The home screen outlives the levels, which unlock controls and grant items without announcing them.
void PopupMainMenu::RefreshMapControls() {
    ticketBar_->SetActive(AdHelper::CanShowAdsTicket());
    // Without a capture from this run there is no picture to share, so the button stays hidden.
    shareButton_->SetActive(static_cast<bool>(ScreenCaptureScript::GetCurrentLevelScreenShot()));
    for (CurrencyBarItem* counter : afterEnterPanel->GetAllInChildren<CurrencyBarItem>()) counter->UpdateValue(false);
}

void PopupMainMenu::ShowLevelTree(GameMode mode) {
    currentMode = mode;
    JumpToLevel(FBUtils::GetClassicLevel());
}

// The higher a level lies in its block, the lower the block is put, so that the level shows near the middle.
void PopupMainMenu::JumpToLevel(int level) {
    const int block = (level - 1) / BlockMapItem::dotInBlock;
    const int row = level % BlockMapItem::dotInBlock;
    // Three levels share a step: rows 1 to 3 give 0, and rows 4 to 6 give 1, an offset of about
    // 0.17. Row 0 is the last level of its block, where the remainder wraps around, and takes 0.5.
    const int step = (row - 1) / 3;
    const float offsetFinal = row == 0 ? 0.5f : static_cast<float>(step) * 0.5f / 3;
    // Blocks are indexed in reverse: level 1 lies in block 0, which has the last index,
    // kBlockCount - 1.
    mapLoader->JumpToIndex(kBlockCount - 1 - block, offsetFinal, offsetContent);
    mapLoader->RefreshCellView();
}

void PopupMainMenu::OnPlayBtnClick() {
    // A second tap within 0.25 seconds is dropped, so a double tap on the title cannot open the
    // map and start a level in one go. Dropped taps do not extend the wait.
    if (Time::Now() - lastClickPlayTime < kPlayDebounceSeconds) return;
    lastClickPlayTime = Time::Now();
    if (isPreEnter) {
        SetPreEnter(false);
        ShowLevelTree(currentMode);
        RefreshLocalized();
    } else if (currentMode == GameMode::Classic) {
        SaveController::Instance()->CheckAddFreeBooster();
        Solitaire::SkinManager::Instance()->UpdateSkin();
        LoadScenePlay();
    }
}

void PopupMainMenu::LoadScenePlay() {
    Solitaire::CardSpriteManager::UpdateAceCard();
    // The mode has to be in place before StartLevel runs.
    LevelController::Instance()->gameMode = currentMode;
    LevelController::Instance()->StartLevel();
    AfterRealTime(kHideDelaySeconds, [this] { Hide(); });
}

void PopupMainMenu::OnLevelDotClick(int level) {
    // With level 12 as the current one, dot 12 acts as the play button, debounce included, dot 13
    // brings up the toast, and dot 11 does nothing.
    if (level == FBUtils::GetClassicLevel()) {
        OnPlayBtnClick();
    } else if (level > FBUtils::GetClassicLevel()) {
        TopCanvas::Instance()->ShowToast(LocalizationHelper::Get("complete_previous_level_to_unlock"));
    }
}

void PopupMainMenu::OnBtnThemeClick() {
    TopCanvas::Instance()->popupTheme().Show();
}

void PopupMainMenu::ShowPopupSetting() {
    TopCanvas::Instance()->popupSettings().Show(true);
}

void PopupMainMenu::ShowPopupShop() {
    PopupAnalyticsService::LogShopButtonTap();
    TopCanvas::Instance()->popupShop().Show(ShopType::Offer);
}

void PopupMainMenu::OnShareBtnClick() {
    const Sprite capture = ScreenCaptureScript::GetCurrentLevelScreenShot();
    if (!capture) return;
    const auto report = [](bool isShared) {
        AnalyticsManager::LogEvent("share", "result", isShared ? "done" : "notshared");
    };
    const SharedContent content{.text = "I solved this puzzle. Can you? #Frellow",
                                .picture = ScreenCaptureScript::ReadPixels(capture).EncodePng(),
                                .pictureName = "Image.png"};
    try {
        Use<ShareSheet>().Share(content).Then(*this, [report](const Task<bool>& sheet) { report(sheet.Result()); });
    } catch (const std::runtime_error& error) {
        // A share that cannot start is still reported, as "notshared", and the menu carries on.
        Log::Warning("[PopupMainMenu] Cannot share: {}", error.what());
        report(false);
    }
}

}  // namespace frellow
