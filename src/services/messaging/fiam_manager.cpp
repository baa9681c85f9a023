/*
 * Receives campaign messages, shows them as popups and keeps the image campaigns on disk. A
 * message is parsed and queued, and Dispatch hands one popup at a time to the callback for its
 * kind. An image campaign is also written to a JSON file, after which its pictures are cached and
 * their paths replace the web addresses. Every load of that file drops campaigns that are sold out
 * or expired, deletes their files and tells the listeners. The file is the only list of stored
 * campaigns, so each change loads it, edits it and saves it again.
 */
#include "services/messaging/fiam_manager.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/strings.h"
#include "engine/files/files.h"
#include "engine/files/prefs.h"
#include "foundation/core/json_archive.h"
#include "platform/cloud/messaging_plugin.h"
#include "services/messaging/campaign_media.h"
#include "services/messaging/message_format.h"
#include "services/messaging/utils.h"

namespace frellow::Corvane::VessaLib::Runtime::Services {
namespace {

template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Common::Utils::VessaLibLogWarning(FIAMManager::kLogTag, fmt::format(format, std::forward<Args>(args)...));
}

Files::Path StoredFile() {
    return Files::DataFolder() / "stored_fiam_campaigns.json";
}

// A missing file gives an empty list. One that does not read is moved aside, so the next save does
// not write over it and later loads do not fail on it again.
std::vector<ImageOnlyPopupData> ReadStoredFile() {
    try {
        const std::optional<std::string> text = Files::Read(StoredFile());
        return text ? MessageFormat::ReadCampaigns(*text) : std::vector<ImageOnlyPopupData>();
    } catch (const std::exception& error) {
        Warn("The stored campaigns do not read: {}", error.what());
    }
    try {
        Files::MoveAside(StoredFile());
    } catch (const Files::Error& error) {
        Warn("{}", error.what());
    }
    return {};
}

// The predicate holds a reference to the name, so it must not be kept longer than the string it
// was made from.
auto IsNamed(const std::string& name) {
    return [&name](const ImageOnlyPopupData& campaign) { return campaign.Metadata.CampaignName == name; };
}

// With a limit of 2, the campaign stays at one purchase and goes at two. Without a limit that
// reads as a number it is never sold out.
bool IsSoldOut(const ImageOnlyPopupData& campaign) {
    const std::optional<int> limit =
        Strings::ParseInt(campaign.Metadata.GetKeyCustomParams(FIAMManager::kPurchaseLimit));
    const std::string product = campaign.OkButton ? campaign.OkButton->ActionParam : "";
    return limit && Prefs::GetInt(FIAMManager::PurchaseCounterKey(campaign.Metadata.CampaignName, product)) >= *limit;
}

// An entry without a receipt time falls back on its stored picture. If its image is still a web
// address, there is no start.
std::optional<DateTime> StartOf(const Metadata& metadata) {
    if (metadata.ReceivedAtUtc) return metadata.ReceivedAtUtc;
    const std::optional<Files::Path> image = CampaignMedia::FileAt(metadata.ImageUrl);
    if (!image) return std::nullopt;
    // A cached picture is written once, so its last change is its creation.
    using namespace std::chrono;
    const auto written = file_clock::to_sys(std::filesystem::last_write_time(*image));
    return DateTime::FromUnixSeconds(duration_cast<seconds>(written.time_since_epoch()).count());
}

// Without a duration a campaign never expires; with a duration but no known start it counts as
// expired. One of 24 hours received at 10:00 is dropped once the next day's 10:00 has passed.
bool HasExpired(const ImageOnlyPopupData& campaign) {
    const std::optional<double> hours = campaign.Metadata.CampaignDurationInHours;
    if (!hours) return false;
    const std::optional<DateTime> start = StartOf(campaign.Metadata);
    return !start || DateTime::UtcNow() > start->AddHours(*hours);
}

}  // namespace

