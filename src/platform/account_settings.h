#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

/// The values that name the publisher's outside accounts: unit ids, tokens, links. They come from the asset
/// "settings.json", one flat object of texts and lists of texts. Asking for a key that it lacks throws.
namespace frellow::AccountSettings {

bool Has(std::string_view key);
std::string Get(std::string_view key);
std::vector<std::string> GetList(std::string_view key);

/// Replaces some of the values for the rest of the run. Throws when `values` is not shaped like the asset.
void Override(const nlohmann::json& values);
void Override(std::string_view key, std::string_view value);

}  // namespace frellow::AccountSettings
