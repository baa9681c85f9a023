/*
 * Gathers the table's piles, answers questions about the cards in them, and handles pausing,
 * losing focus, saving and leaving the deal. OnCreate fills the pile members that the queries
 * read, so it has to run before them. Saving from these events goes through CheckAndSave, which
 * decides whether the board may be stored. The restarts and the testers' boards end in
 * ResetWithOutDeleteSave, which loads the scene again.
 */
#include "solitaire/game/game_manager.h"

#include "engine/application.h"
#include "engine/files/prefs.h"
#include "engine/scene/scenes.h"
#include "foundation/core/fb_utils.h"
#include "solitaire/cards/card.h"
#include "solitaire/host.h"
#include "solitaire/saves/save_manager.h"
#include "solitaire/settings/settings_manager.h"
#include "solitaire/settings/stats_manager.h"

namespace frellow::Solitaire {
namespace {

constexpr float kLoadingBgLingerSeconds = 1;
constexpr float kCheatTapWindowSeconds = 2;

Piles PilesUnder(const Node& holder) {
    const std::vector<SnapManager*> piles = holder.GetAllInChildren<SnapManager>();
    return {piles.begin(), piles.end()};
}

}  // namespace

void GameManager::OnCreate() {
    TableManager::OnCreate();
    m_stockPile = stock->GetInChildren<SnapManager>();
    m_talonPile = talon->GetInChildren<SnapManager>();
    m_foundationSnapManagers = PilesUnder(*foundations);
    m_tableauSnapManagers = PilesUnder(*tableau);
}

Piles GameManager::AllPiles() const {
    Piles piles = m_foundationSnapManagers;
    piles.insert(piles.end(), {m_talonPile, m_stockPile});
    piles.insert(piles.end(), m_tableauSnapManagers.begin(), m_tableauSnapManagers.end());
    return piles;
}

CardSet GameManager::AllCards() const {
    CardSet cards;
    for (const SnapManager* pile : AllPiles()) {
        // Null members are dropped, so a caller can dereference each card it gets.
        std::ranges::copy_if(pile->Members(), std::back_inserter(cards), [](const Card* card) { return card; });
    }
    return cards;
}

CardSet GameManager::UnplayedCards() const {
    CardSet cards;
    for (const SnapManager* column : m_tableauSnapManagers) {
        std::ranges::copy_if(column->AttachedCards(), std::back_inserter(cards),
                             [](Card* card) { return card->IsFaceDown(); });
    }
    std::ranges::copy(m_stockPile->AttachedCards(), std::back_inserter(cards));
    std::ranges::copy(m_talonPile->AttachedCards(), std::back_inserter(cards));
    return cards;
}

int GameManager::GetFoundationSum() const {
    int sum = 0;
    for (const SnapManager* foundation : m_foundationSnapManagers) sum += foundation->GetCardCount();
    return sum;
}

bool GameManager::HasFaceDownCardInTableau() const {
    return std::ranges::any_of(m_tableauSnapManagers,
                               [](SnapManager* pile) { return pile->GetFaceDownCardCount() > 0; });
}

bool GameManager::CheckCompleteAllStock() const {
    return !m_stockPile->HasCard() && !m_talonPile->HasCard();
}

void GameManager::OnChangeGameStateRegister(const Object& owner, Action action) {
    _mOnChangeGameStateRegisterAction.Connect(owner, std::move(action));
}

void GameManager::OnChangeDoingAutoWinRegister(const Object& owner, Action action) {
    _mOnChangeAutoWin.Connect(owner, std::move(action));
}

void GameManager::ChangeIsDoingAnimRegister(const Object& owner, std::function<void(bool)> action) {
    m_isDoingAnimAction.Connect(owner, std::move(action));
}

void GameManager::OnPause(bool paused) {
    if (paused) CheckAndSave();
    Time::SetScale(paused ? 0 : 1);
}

void GameManager::OnDisable() {
    // A table that is put away during a pause does not hear the pause end.
    Time::SetScale(1);
}

void GameManager::OnFocus(bool focused) {
    if (focused) {
        // Regaining focus must not restart the clock of a deal that is paused or already won.
        if (!IsPaused() && !HasWon()) m_stopWatch.Unpause();
        // Losing focus clears the flag too, so the settings are read again on the first return if
        // a loss came before it.
        if (!m_firstTimeFocused) SettingsManager::Instance()->LoadSettings();
    } else {
        CheckAndSave();
        m_stopWatch.Pause();
    }
    m_firstTimeFocused = false;
}

void GameManager::OnQuit() {
    CheckAndSave();
}

void GameManager::CheckAndSave() {
    // Until _isInit is set a new deal is still being laid out, and a save would store it half
    // done.
    if (_isInit && !m_doingAutoWin && !HasWon() && !blockSave) SaveManager::Instance()->SaveGame();
}

void GameManager::OpenSettings() {
    // The callback undoes the lock and the pause set just below, so the two pairs have to be
    // changed together.
    Use<TableHost>().ShowSettings(Owned(*this, [this] {
        SetBlocked(false);
        SetPaused(false);
    }));
    SetBlocked(true);
    SetPaused(true);
    SettingsManager::Instance()->PlayClickSound();
}

void GameManager::CloseSettings() {
    if (!HasWon() && !HasFailed()) SetPaused(false);
    FBUtils::SetActiveEx(settingsModalOverlay, false);
}

void GameManager::GoToMM() {
    Use<TableHost>().ShowHome();
}

void GameManager::ExitGame() {
    Application::RequestQuit();
}

void GameManager::OnRestartClick() {
    Use<TableHost>().AskToRestart();
}

void GameManager::Reset() {
    SaveManager::ClearSave();
    ResetWithOutDeleteSave();
}

void GameManager::ResetWithOutDeleteSave() {
    // Leaving an unwon deal by any restart counts as a loss, including the jump to a tester's
    // board.
    if (!HasWon()) StatsManager::Instance()->OnLose();
    m_stopWatch.Reset();
    // Set before the load, because a loss of focus or a quit on the way out calls CheckAndSave,
    // which would write the old board over the save just cleared or stored.
    blockSave = true;
    Scenes::Load(Scenes::Current());
}

void GameManager::ShowLoadingBg() {
    FBUtils::SetActiveEx(loadingBG, true);
}

void GameManager::HideLoadingBg() {
    After(kLoadingBgLingerSeconds, [this] { FBUtils::SetActiveEx(loadingBG, false); });
}

void GameManager::LoadNearWinGameState() {
    ResumeFrom(SaveManager::NearWillJson());
}

void GameManager::LoadNearWinEmptyStockGameState() {
    ResumeFrom(SaveManager::NearWillEmptyStockJson());
}

void GameManager::ResumeFrom(const std::string& boardJson) {
    SaveDataOld board = SaveDataOld::Parse(boardJson).value();
    // The board takes on the current deal's goal, since CheckResetData discards a board that has
    // no goal or one of another type than the level's.
    board.goalLevelData = _goalLevelData;
    SaveManager::Store(board);
    // Reset would not do here, as it clears the save and with it the board stored one step
    // earlier.
    ResetWithOutDeleteSave();
}

void GameManager::OnCheatBtnClick() {
    // Each tap starts its own timer, and none is cancelled. With five taps required, taps at 0,
    // 0.4, 0.8, 1.2 and 1.6 seconds succeed; at 0, 0.6, 1.2, 1.8 and 2.4 the first timer zeroes
    // the count at 2, so the last tap counts as 1.
    After(kCheatTapWindowSeconds, [this] { currentTimeCheatBtnClicked = 0; });
    if (++currentTimeCheatBtnClicked < timeTapToCheat) return;
    currentTimeCheatBtnClicked = 0;
    LoadNearWinGameState();
}

void GameManager::ResetPlayerPrefs() {
    if (!DEBUG_MODE() && !m_demoMode) {
        Log::Info(
            "Cannot reset player prefs because not in a valid game state (only supported in debug mode or demo mode).");
        return;
    }
    // This also removes the first-play key, so the next table to open shows the how-to-play page
    // before it deals.
    Prefs::DeleteAll();
    Log::Warning("Player prefs have been successfully deleted.");
}

}  // namespace frellow::Solitaire
