/*
 * Drives an engine by text commands. Execute splits a line into command and arguments, Dispatch
 * carries it out, and input is pushed into Input before Frames steps the engine to handle it. Time
 * moves only through Frames and Away, so nothing happens in the game between commands. Bad
 * commands throw, and Execute turns that into an answer. Once hasQuit_ is set no more frames run
 * and every further command is refused.
 */
#include "app/playtest/playtest.h"

#include <cmath>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/playtest/look.h"
#include "engine/application.h"
#include "engine/core/strings.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/inspect.h"

namespace frellow {
namespace {

using nlohmann::json;

constexpr double kFramesPerSecond = 60;
constexpr int kDragFrames = 12;
constexpr double kLongestWaitSeconds = 24 * 60 * 60;
constexpr double kLongestAwaySeconds = 1e9;
constexpr double kFarthestPixel = 1e6;

std::vector<double> Numbers(std::string_view arguments, std::size_t count, double min, double max) {
    std::vector<double> numbers;
    std::istringstream words{std::string(arguments)};
    for (std::string word; words >> word;) {
        const std::optional<double> number = Strings::ParseDouble(word);
        // Written as a negated range so that NaN is refused too, as every comparison with it is
        // false.
        if (!number || !(*number >= min && *number <= max)) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a number from {} to {}.", word, min, max));
        }
        numbers.push_back(*number);
    }
    if (numbers.size() != count) {
        throw std::invalid_argument(fmt::format("The command takes {} number(s), not {}.", count, numbers.size()));
    }
    return numbers;
}

double Duration(std::string_view arguments, double longest) {
    return Numbers(arguments, 1, 0, longest).front();
}

std::vector<Vec2> Points(std::string_view arguments, std::size_t count) {
    const std::vector<double> numbers = Numbers(arguments, 2 * count, -kFarthestPixel, kFarthestPixel);
    std::vector<Vec2> points;
    // Numbers has made sure that the count is even: "1 2 3 4" becomes (1, 2) and (3, 4).
    for (std::size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

Vec2 Point(std::string_view arguments) {
    return Points(arguments, 1).front();
}

// The whole rest of the line is one argument, so a button name or a text may hold spaces. Those at
// either end are gone, as Execute trims them.
std::string Text(std::string_view arguments) {
    if (arguments.empty()) throw std::invalid_argument("The command needs an argument.");
    return std::string(arguments);
}

}  // namespace

const char* const Playtest::kHelp =
    "wait SECONDS, tap X Y, drag X1 Y1 X2 Y2, down X Y, move X Y, up X Y, type TEXT, press NAME, away SECONDS, "
    "shot FILE, look, quit";

Playtest::Playtest(Engine& engine) : engine_(engine) {
    Frames(1);
}

json Playtest::Execute(std::string_view line) {
    line = Strings::Trim(line);
    // Without a blank the search gives npos and the whole line is the command. "tap 10 20" gives
    // "tap", and "10 20" is left for the arguments.
    const std::string_view command = line.substr(0, line.find_first_of(" \t"));
    try {
        if (hasQuit_) throw std::logic_error("The game has quit.");
        json answer = Dispatch(command, Strings::Trim(line.substr(command.size())));
        answer["ok"] = true;
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Playtest::Serve(std::istream& commands, std::ostream& answers) {
    for (std::string line; !hasQuit_ && std::getline(commands, line);) {
        // Invalid UTF-8 is replaced, as dump would otherwise throw outside the try block of
        // Execute. std::endl flushes, so a program that waits for each answer before it sends more
        // doesn't hang.
        answers << Execute(line).dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
    }
    Quit();
}

json Playtest::Dispatch(std::string_view command, std::string_view arguments) {
    if (command == "look") return Look();
    if (command == "wait") {
        // Rounds to whole frames: 0.5 seconds is 30 frames, while 0.008 is 0.48 of a frame and
        // runs none.
        Frames(std::lround(Duration(arguments, kLongestWaitSeconds) * kFramesPerSecond));
    } else if (command == "tap") {
        Tap(Point(arguments));
    } else if (command == "drag") {
        const std::vector<Vec2> ends = Points(arguments, 2);
        Drag(ends[0], ends[1]);
    } else if (command == "down" || command == "move" || command == "up") {
        (command == "down" ? Input::PushDown : command == "move" ? Input::PushMove : Input::PushUp)(Point(arguments));
        Frames(1);
    } else if (command == "type") {
        Input::PushText(Text(arguments));
        Frames(1);
    } else if (command == "press") {
        Press(Text(arguments));
    } else if (command == "away") {
        Away(Duration(arguments, kLongestAwaySeconds));
    } else if (command == "shot") {
        Renderer::Require().SaveScreenshot(Text(arguments));
    } else if (command == "quit") {
        Quit();
    } else {
        throw std::invalid_argument(fmt::format("There is no command \"{}\". The commands are: {}.", command, kHelp));
    }
    // An empty object rather than null; Execute adds "ok" to it.
    return json::object();
}

void Playtest::Frames(long count) {
    for (long frame = 0; frame < count && !hasQuit_; ++frame) {
        engine_.Step(1 / kFramesPerSecond);

        // A later screenshot must show what has gathered in a target that is never cleared.
        const auto keepsFrames = [](const Camera* camera) { return camera->target && !camera->clearsTarget; };
        if (std::ranges::any_of(Camera::Sorted(), keepsFrames)) Renderer::Require().DrawTargets();
        // The game may ask to quit by itself. Checked after each step, this ends a long wait at
        // once.
        if (Application::IsQuitRequested()) Quit();
    }
}

void Playtest::Tap(Vec2 point) {
    Input::PushDown(point);
    Input::PushUp(point);
    Frames(2);
}

// The pointer moves in 12 equal steps, one a frame, so a drag over 120 pixels goes 10 at a time.
// The last step is exactly `to`, so the pointer is already there when it is released. The whole
// drag takes 14 frames.
void Playtest::Drag(Vec2 from, Vec2 to) {
    Input::PushDown(from);
    Frames(1);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Input::PushMove(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
        Frames(1);
    }
    Input::PushUp(to);
    Frames(1);
}

void Playtest::Press(std::string_view buttonName) {
    // A button that has just come under the last tap takes taps a moment later.
    std::optional<Vec2> middle = Inspect::FindButton(buttonName);
    // Tries for at most 60 frames, one second of game time, and runs none if the button is there
    // already. The frames spent waiting do advance the game, even when the press then fails.
    for (long frame = 0; !middle && frame < kFramesPerSecond && !hasQuit_; ++frame) {
        Frames(1);
        middle = Inspect::FindButton(buttonName);
    }
    if (!middle) throw std::invalid_argument(Inspect::DescribeMissingButton(buttonName));
    Tap(*middle);
}

// The time passes in one skip between going to the background and coming back, not frame by frame.
// The last frame lets the game respond to its return before the command is answered.
void Playtest::Away(double seconds) {
    engine_.SetInBackground(true);
    engine_.Skip(seconds);
    engine_.SetInBackground(false);
    Frames(1);
}

void Playtest::Quit() {
    hasQuit_ = true;
    engine_.Quit();
}

}  // namespace frellow
