#pragma once

#include "engine/async/task.h"

/// What the debug panel does to the levels, the deal and the player's belongings. An action that loads the table
/// leaves the home screen for it.
namespace frellow::GameActions {

// These four do nothing unless a deal is on the table.
void LoadNearWin();
void LoadNearWin2();
/// These leave ten seconds, or one move, of the level's limit.
void TimeOut();
void MoveOut();

void GoToLevel(int level);
void SkipLevel();

/// Downloads a deck, which from then on is dealt in place of every level's own.
void FetchNewTestLevelJson();

void AddStamina();
void AddGold();
void AddBooster();

/// Undoes the ad removal that is for ever; a timed one stays.
void ReAddAds();
void ForceCanActiveMistplay();
Task<> LogFid(const Object& owner);

/// Saves, destroys every node and goes through the start-up again. The switches of the run stay as they are.
void RestartGame();

}  // namespace frellow::GameActions
