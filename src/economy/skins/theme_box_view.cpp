/*
 * Builds the parts of a tile once and leaves it to Load to decide which are seen. The price button
 * and the status rows share one place at the foot, so they rely on Load to switch them. The tile
 * for Aces extends the base tile and puts a fan of cards where the picture was.
 */
#include <string_view>

#include "economy/skins/theme_box.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

constexpr Vec2 kPicturePlace{0, 38};
constexpr Vec2 kFootPlace{0, -160};
constexpr Vec2 kFootSize{330, Metrics::kTapSize};

/// What stands at the foot of a tile in place of its price: a sign and a word.
Label& AddStatus(Node& tile, std::string name, std::string_view sign, Phrase text, Color color) {
    Node& row = Kit::AddRow(tile, std::move(name), 14).SetOffset(kFootPlace);
    // The row for an owned skin passes no sign and shows its words alone.
    if (!sign.empty()) Kit::AddIcon(row, sign, 64);
    return Kit::AddLabel(row, "Text", std::move(text), Styles::kHeading.Sized(44).Colored(color));
}

}  // namespace

void ThemeBox::Build() {
    Node& tile = GetNode().SetSize(kSize);
    tile.Add<Image>("ui/tile");
    Kit::MakeButton(tile).clicked.Connect(*this, &ThemeBox::OnClick);

    nameText_ = Kit::AddLabel(tile, "Name", {}, Styles::kHeading.Sized(46));
    nameText_->GetNode().Place({0, -52}, {kSize.x - 60, 64}, Anchor::kTop);
    icon_ = Kit::AddIcon(tile, {}, 220);
    icon_->GetNode().SetOffset(kPicturePlace);

    shopBuyButton_ = AddBuyButton(tile, "Unlock", kFootSize);
    shopBuyButton_->GetNode().SetOffset(kFootPlace);
    // AddStatus returns the label, and its parent is the whole row, which has to be switched as
    // one.
    ownedObject_ = AddStatus(tile, "Owned", {}, "tap_to_use", Palette::kSoftInk).GetNode().Parent();
    unavailableText_ = AddStatus(tile, "Unavailable", "icons/lock", "locked", Palette::kSoftInk);
    unavailableObject_ = unavailableText_->GetNode().Parent();

    Node& rim = tile.Spawn<Image>("Rim", "ui/outline_32", Palette::kGreenInk).GetNode().Stretch({10, 10, 10, 18});
    equippedObjects_ = {rim,
                        AddStatus(tile, "Equipped", "ui/checked", "in_use", Palette::kGreenInk).GetNode().Parent()};
}

void ThemeBoxAceCard::Build() {
    ThemeBox::Build();
    // The base Load still writes to the picture, so it is hidden and not removed.
    icon_->GetNode().SetActive(false);
    aceCardPreview = GetNode().Spawn<AceCardPreviewUi>("Aces");
    aceCardPreview->GetNode().SetOffset(kPicturePlace);
}

}  // namespace frellow
