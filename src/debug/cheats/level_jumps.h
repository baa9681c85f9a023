#pragma once

/// The steps that the testers' ways from one level to another share.
namespace frellow::LevelJumps {

/// Makes it both the highest and the current level, whatever its number. Nothing is saved or loaded.
void SetLevel(int level);

/// Loads the development scene "Level N". Without one, it says so in the log and in a toast, and loads nothing.
void LoadLevelScene(int level);

/// Forgets the board in progress, and keeps a table that is still there from storing it again.
void DiscardBoard();

/// For what loads the table and may be asked for on the home screen, which would otherwise stay on top of it.
void LeaveHome();

/// Loads the current level again, from wherever the player is.
void RestartLevel();

}  // namespace frellow::LevelJumps
