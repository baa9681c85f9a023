#include "solitaire/looks/stock_card_remain_text.h"

#include "engine/graphics/image.h"
#include "solitaire/game/game_manager.h"
#include "ui/theme.h"

namespace frellow::Solitaire {

void StockCardRemainText::Build() {
    badge_ = GetNode().AddChild("Badge").SetSize({60, 60}).SetActive(false);
    badge_->Add<Image>("ui/circle", Palette::kNight);
    stockCardRemainText =
        badge_->AddChild("Number").SetLocalPosition({0, 0, -0.1f}).Add<Label>("", Styles::kCounter.Sized(32));
}

void StockCardRemainText::OnPhysicsStep() {
    // While the cards are dealt, and once they celebrate, the stock is not where they are.
    const GameManager& game = *GameManager::Instance();
    UpdateNumber(game.IsInit() && !game.HasWon() ? stock->GetCardCount() : 0);
}

void StockCardRemainText::UpdateNumber(int number) {
    if (std::exchange(_lastUpdateNumber, number) == number) return;
    stockCardRemainText->SetText(std::to_string(number));
    badge_->SetActive(number != 0);
}

}  // namespace frellow::Solitaire
