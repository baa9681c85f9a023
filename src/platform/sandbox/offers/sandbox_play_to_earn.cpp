/*
 * Imitates a partner's sticker and milestone view with Placeholder overlays. Launch has to succeed
 * first: until then Show does nothing and ShowMilestone is put off. A click on the sticker opens
 * the milestone view, and its install button leads to the page that the constructor puts on
 * SandboxSite. Events pass through Raise, which logs them and tells the listener.
 */
#include "platform/sandbox/offers/sandbox_play_to_earn.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/run_local.h"
#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "platform/device/device.h"
#include "platform/sandbox/web/sandbox_site.h"

namespace frellow {
namespace {

constexpr char kEmblem[] = "icons/partner_comet";
constexpr char kPagePath[] = "/play-to-earn";
constexpr Vec2 kStickerSize{144, 144};
constexpr Vec2 kButtonSize{680, 144};

}  // namespace

SandboxPlayToEarn::SandboxPlayToEarn() : SandboxService("playToEarn"), isEligible_(Settings().value("eligible", true)) {
    Use<SandboxSite>().AddPage(kPagePath, [](const Url&) {
        return StandInPage{
            "Play to earn",
            "This page stands in for the partner's app. The game pays when you have stayed for a while."};
    });
}

Task<bool> SandboxPlayToEarn::Launch() {
    Record("launch");
    // A failure told to "Launch" throws from here, before any event is raised or isLaunched_ is
    // set.
    co_await Respond("Launch");
    if (!isEligible_) {
        Raise(PlayToEarnEvent::kUserNotEligible);
        co_return false;
    }
    isLaunched_ = true;
    Show();
    // The exchange clears the debt as it is paid, so a later Launch does not open the view again.
    if (std::exchange(owesMilestone_, false)) ShowMilestone();
    co_return true;
}

void SandboxPlayToEarn::Show() {
    // isLaunched_ outlasts Close, so Show can bring the sticker back without a new Launch, while a
    // sticker already there is not doubled.
    if (!isLaunched_ || sticker_) return;
    stickerCanvas_ = Placeholder::Open("PlayToEarnSticker", Placeholder::Kind::Overlay);
    sticker_ = stickerCanvas_->GetNode().Spawn<Image>("PartnerSticker", kEmblem).GetNode();
    sticker_->Add<Button>().clicked.Connect(*this, [this] { OpenMilestone(PlayToEarnEvent::kProgressMeterClick); });
    // The position may have been set before there was a sticker, so the stored one is applied now.
    SetStickerPosition(stickerPosition_);
}

void SandboxPlayToEarn::SetStickerPosition(Vec2 position) {
    stickerPosition_ = position;
    // The y axis is turned over: the initial 0.755 is placed at 0.245.
    if (sticker_) sticker_->Place({}, kStickerSize, {stickerPosition_.x, 1 - stickerPosition_.y});
}

void SandboxPlayToEarn::ShowMilestone() {
    if (isLaunched_) {
        OpenMilestone(PlayToEarnEvent::kShowMilestone);
    } else {
        owesMilestone_ = true;
    }
}

void SandboxPlayToEarn::OpenMilestone(std::string_view event) {
    // With a view already open, the request is dropped and its event is not raised.
    if (milestone_) return;
    milestone_ = Placeholder::Open("PlayToEarnMilestone", Placeholder::Kind::Overlay);
    Image& shade = milestone_->GetNode().Spawn<Image>("Shade", Placeholder::kBackdrop.WithAlpha(0.9f));
    // An Overlay placeholder has no backdrop of its own, so the shade takes the touches that miss
    // the panel.
    shade.raycastTarget = true;

    Node& panel = Placeholder::AddPanel(shade.GetNode().Stretch(), "Panel").Place({}, {860, 1040});
    panel.Spawn<Image>("Emblem", kEmblem).GetNode().Place({0, 350}, {220, 220});
    Placeholder::AddText(panel, "Play to earn", Placeholder::kHeading).Place({0, 160}, {760, 110});
    Placeholder::AddText(panel, "This view stands in for the partner's own, which invites you to install its app.")
        .Place({0, 0}, {740, 190});
    milestone_->AddButton(panel, "Install", "Install", [this] { Install(); }).Place({0, -220}, kButtonSize);
    milestone_
        ->AddButton(
            panel, "Close", "Not now", [this] { CloseMilestone(); }, Placeholder::kBackdrop)
        .Place({0, -390}, kButtonSize);
    Raise(event);
}

void SandboxPlayToEarn::Install() {
    // Closes first, so that the listener finds milestone_ already empty when it hears of the
    // click.
    CloseMilestone();
    Raise(PlayToEarnEvent::kInstallClick);
    Use<Device>().OpenUrl(fmt::format("https://{}{}", SandboxSite::kHost, kPagePath));
}

void SandboxPlayToEarn::CloseMilestone() {
    // Emptying milestone_ in the same step makes a second call harmless and lets OpenMilestone
    // build a new view.
    if (Placeholder* view = std::exchange(milestone_, nullptr)) view->Close();
}

void SandboxPlayToEarn::Close() {
    owesMilestone_ = false;
    CloseMilestone();
    // The sticker's node lies under the canvas that is closed next. Show needs this reference
    // empty to build another.
    sticker_ = nullptr;
    if (Placeholder* canvas = std::exchange(stickerCanvas_, nullptr)) canvas->Close();
}

void SandboxPlayToEarn::Raise(std::string_view event) const {
    Record(event);
    if (listener_) listener_(std::string(event));
}

}  // namespace frellow
