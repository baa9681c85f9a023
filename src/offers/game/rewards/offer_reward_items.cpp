/*
 * Translates the type names in reward lines into item types, reward items, icons and analytics
 * parameter names. Granting and icons share TryMapItemType, so a name means the same item in both.
 * It normalises the text, tries the everyday names first and then the enum's own names and
 * numbers. The analytics name is made from the raw text and needs no known type.
 */
#include "offers/game/rewards/offer_reward_items.h"

#include <algorithm>
#include <array>
#include <limits>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "economy/catalogue/resource_controller.h"

namespace frellow::OfferRewardItems {
namespace {

constexpr std::size_t kMaxParameterCharacters = 40;

/// Each may also have an "s" at its end.
constexpr auto kEverydayNames = std::to_array<std::pair<std::string_view, ItemType>>({
    {"gold", ItemType::Gold},
    {"coin", ItemType::Gold},
    {"gem", ItemType::Gem},
    {"undo", ItemType::Undo_Booster},
    {"redo", ItemType::Redo_Booster},
    {"hint", ItemType::Hint_Booster},
    {"shuffle", ItemType::Shuffle_Booster},
    {"restart", ItemType::Restart_Booster},
});

std::string_view Without(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix) ? text.substr(0, text.size() - suffix.size()) : text;
}

std::optional<ItemType> ByEverydayName(std::string_view name) {
    // Takes off a booster ending, then one "s": "undo_boosters" becomes "undo", and "coins"
    // becomes "coin".
    const std::string_view stem = Without(Without(name, name.ends_with('s') ? "_boosters" : "_booster"), "s");
    const auto entry = std::ranges::find(kEverydayNames, stem, [](const auto& known) { return known.first; });
    return entry == kEverydayNames.end() ? std::nullopt : std::optional(entry->second);
}

std::optional<ItemType> ByOwnName(std::string_view name) {
    for (const EnumTable::Entry& entry : TableOf<ItemType>().Entries()) {
        const auto type = static_cast<ItemType>(entry.value);
        const bool matches = Strings::EqualsIgnoreCase(name, entry.name) || Strings::ParseInt(name) == entry.value;
        // None is passed over, whether given by name or by number, so a caller does not receive it
        // as a valid type.
        if (matches && type != ItemType::None) return type;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ItemType> TryMapItemType(std::string_view typeName) {
    // Brings spellings together: " Undo-Boosters " becomes "undo_boosters", which the everyday
    // names then resolve to Undo_Booster.
    std::string name = Strings::ToLower(Strings::Trim(typeName));
    std::ranges::replace(name, '-', '_');
    std::ranges::replace(name, ' ', '_');
    const std::optional<ItemType> type = ByEverydayName(name);
    return type ? type : ByOwnName(name);
}

std::optional<std::vector<RewardItemData>> TryBuildRewardItems(const OfferRewardGrant& grant) {
    std::vector<RewardItemData> items;
    for (const OfferRewardEntry& line : grant.Items) {
        const std::optional<ItemType> type = TryMapItemType(line.Type);
        // One bad line refuses the whole grant, so no reward is given in part. The range is
        // checked here because the cast below would otherwise change an amount too large for an
        // int.
        if (!type || line.Amount < 1 || line.Amount > std::numeric_limits<int>::max()) return std::nullopt;
        items.push_back({*type, static_cast<int>(line.Amount)});
    }
    if (items.empty()) return std::nullopt;
    return items;
}

Sprite ResolveRewardIcon(const std::string& typeName) {
    const std::optional<ItemType> type = TryMapItemType(typeName);
    const ResourceController* catalogue = ResourceController::Instance();
    const RewardItemSpriteData* entry = type && catalogue ? catalogue->GetRewardSpriteData(*type) : nullptr;
    return entry ? entry->icon : Sprite();
}

std::string SanitizeAnalyticsParameter(std::string_view typeName) {
    // Also guarantees a first character for the check of name[0] below.
    if (Strings::IsBlank(typeName)) return "reward";
    icu::UnicodeString name = icu::UnicodeString::fromUTF8(typeName);
    for (int index = 0; index < name.length(); ++index) {
        // Works on UTF-16 units: letters and digits of other scripts stay, while a character made
        // of two units becomes two underscores.
        if (!u_isalnum(name[index])) name.setCharAt(index, u'_');
    }
    // A name must start with a letter, so "2x gold" becomes "reward_2x_gold". The prefix counts
    // towards the 40 characters, because the cut comes last.
    std::string result = u_isalpha(name[0]) ? "" : "reward_";
    return std::string(Strings::FirstCharacters(name.toUTF8String(result), kMaxParameterCharacters));
}

}  // namespace frellow::OfferRewardItems
