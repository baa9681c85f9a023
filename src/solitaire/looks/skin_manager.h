#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/sprite.h"
#include "foundation/core/singleton.h"

namespace frellow::Solitaire {

/// A table top, and the card backs that would be lost on it.
struct BackgroundData {
    Sprite bg;
    std::vector<int> avoidBackCardId;
};

/// A card back, large and small.
struct BackcardData {
    int index = 0;
    Sprite grandel;
    Sprite smallCard;
};

/// Picks a table top and a card back for each new highest level, and uses every one before any comes again.
/// It lasts the whole run.
class SkinManager final : public Singleton<SkinManager> {
public:
    SkinManager();

    /// Picks anew when the highest level has changed since the last pick.
    void UpdateSkin();

    Sprite getCurrenBg() { return Current().background.bg; }
    Sprite getCurrentBackCardBig() { return Current().back.grandel; }
    Sprite getCurrentBackCardSmall() { return Current().back.smallCard; }

    std::vector<BackgroundData> backgroundDatas;
    std::vector<BackcardData> backCardDatas;

private:
    struct Pick {
        int lastLevel;
        BackgroundData background;
        BackcardData back;
    };

    const Pick& Current();
    BackcardData DrawBack(const BackgroundData& background);

    std::optional<Pick> pick_;

    /// The bags of those not used yet.
    std::vector<BackgroundData> genBackground;
    std::vector<BackcardData> genBackcard;
};

}  // namespace frellow::Solitaire
