/*
 * Turns boards written as text into save data that a table can resume from, and piles on the table
 * back into text for tests to compare. Saved starts from a full deck and takes out the cards that
 * the text names, so no card is lost or doubled, and what is left over stays in the stock.
 */
#include "tests/solitaire/support/boards.h"

#include "engine/core/strings.h"
#include "solitaire/cards/card.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/table_geometry.h"

namespace frellow::Solitaire {
namespace {

// The blank in front puts the Ace at 1 and the King at 13, so a position is the card's value.
constexpr std::string_view kRanks = " A23456789TJQK";
constexpr std::string_view kSuits = "hdcs";

std::vector<std::string> Words(std::string_view text) {
    // Empty text must give no words, since ParseCard throws on a word shorter than two characters.
    return text.empty() ? std::vector<std::string>() : Strings::Split(text, ' ');
}

}  // namespace

CardTpl ParseCard(std::string_view text) {
    text = text.substr(text.size() - 2);
    return {static_cast<int>(kRanks.find(text[0])), static_cast<CardSuit>(kSuits.find(text[1]))};
}

SaveDataOld Board::Saved(const GoalLevelData& goal) const {
    SaveDataOld saved{.stocks = FullDeck(), .goalLevelData = goal};
    const auto take = [&saved](CardTpl card) {
        if (std::erase(saved.stocks, card) != 1) throw std::logic_error(card.ToString() + " is on the board twice.");
        return card;
    };

    for (const std::string& column : columns) {
        auto& pile = saved.tableauCards.emplace_back();
        for (const std::string& word : Words(column)) {
            pile.push_back(
                {take(ParseCard(word)), word.size() > 2 ? CardState::FACE_DOWN : CardState::FACE_UP, word[0] == '$'});
        }
    }
    for (const std::string& word : Words(foundations)) {
        const CardTpl top = ParseCard(word);
        auto& pile = saved.foundationCards.emplace_back();
        // A top card of 8c takes the Ace to the 8 of clubs out of the deck.
        for (int value = kAce; value <= top.value; ++value) pile.push_back({take({value, top.suit})});
    }
    saved.foundationCards.resize(kFoundationCount);
    // Named cards go on top of the unnamed ones, with the last word topmost.
    for (const std::string& word : Words(stock)) saved.stocks.push_back(take(ParseCard(word)));
    return saved;
}

std::string Describe(const SnapManager& pile) {
    std::vector<std::string> words;
    for (const Card* card : pile.AttachedCards()) {
        std::string& word = words.emplace_back();
        // The marks are for columns alone, so a face-down stock card is written bare.
        if (card->IsFaceDown() && pile.BelongsTo(Sections::TABLEAU)) word += card->HasTravelCoin() ? '$' : '-';
        word += kRanks[card->Value()];
        word += kSuits[static_cast<int>(card->GetCardValue().suit)];
    }
    return Strings::Join(words, " ");
}

std::vector<CardTpl> ShuffledDeck(std::uint64_t seed) {
    std::vector<CardTpl> deck = FullDeck();
    RandomSource random(seed);
    GameManager::Shuffle(deck, random);
    return deck;
}

}  // namespace frellow::Solitaire
