/*
 * Builds the nodes of the view, one tree for a message in words and one for a picture, and later
 * colours and sizes them. Build fills both layouts, connects their buttons and only then calls
 * Dismiss, which touches nodes of both trees. Paint and SetPicture change what Build has made, so
 * they can run again for each message.
 */
#include <algorithm>

#include "services/messaging/fiam_popup_ui.h"
#include "ui/kit/kit.h"

namespace frellow::Corvane::VessaLib::Runtime::Services {
namespace {

constexpr float kTitleAlpha = 0.75f;
constexpr Color kButtonShade{0.62f, 0.62f, 0.62f};
constexpr float kButtonDepth = 12;

/// A picture is made as large as fits into this.
constexpr Vec2 kPictureRoom{900, 1400};
constexpr Vec2 kNoPictureSize{560, 560};

}  // namespace

void FIAMPopupUI::Build() {
    group_ = GetNode().Add<FadeGroup>();
    Kit::AddBackdrop(GetNode());
    BuildModal();
    BuildImageOnly();
    // The loop goes over copies of the layouts, but these refer to the same buttons, so the real
    // ones are connected.
    for (const Layout& layout : {modal_, imageOnly_}) {
        layout.ok->clicked.Connect(*this, [this] { OnPressed(true); });
        layout.close->clicked.Connect(*this, [this] { OnPressed(false); });
    }
    Dismiss();
}

void FIAMPopupUI::BuildModal() {
    Node& root = GetNode().AddChild("Modal").Stretch();
    const Kit::Frame panel = Kit::AddPanel(root, "news");
    Kit::AddHeroIcon(panel.body, "icons/mail", 200);
    title_ =
        Kit::AddLabel(panel.body, "Title", {}, Styles::kHeading.Sized(60).Wrapped(), {Metrics::kContentWidth, 100});
    body_ = Kit::AddParagraph(panel.body, "Text", {});

    Node& ok = panel.body.Spawn<Image>("Ok", "ui/rounded_48").GetNode().SetSize(Metrics::kButton);
    okFace_ = ok.Spawn<Image>("Face", "ui/rounded_48");
    // The face ends 12 above the bottom, where the darker image behind it shows as the button's
    // edge.
    okFace_->GetNode().Stretch({.bottom = kButtonDepth});
    okText_ = Kit::AddLabel(okFace_->GetNode(), "Text", {}, Styles::kHeading.Colored(kWhite),
                            Metrics::kButton - Vec2(60, 30));
    modal_ = {root, Kit::MakeButton(ok), panel.close};
}

void FIAMPopupUI::BuildImageOnly() {
    Node& root = GetNode().AddChild("ImageOnly");
    noPicture_ = Kit::AddTile(root, "NoPicture", kNoPictureSize);
    Kit::AddHeroIcon(*noPicture_, "icons/gift");
    picture_ = root.Spawn<Image>("Picture");
    picture_->GetNode().Stretch();
    // The whole picture is the OK button. It stretches with the root and so follows the size that
    // SetPicture chooses.
    Button& ok = Kit::MakeButton(root.AddChild("Ok").Stretch());
    Button& close = Kit::AddCloseButton(root);
    // Within the picture, which is tapped too.
    close.GetNode().Place({-80, -80}, Vec2(Metrics::kTapSize), Anchor::kTopRight);
    imageOnly_ = {root, ok, close};
}

void FIAMPopupUI::Paint(PopupColor color) {
    // The number of the enumerator is the index, so a new colour needs an entry at the same place
    // in _colors; at() throws for a number past the end.
    const Color paint = _colors.at(static_cast<std::size_t>(color));
    title_->color = paint.WithAlpha(kTitleAlpha);
    modal_.ok->GetNode().Get<Image>()->color = paint * kButtonShade;
    okFace_->color = paint;
}

void FIAMPopupUI::SetPicture(const Sprite& picture) {
    picture_->sprite = picture;
    picture_->color = picture ? kWhite : kClear;
    noPicture_->SetActive(!picture);
    if (picture) {
        const Vec2 scale = kPictureRoom / picture.size;
        // The smaller scale keeps the proportions and fits both sides. A picture of 1800 by 1400
        // has scales 0.5 and 1 and becomes 900 by 700; one of 300 by 300 is enlarged to 900 by
        // 900.
        imageOnly_.root->SetSize(picture.size * std::min(scale.x, scale.y));
    } else {
        imageOnly_.root->SetSize(kNoPictureSize);
    }
}

}  // namespace frellow::Corvane::VessaLib::Runtime::Services
