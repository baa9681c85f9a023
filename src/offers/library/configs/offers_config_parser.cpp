/*
 * Builds the typed offers settings from JSON texts held in Remote Config. Parse reads the master
 * key first, because its pattern names the sources whose own keys are read next. The Parse*
 * helpers each turn one JSON object into one part of the settings and do not warn; warnings come
 * from ReadKey alone. No state is kept between calls.
 */
#include "offers/library/configs/offers_config_parser.h"

#include <set>

#include "engine/core/strings.h"
#include "offers/library/configs/offers_json.h"

namespace frellow::Talvex::ExternalOffers::Configs::OffersConfigParser {
namespace {

using namespace OffersJson;

// Gives nothing, with one warning, unless the text is a JSON object; a list such as [1] will not
// do. An empty text is reported as a missing key.
std::optional<JsonObject> ReadKey(const IRemoteConfigProvider& provider, const std::string& key, const Warn& warn) {
    const std::string text = provider.GetConfigValue(key);
    std::optional<JsonObject> map = TryParseObject(text);
    if (!map) warn(text.empty() ? "Missing '" + key + "' in Remote Config." : "'" + key + "' is not valid JSON.");
    return map;
}

// Drops blank ids but keeps repeated ones, since a pattern may name a source more than once.
void AddTrimmed(std::vector<std::string>& ids, std::string_view id) {
    if (!Strings::IsBlank(id)) ids.emplace_back(Strings::Trim(id));
}

/// Null unless the value is a text with something in it.
const std::string* NonEmptyText(const JsonValue& value) {
    const auto* text = value.As<std::string>();
    return text && !text->empty() ? text : nullptr;
}

// Entries that are empty or not texts are left out, so the offer's address falls back to the one
// made from its key.
TextMap ParseAddresses(const JsonObject& map) {
    TextMap addresses;
    for (const auto& [key, value] : map) {
        if (const std::string* address = NonEmptyText(value)) addresses[key] = *address;
    }
    return addresses;
}

OffersAssetsSettings ParseAssets(const JsonObject& map) {
    // These defaults serve when a key is missing or not a text. An empty text is kept:
    // "r2_catalog_file": "" leaves the source without a catalog link instead of restoring the
    // default name.
    const OffersAssetsSettings defaults;
    return {.UseAddressables = GetBool(map, "use_addressables"),
            .Backend = GetString(map, "asset_backend"),
            .R2BaseUrl = GetString(map, "r2_base_url"),
            .R2BasePath = GetString(map, "r2_base_path"),
            .R2CatalogFile = GetString(map, "r2_catalog_file", defaults.R2CatalogFile),
            .GitHubOwner = GetString(map, "github_owner"),
            .GitHubRepo = GetString(map, "github_repo"),
            .GitHubBranch = GetString(map, "github_branch", defaults.GitHubBranch),
            .GitHubBasePath = GetString(map, "github_base_path"),
            .GitHubCatalogFile = GetString(map, "github_catalog_file", defaults.GitHubCatalogFile),
            .GitHubToken = GetString(map, "github_token"),
            .PopupAddresses = ParseAddresses(MembersOf(map, "popup_addresses")),
            .WidgetAddresses = ParseAddresses(MembersOf(map, "widget_addresses"))};
}

/// Each key of `rewards` lists the events of a group, as in "sign_up&install".
std::vector<OfferRewardGroup> ParseRewardGroups(const JsonObject& rewards) {
    std::vector<OfferRewardGroup> groups;
    for (const JsonMember& member : rewards) {
        OfferRewardGroup group;
        // "sign_up & install" gives the ids "sign_up" and "install", as the spaces around each are
        // trimmed.
        for (const std::string& eventId : Strings::Split(member.key, '&')) AddTrimmed(group.EventIds, eventId);
        for (const JsonValue& element : ElementsOf(rewards, member.key)) {
            const auto* line = element.As<JsonObject>();
            // An element that is not an object gets an empty type, so the check below also keeps a
            // null line from being followed. A reward without an amount is kept with 0.
            const std::string type = line ? GetString(*line, "type") : "";
            if (!type.empty()) group.Rewards.push_back({type, GetLong(*line, "amount")});
        }
        // A key such as "&" names no event and its group is dropped, but a group whose list of
        // rewards is empty stays.
        if (!group.EventIds.empty()) groups.push_back(std::move(group));
    }
    return groups;
}

// A source counts as enabled unless its key says otherwise. A disabled one is still read in full
// and carries its flag along.
OfferSourceSettings ParseSource(const std::string& sourceId, const JsonObject& map) {
    OfferSourceSettings source{.SourceId = sourceId,
                               .IsEnabled = GetBool(map, "is_enabled", true),
                               .InactiveDays = GetInt(map, "inactive_days"),
                               .MaxCountPerSession = GetInt(map, "max_count_per_session"),
                               .CtaLink = GetString(map, "cta_link"),
                               .RewardGroups = ParseRewardGroups(MembersOf(map, "rewards"))};
    for (const auto& [key, value] : MembersOf(map, "cta_links")) {
        const std::string* link = NonEmptyText(value);
        // Keys are trimmed before they are stored, so "install" and " install" are the same event,
        // and the later link wins.
        if (link && !Strings::IsBlank(key)) source.EventCtaLinks[std::string(Strings::Trim(key))] = *link;
    }
    return source;
}

OffersRemoteConfig ParseMaster(const JsonObject& map) {
    OffersRemoteConfig config{.IsEnabled = GetBool(map, "is_enabled", true),
                              .RepeatEveryNLevels = GetInt(map, "repeat_every_n_levels"),
                              .TimeBetweenOffersSeconds = GetInt(map, "time_between_offers_seconds"),
                              .CloseButtonDelaySeconds = GetFloat(map, "close_button_delay_seconds")};
    for (const JsonValue& element : ElementsOf(map, "offers_pattern")) {
        if (const auto* sourceId = element.As<std::string>()) AddTrimmed(config.OffersPattern, *sourceId);
    }
    for (const JsonValue& element : ElementsOf(map, "level_placements")) {
        // Numbers are cut toward zero, so 3.7 places an offer at level 3, while the text "3" is
        // skipped.
        if (const std::optional<int> level = ToInt(element)) config.LevelPlacements.push_back(*level);
    }
    // Without an "assets" object, Assets keeps the defaults of its own type.
    if (const JsonObject* assets = GetObject(map, "assets")) config.Assets = ParseAssets(*assets);
    return config;
}

}  // namespace

std::optional<OffersRemoteConfig> Parse(const IRemoteConfigProvider& provider, const Warn& warn) {
    const std::optional<JsonObject> master = ReadKey(provider, "external_offers_config", warn);
    if (!master) return std::nullopt;

    OffersRemoteConfig config = ParseMaster(*master);
    std::set<std::string> seen;
    for (const std::string& sourceId : config.OffersPattern) {
        // The pattern ["a", "b", "a"] has each source read, and warned of, once, while the pattern
        // itself keeps all three entries.
        if (!seen.insert(sourceId).second) continue;
        const std::optional<JsonObject> source = ReadKey(provider, SourceConfigKey(sourceId), warn);
        // A source that can't be read stays in the pattern, so users of the settings must expect
        // an id there without an entry in Sources.
        if (source) config.Sources.push_back(ParseSource(sourceId, *source));
    }
    return config;
}

// The source "demo" has its settings under "demo_offer_config".
std::string SourceConfigKey(const std::string& sourceId) {
    return sourceId + "_offer_config";
}

}  // namespace frellow::Talvex::ExternalOffers::Configs::OffersConfigParser