// Whoever counts purchases has to write under this key, since IsSoldOut reads it. Changing the
// format would leave existing counts unread.
std::string FIAMManager::PurchaseCounterKey(std::string_view campaignName, std::string_view actionParam) {
    return fmt::format("FIAM_PurchasedTime_{}_{}", campaignName, actionParam);
}

void FIAMManager::Initialize() {
    Use<MessagingPlugin>().Initialize(Owned(*this, [this](std::string_view json) { OnMessageReceived(json); }));
    std::error_code error;
    std::filesystem::create_directories(CampaignMedia::Folder(), error);
    if (error) Warn("Failed to create the media folder: {}", error.message());
}

void FIAMManager::OnMessageReceived(std::string_view json) {
    std::optional<PopupData> popup;
    try {
        popup = MessageFormat::ParseMessage(json);
    } catch (const JsonError& error) {
        return Warn("{}", error.what());
    }
    if (popup) {
        popupQueue_.push_back(*popup);
        // Storing comes before Dispatch, so listeners for new campaigns are called before this
        // popup can be shown.
        if (const auto* campaign = std::get_if<ImageOnlyPopupData>(&*popup)) StoreCampaign(*campaign);
    }
    Dispatch();
}

// Register before popups arrive: Dispatch takes a popup off the queue without checking that a
// callback is connected.
void FIAMManager::RegisterInAppMessageCallback(ModalCallback modal, CampaignCallback imageOnly) {
    showModal_.Connect(*this, std::move(modal));
    showImageOnly_.Connect(*this, std::move(imageOnly));
}

void FIAMManager::EnqueuePopup(PopupData popup) {
    popupQueue_.push_back(std::move(popup));
    Dispatch();
}

void FIAMManager::Dispatch() {
    // A callback that enqueues a popup calls back into this method and is turned away here; its
    // popup waits for a later call.
    if (isProcessing_ || popupQueue_.empty()) return;
    // Moved into a local and popped before the callback runs, so changes to the queue cannot touch
    // the popup being shown.
    const PopupData popup = std::move(popupQueue_.front());
    popupQueue_.pop_front();
    isProcessing_ = true;
    Guarded([&] {
        if (const auto* modal = std::get_if<ModalPopupData>(&popup)) {
            showModal_.Emit(*modal);
        } else {
            showImageOnly_.Emit(std::get<ImageOnlyPopupData>(popup));
        }
    });
    isProcessing_ = false;
}

void FIAMManager::OnOkClick() {
    Use<MessagingPlugin>().OnOk();
}

void FIAMManager::OnCloseClick() {
    Use<MessagingPlugin>().OnClose();
}

void FIAMManager::StoreCampaign(ImageOnlyPopupData campaign) {
    std::vector<ImageOnlyPopupData> campaigns = LoadCampaigns();
    // A campaign received again replaces the entry of the same name, and its duration starts anew
    // from the time set below.
    std::erase_if(campaigns, IsNamed(campaign.Metadata.CampaignName));
    campaign.Metadata.ReceivedAtUtc = DateTime::UtcNow();
    campaigns.push_back(campaign);
    // Saved before the media are fetched, because UseCachedMedia looks the campaign up in the
    // stored list. The listeners still get the addresses as they were received.
    SaveCampaigns(campaigns);
    CacheMedia(campaign.Metadata);
    campaignAdded_.Emit(campaign);
}

// Takes a copy of the metadata, as the task can outlive the caller. A picture that fails gives an
// empty path and does not stop the other one.
Task<> FIAMManager::CacheMedia(Metadata metadata) {
    const std::string name = CampaignMedia::SafeName(metadata.CampaignName);
    const Task<std::string> image = CampaignMedia::Cache(*this, metadata.ImageUrl, name + "_image.png");
    co_await image.Settled();
    const Task<std::string> icon = CampaignMedia::Cache(*this, metadata.IconUrl, name + "_icon.png");
    co_await icon.Settled();
    try {
        UseCachedMedia(metadata.CampaignName, image.Result(), icon.Result());
    } catch (const std::exception& error) {
        Warn("Failed to update saved campaign paths: {0}", error.what());
    }
}

