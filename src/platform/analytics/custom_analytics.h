#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"

namespace frellow {

/// The analytics service whose events carry one text each. It keeps the events that it is sent before it is up.
class CustomAnalytics {
public:
    FRELLOW_MEMBER_ENUM(Progression, Started, Failed, Completed);

    virtual ~CustomAnalytics() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void AddCustomEvent(std::string_view name, const std::optional<std::string>& value) = 0;
    virtual void AddProgressionEvent(Progression status, std::string_view environment, std::string_view stage) = 0;
    /// Lost before the service is up.
    virtual void SetUserAttribute(std::string_view name, std::string_view value) = 0;
};

}  // namespace frellow
