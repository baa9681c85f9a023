#pragma once

#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "platform/event_params.h"

namespace frellow {

/// The cloud platform's analytics, which takes events with typed parameters. Use it only once the platform is up.
class CloudAnalytics {
public:
    virtual ~CloudAnalytics() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// Takes texts, integers and floating values only.
    virtual void LogEvent(std::string_view name, const EventParams& params) = 0;
    /// An empty value clears the property.
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    /// What the service calls this install.
    virtual Task<std::string> GetAppInstanceId() = 0;
};

}  // namespace frellow
