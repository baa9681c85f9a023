/*
 * Builds the nodes of the picker and its items, and works out where the open list hangs. The list
 * and the button behind it that covers the rest of the screen each have their own canvas, so
 * PlaceList can lift both: a tap on a language reaches the list, and one elsewhere closes it.
 */
#include "engine/core/run_local.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"
#include "ui/host.h"
#include "ui/kit/kit.h"
#include "ui/locale/language_dropdown.h"

namespace frellow {
namespace {

constexpr int kColumns = 2;
constexpr float kListPadding = 16;
// The columns share the width that the padding leaves. A content width of 900, for example, would
// give (900 - 2 * 16) / 2 = 434 each.
constexpr Vec2 kItemSize{(Metrics::kContentWidth - 2 * kListPadding) / kColumns, Metrics::kLeastTapArea};
constexpr Color kListColor = Color::Hex(0x1f3468);
constexpr float kFieldWidth = 350;

/// Between the list and the row, and between the list and the foot of the screen or the banner ad there.
constexpr float kListMargin = 10;

}  // namespace

void LanguageDropdownItem::Build() {
    Node& node = GetNode();
    // Bind needs the label made here, so it runs after Build; the callback and the code are
    // therefore read at the tap.
    Kit::MakeButton(node).clicked.Connect(*this, [this] {
        if (onClick_) onClick_(code_);
    });
    selectedBackground_ = node.Spawn<Image>("Selected", "ui/rounded_24", kBlack.WithAlpha(0.35f)).GetNode();
    selectedBackground_->Stretch(Insets::All(4));
    const Kit::Field field = Kit::AddTextAndSign(node, {}, "ui/check", selectedColor);
    label_ = field.label;
    selectedMark_ = field.sign;
}

void LanguageDropdownController::Build() {
    Node& node = GetNode();
    Node& row = Kit::AddSettingRow(node, "Row", "icons/language", "language");
    node.SetSize(row.Size());
    const Kit::Field field = Kit::AddChoiceField(row, "Language", kFieldWidth);
    Kit::PlaceInRow(field.node);
    Kit::MakeButton(field.node).clicked.Connect(*this, &LanguageDropdownController::ToggleList);
    currentLabel_ = field.label;
    arrowIcon_ = field.sign;

    dropdownBg_ = node.AddChild("CloseLanguages").SetActive(false).SetSize(Canvas::kEverywhere);
    dropdownBg_->Add<Canvas>();
    auto& outside = dropdownBg_->Add<Button>();
    outside.showsPress = false;
    outside.clicked.Connect(*this, &LanguageDropdownController::CloseList);

    listPanel_ = Kit::AddGrid(node, "Languages", kColumns, kItemSize, 0).SetActive(false);
    // The top of the list is pinned to the foot of the row, so a negative y offset hangs it lower.
    listPanel_->SetAnchors(Anchor::kBottom, Anchor::kBottom).SetPivot(Anchor::kTop);
    listPanel_->Get<GridLayout>()->padding = Insets::All(kListPadding);
    listPanel_->Add<Canvas>();
    listPanel_->Add<Image>("ui/rounded_32", kListColor).raycastTarget = true;
}

void LanguageDropdownController::PlaceList() {
    // The list must be above the closing button, or that button would take the taps meant for the
    // languages.
    dropdownBg_->Get<Canvas>()->LiftAboveParent(1);
    listPanel_->Get<Canvas>()->LiftAboveParent(2);
    // Back to the usual place and laid out first, because the overlap is measured from the
    // resulting rectangle; an earlier lift would falsify it.
    Layout::Rebuild(listPanel_->SetOffset({0, -kListMargin}));
    const float foot = Screen::Size().y - Use<UiHost>().BannerHeight();
    const float belowFoot = (Screen::RectOf(*listPanel_).max.y - foot) / Canvas::PixelsPerUnit();
    // A list that reaches 50 units below the foot gets max(50 + 10, 0) - 10 = 50: it rises by 60
    // and ends 10 above the foot. One that ends 30 above it gets max(-30 + 10, 0) - 10 = -10 and
    // stays.
    listPanel_->SetOffset({0, std::max(belowFoot + kListMargin, 0.0f) - kListMargin});
}

}  // namespace frellow
