#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace frellow::Talvex::ExternalOffers::UI {

/// What one row of a popup shows.
struct OfferRewardDisplay {
    Sprite Icon;
    std::int64_t Amount = 0;
};

using RewardDisplays = std::vector<OfferRewardDisplay>;

/// Gives the icon of a reward type. A type that gets an empty sprite gets no row.
using RewardIconResolver = std::function<Sprite(const std::string&)>;

/// One reward in a popup. Either of its parts may be missing.
class OfferRewardItem final : public Component {
public:
    OfferRewardItem(Ref<Image> icon, Ref<Label> amountText) : icon_(icon), amountText_(amountText) {}

    /// An amount of 0 or less is not written.
    void Set(const Sprite& icon, std::int64_t amount);

private:
    Ref<Image> icon_;
    Ref<Label> amountText_;
};

}  // namespace frellow::Talvex::ExternalOffers::UI
