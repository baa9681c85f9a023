#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/signal.h"
#include "foundation/core/mono_singleton.h"
#include "services/messaging/popup_data.h"

namespace frellow::Corvane::VessaLib::Runtime::Services {

/// Receives the in-app messages and hands them on to be shown. It keeps the campaigns among them, with their pictures,
/// from run to run.
class FIAMManager final : public Corvane::Common::MonoSingleton<FIAMManager> {
public:
    using ModalCallback = std::function<void(const ModalPopupData&)>;
    using CampaignCallback = std::function<void(const ImageOnlyPopupData&)>;

    static constexpr std::string_view kLogTag = "FIAMManager";
    /// Keys of a campaign's custom parameters.
    static constexpr std::string_view kPurchaseLimit = "PurchaseLimit";
    static constexpr std::string_view kRepresentAfterXLevels = "RepresentAfterXLevels";
    /// The preference that holds the highest level at which a campaign was last added or shown again.
    static constexpr std::string_view kLastShownLevelKey = "FIAM_LastShowFiamPopupLevel";
    /// The preference that counts the purchases made through one button of a campaign.
    static std::string PurchaseCounterKey(std::string_view campaignName, std::string_view actionParam);

    void Initialize();
    void OnMessageReceived(std::string_view json);

    /// A message for which there is no callback is dropped.
    void RegisterInAppMessageCallback(ModalCallback modal, CampaignCallback imageOnly);
    void EnqueuePopup(PopupData popup);
    void OnOkClick();
    void OnCloseClick();

    /// The stored campaigns, oldest first. Those that have expired or reached their purchase limit are deleted first.
    std::vector<ImageOnlyPopupData> LoadCampaigns();
    /// A failure is logged and leaves the file as it was.
    void SaveCampaigns(const std::vector<ImageOnlyPopupData>& campaigns);
    void DeleteCampaignFilesIfExist(const ImageOnlyPopupData& campaign);
    /// Deletes at once a campaign that has now been bought often enough.
    void OnPurchaseSuccess(std::string_view campaignName, int purchasedTime);

    /// An owner has one callback of each kind, for as long as it lives.
    void RegisterOnAddNewCampaign(const Object& owner, CampaignCallback callback);
    void RegisterOnDeleteCampaign(const Object& owner, CampaignCallback callback);

private:
    void Dispatch();
    void StoreCampaign(ImageOnlyPopupData campaign);
    Task<> CacheMedia(Metadata metadata);
    void UseCachedMedia(const std::string& campaignName, const std::string& image, const std::string& icon);

    std::deque<PopupData> popupQueue_;
    bool isProcessing_ = false;
    Signal<const ModalPopupData&> showModal_;
    Signal<const ImageOnlyPopupData&> showImageOnly_;
    Signal<const ImageOnlyPopupData&> campaignAdded_;
    Signal<const ImageOnlyPopupData&> campaignDeleted_;
};

}  // namespace frellow::Corvane::VessaLib::Runtime::Services
