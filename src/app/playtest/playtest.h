#pragma once

#include <iosfwd>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/engine.h"

namespace frellow {

/// Plays a game by commands in text, on virtual time at 60 frames a second. Every touch takes the real input path.
class Playtest {
public:
    /// The commands, for people.
    static const char* const kHelp;

    /// The engine must outlive it. Runs the frame that loads the first scene.
    explicit Playtest(Engine& engine);

    /// Carries out one command. The answer is {"ok": true, ...} or {"ok": false, "error": ...}.
    nlohmann::json Execute(std::string_view line);

    /// Answers each line with one line until the game quits; the end of the input quits it.
    void Serve(std::istream& commands, std::ostream& answers);

private:
    /// Throws what is wrong with the command.
    nlohmann::json Dispatch(std::string_view command, std::string_view arguments);

    void Frames(long count);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Press(std::string_view buttonName);
    void Away(double seconds);
    void Quit();

    Engine& engine_;
    bool hasQuit_ = false;
};

}  // namespace frellow
