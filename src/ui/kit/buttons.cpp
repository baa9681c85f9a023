/*
 * Builds the kit's buttons out of plain nodes. Each builder makes a node, gives it its picture and
 * words, and ends in MakeButton, which adds the tap area and the sound. The children's names hold
 * the parts together: LabelOf and IconOf look for "Text" and "Icon", and SetText and SetGloss rely
 * on them. Badges and tags share one sticker, which keeps out of its owner's layout.
 */
#include "ui/kit/buttons.h"

#include <array>

#include <glm/common.hpp>

#include "engine/ui/layout.h"
#include "ui/kit/ornaments.h"
#include "ui/kit/texts.h"
#include "ui/widgets/button_effects.h"

namespace frellow::Kit {
namespace {

struct GlossArt {
    std::string_view sprite;
    Color rim;
};

// Indexed by the value of Gloss, so the rows must keep the order of that enum. A new gloss needs a
// row here, or SetGloss throws.
constexpr std::array<GlossArt, 6> kGlossArt{{{"ui/button_green", Palette::kGreenRim},
                                             {"ui/button_blue", Palette::kBlueRim},
                                             {"ui/button_purple", Palette::kPurpleRim},
                                             {"ui/button_red", Palette::kRedRim},
                                             {"ui/button_gold", Palette::kGoldRim},
                                             {"ui/button_grey", Palette::kGreyRim}}};

/// The edge below a button's face.
constexpr float kLip = 8;

// As shares of a button's height.
constexpr float kTextShare = 0.39f;
// A button 100 high gets an icon of 54 and text of 39.
constexpr float kIconShare = 0.54f;
constexpr float kLoneIconShare = 0.64f;

template <class T>
T& PartOf(const Button& button, std::string_view name) {
    // A missing child and a child without a T both end as an empty Ref, which throws when it is
    // dereferenced.
    const Node* node = button.GetNode().Find(name);
    return *Ref<T>(node ? node->Get<T>() : nullptr);
}

/// A patch that is as wide as its text and that no layout moves.
Label& AddSticker(Node& owner, std::string name, std::string_view sprite, Phrase text, Insets padding) {
    Node& sticker = owner.Spawn<Image>(std::move(name), sprite).GetNode();
    // The owner may lay out its children in a row, as a glossy button does, and the sticker must
    // not take a place in it.
    sticker.Add<LayoutElement>().ignoreLayout = true;
    auto& row = sticker.Add<StackLayout>(StackLayout::Axis::Row);
    row.padding = padding;
    row.fitsWidth = true;
    // Takes the size from before the text is added, so a short text does not make the patch
    // narrower than that.
    row.minSize = sticker.Size();
    return AddLabel(sticker, "Count", std::move(text), Styles::kCounter.Sized(32));
}

}  // namespace

Button& MakeButton(Node& node) {
    // GetOrAdd lets a node that already has these components pass through without a second set.
    auto& button = node.GetOrAdd<Button>();
    button.leastTapSize = Vec2(Metrics::kLeastTapArea);
    node.GetOrAdd<ButtonSound>();
    return button;
}

Button& AddButton(Node& parent, std::string name, Phrase text, const ButtonLook& look) {
    Node& node = parent.AddChild(std::move(name)).SetSize(look.size);
    node.Add<Image>();
    auto& row = node.Add<StackLayout>(StackLayout::Axis::Row, 14);
    row.padding = {.left = 28, .right = 28, .bottom = kLip};
    // The icon's node is made even without a sprite and then switched off, so that IconOf finds it
    // on every glossy button.
    AddIcon(node, look.icon, look.size.y * kIconShare).GetNode().SetActive(!look.icon.empty());
    AddLabel(node, "Text", std::move(text), Styles::Outlined(look.size.y * kTextShare), {0, look.size.y - 4 * kLip});

    Button& button = MakeButton(node);
    // Comes after the label, because SetGloss recolours the label's outline and throws if there is
    // none.
    SetGloss(button, look.gloss);
    return button;
}

Button& AddIconButton(Node& parent, std::string name, std::string_view icon, Phrase caption, float size) {
    Node& node = parent.AddChild(std::move(name)).SetSize(Vec2(size));
    node.Add<Image>("ui/button_cream");
    // Half the lip, 4 units, centres the icon on the face and not on the whole sprite.
    AddIcon(node, icon, size * kLoneIconShare).GetNode().SetOffset({0, kLip / 2});
    if (caption) {
        Label& label = AddLabel(node, "Text", std::move(caption), Styles::kCaption);
        // The caption may be wider than the square: a size of 140 gives it 196.
        label.GetNode().Place({0, -26}, {size + 56, 44}, Anchor::kBottom);
    }
    return MakeButton(node);
}

Button& AddTextButton(Node& parent, std::string name, Phrase text, const TextStyle& style) {
    Node& node = parent.AddChild(std::move(name)).SetSize({Metrics::kContentWidth, Metrics::kTapSize});
    AddLabel(node, "Text", std::move(text), style).GetNode().Stretch();
    return MakeButton(node);
}

Button& AddSpriteButton(Node& parent, std::string name, std::string_view sprite) {
    Node& node = parent.AddChild(std::move(name));
    // The larger value is taken for width and height separately, so a narrow, tall sprite widens
    // the node without changing its height.
    node.SetSize(glm::max(node.Spawn<Image>("Icon", sprite).sprite.size, Metrics::kTapSize));
    return MakeButton(node);
}

Button& AddCloseButton(Node& parent) {
    return AddSpriteButton(parent, "Close", "ui/close");
}

Label& LabelOf(const Button& button) {
    return PartOf<Label>(button, "Text");
}

Image& IconOf(const Button& button) {
    return PartOf<Image>(button, "Icon");
}

void SetText(Button& button, Phrase text) {
    SetText(LabelOf(button), std::move(text));
}

void SetGloss(Button& button, Gloss gloss) {
    const GlossArt& art = kGlossArt.at(static_cast<std::size_t>(gloss));
    button.GetNode().GetOrAdd<Image>().sprite = Sprite::Named(art.sprite);
    Label& label = LabelOf(button);
    // Replaces the outline colour alone; the size and the rest of the style stay.
    label.SetStyle(label.Style().With(&TextStyle::outlineColor, art.rim));
}

Label& AddBadge(Node& owner, std::string_view text) {
    Label& label = AddSticker(owner, "Badge", "ui/badge", {}, {.left = 19, .right = 19});
    label.SetText(text);
    Node& badge = *label.GetNode().Parent();
    // Placing the badge needs a size, so it is given the one it has.
    badge.Place({-8, -6}, badge.Size(), Anchor::kTopRight);
    return label;
}

Label& AddTag(Node& owner, Phrase text) {
    constexpr float kTilt = 10;
    Label& label = AddSticker(owner, "Tag", "ui/tag", std::move(text), {.left = 18, .right = 18, .bottom = 4});
    Node& tag = *label.GetNode().Parent();
    // With the pivot at its left end, the tag tilts about that end and grows to the right with
    // longer text.
    tag.SetPivot(Anchor::kLeft).Place({-14, -26}, tag.Size(), Anchor::kTopLeft).SetAngle(kTilt);
    return label;
}

}  // namespace frellow::Kit