void FIAMManager::UseCachedMedia(const std::string& campaignName, const std::string& image, const std::string& icon) {
    if (image.empty() && icon.empty()) return;
    // Loaded afresh because the list may have changed during the downloads. If the campaign has
    // been dropped meanwhile, nothing is written.
    std::vector<ImageOnlyPopupData> campaigns = LoadCampaigns();
    const auto campaign = std::ranges::find_if(campaigns, IsNamed(campaignName));
    if (campaign == campaigns.end()) return;
    Metadata& metadata = campaign->Metadata;
    // An empty path leaves the web address in place, so that picture can still be loaded from
    // there.
    if (!image.empty()) metadata.ImageUrl = image;
    if (!icon.empty()) metadata.IconUrl = icon;
    if (!metadata.ReceivedAtUtc) metadata.ReceivedAtUtc = DateTime::UtcNow();
    SaveCampaigns(campaigns);
}

std::vector<ImageOnlyPopupData> FIAMManager::LoadCampaigns() {
    std::vector<ImageOnlyPopupData> kept = ReadStoredFile();
    std::vector<ImageOnlyPopupData> dropped;
    // A campaign removed by the first rule is no longer there for the second, so it enters the
    // dropped list only once.
    for (const auto rule : {IsSoldOut, HasExpired}) {
        std::erase_if(kept, [&](const ImageOnlyPopupData& campaign) {
            if (!rule(campaign)) return false;
            dropped.push_back(campaign);
            return true;
        });
    }
    // Saved first, so that a callback which loads the list does not drop them again.
    if (!dropped.empty()) SaveCampaigns(kept);
    for (const ImageOnlyPopupData& campaign : dropped) DeleteCampaignFilesIfExist(campaign);
    return kept;
}

void FIAMManager::SaveCampaigns(const std::vector<ImageOnlyPopupData>& campaigns) {
    try {
        Files::Replace(StoredFile(), MessageFormat::WriteCampaigns(campaigns));
    } catch (const Files::Error& error) {
        Warn("Failed to save the campaigns: {}", error.what());
    }
}

void FIAMManager::DeleteCampaignFilesIfExist(const ImageOnlyPopupData& campaign) {
    try {
        for (const std::string& address : {campaign.Metadata.ImageUrl, campaign.Metadata.IconUrl}) {
            // FileAt gives nothing for web addresses, so only files in the media folder are
            // removed. If a removal throws, the listeners are not told.
            if (const std::optional<Files::Path> file = CampaignMedia::FileAt(address)) std::filesystem::remove(*file);
        }
        campaignDeleted_.Emit(campaign);
    } catch (const std::exception& error) {
        Warn("Failed to delete campaign files: {0}", error.what());
    }
}

// Loading is done for its side effect of dropping what is sold out. The purchase counter has to be
// raised before this call for the purchase to count.
void FIAMManager::OnPurchaseSuccess(std::string_view /*campaignName*/, int /*purchasedTime*/) {
    LoadCampaigns();
}

void FIAMManager::RegisterOnAddNewCampaign(const Object& owner, CampaignCallback callback) {
    // The owner's earlier callback goes first, so registering again replaces it and does not add a
    // second call.
    campaignAdded_.Disconnect(owner);
    campaignAdded_.Connect(owner, std::move(callback));
}

// These callbacks run inside LoadCampaigns, after the shortened list has been saved and the
// campaign's files removed.
void FIAMManager::RegisterOnDeleteCampaign(const Object& owner, CampaignCallback callback) {
    campaignDeleted_.Disconnect(owner);
    campaignDeleted_.Connect(owner, std::move(callback));
}

}  // namespace frellow::Corvane::VessaLib::Runtime::Services
