/*
 * Keeps a button in step with the first campaign that FIAMManager returns. Everything goes through
 * Refresh, which runs when the component is enabled, shortly after campaign data changes, and
 * after a countdown ends. It hides the node or loads the icon and picks one of two captions, the
 * time left or the campaign's name. A press reads the campaigns again and queues the first one as
 * a popup.
 */
#include "economy/messages/fiam_lobby_button.h"

#include <vector>

#include "foundation/core/date_time_helper.h"
#include "foundation/core/event_bus.h"
#include "foundation/core/game_constant.h"
#include "services/messaging/campaign_media.h"
#include "services/messaging/fiam_manager.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

using Messaging::FIAMManager;

constexpr float kUpdateDelay = 1;
/// The countdown ends up to a second before its campaign does.
constexpr float kExpiryDelay = 1.1f;

}  // namespace

void FIAMLobbyButton::Build() {
    Button& button = Kit::MakeButton(GetNode());
    button.clicked.Connect(*this, &FIAMLobbyButton::Open);
    iconImage_ = Kit::IconOf(button);

    const auto addCaption = [this](std::string name) -> Label& {
        // Both captions occupy the same place, so ShowTimeOrName must keep exactly one of them
        // active.
        Label& caption =
            Kit::AddLabel(GetNode(), std::move(name), {}, Styles::kCaption.Wrapped().Aligned(Anchor::kTop));
        caption.GetNode().SetPivot(Anchor::kTop).Place({0, -4}, {GetNode().Size().x + 48, 76}, Anchor::kBottom);
        return caption;
    };
    titleText_ = addCaption("Title");
    timeView_ = addCaption("Time").GetNode().Add<CDTimeView>();
    timeView_->NumberOnly = true;
}

void FIAMLobbyButton::OnCreate() {
    EventSystemServiceStatic::AddListener(*this, GameConstant::BatchEventName::OnUpdateFiamData, [this] {
        // A new event cancels the refresh that waits. Events at 0, 0.4 and 0.9 seconds lead to one
        // refresh, at 1.9 seconds.
        pendingRefresh_.Kill();
        pendingRefresh_ = After(kUpdateDelay, [this] { Refresh(); });
    });
}

void FIAMLobbyButton::Refresh() {
    const std::vector<Messaging::ImageOnlyPopupData> campaigns = FIAMManager::Instance()->LoadCampaigns();
    GetNode().SetActive(!campaigns.empty());
    if (campaigns.empty()) return;

    const Messaging::Metadata& campaign = campaigns.front().Metadata;
    // Set before LoadIcon starts, because LoadIcon compares its own address with this field once
    // the picture has arrived.
    iconUrl_ = campaign.IconUrl;
    LoadIcon(campaign.IconUrl);
    ShowTimeOrName(campaign);
}

void FIAMLobbyButton::ShowTimeOrName(const Messaging::Metadata& campaign) {
    // A countdown needs both the duration and the time of receipt; with either one absent the name
    // is shown instead.
    const bool expires = campaign.CampaignDurationInHours && campaign.ReceivedAtUtc;
    titleText_->SetText(campaign.CampaignName);
    titleText_->GetNode().SetActive(!expires);
    timeView_->GetNode().SetActive(expires);
    if (!expires) return;

    // A campaign received at 10:00 UTC for 24 hours has 2 hours left at 08:00 the next day. Only
    // this difference is measured in UTC; it is then added to GetTimeNow, so that the end given to
    // the countdown is on the helper's clock.
    const TimeSpan left = campaign.ReceivedAtUtc->AddHours(*campaign.CampaignDurationInHours) - DateTime::UtcNow();
    timeView_->Load(DateTimeHelper::Instance()->GetTimeNow() + left,
                    [this] { AfterRealTime(kExpiryDelay, [this] { Refresh(); }); });
    timeView_->Play();
}

// The address is taken by value because the coroutine can outlive the campaign list of its caller.
Task<> FIAMLobbyButton::LoadIcon(std::string address) {
    const Task<Sprite> loading = Messaging::CampaignMedia::LoadPicture(*this, address);
    try {
        const Sprite picture = co_await loading;
        if (address == iconUrl_) iconImage_->sprite = picture;
    } catch (const std::exception&) {
        // The button works as well with the icon that it has.
    }
}

void FIAMLobbyButton::Open() {
    FIAMManager& messages = *FIAMManager::Instance();
    // The list may have changed since the last Refresh, so it is read again, and an empty one
    // makes the press do nothing.
    const std::vector<Messaging::ImageOnlyPopupData> campaigns = messages.LoadCampaigns();
    if (!campaigns.empty()) messages.EnqueuePopup(campaigns.front());
}

FIAMLobbyButton& AddCampaignButton(Node& parent, float size) {
    return Kit::AddIconButton(parent, "Campaign", "icons/gift", {}, size).GetNode().Add<FIAMLobbyButton>();
}

}  // namespace frellow
