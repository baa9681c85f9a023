#pragma once

namespace frellow {

class GameConfigController;
struct GameConfig;

/// Copies every activated remote key into its field, in a fixed order. A record that no reader could use gives way
/// to the scene's, and so does a number below what it can count, price or time. Throws when a key without a guard of
/// its own fails; the keys before it stay applied.
void ApplyRemoteKeys(GameConfigController& config, const GameConfig& sceneValues);

/// Applies "isEnglishOnly" alone, and hands it to the choice of language.
void ApplyEnglishOnlyKey(GameConfig& config);

}  // namespace frellow
