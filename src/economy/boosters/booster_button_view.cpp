/*
 * Builds the look that the button's logic switches on and off: a count badge, a gold price and an
 * ad mark. The price and the mark share one corner, which works because CheckStatus never shows
 * both. AddBoosterButton is the way in, as it creates the kit button whose node Build then fills.
 */
#include <string>

#include "economy/boosters/booster_button.h"
#include "engine/core/strings.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

constexpr Vec2 kCorner{-8, -6};

/// A small plate on the button's top right corner.
Node& AddCornerPlate(Node& button, std::string name, Vec2 size, Color color) {
    auto& plate = button.Spawn<Image>(std::move(name), "ui/pill", color);
    // Scales the border with the plate's height: a plate half as tall as its sprite gets a border
    // scale of 0.5.
    plate.borderScale = size.y / plate.sprite.size.y;
    return plate.GetNode().SetPivot(Anchor::kRight).Place(kCorner + Vec2(38, 0), size, Anchor::kTopRight);
}

}  // namespace

void BoosterButton::Build() {
    Node& node = GetNode();
    buttonComponent = Kit::MakeButton(node);

    remainText = Kit::AddBadge(node);
    remainObject = remainText->GetNode().Parent();

    priceObject = AddCornerPlate(node, "Price", {128, 50}, Palette::kNight);
    Kit::AddIcon(*priceObject, "icons/gold", 54).GetNode().Place({18, 0}, Vec2(54), Anchor::kLeft);
    priceText = Kit::AddLabel(*priceObject, "Amount", {}, Styles::kCounter.Sized(32));
    priceText->GetNode().Stretch({.left = 46, .right = 12});

    adIcon = AddCornerPlate(node, "AdMark", {78, 56}, Palette::kBlueRim);
    Kit::AddIcon(*adIcon, "icons/ad_white", 46);
}

void BoosterButton::DoJellyEffect() {
    constexpr float kSwollenScale = 1.4f;
    constexpr float kSwellSeconds = 0.15f;
    constexpr int kHalfBeats = 4;
    // A second grant may arrive in mid-swing. Stopping the old tween and returning to scale 1
    // keeps the badge from settling at a wrong size.
    remainObject->KillTweens();
    // Four half beats of 0.15 seconds take 0.6 seconds and go 1, 1.4, 1, 1.4, 1. An odd number
    // would leave the badge swollen.
    TweenScale(remainObject->SetScale(1), kSwollenScale, kSwellSeconds).Loops(kHalfBeats, LoopMode::Yoyo);
}

BoosterButton& AddBoosterButton(Node& parent, BoosterType booster, bool hasCaption) {
    // The lower-cased name is both the icon's file name and the caption, so a new booster needs an
    // icon under that name.
    const std::string word = Strings::ToLower(NameOf(booster));
    Node& node = Kit::AddIconButton(parent, NameOf(booster), "icons/" + word, hasCaption ? word : "").GetNode();
    if (booster == BoosterType::Undo) return node.Add<UndoButton>();
    return node.Add<BoosterButton>(booster);
}

}  // namespace frellow
