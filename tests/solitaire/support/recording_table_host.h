/*
 * Takes the place of the game around the table: requests are answered from public fields or noted
 * in `calls` in the order they arrive. A test sets `level`, `deck` and `aceSprites` before the
 * table asks for them, and afterwards reads what was noted. To answer a popup as a player would,
 * it runs `pay` or `close`.
 */
#pragma once

#include <string>
#include <vector>

#include "solitaire/host.h"
#include "solitaire/settings/statistic.h"
#include "tests/solitaire/support/boards.h"

namespace frellow::Solitaire {

/// Writes down what the table asks of the game, and keeps the actions that it hands over. Rewards are paid at once.
class RecordingTableHost : public TableHost {
public:
    int CurrentLevel() override { return level; }
    std::optional<std::vector<CardTpl>> NewDeck() override { return deck; }
    void OnTableOpened() override {}
    void OnLevelWon(int wonLevel) override { calls.push_back("won " + std::to_string(wonLevel)); }
    // Keeps only the latest text and adds nothing to `calls`.
    void ShowLimit(const std::string& remaining) override { limit = remaining; }

    void ShowHowToPlay(bool isShown) override { calls.push_back(isShown ? "how to play" : "hide how to play"); }
    void ShowStuckTutorial(BoosterType booster, Action onClose) override { Open("stuck " + NameOf(booster), onClose); }
    void ShowSettings(Action onHide) override { Open("settings", onHide); }
    void ShowHome() override { calls.push_back("home"); }
    void AskToRestart() override { calls.push_back("restart"); }

    // Leaves `close` alone, which may still belong to an earlier popup.
    void OfferRevive(const std::string& title, const std::string&, PaymentAction onRevive) override {
        calls.push_back(title);
        pay = std::move(onRevive);
    }

    void ShowEndGame(const std::string& title, const std::string&, const std::string&) override {
        calls.push_back(title);
    }

    WinRows ShowWin() override {
        calls.push_back("win popup");
        // The popup is inactive, so the table has real rows to fill in while nothing is shown.
        // `winRows` keeps them for the test to read.
        Node& popup = Node::Create("Win popup").SetActive(false);
        return winRows = {Statistic::AddRow(popup, "Time", {}), Statistic::AddRow(popup, "Moves", {}),
                          Statistic::AddRow(popup, "Score", {})};
    }

    void OfferPull(PullOffer offer) override {
        Open(offer.titleKey, offer.onCloseWithOutBuy);
        pay = std::move(offer.onBuy);
    }

    void HidePullOffer() override {}

    void RequestReward(Action onReward, const std::string& placement, bool) override {
        // Noted before the reward runs, so whatever the reward itself causes comes later in
        // `calls`. The reward runs inside the request, before the table gets control back.
        calls.push_back(placement);
        onReward();
    }

    void ReportEvent(std::string_view name) override { calls.emplace_back(name); }
    std::vector<Sprite> AceSprites(AceCardType) override { return aceSprites; }
    std::optional<ParticleStyle> AceEffect(AceCardType) override { return std::nullopt; }

    int level = 1;
    std::optional<std::vector<CardTpl>> deck = ShuffledDeck(1);
    std::vector<Sprite> aceSprites;

    std::vector<std::string> calls;
    std::string limit;
    WinRows winRows;

    /// These answer the last popup.
    PaymentAction pay;
    Action close;

private:
    // Replaces the previous `close`, so only the latest popup can be closed. `pay` is not cleared
    // here and may outlast the offer it came with.
    void Open(std::string name, Action onClose) {
        calls.push_back(std::move(name));
        close = std::move(onClose);
    }
};

}  // namespace frellow::Solitaire
