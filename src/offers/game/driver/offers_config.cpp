#include "offers/game/driver/offers_config.h"

#include <nlohmann/json.hpp>

#include "foundation/config/game_config_controller.h"
#include "offers/game/diagnostics/external_offers_diagnostics.h"
#include "services/analytics/firebase_manager.h"

namespace frellow::OffersConfig {
namespace {

using nlohmann::json;
using Strings::TrueOrFalse;

constexpr std::string_view kInvalidError = "external_offers_config_invalid";
/// Writing a value out again takes stack for each level.
constexpr int kMaxDepth = 64;

json ParseObject(const std::string& text) {
    json value = json::parse(text, [](int depth, json::parse_event_t, json&) {
        if (depth > kMaxDepth) throw std::runtime_error("The text is nested too deeply.");
        return true;
    });
    if (!value.is_object()) throw std::runtime_error("The text is not a JSON object.");
    return value;
}

/// Null when there is no such member.
json Member(const json& object, const char* name) {
    return object.contains(name) ? object[name] : json();
}

std::string AsText(const json& value) {
    if (value.is_null()) return {};
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::vector<std::string> SourcesOf(const json& master) {
    std::vector<std::string> sources;
    if (const json pattern = Member(master, "offers_pattern"); pattern.is_array()) {
        for (const json& entry : pattern) sources.push_back(AsText(entry));
    }
    std::erase_if(sources, Strings::IsBlank);
    return sources;
}

std::string MasterText() {
    return GameConfigController::GetRemoteString(kOffersConfigRemoteKey);
}

std::string SourceText(const std::string& source) {
    return GameConfigController::GetRemoteString(source + "_offer_config");
}

/// Throws when the switch is not a boolean.
bool IsEnabled(const json& config) {
    return config.value("is_enabled", true);
}

std::string_view FindFault(const json& master) {
    const json pattern = Member(master, "offers_pattern");
    if (!pattern.is_array()) return kInvalidError;
    if (!IsEnabled(master)) return kOffersDisabledError;

    bool anyEnabled = false;
    for (const std::string& source : SourcesOf(master)) {
        const std::string text = SourceText(source);
        if (text.empty()) return "source_offer_config_missing";
        anyEnabled |= IsEnabled(ParseObject(text));
    }
    return anyEnabled || pattern.empty() ? "" : kAllSourcesDisabledError;
}

std::string_view FindFault(const Gate& gate) {
    if (gate.appToken.empty() || gate.appId.empty()) return kValuesMissingError;
    const std::string text = MasterText();
    if (text.empty()) return "external_offers_config_missing";
    try {
        return FindFault(ParseObject(text));
    } catch (const std::exception&) {
        return kInvalidError;
    }
}

std::string_view DescribeRefetch(const GameConfigController* config) {
    if (!config) return "n/a";
    if (!config->UserPropertyRefetchFinished()) return "pending";
    return config->UserPropertyRefetchApplied() ? "applied" : "skipped";
}

void LogSource(const std::string& source) {
    const std::string text = SourceText(source);
    if (text.empty()) {
        Diagnose("source config '{}': MISSING", source);
        return;
    }
    const json config = ParseObject(text);
    const json rewards = Member(config, "rewards");
    Diagnose("source config '{}': is_enabled={} max_count_per_session={} inactive_days={} reward_events={}", source,
             AsText(Member(config, "is_enabled")), AsText(Member(config, "max_count_per_session")),
             AsText(Member(config, "inactive_days")), rewards.is_object() ? std::to_string(rewards.size()) : "");
}

}  // namespace

Gate TryReadRequiredRemoteConfig() {
    Gate gate{.appToken = GameConfigController::GetRemoteString(kAppTokenRemoteKey),
              .appId = GameConfigController::GetRemoteString(kAppIdRemoteKey)};
    gate.error = FindFault(gate);
    return gate;
}

std::vector<std::string> ReadPattern() {
    const std::string text = MasterText();
    return text.empty() ? std::vector<std::string>() : SourcesOf(ParseObject(text));
}

void Summary::LogResolvedRemoteConfig(const Gate& gate) {
    const std::string text = MasterText();
    if (text == lastLoggedMasterConfig_) return;
    lastLoggedMasterConfig_ = text;

    const GameConfigController* config = GameConfigController::Instance();
    Diagnose(
        "remote config: fetchCompleted={} attemptSucceeded={} userPropertyRefetch={} adjustIdProperty={} appId='{}' "
        "appTokenLen={}",
        TrueOrFalse(config && config->fetchCompleted), TrueOrFalse(config && config->RemoteConfigAttemptSucceeded()),
        DescribeRefetch(config), TrueOrFalse(FirebaseManager::HasUserProperty("adjust_id")), gate.appId,
        gate.appToken.size());
    ExternalOffersDiagnostics::Instance().AppId = gate.appId;
    try {
        LogOffers(text);
    } catch (const std::exception& failure) {
        Diagnose("cannot summarise offers config: {}", failure.what());
    }
}

void Summary::LogOffers(const std::string& masterText) {
    const json master = ParseObject(masterText);
    const json assets = Member(master, "assets");
    const json catalog = Member(assets, "r2_catalog_file");
    Diagnose(
        "master config: is_enabled={} level_placements={} repeat_every_n_levels={} offers_pattern={} r2_base_path={} "
        "r2_catalog_file={}",
        AsText(Member(master, "is_enabled")), AsText(Member(master, "level_placements")),
        AsText(Member(master, "repeat_every_n_levels")), AsText(Member(master, "offers_pattern")),
        AsText(Member(assets, "r2_base_path")), catalog.is_null() ? "(default catalog_live.json)" : AsText(catalog));
    for (const std::string& source : SourcesOf(master)) {
        configuredSources_.insert(source);
        LogSource(source);
    }
}

}  // namespace frellow::OffersConfig
