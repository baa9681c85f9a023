#pragma once

#include <optional>
#include <string_view>

#include "engine/core/enum_names.h"
#include "platform/event_params.h"

namespace frellow {

/// The analytics service that files events under ids of several parts, as in "shop:pack:gold".
/// It keeps what it is sent before it is up.
class DesignAnalytics {
public:
    FRELLOW_MEMBER_ENUM(Progression, Start, Fail, Complete);

    virtual ~DesignAnalytics() = default;

    /// Lets it hear of each ad's revenue straight from ad mediation.
    virtual void SubscribeToAdRevenue() = 0;
    virtual void Initialize() = 0;
    virtual bool WasInitializeCalled() const = 0;

    /// The fields are not merged with the service's global ones.
    virtual void AddDesignEvent(std::string_view id, std::optional<double> value, const EventParams& fields) = 0;
    virtual void AddProgressionEvent(Progression status, std::string_view first, std::string_view second) = 0;
};

}  // namespace frellow
