#pragma once

#include "engine/graphics/sprite.h"
#include "solitaire/cards/card_tpl.h"

/// The pictures of the cards: small for the table, large for the preview, and with the player's set on the Aces.
namespace frellow::Solitaire::CardSpriteManager {

/// Looks the faces up now instead of when the first is needed.
void LoadCard();

Sprite GetCardSprite(CardTpl card);
Sprite GetGrandelSprite(CardTpl card);
Sprite GetRandomSprite();
Sprite backCardSprite();

/// Dresses the Aces in the set that the player has chosen. With none chosen they stay as they are.
void UpdateAceCard();

}  // namespace frellow::Solitaire::CardSpriteManager
