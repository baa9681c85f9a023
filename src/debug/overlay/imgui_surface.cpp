/*
 * Runs one Dear ImGui frame for each engine frame and replays the resulting triangles through the
 * engine's painter. OnFrame fits the font and style to the canvas, feeds the input, lets Compose
 * build the items, has the library render them and only then runs the actions queued by Later.
 * Draw changes nothing and reads the draw data kept from that frame. The lists of buttons and
 * labels are refilled along the way and stay readable until the next frame.
 */
#include "debug/overlay/imgui_surface.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include <imgui.h>
#include <imgui_internal.h>

#include "debug/overlay/imgui_theme.h"
#include "engine/core/time.h"
#include "engine/files/resources.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace frellow {
namespace {

// In canvas units; FitScale turns it into pixels.
constexpr float kDragThreshold = 24;
constexpr float kSmallestFontPixels = 6;
/// The library refuses a frame of no length.
constexpr float kShortestFrameSeconds = 1e-4f;

/// Latin with its accents, for the Vietnamese lines of the log, punctuation, and the narrow space that English puts
/// before "AM" and "PM".
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x01b0, 0x1ea0, 0x1ef9, 0x2010, 0x2026, 0x202f, 0x202f, 0};

constexpr std::pair<Key, ImGuiKey> kKeys[] = {
    {Key::Backspace, ImGuiKey_Backspace}, {Key::Enter, ImGuiKey_Enter}, {Key::Escape, ImGuiKey_Escape}};

Vec2 ToVec(ImVec2 point) {
    return {point.x, point.y};
}

Vertex ToVertex(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {ToVec(vertex.pos), ToVec(vertex.uv), {color.x, color.y, color.z, color.w}};
}

Rect ItemRect() {
    return {ToVec(ImGui::GetItemRectMin()), ToVec(ImGui::GetItemRectMax())};
}

/// Those that the font has not are drawn as its stand-in.
bool HasMissingGlyphs(std::string_view text) {
    const ImFont& font = *ImGui::GetFont();
    for (const char *at = text.data(), *end = at + text.size(); at < end;) {
        unsigned int character = 0;
        at += ImTextCharFromUtf8(&character, at, end);
        const bool isDrawn = character != '\n' && character != '\r';
        if (isDrawn && !font.FindGlyphNoFallback(static_cast<ImWchar>(character))) return true;
    }
    return false;
}

Rect ClipRect() {
    const ImDrawList& list = *ImGui::GetWindowDrawList();
    return {ToVec(list.GetClipRectMin()), ToVec(list.GetClipRectMax())};
}

std::shared_ptr<Texture> BakeFont(ImFontAtlas& atlas, std::string& fontFile, float pixels) {
    ImFontConfig config;
    // The bytes belong to `fontFile`, which is used again at the next change of scale. The atlas
    // would otherwise free them itself.
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 1;
    config.PixelSnapH = true;
    atlas.Clear();
    atlas.AddFontFromMemoryTTF(fontFile.data(), static_cast<int>(fontFile.size()), pixels, &config, kGlyphRanges);

    Bitmap bitmap;
    unsigned char* bytes = nullptr;
    atlas.GetTexDataAsRGBA32(&bytes, &bitmap.size.x, &bitmap.size.y);
    // `bytes` is the atlas's own memory, which the next Clear releases, so the pixels are copied
    // out.
    bitmap.pixels.assign(bytes, bytes + bitmap.size.y * bitmap.Pitch());
    return Texture::FromBitmap(std::move(bitmap));
}

}  // namespace

ImGuiSurface::ImGuiSurface() : fontFile_(Resources::Read("fonts/Roboto-Medium.ttf")) {
    raycastTarget = true;
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // Keeps the library from reading or writing a settings file.
    io.IniFilename = nullptr;
    // Makes each library key its own index, so that FeedInput can fill KeysDown by library key.
    for (const auto& [key, libraryKey] : kKeys) io.KeyMap[libraryKey] = libraryKey;
}

ImGuiSurface::~ImGuiSurface() {
    ImGui::DestroyContext(context_);
}

float ImGuiSurface::Pixels(float units) {
    // Never less than one pixel: at a scale of 0.01, 24 units come to 0.24, round to 0 and are
    // raised to 1.
    return std::max(std::round(units * Canvas::PixelsPerUnit()), 1.0f);
}

