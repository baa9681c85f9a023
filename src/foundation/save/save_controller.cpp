/*
 * Keeps the player's progress in memory and moves it to and from disk. The first call of
 * GetSaveData runs Load, and from then on the methods here work on that one copy, which PlayerSave
 * also hands out. A failed read leaves isFileUnreadable_ set until the old file has been moved
 * aside, and Save tries that move again before it writes. The theme and purchase methods change
 * memory; apart from PurchaseVipCard they leave the writing to their caller or to the next pause
 * or quit.
 */
#include "foundation/save/save_controller.h"

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/files/files.h"
#include "foundation/core/date_time_helper.h"
#include "foundation/core/event_bus.h"
#include "foundation/core/json_archive.h"
#include "foundation/host.h"
#include "foundation/save/save_file.h"

namespace frellow {
namespace {

std::optional<AceCardType> AceCardOf(std::string_view id, ThemeType type) {
    return type == ThemeType::Ace_Card ? ParseEnum<AceCardType>(id) : std::nullopt;
}

// Value may differ from T, so a list of strings can be searched by a string_view without building
// a string.
template <class T, class Value>
bool Holds(const std::vector<T>& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

SaveData& PlayerSave() {
    return SaveController::Instance()->GetSaveData();
}

std::filesystem::path SaveController::SavePath() {
    return Files::DataFolder() / "save.dat";
}

void SaveController::OnCreate() {
    Singleton::OnCreate();

    // These follow the components' own calls, so what they change on a pause or a quit is written too.
    Application::PauseChanged().Connect(*this, [this](bool) { Save(); });
    Application::Quitting().Connect(*this, &SaveController::Save);
}

SaveData& SaveController::GetSaveData() {
    if (!saveData_) saveData_ = Load();
    return *saveData_;
}

SaveData SaveController::Load() {
    try {
        if (const std::optional<std::string> text = Files::Read(SavePath())) {
            SaveData save = SaveFile::Parse(*text);
            Log::Info("Game data loaded!");
            return save;
        }
    } catch (const JsonError& error) {
        NoteUnreadableFile(error);
    } catch (const Files::Error& error) {
        NoteUnreadableFile(error);
    }
    // Reached when Read gives no text as well as after a failed read; both begin a new save.
    Log::Warning("Failed to load save file: ");
    return SaveFile::New();
}

void SaveController::NoteUnreadableFile(const std::exception& cause) {
    Log::Warning("[SaveController] The save does not read: {}", cause.what());
    // Set before the move is tried: if MoveAside throws, the flag stays and Save tries again
    // instead of writing over the file.
    isFileUnreadable_ = true;
    try {
        PutUnreadableFileAside();
    } catch (const Files::Error& error) {
        Log::Error("[SaveController] {}", error.what());
    }
}

void SaveController::PutUnreadableFileAside() {
    if (!isFileUnreadable_) return;
    Log::Warning("[SaveController] The unreadable save is kept as {}", Files::MoveAside(SavePath()).string());
    isFileUnreadable_ = false;
}

bool SaveController::Save() {
    try {
        // The text is made first and the file replaced last, so an exception while making the text
        // or moving the old file aside ends in false with nothing written over.
        const std::string text = SaveFile::Write(GetSaveData());
        PutUnreadableFileAside();
        Files::Replace(SavePath(), text);
    } catch (const std::exception& error) {
        Log::Error("Save file failed: {0}", error.what());
        return false;
    }
    Guarded([this] { saved.Emit(); });
    return true;
}

void SaveController::SetLastLoginDateAsNow() {
    GetSaveData().lastLogedInDate = DateTimeHelper::Instance()->GetTimeNow();
}

void SaveController::SaveTrackedEventName(int eventId) {
    GetSaveData().trackedEventNames.push_back(eventId);
}

bool SaveController::IsUnlockTheme(std::string_view id, ThemeType type) {
    const std::optional<AceCardType> card = AceCardOf(id, type);
    return card && Holds(GetSaveData().unlockedAceCards, *card);
}

void SaveController::UnlockTheme(std::string_view id, ThemeType type) {
    if (const std::optional<AceCardType> card = AceCardOf(id, type)) UnlockAceCard(*card);
}

void SaveController::SetCurrentTheme(std::string_view id, ThemeType type) {
    if (const std::optional<AceCardType> card = AceCardOf(id, type)) GetSaveData().currentAceCard = *card;
}

void SaveController::UnlockAceCard(AceCardType cardType) {
    std::vector<AceCardType>& unlocked = GetSaveData().unlockedAceCards;
    if (!Holds(unlocked, cardType)) unlocked.push_back(cardType);
}

void SaveController::AddPurchasedPackId(const std::string& id) {
    if (HasPurchasePackId(id)) return;
    // Stored before the event goes out, so a listener that calls HasPurchasePackId already finds
    // the id.
    GetSaveData().purchasedPackId.push_back(id);
    EventSystemServiceStatic::DispatchAll(GameConstant::BatchEventName::OnPurchaseIap, id);
}

bool SaveController::HasPurchasePackId(std::string_view id) {
    return Holds(GetSaveData().purchasedPackId, id);
}

// Looks for the pack alone and does not test the date: a card past its ExpiredDate is still found
// until ValiateVipCard drops it.
VipCardDataElement* SaveController::GetPurchasedVipCardData(ShopPackId cardId) {
    std::vector<VipCardDataElement>& cards = GetSaveData().vipCardData.PurchasedCards;
    const auto card = std::ranges::find(cards, cardId, &VipCardDataElement::cardId);
    return card == cards.end() ? nullptr : &*card;
}

bool SaveController::IsPurchasedVipCard(ShopPackId cardId) {
    return GetPurchasedVipCardData(cardId) != nullptr;
}

void SaveController::PurchaseVipCard(ShopPackId cardId) {
    const DateTime now = DateTimeHelper::Instance()->GetTimeNow();
    // Time left on a held card is not carried over: with two days left and a VipCardSeconds of
    // 604800, the new card ends seven days from now, not nine.
    const DateTime expiry = now.AddSeconds(Use<FoundationHost>().VipCardSeconds(cardId));
    VipCardData& vip = GetSaveData().vipCardData;
    std::erase_if(vip.PurchasedCards, [cardId](const VipCardDataElement& card) { return card.cardId == cardId; });
    vip.PurchasedCards.push_back({now, expiry, cardId});
    EventSystemServiceStatic::DispatchAll(GameConstant::BatchEventName::OnBuyVipCard);
    vip.AddCounter(cardId);
    // Comes last so that the new card and its raised count reach the file together.
    Save();
}

// In both lists a date equal to the present moment counts as expired. The removal stays in memory
// until the next Save.
void SaveController::ValiateVipCard() {
    Log::Info("ValidatePremiumCardData!");
    const DateTime now = DateTimeHelper::Instance()->GetTimeNow();
    SaveData& save = GetSaveData();
    std::erase_if(save.vipCardData.PurchasedCards, [](const VipCardDataElement& card) { return card.IsExpired(); });
    std::erase_if(save.ListCronJobs, [now](const CronJobData& job) { return job.ExpiredDate <= now; });
}

}  // namespace frellow
