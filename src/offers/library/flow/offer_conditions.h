#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "offers/library/configs/offers_remote_config.h"

namespace frellow::Talvex::ExternalOffers::Flow {

/// What the game says about the moment of an attempt, such as {{"level", 12}}.
using ConditionValue = std::variant<std::monostate, bool, int, std::int64_t, double, std::string>;
using ConditionData = std::map<std::string, ConditionValue, std::less<>>;

/// The ids of the conditions to apply; without a filter, all are.
using ConditionFilter = std::optional<std::set<std::string, std::less<>>>;

/// What the conditions judge. It lasts for one attempt.
struct OfferConditionContext {
    bool HasData(std::string_view key) const { return Data.contains(key); }

    /// Reads any number, cut toward zero, and a text that holds an integer.
    std::optional<int> TryGetInt(std::string_view key) const;

    const Configs::OffersRemoteConfig& Config;
    const ConditionData& Data;

    /// In real time; infinite before the first popup.
    double SecondsSinceLastShow;
};

/// A gate before the popups that come by themselves. It blocks when it applies and is not open.
class IOfferCondition {
public:
    virtual ~IOfferCondition() = default;

    virtual std::string_view Id() const = 0;
    virtual bool Applies(const OfferConditionContext& context) const = 0;
    virtual bool IsOpen(const OfferConditionContext& context) const = 0;
};

/// Opens at the listed levels, and from the last of them on at every Nth.
class LevelCondition final : public IOfferCondition {
public:
    std::string_view Id() const override { return "level"; }
    bool Applies(const OfferConditionContext& context) const override;
    bool IsOpen(const OfferConditionContext& context) const override;
};

/// Keeps popups apart in time.
class TimeCondition final : public IOfferCondition {
public:
    std::string_view Id() const override { return "time"; }
    bool Applies(const OfferConditionContext& context) const override;
    bool IsOpen(const OfferConditionContext& context) const override;
};

}  // namespace frellow::Talvex::ExternalOffers::Flow
