#include "offers/library/flow/offer_conditions.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "offers/library/configs/offers_json.h"

namespace frellow::Talvex::ExternalOffers::Flow {
namespace {

constexpr std::string_view kLevelKey = "level";

}  // namespace

std::optional<int> OfferConditionContext::TryGetInt(std::string_view key) const {
    const auto found = Data.find(key);
    if (found == Data.end()) return std::nullopt;
    const ConditionValue* value = &found->second;
    if (const auto* integer = std::get_if<int>(value)) return *integer;
    if (const auto* wide = std::get_if<std::int64_t>(value)) return static_cast<int>(*wide);
    if (const auto* number = std::get_if<double>(value)) return Configs::OffersJson::ToInt({*number});
    if (const auto* text = std::get_if<std::string>(value)) return Strings::ParseInt(*text);
    return std::nullopt;
}

bool LevelCondition::Applies(const OfferConditionContext& context) const {
    return context.HasData(kLevelKey);
}

bool LevelCondition::IsOpen(const OfferConditionContext& context) const {
    const std::optional<int> level = context.TryGetInt(kLevelKey);
    if (!level) return false;

    const int repeat = std::max(context.Config.RepeatEveryNLevels, 1);
    const std::vector<int>& placements = context.Config.LevelPlacements;
    if (placements.empty()) return *level % repeat == 0;
    if (std::ranges::count(placements, *level) > 0) return true;
    const std::int64_t beyondLast = std::int64_t{*level} - placements.back();
    return beyondLast > 0 && beyondLast % repeat == 0;
}

bool TimeCondition::Applies(const OfferConditionContext& context) const {
    return context.Config.TimeBetweenOffersSeconds > 0;
}

bool TimeCondition::IsOpen(const OfferConditionContext& context) const {
    return context.SecondsSinceLastShow >= context.Config.TimeBetweenOffersSeconds;
}

}  // namespace frellow::Talvex::ExternalOffers::Flow
