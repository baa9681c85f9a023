#pragma once

#include <string_view>

#include "engine/async/routine.h"
#include "engine/scene/node.h"
#include "solitaire/host.h"

namespace frellow::Solitaire {

class Card;
class SnapManager;

/// The two paid aids that bring a card into play: an Ace to an empty foundation, and a King to an empty column.
/// It lives on a canvas behind the cards, and keeps each aid's button over the pile that it would fill.
class PullCardController final : public Component {
public:
    /// Ends both aids for this deal.
    void ForceHide();

    void PullA() { Offer(ace_); }
    void PullK() { Offer(king_); }
    void PullAOnclick(PriceInfo::Currency currency) { Buy(ace_, currency); }
    void PullKOnclick(PriceInfo::Currency currency) { Buy(king_, currency); }
    void OnReplinishStock();

private:
    struct Aid {
        PullOffer::Kind kind;
        int value;
        std::string_view titleKey;
        std::string_view descriptionKey;
        std::string_view placement;
        std::string_view analyticsEvent;
        Ref<Node> panel;
        bool isOn = false;
    };

    void Build() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Node& AddPanel(const Aid& aid, std::string name);
    void ShowOver(const Aid& aid, const SnapManager* pile) const;
    SnapManager* ColumnForKingPanel();

    void Offer(const Aid& aid);
    void Buy(const Aid& aid, PriceInfo::Currency currency);
    Routine Pull(Aid aid);
    static SnapManager* TargetOf(const Aid& aid);
    static Card* CardOf(const Aid& aid);

    Aid ace_;
    Aid king_;
    bool isComplete_ = false;
    int lastKTableauIndex = 0;

    /// Seconds until the buttons next follow the board.
    float timeCounter = 0;
};

}  // namespace frellow::Solitaire
