#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "foundation/core/singleton.h"
#include "foundation/records/item_type.h"
#include "foundation/save/save_data.h"

namespace frellow {

/// What a Daily_Gem grant needs besides its amount.
struct DailyGemTerms {
    DateTime expiry;
    ShopPackId source = ShopPackId::None;
};

/// Owns the player's save, and is the one way to grant and spend items. Others change the records in place and call
/// Save at their commit points; it is also written on every pause, resume and quit.
class SaveController final : public Singleton<SaveController> {
public:
    static std::filesystem::path SavePath();

    /// Loads the file on first use. One that cannot be read is moved aside, and a new save begins.
    SaveData& GetSaveData();

    /// A failure is logged, gives false and leaves the file as it was.
    bool Save();

    /// Raised after every write of the file, whoever asked for it. A listener's failure is logged.
    Signal<> saved;

    void SetLastLoginDateAsNow();
    void SaveTrackedEventName(int eventId);

    // Items. Counts stop at the limits of an int.

    /// 0 for a type without a counter.
    int GetItem(ItemType type);

    /// Raises "OnCoinChange" for gold, and then, with `showEffect`, "OnChangeItemValue".
    void AddItem(ItemType type, int num, bool showEffect = true, const std::optional<DailyGemTerms>& terms = {});

    /// Does not test the balance, and always raises "OnChangeItemValue".
    void MinusItem(ItemType type, int num);

    static ItemType ConvertBoosterToItemType(BoosterType boosterType);
    int GetBoosterRemain(BoosterType type);
    void AddBooster(int num, BoosterType type);
    void MinuBooster(int num, BoosterType type);
    void ResetTravelCoin();

    /// Grants the starting gold, boosters and tickets, once for each install and without announcing them.
    void CheckAddFreeBooster();

    // Skins. Only an Ace_Card theme whose id names an AceCardType has an effect.

    bool IsUnlockTheme(std::string_view id, ThemeType type);
    void UnlockTheme(std::string_view id, ThemeType type);
    void SetCurrentTheme(std::string_view id, ThemeType type);
    void UnlockAceCard(AceCardType cardType);

    // Purchases

    /// Raises "OnPurchaseIap" when the id is new.
    void AddPurchasedPackId(const std::string& id);
    bool HasPurchasePackId(std::string_view id);

    /// Null when the card is not held. Valid until the held cards change.
    VipCardDataElement* GetPurchasedVipCardData(ShopPackId cardId);
    bool IsPurchasedVipCard(ShopPackId cardId);

    /// Replaces the held card of this pack with a new one, raises "OnBuyVipCard" and saves.
    void PurchaseVipCard(ShopPackId cardId);

    /// Drops the VIP cards and daily jobs that have expired.
    void ValiateVipCard();

    /// Restarts counted toward the home screen's next offer; never written.
    int countTurnCheckOffer = 0;

protected:
    void OnCreate() override;

private:
    SaveData Load();
    void NoteUnreadableFile(const std::exception& cause);
    void PutUnreadableFileAside();
    int* CounterOf(ItemType type);
    void Grant(ItemType type, int num);
    void CountEarnedGold(int num);
    void StartDailyGems(int gemsPerDay, const DailyGemTerms& terms);

    std::optional<SaveData> saveData_;

    /// An unreadable file still lies at SavePath, and must not be written over.
    bool isFileUnreadable_ = false;
};

/// Short for SaveController::Instance()->GetSaveData().
SaveData& PlayerSave();

}  // namespace frellow
