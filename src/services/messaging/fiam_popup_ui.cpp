/*
 * Takes one message from its opening to the press of a button. Both ways of showing fill a Message
 * and go through Open, which clears the screen, keeps the message, starts the fade and reports the
 * display. A press takes the message out again, clears the screen, and then tells the manager,
 * analytics and the game's handler, in that order.
 */
#include "services/messaging/fiam_popup_ui.h"

#include <utility>

#include "engine/core/strings.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/popup_analytics_service.h"
#include "services/messaging/campaign_media.h"
#include "services/messaging/fiam_manager.h"
#include "services/messaging/utils.h"
#include "ui/popups/base_popup.h"

namespace frellow::Corvane::VessaLib::Runtime::Services {
namespace {

constexpr std::string_view kLogTag = "FIAMPopupUI";
constexpr std::string_view kPopupType = "event";
constexpr std::size_t MaxTextLength = 200;

std::string Shortened(const std::string& text) {
    // A text of 200 characters comes back equal and is left as it is; one of 201 becomes its first
    // 200 and three dots.
    const std::string start(Strings::FirstCharacters(text, MaxTextLength));
    return start == text ? text : start + "...";
}

void LogCampaignEvent(const std::optional<Metadata>& metadata, const char* suffix) {
    // A message in words has no metadata and logs nothing here. For a campaign "SummerSale", the
    // suffix "_click" gives "summer_sale_click".
    if (metadata)
        AnalyticsManager::LogEvent(Common::Utils::NormalizeTrackingEventName(metadata->CampaignName) + suffix);
}

}  // namespace

void FIAMPopupUI::Show(const ModalPopupData& data, PopupColor color, const Handler& handler) {
    title_->SetText(data.Title);
    body_->SetText(Shortened(data.Message));
    okText_->SetText(data.OkButton ? data.OkButton->Text : "");
    modal_.close->GetNode().SetActive(data.CloseButton.has_value());
    Paint(color);
    Open(modal_, {data.Title, data.OkButton, data.CloseButton, std::nullopt, handler});
}

void FIAMPopupUI::ShowImageOnly(const ImageOnlyPopupData& data, const Handler& handler) {
    Open(imageOnly_, {data.Metadata.CampaignName, data.OkButton, data.CloseButton, data.Metadata, handler});
    // Must follow Open, whose Dismiss stops the running routines and would end this load too.
    Start(LoadPicture(data.Metadata.ImageUrl));
}

void FIAMPopupUI::Open(const Layout& layout, Message message) {
    Dismiss();
    message_ = std::move(message);
    layout.root->SetActive(true);
    GetNode().SetActive(true);
    Start(FadeIn());
    PopupAnalyticsService::TrackDisplayed(message_.name, kPopupType);
    LogCampaignEvent(message_.metadata, "_impression");
}

void FIAMPopupUI::Dismiss() {
    StopRoutines();
    group_->KillTweens();
    group_->alpha = 0;
    group_->interactable = false;
    modal_.root->SetActive(false);
    imageOnly_.root->SetActive(false);
    SetPicture({});
    GetNode().SetActive(false);
}

Routine FIAMPopupUI::FadeIn() {
    const Tween fade = Fade(*group_, 1, _fadeInDuration).Ease(Linear);
    // Dismiss stops this routine as well, so a message that is taken away early does not become
    // interactable afterwards.
    co_await fade;
    group_->interactable = true;
}

void FIAMPopupUI::OnPressed(bool isOk) {
    // Before the handler runs, which may show the next message or fail.
    const Message message = std::exchange(message_, {});
    Dismiss();

    if (isOk) {
        FIAMManager::Instance()->OnOkClick();
    } else {
        FIAMManager::Instance()->OnCloseClick();
    }
    PopupAnalyticsService::TrackInteraction(message.name, kPopupType,
                                            isOk ? PopupAction::kClicked : PopupAction::kClosed);
    if (message.handler) message.handler->Process(isOk ? message.okButton : message.closeButton, message.metadata);
    // Reads the local copy, because message_ may by now hold the next message.
    LogCampaignEvent(message.metadata, isOk ? "_click" : "_close");
}

Routine FIAMPopupUI::LoadPicture(std::string address) {
    if (address.empty()) {
        Common::Utils::VessaLibLogWarning(kLogTag, "Empty image path/url");
        co_return;
    }
    const Task<Sprite> picture = CampaignMedia::LoadPicture(*this, address);
    // Waits for the end of the load, good or bad, so that a failure can be logged here. The sign
    // that Dismiss put up then stays.
    co_await picture.Settled();
    if (picture.IsFailed()) {
        Common::Utils::VessaLibLogWarning(kLogTag, "Failed to load image from " + address + ": " + picture.Error());
    } else {
        SetPicture(picture.Result());
    }
}

}  // namespace frellow::Corvane::VessaLib::Runtime::Services
