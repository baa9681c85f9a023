#pragma once

#include <optional>
#include <string>

#include "engine/core/enum_names.h"

namespace frellow {

/// The illustrated sets that the Aces can wear. A set's name is its theme id.
FRELLOW_ENUM(AceCardType, None, Candy, Capibara, Cat, Dog, Dragon, Fish, Flower, Gold, Vampire, Zombie);

/// The kinds of skin. Only Ace_Card has an effect.
FRELLOW_ENUM(ThemeType, None, Background, Skin, Nail, Ace_Card);

/// The level from which one set of Aces is available.
struct ProgressRewardElement {
    int level = 0;
    std::string cardTypeAsString;
    AceCardType cardType = AceCardType::None;

    /// The set given by number, else the one given by name. None when what is given is no set's.
    AceCardType CardType() const {
        const std::optional<AceCardType> set = cardType != AceCardType::None
                                                   ? EnumOfNumber<AceCardType>(static_cast<int>(cardType))
                                                   : ParseEnum<AceCardType>(cardTypeAsString);
        return set.value_or(AceCardType::None);
    }
};

}  // namespace frellow
