/*
 * Fills the table's background and its large card picture from the current skin, then swaps the
 * picture as cards are shown. Show and Hide share one image and its tweens, so each kills what is
 * running before it acts.
 */
#include "solitaire/looks/grandel_manager.h"

#include "solitaire/cards/card.h"
#include "solitaire/looks/card_sprite_manager.h"
#include "solitaire/looks/skin_manager.h"

namespace frellow::Solitaire {
namespace {

constexpr float kLingerSeconds = 5;
constexpr float kDimSeconds = 0.3f;
constexpr float kDimAlpha = 0.6f;

}  // namespace

void GrandelManager::OnCreate() {
    TableManager::OnCreate();
    backgroundImg->sprite = SkinManager::Instance()->getCurrenBg();
    grandelImg->sprite = SkinManager::Instance()->getCurrentBackCardBig();
}

void GrandelManager::Show(const Card& card, bool forceUseFrontFace) {
    // A dimming still waiting from an earlier Hide would otherwise darken the new card.
    grandelImg->KillTweens();
    // Brings back the full opacity that a finished dimming took away.
    grandelImg->color = kWhite;
    grandelImg->sprite = card.IsFaceDown() && !forceUseFrontFace
                             ? SkinManager::Instance()->getCurrentBackCardBig()
                             : CardSpriteManager::GetGrandelSprite(card.GetCardValue());
}

void GrandelManager::Hide() {
    grandelImg->KillTweens();
    Fade(*grandelImg, kDimAlpha, kDimSeconds).Ease(InQuad).Delay(kLingerSeconds).RealTime();
}

}  // namespace frellow::Solitaire
