#pragma once

#include <deque>
#include <optional>
#include <string>

#include "debug/overlay/imgui_surface.h"
#include "debug/overlay/option_container.h"
#include "engine/core/log.h"

namespace frellow {

/// The testers' panel over the whole game: a tab for each category of the registered options, and one for the log, in
/// which most actions answer. It asks for the entry code once in a run.
class DebugOverlay final : public ImGuiSurface {
public:
    /// Makes the overlay on first use.
    static void ShowPanel();

private:
    struct LogLine {
        Log::Level level;
        std::string text;
    };

    void OnCreate() override;
    void OnEnable() override;
    void Compose() override;
    void SubmitEntryCode();
    static bool IsUnlocked();

    void ComposeHeader();
    void ComposeEntryCode();
    void ComposeTabs(const std::vector<const Option*>& options);
    void ComposeOptions(const std::vector<const Option*>& options);
    void ComposeLog();

    void ComposeOption(const Option& option, const Option::Text& text);
    void ComposeOption(const Option& option, const Option::Switch& flag);
    void ComposeOption(const Option& option, const Option::Number& number);
    void ComposeOption(const Option& option, const Action& action);

    void AddValue(const Option& option, const std::string& value);
    /// Starts a row with the option's title, and leaves the cursor so many pixels from the row's right end.
    void BeginRow(const Option& option, float controlWidth);
    /// Stays on the line of the last item when it has room for so many pixels more.
    static void FlowOn(float width);
    bool AddButton(const std::string& name, const std::string& text, float width);
    void AddText(const std::string& text, Color textColor = kWhite);

    std::string typedCode_;
    bool wantsKeyboard_ = false;
    bool wasCodeWrong_ = false;
    /// Empty until the tabs are first listed.
    std::string tab_;
    bool isAfterAction_ = false;
    /// The last 200 lines, each cut to 600 characters.
    std::deque<LogLine> log_;
};

}  // namespace frellow
