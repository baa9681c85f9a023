/*
 * Keeps what the panel remembers between frames: one overlay for the run, a bounded log and
 * whether the entry code was given. The overlay listens to the log from its creation, and each
 * enabling starts again with an empty code field.
 */
#include "debug/overlay/debug_overlay.h"

#include <utility>

#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "platform/account_settings.h"
#include "ui/kit/frames.h"

namespace frellow {
namespace {

constexpr std::size_t kLogLines = 200;
constexpr std::size_t kLogLineCharacters = 600;

struct OverlayState {
    Ref<DebugOverlay> overlay;
    bool hasEnteredCode = false;
};

std::string EntryCode() {
    return AccountSettings::Get("debug.entryCode");
}

}  // namespace

void DebugOverlay::ShowPanel() {
    Ref<DebugOverlay>& overlay = RunLocal<OverlayState>().overlay;
    if (!overlay) {
        Node& canvas = Kit::CreateCanvas("Debug overlay", CanvasOrder::kDebug).KeepAcrossScenes();
        overlay = canvas.AddChild("Panel").Stretch().Add<DebugOverlay>();
    }
    // A closed panel is only a node switched off, so the same overlay comes back with its log and
    // tab.
    overlay->GetNode().SetActive(true);
}

void DebugOverlay::OnCreate() {
    Log::Listen(*this, [this](Log::Level level, std::string_view line) {
        log_.push_back({level, std::string(Strings::FirstCharacters(line, kLogLineCharacters))});
        if (log_.size() > kLogLines) log_.pop_front();
    });
}

void DebugOverlay::OnEnable() {
    typedCode_.clear();
    wasCodeWrong_ = false;
    wantsKeyboard_ = true;
}

bool DebugOverlay::IsUnlocked() {
    return RunLocal<OverlayState>().hasEnteredCode || EntryCode().empty();
}

void DebugOverlay::SubmitEntryCode() {
    // The exchange empties the field either way, so a wrong code is typed again from nothing.
    wasCodeWrong_ = std::exchange(typedCode_, {}) != EntryCode();
    wantsKeyboard_ = wasCodeWrong_;
    RunLocal<OverlayState>().hasEnteredCode = !wasCodeWrong_;
}

}  // namespace frellow
