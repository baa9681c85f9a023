#pragma once

#include <string_view>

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

/// A picture by its sprite's name, for the pictures of cards beyond the table. A face of either atlas, as in
/// "cards/10_hearts" or "cards_large/K_spades", is found by the rules of the faces and never wears the player's Aces;
/// a face that the atlas lacks is empty, and was named in a warning when the faces were read. Any other name is looked
/// up as it stands.
Sprite PictureNamed(std::string_view name);

/// Dresses the Aces in the set that the player has chosen. With none chosen they stay as they are.
void UpdateAceCard();

}  // namespace frellow::Solitaire::CardSpriteManager
