#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/graphics/label.h"
#include "engine/scene/node.h"

namespace frellow {

/// Something that the outside world puts on the screen, such as an ad or a web page. It lies over the whole game,
/// outlives scenes and runs while the game is paused. Its look is plain on purpose, and its words are English.
class Placeholder final : public Component {
public:
    static constexpr Color kBackdrop = Color::Hex(0x1b2333);
    static constexpr Color kSurface = Color::Hex(0x2b364d);
    static constexpr Color kAccent = Color::Hex(0x2f6fe0);
    static constexpr TextStyle kHeading{.size = 72, .weight = FontWeight::Black, .wraps = true};
    static constexpr TextStyle kBody{
        .size = 42, .color = Color::Hex(0xc9d3e6), .weight = FontWeight::Medium, .wraps = true};

    enum class Kind {
        Overlay,     ///< An empty canvas, under which the game goes on.
        FullScreen,  ///< Opaque, takes every touch, and keeps the application paused until it is closed.
    };

    /// Lay its contents out under its node, which is as large as the screen.
    static Placeholder& Open(std::string name, Kind kind);

    /// Shows a line at the foot of the screen for a few seconds, in place of any earlier one.
    static void Notify(std::string text);

    /// These make a new child of `parent`, for the caller to place.
    static Node& AddPanel(Node& parent, std::string name, Color color = kSurface);
    static Node& AddText(Node& parent, std::string text, const TextStyle& style = kBody);
    Node& AddButton(Node& parent, std::string name, std::string caption, Action onClick, Color color = kAccent);

    explicit Placeholder(Kind kind) : kind_(kind) {}

    void Close();

private:
    void Build() override;
    void OnDestroy() override;
    void Uncover();

    Kind kind_;
    bool covers_ = false;
};

}  // namespace frellow
