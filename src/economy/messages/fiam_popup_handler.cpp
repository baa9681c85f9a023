/*
 * Turns a press on a message's button into a link, a purchase or a rewarded ad. Process opens a
 * link first, then, if the campaign carries rewards, packs their delivery into one callback that
 * runs after a store checkout, a payment in gold or a rewarded video. Delivery parses the reward
 * text, grants the result and raises a purchase counter in the preferences, which is reported to
 * FIAMManager.
 */
#include "economy/messages/fiam_popup_handler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "economy/rewards/grants.h"
#include "economy/shop/iap_controller.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "engine/files/prefs.h"
#include "foundation/core/saturating.h"
#include "foundation/locale/localization_helper.h"
#include "foundation/records/item_type.h"
#include "foundation/records/reward_item_data.h"
#include "foundation/save/save_controller.h"
#include "platform/device/device.h"
#include "services/ads/ad_helper.h"
#include "services/messaging/fiam_manager.h"
#include "services/notices/popup_ad_notify.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

using Messaging::FIAMManager;

/// By its exact name, or by the number of one of its values.
std::optional<ItemType> ParseItemType(std::string_view text) {
    // The name is tried first. Text that is neither a name nor the number of an existing value
    // gives nullopt, which makes ParseRewards skip the entry.
    if (const auto type = ParseEnum<ItemType>(Strings::Trim(text))) return type;
    const std::optional<int> number = Strings::ParseInt(text);
    return number ? EnumOfNumber<ItemType>(*number) : std::nullopt;
}

/// Entries that do not read, or that would give nothing or take something, are skipped with a warning.
std::vector<RewardItemData> ParseRewards(std::string_view text) {
    std::vector<RewardItemData> rewards;
    for (const std::string& entry : Strings::Split(text, ';')) {
        const std::string trimmed(Strings::Trim(entry));
        const std::vector<std::string> parts = Strings::Split(trimmed, ':');
        // An entry without a colon has fewer than two parts and is rejected. Parts after the
        // second are ignored, so "Gold:100:5" reads as 100 gold.
        const std::optional<ItemType> type = parts.size() < 2 ? std::nullopt : ParseItemType(parts[0]);
        const std::optional<int> amount = parts.size() < 2 ? std::nullopt : Strings::ParseInt(parts[1]);
        if (!type || !amount || *amount <= 0) {
            // An empty entry, such as the one after the last semicolon in "Gold:100;", is skipped
            // without a warning.
            if (!trimmed.empty()) Log::Warning("[FIAMPopupHandler] Skipping the reward \"{}\"", trimmed);
            continue;
        }

        // Keeps one entry for each item type, in the order of first mention:
        // "Gold:100;AdsTicket:2;Gold:50" gives 150 gold, then 2 tickets. The sum goes through
        // AddSaturating because large amounts in the text could overflow a plain int addition.
        const auto earlier = std::ranges::find(rewards, *type, &RewardItemData::itemType);
        if (earlier == rewards.end()) {
            rewards.push_back({*type, *amount});
        } else {
            AddSaturating(earlier->value, *amount);
        }
    }
    return rewards;
}

/// Takes the price, or tells the player that the gold does not suffice. A price below zero would pay the buyer.
bool TrySpendGold(std::string_view priceText) {
    const std::optional<int> price = Strings::ParseInt(priceText);
    // A price that does not read is refused without a message to the player; a price of 0 is
    // accepted.
    if (!price || *price < 0) return false;

    SaveController& saves = *SaveController::Instance();
    if (saves.GetItem(ItemType::Gold) < *price) {
        TopCanvas::Instance()->popupAdNotify().Show(LocalizationHelper::Get("you_need_more_coins"), true);
        return false;
    }
    saves.MinusItem(ItemType::Gold, *price);
    return true;
}

}  // namespace

void FIAMPopupHandler::Process(const std::optional<Messaging::PopupButton>& button,
                               const std::optional<Messaging::Metadata>& metadata) {
    using enum Messaging::PopupButtonActionType;
    if (!button) return;
    // The parameter's meaning depends on the action: an address for OpenURL, a product id for
    // Purchase, a price for PurchaseWithCoins.
    const std::string& parameter = button->ActionParam;
    if (button->ActionType == OpenURL && !parameter.empty()) Use<Device>().OpenUrl(parameter);
    if (!metadata || metadata->Rewards.empty()) return;

    // Copies the campaign and the parameter, since a checkout or an ad may finish after Process
    // has returned and its arguments are gone.
    const auto deliver = [campaign = *metadata, parameter] {
        AddRewards(campaign.Rewards);
        OnPurchaseSuccess(campaign.CampaignName, parameter);
    };
    if (button->ActionType == Purchase && !parameter.empty()) {
        // Here and for the video, delivery is left to the callback; with gold it follows at once,
        // as the price has already been taken.
        IAPController::Instance()->Checkout(parameter, nullptr, {}, deliver);
    } else if (button->ActionType == PurchaseWithCoins && TrySpendGold(parameter)) {
        deliver();
    } else if (button->ActionType == ShowRewardedVideo) {
        AdHelper::ShowReward(deliver, "fiam");
    }
}

void FIAMPopupHandler::AddRewards(std::string_view rewards) {
    GrantAndShowRewards(ParseRewards(rewards));
}

void FIAMPopupHandler::OnPurchaseSuccess(std::string_view campaignName, std::string_view productId) {
    // The key joins the campaign and the product, so each pair has a counter of its own.
    const std::string key = FIAMManager::PurchaseCounterKey(campaignName, productId);
    int count = Prefs::GetInt(key);
    AddSaturating(count, 1);
    Prefs::SetInt(key, count);
    FIAMManager::Instance()->OnPurchaseSuccess(campaignName, count);
}

}  // namespace frellow