void ImGuiSurface::OnFrame() {
    // The library has one current context for all its calls, so each surface must select its own
    // before it makes any.
    ImGui::SetCurrentContext(context_);
    FitScale();
    FeedInput();
    buttons_.clear();
    labels_.clear();

    ImGui::NewFrame();
    Compose();
    ImGui::Render();
    drawData_ = ImGui::GetDrawData();

    // The queue is taken out first, so an action that calls Later adds to the next frame's queue
    // and not to the list being walked. This comes after `drawData_` is set, so that an action
    // which disables the node leaves it null.
    for (const Action& action : std::exchange(later_, {})) action();
}

void ImGuiSurface::OnDisable() {
    drawData_ = nullptr;
    // The release may never reach a disabled node, and the press would then still be held when it
    // comes back.
    isPressed_ = false;
    buttons_.clear();
    labels_.clear();
}

void ImGuiSurface::FitScale() {
    // Stores the new scale while comparing the old one. `scale_` starts at 0, so the first frame
    // bakes the font. This must happen before NewFrame, as the library locks its atlas during a
    // frame.
    if (std::exchange(scale_, Canvas::PixelsPerUnit()) == Canvas::PixelsPerUnit()) return;
    ImGuiIO& io = ImGui::GetIO();
    fontTexture_ = BakeFont(*io.Fonts, fontFile_, std::max(Pixels(ImGuiTheme::kFontSize), kSmallestFontPixels));
    io.MouseDragThreshold = Pixels(kDragThreshold);
    ImGuiTheme::Apply(scale_);
}

void ImGuiSurface::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    io.DeltaTime = std::max(Time::RealDelta(), kShortestFrameSeconds);
    io.MousePos = {Input::PointerPosition().x, Input::PointerPosition().y};
    io.MouseDown[ImGuiMouseButton_Left] = isPressed_;
    // Notches add up between frames and are handed over once.
    io.MouseWheel = std::exchange(wheel_, 0);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
    for (const auto& [key, libraryKey] : kKeys) io.KeysDown[libraryKey] = Input::WasPressed(key);
}

void ImGuiSurface::NameItem(std::string name) {
    const Rect rect = ItemRect();
    // A button counts when its centre is in view, whereas a label counts as soon as part of it
    // shows.
    if (ClipRect().Contains(rect.Center())) buttons_.push_back({std::move(name), rect});
}

void ImGuiSurface::ReportText(std::string text) {
    const Rect rect = ItemRect();
    if (ClipRect().Intersection(rect).IsEmpty()) return;
    // Worked out before the next line moves the text away.
    const bool hasMissingGlyphs = HasMissingGlyphs(text);
    labels_.push_back({.text = std::move(text), .rect = rect, .hasMissingGlyphs = hasMissingGlyphs});
}

void ImGuiSurface::ScrollByDragging() {
    ImGuiWindow& window = *ImGui::GetCurrentWindow();
    const ImGuiIO& io = ImGui::GetIO();
    // Where the press began decides, so a drag from outside the window does not scroll it, even
    // when it passes over.
    const bool beganInside = window.InnerRect.Contains(io.MouseClickedPos[ImGuiMouseButton_Left]);
    if (!beganInside || !ImGui::IsMouseDragging(ImGuiMouseButton_Left)) return;
    ImGui::ClearActiveID();
    // The contents follow the finger: moving down by 10 pixels takes a scroll of 50 back to 40.
    ImGui::SetScrollY(ImGui::GetScrollY() - io.MouseDelta.y);
}

void ImGuiSurface::Draw(Painter& painter) const {
    if (!drawData_) return;
    const Painter screen = painter.InScreenSpace();
    std::vector<Vertex> vertices;
    for (const ImDrawList* list : std::span(drawData_->CmdLists, drawData_->CmdListsCount)) {
        vertices.resize(list->VtxBuffer.size());
        std::ranges::transform(list->VtxBuffer, vertices.begin(), ToVertex);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            // Holds the left, top, right and bottom edges, not a position and a size.
            const ImVec4 clip = command.ClipRect;
            screen.Clipped({{clip.x, clip.y}, {clip.z, clip.w}})
                .Triangles(fontTexture_, vertices, {list->IdxBuffer.Data + command.IdxOffset, command.ElemCount});
        }
    }
}

}  // namespace frellow
