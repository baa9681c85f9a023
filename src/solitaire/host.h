#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/graphics/particles.h"
#include "foundation/records/ace_card_type.h"
#include "foundation/records/item_type.h"
#include "foundation/records/price_info.h"
#include "solitaire/cards/card_tpl.h"

namespace frellow::Solitaire {

class Statistic;

/// Hears how the player chose to pay.
using PaymentAction = std::function<void(PriceInfo::Currency)>;

/// The rows of the win popup, which the table fills and reveals.
struct WinRows {
    Ref<Statistic> timerStat;
    Ref<Statistic> moveStat;
    Ref<Statistic> scoreStat;
};

/// An offer to bring an Ace or a King into play.
struct PullOffer {
    enum class Kind { PullA, PullK };

    Kind kind = Kind::PullA;
    std::string titleKey;
    std::string descriptionKey;
    PaymentAction onBuy;
    Action onCloseWithOutBuy;
};

/// What the card table needs from the game around it. The actions that it hands over are safe to call late.
class TableHost {
public:
    virtual ~TableHost() = default;

    // The level

    virtual int CurrentLevel() = 0;

    /// The current level's cards in dealing order. Nothing when there is no usable deck: the host has then told the
    /// player and is leaving the table.
    virtual std::optional<std::vector<CardTpl>> NewDeck() = 0;

    /// The table has taken over the screen.
    virtual void OnTableOpened() = 0;

    /// Reports the win and moves the player's progress on.
    virtual void OnLevelWon(int level) = 0;

    /// Shows what is left of the level's moves or time.
    virtual void ShowLimit(const std::string& remaining) = 0;

    // Screens

    /// Its play button must call GameManager::OnLetPlayButtonClick.
    virtual void ShowHowToPlay(bool isShown) = 0;
    virtual void ShowStuckTutorial(BoosterType booster, Action onClose) = 0;
    virtual void ShowSettings(Action onHide) = 0;
    virtual void ShowHome() = 0;
    virtual void AskToRestart() = 0;
    virtual void OfferRevive(const std::string& title, const std::string& description, PaymentAction onRevive) = 0;
    virtual void ShowEndGame(const std::string& title, const std::string& description, const std::string& giveUp) = 0;
    virtual WinRows ShowWin() = 0;
    virtual void OfferPull(PullOffer offer) = 0;
    virtual void HidePullOffer() = 0;

    // Paying and reporting

    /// Runs `onReward` once the player has watched an ad or spent a ticket.
    virtual void RequestReward(Action onReward, const std::string& placement, bool spendsTicket) = 0;
    virtual void ReportEvent(std::string_view name) = 0;

    // Sets of Aces

    /// Spades, clubs, diamonds, hearts; empty for a set that has no pictures.
    virtual std::vector<Sprite> AceSprites(AceCardType set) = 0;

    /// The burst with which an Ace of this set lands on a foundation, in world units.
    virtual std::optional<ParticleStyle> AceEffect(AceCardType set) = 0;
};

}  // namespace frellow::Solitaire
