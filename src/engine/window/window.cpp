/*
 * Drives the engine from the desktop's events and clock. Each turn of Run handles the waiting
 * events and then either steps and presents a frame or, while minimised, waits. Both ways take the
 * time since the last turn from TakeElapsed and hand all of it to the engine, as a step or as
 * skipped time.
 */
#include "engine/window/window.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/application.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/rendering/renderer.h"
#include "engine/window/display.h"

namespace frellow {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// After a longer stall the game carries on from where it was, and does not leap ahead.
constexpr double kLongestFrameSeconds = 0.1;
constexpr int kBackgroundWaitMilliseconds = 250;

// Other keys are dropped here, since typed characters arrive as SDL_TEXTINPUT. The repeats of a
// held key come through as further presses.
void PushKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return Input::PushKey(Key::Backspace);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Input::PushKey(Key::Enter);
        case SDLK_ESCAPE: return Input::PushKey(Key::Escape);
        default: return;
    }
}

}  // namespace

/// The window's devices and its loop.
class Window::Desktop {
public:
    Desktop(Engine& engine, const WindowSettings& settings)
        : engine_(engine), display_(settings), renderer_(display_.Handle()) {
        // The window was created hidden, and appears only once the renderer exists.
        SDL_ShowWindow(&display_.Handle());
        FitScreen();
        try {
            mixer_.emplace();
        } catch (const std::runtime_error& error) {
            Log::Info("The game runs without sound. {}", error.what());
        }
    }

    void Run() {
        // The clock starts here, so that time spent between construction and Run does not count as
        // a stall.
        lastTime_ = nextFrame_ = Clock::now();
        while (!Application::IsQuitRequested()) {
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            isMinimized_ ? Idle() : Frame();
        }
        engine_.Quit();
    }

private:
    void Frame() {
        const double seconds = TakeElapsed();
        // A stall of 0.35 s is skipped by 0.25 and stepped by 0.1.
        if (seconds > kLongestFrameSeconds) engine_.Skip(seconds - kLongestFrameSeconds);
        engine_.Step(std::min(seconds, kLongestFrameSeconds));
        renderer_.Present();

        const Duration period(1.0 / std::max(Application::TargetFrameRate(), 1));
        // Counting from the last deadline keeps small oversleeps from adding up. A deadline
        // already missed moves to now, so a slow frame or a spell in the background is not
        // followed by a burst of frames.
        nextFrame_ = std::max(nextFrame_ + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
        std::this_thread::sleep_until(nextFrame_);
    }

    void Idle() {
        // With a null event SDL leaves what it finds in the queue, so Run still handles it, and a
        // restored window wakes at once.
        SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
        engine_.Skip(TakeElapsed());
    }

    // Each call starts the next interval, so a second call in the same turn would take time away
    // from the first.
    double TakeElapsed() {
        const Clock::time_point now = Clock::now();
        return Duration(now - std::exchange(lastTime_, now)).count();
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return Application::RequestQuit();
            case SDL_WINDOWEVENT: return Handle(event.window);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return Handle(event.button);
            case SDL_MOUSEMOTION: return Input::PushMove(display_.ToPixels(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL: return Input::PushWheel(event.wheel.preciseY);
            case SDL_TEXTINPUT: return Input::PushText(event.text.text);
            case SDL_KEYDOWN: return PushKey(event.key.keysym.sym);
            case SDL_RENDER_DEVICE_RESET: return renderer_.ReloadTextures();
            default: return;
        }
    }

    void Handle(const SDL_MouseButtonEvent& event) const {
        if (event.button != SDL_BUTTON_LEFT) return;
        // Mouse events come in points, while the screen is sized in pixels.
        const Vec2 point = display_.ToPixels(event.x, event.y);
        event.state == SDL_PRESSED ? Input::PushDown(point) : Input::PushUp(point);
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: return FitScreen();
            case SDL_WINDOWEVENT_EXPOSED: return renderer_.Invalidate();
            case SDL_WINDOWEVENT_MINIMIZED: return SetMinimized(true);
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return SetMinimized(false);
            case SDL_WINDOWEVENT_FOCUS_GAINED: return engine_.SetFocused(true);
            // The release of a held button may go to another window, so a press under way is
            // cancelled first.
            case SDL_WINDOWEVENT_FOCUS_LOST: Input::PushCancel(); return engine_.SetFocused(false);
            default: return;
        }
    }

    void FitScreen() {
        Guarded([this] { Screen::Resize(display_.SizeInPixels()); });
        renderer_.Invalidate();
    }

    void SetMinimized(bool minimized) {
        // The engine hears only of real changes: maximising a window that was not minimised tells
        // it nothing.
        if (std::exchange(isMinimized_, minimized) != minimized) engine_.SetInBackground(minimized);
        renderer_.Invalidate();
    }

    Engine& engine_;
    // Must stay above renderer_, which is built on its window and has to be destroyed before it.
    Display display_;
    Renderer renderer_;
    std::optional<Mixer> mixer_;
    Clock::time_point lastTime_;
    // The moment until which Frame sleeps.
    Clock::time_point nextFrame_;
    bool isMinimized_ = false;
};

Window::Window(Engine& engine, const WindowSettings& settings)
    : desktop_(std::make_unique<Desktop>(engine, settings)) {}

// Defined here, where Desktop is complete, as the unique_ptr needs that to delete it.
Window::~Window() = default;

void Window::Run() {
    desktop_->Run();
}

}  // namespace frellow
