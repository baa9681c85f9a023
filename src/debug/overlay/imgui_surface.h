#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/texture.h"
#include "engine/ui/inspect.h"
#include "engine/ui/pointer.h"

struct ImDrawData;
struct ImGuiContext;

namespace frellow {

/// Dear ImGui as a graphic: it hands the library the engine's touches and keys, and draws its triangles with the
/// engine's painter. Its node must fill a canvas. The library works in pixels, and its font and style follow the
/// canvas's scale, so it is as large and as sharp as the rest of the interface in any window.
class ImGuiSurface : public Graphic, public PressHandler, public WheelHandler, public Inspect::SelfDrawn {
public:
    ImGuiSurface();
    ~ImGuiSurface() override;

    void Draw(Painter& painter) const override;
    void OnPointerDown(const PointerEvent&) override { isPressed_ = true; }
    void OnPointerUp(const PointerEvent&) override { isPressed_ = false; }
    void OnWheel(float notches) override { wheel_ += notches; }
    std::vector<Inspect::ButtonInfo> DrawnButtons() const override { return buttons_; }
    std::vector<Inspect::LabelInfo> DrawnLabels() const override { return labels_; }

protected:
    /// Canvas units as pixels.
    static float Pixels(float units);

    /// Makes one frame's calls to the library. It must not throw, and changes the game only through Later.
    virtual void Compose() = 0;

    /// Runs `action` once the library has finished the frame.
    void Later(Action action) { later_.push_back(std::move(action)); }

    /// These let tests and tools find the item just made, when it is in view.
    void NameItem(std::string name);
    void ReportText(std::string text);

    /// Lets a finger drag the current window's contents. What it had pressed is then not clicked.
    static void ScrollByDragging();

private:
    void OnFrame() override;
    void OnDisable() override;
    void FitScale();
    void FeedInput();

    ImGuiContext* context_;
    /// The library's own; valid until its next frame begins.
    const ImDrawData* drawData_ = nullptr;
    std::string fontFile_;
    std::shared_ptr<Texture> fontTexture_;
    float scale_ = 0;
    bool isPressed_ = false;
    float wheel_ = 0;
    std::vector<Action> later_;
    std::vector<Inspect::ButtonInfo> buttons_;
    std::vector<Inspect::LabelInfo> labels_;
};

}  // namespace frellow
