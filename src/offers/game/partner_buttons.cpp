/*
 * Builds the partners' buttons, each inside a holder that shrinks to nothing while its button is
 * hidden. The three link buttons open their popups directly. The play-to-earn entries, on the home
 * screen and beside the win popup's bar, share one base that refreshes on events and about once a
 * second, and leave only the locked caption and the layout to the subclasses.
 */
#include "offers/game/partner_buttons.h"

#include "engine/core/time.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/event_bus.h"
#include "foundation/core/game_constant.h"
#include "foundation/save/save_controller.h"
#include "offers/game/links/partner_popups.h"
#include "offers/game/overlay/mistplay_controller.h"
#include "offers/game/overlay/popup_mistplay_info.h"
#include "offers/game/partner_emblems.h"
#include "services/analytics/analytics_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

constexpr std::string_view kHomePlacement = "home";
// Events report only the reward, so changes of the level or the switch are picked up by asking
// again at this interval.
constexpr double kRefreshSeconds = 1;
/// A button with room for the caption beneath it.
constexpr Vec2 kSlotSize{140, 190};
// Wider than the slot, so a long caption may reach past the button on both sides. Its 44 fit into
// the 50 that the square button leaves below.
constexpr Vec2 kCaptionSize{172, 44};

void OpenMistplayInfo() {
    const int levelStart = GameConfigController::Instance()->mistplay_auto_popup_level_start;
    // Checked again on the tap, as the button may be up to a refresh behind. Below the configured
    // start level a tap does nothing, even though the button is on screen.
    if (PlayerSave().levelSaveData.highestLevel < levelStart || !MistplayController::IsFeatureEnable()) return;
    AnalyticsManager::LogEvent("mistplay_button_tap");
    TopCanvas::Instance()->popupMistplayInfo().Show();
}

}  // namespace

void PartnerButtonHolder::BuildButton(std::string name, std::string_view emblem, Phrase caption, Action onClick) {
    openButton = Kit::AddIconButton(GetNode(), std::move(name), emblem, std::move(caption), kSlotSize.x);
    // The button is a square of 140 at the top of the slot: its centre lies 70 below the upper
    // edge.
    openButton->GetNode().Place({0, -kSlotSize.x / 2}, Vec2(kSlotSize.x), Anchor::kTop);
    Kit::LabelOf(*openButton).GetNode().SetSize(kCaptionSize);
    openButton->clicked.Connect(*this, std::move(onClick));
    // Comes last, since it needs openButton. A subclass has to show the button itself.
    SetButtonShown(false);
}

void PartnerButtonHolder::SetButtonShown(bool shown) {
    // Only the button is switched off. The holder stays active, so its OnFrame can bring the
    // button back.
    openButton->GetNode().SetActive(shown);
    GetNode().SetSize(shown ? kSlotSize : Vec2(0));
}

void ButtonAlmedia::Build() {
    BuildButton("Almedia", PartnerEmblem::kAlmedia, Phrase::Fixed("Almedia"),
                [] { TopCanvas::Instance()->popupAlmedia().Show(kHomePlacement); });
}

void ButtonFluent::Build() {
    BuildButton("Fluent", PartnerEmblem::kFluent, Phrase::Fixed("Fluent"),
                [] { TopCanvas::Instance()->popupFluent().Show(kHomePlacement); });
}

void ButtonVybs::Build() {
    BuildButton("Vybs", PartnerEmblem::kVybs, Phrase::Fixed("Vybs"),
                [] { TopCanvas::Instance()->popupVybs().Show(kHomePlacement); });
}

void ButtonVybs::OnEnable() {
    // Read on each enabling, so a config that arrives after Build still changes the emblem. Any
    // value but 0 selects the new one.
    const bool isNew = GameConfigController::Instance()->enable_new_vybs_popup != 0;
    Kit::IconOf(*openButton).sprite = Sprite::Named(isNew ? PartnerEmblem::kVybsNew : PartnerEmblem::kVybs);
}

void MistplayEntry::BuildEntry(std::string name) {
    BuildButton(std::move(name), PartnerEmblem::kMistplay, Phrase::Fixed("Mistplay"), OpenMistplayInfo);
}

void MistplayEntry::OnCreate() {
    // Build leaves the button hidden, so without this it would stay away until the first event or
    // timed refresh.
    Refresh();
    for (const std::string_view event : {GameConstant::BatchEventName::OnInstallMistplaySuccess,
                                         GameConstant::BatchEventName::OnMistplayUpdateStatus}) {
        EventSystemServiceStatic::AddListener(*this, event, &MistplayEntry::Refresh);
    }
}

void MistplayEntry::OnFrame() {
    // Strictly more than a second must pass: after a refresh at 10.0, a frame at 11.0 waits and
    // one at 11.01 refreshes.
    if (Time::Now() - lastUpdateTime_ <= kRefreshSeconds) return;
    lastUpdateTime_ = Time::Now();
    Refresh();
}

void MistplayEntry::Refresh() {
    SetButtonShown(MistplayController::IsFeatureEnable());
    // The caption is set for a hidden button too, so the config and the save must exist by the
    // time an entry is created.
    Kit::SetText(*openButton, MistplayController::HasReachedLevel() ? Phrase::Fixed("Mistplay")
                                                                    : LockedCaption(MistplayController::UnlockLevel()));
}

void MistplayUnlockIcon::Build() {
    BuildEntry("MistplayIcon");
    // BuildEntry has to run first, as it creates the button and gives it the home screen's layout,
    // which these two lines replace.
    openButton->GetNode().Place({}, Vec2(Metrics::kTapSize));
    // Moves the caption from beneath the icon to its left, over the bar; its 204 stay just within
    // the bar's width of 208.
    Kit::LabelOf(*openButton).GetNode().Place({-116, 26}, {204, kCaptionSize.y}, Anchor::kLeft);
}

Phrase MistplayUnlockIcon::LockedCaption(int unlockLevel) const {
    return Phrase::Fixed(fmt::format("Unlock at Lv.{}", unlockLevel));
}

}  // namespace frellow
