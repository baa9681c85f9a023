/*
 * Trades chosen Aces and Kings for cards deeper in the columns. Process splits the deck into the
 * piles it would be dealt to, buries the cards there and joins the piles again in the same order.
 * One generator, seeded from the configuration alone, makes every choice, so adding, dropping or
 * reordering a draw changes the deals.
 */
#include "flow/levels/hide_card_controller.h"

#include <algorithm>
#include <array>

#include "foundation/config/game_config_controller.h"
#include "foundation/config/subtractive_random.h"
#include "solitaire/table_geometry.h"

namespace frellow::HideCardController {
namespace {

using namespace Solitaire;
using Cards = std::vector<CardTpl>;

constexpr int kMaxTries = 100;
constexpr std::int64_t kSeedsPerLevel = 100;
/// Keeps absurd settings within what the generator takes.
constexpr int kSeedLimit = 100'000'000;

/// A deck, laid out. Every pile lists its bottom card first.
struct Layout {
    std::array<Cards, kColumnCount> columns;
    Cards stock;
};

Layout Split(const Cards& deck) {
    Layout layout;
    auto next = deck.begin();
    // Column heights run 1, 2, 3 and so on, and the stock takes what is left. The length is not
    // checked here, so the caller must bring enough cards.
    for (int height = 1; Cards & column : layout.columns) {
        column.assign(next, next + height);
        next += height++;
    }
    layout.stock.assign(next, deck.end());
    return layout;
}

Cards Join(const Layout& layout) {
    Cards deck;
    for (const Cards& column : layout.columns) deck.insert(deck.end(), column.begin(), column.end());
    deck.insert(deck.end(), layout.stock.begin(), layout.stock.end());
    return deck;
}

// The layout is a copy because its columns may be reversed. Cards within a column keep their
// order, and the stock comes last either way, so cards already in columns are the first to be
// buried.
Cards FindAll(Layout layout, int value, bool fromTheLeft) {
    if (!fromTheLeft) std::ranges::reverse(layout.columns);
    Cards found = Join(layout);
    std::erase_if(found, [value](CardTpl card) { return card.value != value; });
    return found;
}

Cards& PileOf(Layout& layout, CardTpl card) {
    const auto holdsIt = [card](const Cards& pile) { return std::ranges::count(pile, card) > 0; };
    return holdsIt(layout.stock) ? layout.stock : *std::ranges::find_if(layout.columns, holdsIt);
}

void Bury(Layout& layout, CardTpl card, SubtractiveRandom& random) {
    for (int attempt = 0; attempt < kMaxTries; ++attempt) {
        Cards& column = layout.columns[1 + random.Next(kColumnCount - 1)];
        // The bound is exclusive, so the top card of a column is never traded away. The first
        // column is left out above, as it has no card beneath its top.
        const int position = random.Next(static_cast<int>(column.size()) - 1);
        const CardTpl traded = column[position];
        if (traded.value == kAce || traded.value == kKing) continue;

        // Within one column this is no plain swap, and the deals that players know depend on the difference.
        Cards& oldPile = PileOf(layout, card);
        const auto oldPosition = std::ranges::find(oldPile, card) - oldPile.begin();
        column[position] = card;
        // Take a, b, c, Ace from the bottom, with b traded: the columns reads a, Ace, c, Ace, the
        // lower Ace is erased, and b goes in at the old place, giving a, c, Ace, b. A swap would
        // give a, Ace, c, b.
        oldPile.erase(std::ranges::find(oldPile, card));
        oldPile.insert(oldPile.begin() + oldPosition, traded);
        return;
    }
}

void ReplaceCard(Layout& layout, const Cards& cards, int count, SubtractiveRandom& random) {
    for (int index = 0; index < count && index < std::ssize(cards); ++index) Bury(layout, cards[index], random);
}

}  // namespace

Cards Process(int level, Cards deck) {
    const std::vector<HideCardConfig>& configs = GameConfigController::Instance()->hideCardConfig;
    const auto config = std::ranges::find(configs, level, &HideCardConfig::level);
    return config == configs.end() ? deck : Process(*config, deck);
}

Cards Process(const HideCardConfig& config, const Cards& deck) {
    Layout layout = Split(deck);
    // Level 12 with two Aces and one King gives 1203.
    const std::int64_t seed = kSeedsPerLevel * config.level + config.numberAceCard + config.numberKCard;
    SubtractiveRandom random(static_cast<int>(std::abs(seed) % kSeedLimit));
    const bool fromTheLeft = random.Next(2) == 1;
    const Cards aces = FindAll(layout, kAce, fromTheLeft);
    const Cards kings = FindAll(layout, kKing, fromTheLeft);
    ReplaceCard(layout, aces, config.numberAceCard, random);
    ReplaceCard(layout, kings, config.numberKCard, random);
    return Join(layout);
}

}  // namespace frellow::HideCardController
