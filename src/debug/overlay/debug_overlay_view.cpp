/*
 * Lays the panel out anew in each frame: a header, then either the code field or the tabs with a
 * scrolling child for the options or the log. The alternative held in an option's variant picks
 * the ComposeOption overload that draws it. Setters and actions are not called on the spot but
 * queued with Later, since the library is still in the middle of its frame. Buttons and texts go
 * through AddButton and AddText, which report the item just made, so nothing may be drawn between
 * an item and its report.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <imgui.h>

#include "debug/overlay/debug_overlay.h"
#include "debug/overlay/imgui_theme.h"
#include "engine/core/strings.h"
#include "foundation/core/saturating.h"
#include "services/ads/app_lovin_manager.h"
#include "ui/theme.h"

namespace frellow {
namespace {

using ImGuiTheme::ToImGui;

constexpr char kGeneralTab[] = "General";
constexpr char kLogTab[] = "Log";
constexpr Color kWarningText = Palette::kPaleGold;
constexpr Color kErrorText = Color::Hex(0xffa79c);

/// In canvas units.
constexpr float kWidestPanel = 1600;
constexpr float kCloseWidth = 200;
constexpr float kNumberWidth = 260;

std::string TabOf(const Option& option) {
    return option.category.empty() ? kGeneralTab : option.category;
}

float ButtonWidth(const std::string& text) {
    return ImGui::CalcTextSize(text.c_str()).x + 2 * ImGui::GetStyle().FramePadding.x;
}

float Gap() {
    return ImGui::GetStyle().ItemSpacing.x;
}

/// Gives what the library's field gives.
bool EditText(std::string& text, const char* hint, float width, ImGuiInputTextFlags flags) {
    // The field holds 63 bytes and a closing zero; longer text is cut. `copy` writes no zero of
    // its own, so the buffer must start out zeroed.
    std::array<char, 64> buffer{};
    text.copy(buffer.data(), buffer.size() - 1);
    ImGui::SetNextItemWidth(width);
    // Every field has this same hidden label. Those of the options are told apart by the PushID in
    // ComposeOptions.
    const bool result = ImGui::InputTextWithHint("##field", hint, buffer.data(), buffer.size(), flags);
    text = buffer.data();
    return result;
}

/// A value that cannot be had is logged, and reads as nothing.
template <class T>
T Read(const Option::Property<T>& property) {
    T value{};
    Guarded([&] { value = property.get(); });
    return value;
}

}  // namespace

void DebugOverlay::Compose() {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const float width = std::min(screen.x, Pixels(kWidestPanel));
    ImGui::GetBackgroundDrawList()->AddRectFilled({}, screen, ImGui::GetColorU32(ToImGui(Palette::kBackdrop)));
    ImGui::SetNextWindowPos({(screen.x - width) / 2, 0});
    ImGui::SetNextWindowSize({width, screen.y});
    ImGui::Begin("Debug", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    ComposeHeader();
    if (IsUnlocked()) {
        // Fetched afresh in each frame, because the pointers are good only while their containers
        // live.
        const std::vector<const Option*> options = OptionContainer::Registered();
        ComposeTabs(options);
        // A banner ad lies over everything, the panel included.
        ImGui::BeginChild(tab_.c_str(), {0, -AppLovinManager::GetBannerHeight()});
        // Works on the current window, so it belongs between BeginChild and EndChild. The child's
        // id is the tab's name, which gives each tab its own scroll position.
        ScrollByDragging();
        tab_ == kLogTab ? ComposeLog() : ComposeOptions(options);
        ImGui::EndChild();
    } else {
        ComposeEntryCode();
    }
    ImGui::End();
}

void DebugOverlay::ComposeHeader() {
    ImGui::AlignTextToFramePadding();
    AddText("Debug options", Palette::kPaleGold);
    ImGui::SameLine(ImGui::GetContentRegionMax().x - Pixels(kCloseWidth));
    ImGui::PushStyleColor(ImGuiCol_Button, ToImGui(Palette::kRedInk));
    // Switching the node off runs OnDisable, which clears the lists that this frame is still
    // filling, so it waits for the frame's end.
    if (AddButton("Close", "Close", Pixels(kCloseWidth))) Later([this] { GetNode().SetActive(false); });
    ImGui::PopStyleColor();
}

void DebugOverlay::ComposeEntryCode() {
    const float width = ImGui::GetContentRegionAvail().x;
    ImGui::Separator();
    AddText("Enter the code to go on.");
    // The focus goes to the next item, so this must come just before the field. The exchange asks
    // once; asking in every frame would keep taking the focus back.
    if (std::exchange(wantsKeyboard_, false)) ImGui::SetKeyboardFocusHere();
    bool isSubmitted =
        EditText(typedCode_, "Entry code", width, ImGuiInputTextFlags_Password | ImGuiInputTextFlags_EnterReturnsTrue);
    NameItem("EntryCode");
    // `|=` does not short-circuit, so the button is drawn also in the frame in which Enter was
    // pressed.
    isSubmitted |= AddButton("Unlock", "Unlock", width);
    if (wasCodeWrong_) AddText("That is not the code.", kErrorText);
    if (isSubmitted) SubmitEntryCode();
}

// Tabs stand in the order in which their categories first appear, with the log last. The log is
// added without condition, so `front` is valid even when no option is registered.
void DebugOverlay::ComposeTabs(const std::vector<const Option*>& options) {
    std::vector<std::string> tabs;
    for (const Option* option : options) {
        if (std::ranges::count(tabs, TabOf(*option)) == 0) tabs.push_back(TabOf(*option));
    }
    tabs.emplace_back(kLogTab);
    if (tab_.empty()) tab_ = tabs.front();

    for (const std::string& tab : tabs) {
        const float width = std::max(ButtonWidth(tab), Pixels(Metrics::kTapSize));
        if (tab != tabs.front()) FlowOn(width);
        const ImVec4 tabColor = ToImGui(tab == tab_ ? ImGuiTheme::kSelected : ImGuiTheme::kTab);
        ImGui::PushStyleColor(ImGuiCol_Button, tabColor);
        // The same colour as at rest, so a pointer left on a tab does not hide whether it is the
        // selected one.
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, tabColor);
        if (AddButton(tab, tab, width)) tab_ = tab;
        ImGui::PopStyleColor(2);
    }
    ImGui::Separator();
}

void DebugOverlay::ComposeOptions(const std::vector<const Option*>& options) {
    isAfterAction_ = false;
    for (const Option* option : options) {
        if (TabOf(*option) != tab_) continue;
        // The option's address sets its items apart from those of other options, which reuse
        // labels such as "##switch" and "-".
        ImGui::PushID(option);
        std::visit([&](const auto& member) { ComposeOption(*option, member); }, option->member);
        ImGui::PopID();
        // Lets the next action join this line only if this option was an action too; after a value
        // or a switch it starts a line of its own.
        isAfterAction_ = std::holds_alternative<Action>(option->member);
    }
}

void DebugOverlay::ComposeLog() {
    // Asked before the lines are added, so that it tells whether the view was at the end until
    // now. Someone who has scrolled up, or is holding the log, is not pulled down by new lines.
    const bool followsEnd = ImGui::GetScrollY() >= ImGui::GetScrollMaxY() && !ImGui::IsAnyMouseDown();
    if (log_.empty()) AddText("Nothing has been logged since the panel was first opened.", ImGuiTheme::kMuted);
    for (const auto& [level, text] : log_) {
        AddText(text, level == Log::Level::Error ? kErrorText : level == Log::Level::Warning ? kWarningText : kWhite);
    }
    if (followsEnd) ImGui::SetScrollHereY(1);
}

void DebugOverlay::ComposeOption(const Option& option, const Option::Text& text) {
    AddValue(option, Read(text));
}

void DebugOverlay::ComposeOption(const Option& option, const Option::Switch& flag) {
    bool isOn = Read(flag);
    if (!flag.set) return AddValue(option, isOn ? "On" : "Off");
    BeginRow(option, ImGui::GetFrameHeight());
    // The checkbox has already flipped `isOn`, so the queued call carries the new value. It holds
    // copies, as this function has returned by the time it runs.
    if (ImGui::Checkbox("##switch", &isOn)) Later([set = flag.set, isOn] { set(isOn); });
    NameItem(option.name);
}

// The field answers at each edit, not just at Enter: typing 12 over a selected 5 sets 1 and then
// 12. An emptied field counts as 0, and text that cannot be parsed keeps the old number. The
// buttons stop at the limits of int instead of wrapping round.
void DebugOverlay::ComposeOption(const Option& option, const Option::Number& number) {
    const int before = Read(number);
    if (!number.set) return AddValue(option, std::to_string(before));
    const float side = ImGui::GetFrameHeight();
    int value = before;
    std::string text = std::to_string(before);

    // The number field, plus two square buttons with a gap beside each.
    BeginRow(option, Pixels(kNumberWidth) + 2 * (side + Gap()));
    if (AddButton(option.name + "-", "-", side)) AddSaturating(value, -1);
    ImGui::SameLine();
    if (EditText(text, "0", Pixels(kNumberWidth),
                 ImGuiInputTextFlags_CharsDecimal | ImGuiInputTextFlags_AutoSelectAll)) {
        value = text.empty() ? 0 : Strings::ParseInt(text).value_or(before);
    }
    NameItem(option.name);
    ReportText(text);
    ImGui::SameLine();
    if (AddButton(option.name + "+", "+", side)) AddSaturating(value, 1);
    if (value != before) Later([set = number.set, value] { set(value); });
}

// Two actions share a line when their titles are short enough.
void DebugOverlay::ComposeOption(const Option& option, const Action& action) {
    const float whole = ImGui::GetContentRegionAvail().x;
    const float half = std::floor((whole - Gap()) / 2);
    // With 1016 pixels and a gap of 16, a half is 500: a title up to 484 wide gets a half, a
    // longer one the whole line. Two halves and their gap make 1016 again, which FlowOn accepts;
    // rounding the half down keeps the sum from passing the edge.
    const float width = ImGui::CalcTextSize(option.Title().c_str()).x + Gap() <= half ? half : whole;
    if (isAfterAction_) FlowOn(width);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0, ImGui::GetStyle().FramePadding.y});
    if (AddButton(option.name, option.Title(), width)) Later(action);
    ImGui::PopStyleVar();
}

void DebugOverlay::AddValue(const Option& option, const std::string& value) {
    AddText(option.Title(), ImGuiTheme::kMuted);
    // Draws the value closer to its title: of a gap of 16 pixels, 12 are taken back and 4 remain.
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() - Gap() * 0.75f);
    AddText(value.empty() ? "—" : value);
}

void DebugOverlay::BeginRow(const Option& option, float controlWidth) {
    ImGui::AlignTextToFramePadding();
    AddText(option.Title());
    ImGui::SameLine(ImGui::GetContentRegionMax().x - controlWidth);
}

void DebugOverlay::FlowOn(float width) {
    // The content region is measured from the window's corner but item rectangles from the
    // screen's, so the window's position is added before they are compared.
    const float rightEdge = ImGui::GetWindowPos().x + ImGui::GetContentRegionMax().x;
    if (ImGui::GetItemRectMax().x + Gap() + width <= rightEdge) ImGui::SameLine();
}

bool DebugOverlay::AddButton(const std::string& name, const std::string& text, float width) {
    const float height = std::max(ImGui::GetFrameHeight(), Pixels(Metrics::kTapSize));
    const bool isClicked = ImGui::Button(text.c_str(), {width, height});
    NameItem(name);
    ReportText(text);
    return isClicked;
}

void DebugOverlay::AddText(const std::string& text, Color textColor) {
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(textColor));
    ImGui::PushTextWrapPos();
    // Takes the text as it is, so a percent sign in a log line is not read as a format.
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    ReportText(text);
}

}  // namespace frellow
