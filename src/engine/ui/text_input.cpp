/*
 * Edits a line of UTF-8 text from the keys and text of each frame. While the field is selected,
 * OnFrame reads the keyboard first, so the placeholder and caret then show the state it leaves.
 * Typed and assigned text alike pass through SetText, which updates the label before raising
 * `changed`.
 */
#include "engine/ui/text_input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/graphics/image.h"
#include "engine/input/input.h"

namespace frellow {
namespace {

constexpr float kPlaceholderAlpha = 0.6f;
constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;

bool StartsCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. "é" is C3 A9, of which
    // only C3 counts.
    return (byte & 0xc0) != 0x80;
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

std::string Dots(int count) {
    std::string dots;
    while (count-- > 0) dots += "•";
    return dots;
}

}  // namespace

void TextInput::Build() {
    const TextStyle centred = style_.Aligned(Anchor::kCenter);
    Node& line = GetNode().AddChild("Line").Stretch(padding_);
    placeholder_ = line.AddChild("Placeholder").Stretch().Add<Label>("", centred);
    placeholder_->color.a = kPlaceholderAlpha;
    label_ = line.AddChild("Text").Stretch().Add<Label>("", centred);
    caret_ = line.AddChild("Caret").SetActive(false).SetSize({kCaretWidth, style_.size});
    caret_->Add<Image>(style_.color);
}

void TextInput::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    // `secret` is read only here, so switching it shows at the next change of text.
    label_->SetText(secret ? Dots(CharacterCount(text_)) : text_);
    changed.Emit(text_);
}

void TextInput::OnFrame() {
    if (HasKeyboard()) ReadKeyboard();
    placeholder_->GetNode().SetActive(text_.empty() && !HasKeyboard());
    ShowCaret();
}

void TextInput::ReadKeyboard() {
    const bool erases = Input::WasPressed(Key::Backspace);
    if (erases || !Input::TypedText().empty()) {
        std::string text = text_;
        for (const char byte : Input::TypedText()) {
            // A plain char may be signed, and the bytes of "é" would then be negative and pass for
            // control characters.
            const bool isControl = static_cast<unsigned char>(byte) < ' ';
            if (digitsOnly ? byte >= '0' && byte <= '9' : !isControl) text += byte;
        }
        while (CharacterCount(text) > std::max(maxLength, CharacterCount(text_))) DropLastCharacter(text);
        if (erases) DropLastCharacter(text);
        SetText(text);
    }
    // The keyboard is given up before `submitted` is raised, so a handler may select a field
    // again.
    if (Input::WasPressed(Key::Enter) || Input::WasPressed(Key::Escape)) Pointer::Select(nullptr);
    if (Input::WasPressed(Key::Enter)) submitted.Emit(text_);
}

void TextInput::ShowCaret() {
    caret_->SetActive(HasKeyboard() && std::fmod(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds / 2);
    if (!caret_->IsActive()) return;
    const float room = label_->GetNode().Size().x;
    // Centred text ends half its width right of the middle: a width of 100 puts the caret at 54.
    caret_->SetOffset({std::min(label_->PreferredSize(room).x, room) / 2 + kCaretWidth, 0});
}

}  // namespace frellow
