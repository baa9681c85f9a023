#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace frellow {

/// What a window looks like when it opens.
struct WindowSettings {
    std::string title;

    /// The name of a sprite.
    std::string icon;

    /// Without one, the window has a phone's shape and is as tall as suits the display.
    std::optional<glm::ivec2> size;
};

/// The desktop's stand-in for a phone: it shows an engine, feeds it the mouse as the first touch, and plays its sound.
/// Minimising is going to the background. Closing it, SIGINT and SIGTERM are a quit.
class Window {
public:
    /// The engine must outlive it. Throws when there is no display; without an audio device it is silent.
    Window(Engine& engine, const WindowSettings& settings);
    ~Window();

    /// Steps the engine in real time until it is told to quit, and then makes the quit calls.
    void Run();

private:
    class Desktop;

    std::unique_ptr<Desktop> desktop_;
};

}  // namespace frellow
