/*
 * Makes labels that follow the locale by giving a label's node two components: FontChanger for the
 * face and, once there is a phrase, LocalizedText for the words.
 */
#include "ui/kit/texts.h"

#include "ui/locale/font_changer.h"
#include "ui/locale/localized_text.h"

namespace frellow::Kit {

Label& AddLabel(Node& parent, std::string name, Phrase phrase, const TextStyle& style, Vec2 size) {
    auto& label = parent.AddChild(std::move(name)).SetSize(size).Add<Label>("", style);
    label.GetNode().Add<FontChanger>();
    // With an empty phrase the label gets no LocalizedText, so nothing rewrites words that are set
    // on it directly.
    if (phrase) SetText(label, std::move(phrase));
    return label;
}

Label& AddParagraph(Node& parent, std::string name, Phrase phrase, const TextStyle& style, float width) {
    return AddLabel(parent, std::move(name), std::move(phrase), style.Wrapped(), {width, 0});
}

void SetText(Label& label, Phrase phrase) {
    label.GetNode().GetOrAdd<LocalizedText>().SetPhrase(std::move(phrase));
}

}  // namespace frellow::Kit
