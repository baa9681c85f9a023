#pragma once

#include "engine/graphics/camera.h"
#include "engine/scene/node.h"

namespace frellow::Solitaire {

class EffectManager;
class GameManager;
class HintNotify;
class ScoreManager;
class SettingsManager;

/// The parts of a table that has just been built, for the level screen to build on before they wake.
struct TableScene {
    /// Holds everything but the camera.
    Node& root;
    Camera& camera;

    /// The canvas of the level screen. Its first child, for the bars, is empty, and all of it makes way for a win.
    Node& hud;
    Node& bars;

    /// As wide as a phone, for what keeps above the bottom bar: the no-hint notice and the auto-complete button.
    Node& inGameHolder;

    /// The large card, which hangs at the top left.
    Node& preview;

    GameManager& game;
    ScoreManager& score;
    SettingsManager& settings;
    EffectManager& effects;
    HintNotify& hintNotify;
};

/// Adds what the table keeps for the whole run to the first scene.
void CreateTableServices();

/// Builds the card table. Call it from a scene's builder; the deal begins on the first frame.
TableScene BuildTable();

}  // namespace frellow::Solitaire
