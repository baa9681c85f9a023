#include "debug/cheats/popup_cheat.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupCheat::Build() {
    constexpr int kPinLength = 4;
    static constexpr Vec2 kCell{Metrics::kHalfButton.x, Metrics::kTapSize};

    const auto addButton = [this](Node& parent, std::string name, std::string text, Kit::Gloss gloss,
                                  void (PopupCheat::*action)()) {
        const Kit::ButtonLook look{.gloss = gloss, .size = kCell};
        Kit::AddButton(parent, std::move(name), Phrase::Fixed(std::move(text)), look).clicked.Connect(*this, action);
    };

    Node& body = BuildPanel(Phrase::Fixed("Cheats")).body;
    timerText = Kit::AddLabel(body, "Clock", {}, Styles::kDetail, {Metrics::kContentWidth, 96});

    passwordInputHolder = Kit::AddRow(body, "PIN group");
    passWordInputField = Kit::AddTextInput(*passwordInputHolder, "Pin", Phrase::Fixed("PIN"), kCell.x);
    passWordInputField->secret = true;
    passWordInputField->maxLength = kPinLength;
    passWordInputField->submitted.Connect(*this, [this](const std::string&) { ConfirmPassword(); });
    addButton(*passwordInputHolder, "ConfirmPassword", "Unlock", Kit::Gloss::Green, &PopupCheat::ConfirmPassword);

    levelInputHolder = Kit::AddRow(body, "Level group").SetActive(false);
    levelInputField = Kit::AddTextInput(*levelInputHolder, "Level", Phrase::Fixed("Level"), kCell.x);
    levelInputField->submitted.Connect(*this, [this](const std::string&) { Confirm(); });
    addButton(*levelInputHolder, "Confirm", "Go", Kit::Gloss::Green, &PopupCheat::Confirm);

    Node& grid = Kit::AddGrid(body, "Cheats", 2, kCell);
    addButton(grid, "RemoveRvAds", "Skip ads", Kit::Gloss::Gold, &PopupCheat::RemoveRvAds);
    addButton(grid, "ActiveTestMode", "Test mode", Kit::Gloss::Gold, &PopupCheat::ActiveTestMode);
    addButton(grid, "ShowPopupNoads", "No ads", Kit::Gloss::Blue, &PopupCheat::ShowPopupNoads);
    addButton(grid, "ShowPopupNoAds24Hours", "No ads 24h", Kit::Gloss::Blue, &PopupCheat::ShowPopupNoAds24Hours);
    addButton(grid, "ShowMaxDebugger", "Ad debugger", Kit::Gloss::Blue, &PopupCheat::ShowMaxDebugger);
    addButton(grid, "ForceShowUndo", "Reload level", Kit::Gloss::Blue, &PopupCheat::ForceShowUndo);
}

}  // namespace frellow
