#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/graphics/label.h"
#include "engine/ui/pointer.h"

namespace frellow {

/// One line that the player types into. A press gives it the keyboard; Enter, Escape or a touch elsewhere takes it.
class TextInput final : public Component, public PressHandler {
public:
    /// The text is centred in the node, less the padding.
    explicit TextInput(const TextStyle& style = {}, Insets padding = {}) : style_(style), padding_(padding) {}

    const std::string& Text() const { return text_; }

    /// Raises `changed` when the text differs. The limits below bind only what is typed.
    void SetText(std::string_view text);

    /// Shown, faintly, while the field is empty and does not have the keyboard.
    Label& Placeholder() const { return *placeholder_; }
    bool HasKeyboard() const { return Pointer::Selected() == &GetNode(); }

    void OnPointerDown(const PointerEvent&) override { Pointer::Select(&GetNode()); }

    /// In characters.
    int maxLength = 64;
    bool digitsOnly = false;

    /// Shows a dot for each character.
    bool secret = false;

    Signal<const std::string&> changed;
    Signal<const std::string&> submitted;

private:
    void Build() override;
    void OnFrame() override;
    void ReadKeyboard();
    void ShowCaret();

    TextStyle style_;
    Insets padding_;
    std::string text_;
    Ref<Label> label_;
    Ref<Label> placeholder_;
    Ref<Node> caret_;
};

}  // namespace frellow
