/*
 * Parses the source text of an enumeration into name and number pairs, then searches them in order
 * of declaration for either side.
 */
#include "engine/core/enum_names.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace frellow {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string& enumerator : Strings::Split(declaration, ',')) {
        if (Strings::IsBlank(enumerator)) continue;
        const std::vector<std::string> sides = Strings::Split(enumerator, '=');
        // Counting goes on from an explicit value: "None = -1, Gold, Gem" gives -1, 0 and 1.
        if (sides.size() > 1) next = Strings::ParseInt(sides[1]).value();
        entries_.push_back({std::string(Strings::Trim(sides[0])), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    // When enumerators share a number, the first declared gives the name.
    const auto entry = std::ranges::find(entries_, value, &Entry::value);
    return entry != entries_.end() ? entry->name : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name, bool ignoreCase) const {
    // Only names match; digits that NameOf returned are not read back.
    const auto entry = std::ranges::find_if(entries_, [&](const Entry& candidate) {
        return ignoreCase ? Strings::EqualsIgnoreCase(candidate.name, name) : candidate.name == name;
    });
    return entry != entries_.end() ? std::optional(entry->value) : std::nullopt;
}

}  // namespace frellow
