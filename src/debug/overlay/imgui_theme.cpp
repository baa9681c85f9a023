/*
 * Gives the library's current context its colours and sizes. Apply builds a whole style in canvas
 * units, scales it to pixels and then puts it in place of the old one.
 */
#include "debug/overlay/imgui_theme.h"

#include <utility>

#include <imgui.h>

#include "ui/theme.h"

namespace frellow::ImGuiTheme {
namespace {

constexpr Color kField = Color::Hex(0x03140c);
constexpr Color kLit = Color::Hex(0x23833f);

constexpr std::pair<ImGuiCol, Color> kColors[] = {
    {ImGuiCol_Text, kWhite},
    {ImGuiCol_TextDisabled, kMuted},
    {ImGuiCol_TextSelectedBg, kSelected},
    {ImGuiCol_WindowBg, Palette::kNight},
    {ImGuiCol_Border, Palette::kGreenRim},
    {ImGuiCol_Separator, Palette::kGreenRim},
    {ImGuiCol_Button, Palette::kGreenRim},
    {ImGuiCol_ButtonHovered, kLit},
    {ImGuiCol_ButtonActive, kSelected},
    {ImGuiCol_FrameBg, kField},
    {ImGuiCol_FrameBgHovered, kField},
    {ImGuiCol_FrameBgActive, kField},
    {ImGuiCol_CheckMark, Palette::kGold},
    {ImGuiCol_ScrollbarBg, kClear},
    {ImGuiCol_ScrollbarGrab, Palette::kGreenRim},
    {ImGuiCol_ScrollbarGrabHovered, kLit},
    {ImGuiCol_ScrollbarGrabActive, kSelected},
};

}  // namespace

ImVec4 ToImGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

void Apply(float pixelsPerUnit) {
    // Begins with a fresh style, since scaling the current one again would multiply its sizes
    // twice. A scrollbar of 28 is 56 pixels at scale 2, however often this runs.
    ImGuiStyle style;
    style.WindowPadding = {32, 24};
    style.WindowBorderSize = 0;
    // Half of what the font leaves of the tap size goes above and half below, so a frame is
    // exactly one tap size high.
    style.FramePadding = {30, (Metrics::kTapSize - kFontSize) / 2};
    style.FrameRounding = 20;
    style.ItemSpacing = {16, 16};
    style.ScrollbarSize = 28;
    style.ScrollbarRounding = 14;
    style.ScaleAllSizes(pixelsPerUnit);
    // Set after the scaling, so it stays one pixel.
    style.FrameBorderSize = 1;
    for (const auto& [part, color] : kColors) style.Colors[part] = ToImGui(color);
    ImGui::GetStyle() = style;
}

}  // namespace frellow::ImGuiTheme
