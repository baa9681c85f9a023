#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "ui/locale/phrase.h"
#include "ui/theme.h"

/// Buttons, all of which click. Tests and tools know them by the name given here.
namespace frellow::Kit {

/// Green goes on or buys, blue shows an ad, purple spends a ticket, red gives something up.
enum class Gloss { Green, Blue, Purple, Red, Gold, Grey };

/// How a button of the kit looks: its colour, its icon and its size.
struct ButtonLook {
    Gloss gloss = Gloss::Green;

    /// A sprite to the left of the text.
    std::string_view icon;
    Vec2 size = Metrics::kButton;
};

/// Makes a node of the caller's own a button that clicks.
Button& MakeButton(Node& node);

/// A glossy button. Its icon and text are a centred row, and the text shrinks to fit.
Button& AddButton(Node& parent, std::string name, Phrase text, const ButtonLook& look = {});

/// A cream square with an icon, and with a caption beneath it when one is given.
Button& AddIconButton(Node& parent, std::string name, std::string_view icon, Phrase caption = {}, float size = 140);

/// Bare words, for the choice that a popup does not urge.
Button& AddTextButton(Node& parent, std::string name, Phrase text, const TextStyle& style = Styles::kLink);

/// A sprite at its own size in a full tap area.
Button& AddSpriteButton(Node& parent, std::string name, std::string_view sprite);

/// The red cross, named "Close".
Button& AddCloseButton(Node& parent);

/// The parts of the buttons above; they throw for one that has no such part. A glossy button always has an icon,
/// whose node is inactive while it shows none.
Label& LabelOf(const Button& button);
Image& IconOf(const Button& button);

void SetText(Button& button, Phrase text);
void SetGloss(Button& button, Gloss gloss);

/// A red count on the top right corner of `owner`. The label's node's parent is the badge, which grows with the text.
Label& AddBadge(Node& owner, std::string_view text = {});

/// A tilted red tag on the top left corner of `owner`, such as "+20%". The label's node's parent is the tag.
Label& AddTag(Node& owner, Phrase text);

}  // namespace frellow::Kit
