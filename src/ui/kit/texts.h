#pragma once

#include <string>

#include "engine/graphics/label.h"
#include "ui/locale/phrase.h"
#include "ui/theme.h"

namespace frellow::Kit {

/// A label whose words and font follow the locale. It shrinks to fit `size`; along an axis without one it is as
/// large as its text. Label::SetText gives it words that stay, such as a number.
Label& AddLabel(Node& parent, std::string name, Phrase phrase, const TextStyle& style, Vec2 size = {});

/// Wrapped text, as high as it needs to be.
Label& AddParagraph(Node& parent, std::string name, Phrase phrase, const TextStyle& style = Styles::kBody,
                    float width = Metrics::kContentWidth);

/// Gives any label new words that follow the locale.
void SetText(Label& label, Phrase phrase);

}  // namespace frellow::Kit
