#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "platform/analytics/cloud_analytics.h"
#include "platform/analytics/custom_analytics.h"
#include "platform/analytics/design_analytics.h"
#include "platform/sandbox/sandbox_service.h"

namespace frellow {

/// The base of a stand-in that holds back what it is told until its operation "Initialize" has answered.
class BufferingService : public SandboxService {
protected:
    using SandboxService::SandboxService;

    void StartUp();
    bool IsUp() const { return isUp_; }
    void RecordWhenUp(std::string_view event, const nlohmann::json& params);

private:
    bool isUp_ = false;
    std::vector<Action> waiting_;
};

/// The service "cloudAnalytics". It records nothing while collection is off, as it is at first.
class SandboxCloudAnalytics final : public CloudAnalytics, public SandboxService {
public:
    SandboxCloudAnalytics() : SandboxService("cloudAnalytics") {}

    void SetCollectionEnabled(bool enabled) override { collects_ = enabled; }
    void LogEvent(std::string_view name, const EventParams& params) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    Task<std::string> GetAppInstanceId() override;

    /// Raised with each event's name, for the stand-ins that react to events.
    Signal<std::string_view> eventLogged;

private:
    bool collects_ = false;
};

/// The service "designAnalytics".
class SandboxDesignAnalytics final : public DesignAnalytics, public BufferingService {
public:
    SandboxDesignAnalytics() : BufferingService("designAnalytics") {}

    void SubscribeToAdRevenue() override;
    void Initialize() override;
    bool WasInitializeCalled() const override { return wasInitializeCalled_; }
    void AddDesignEvent(std::string_view id, std::optional<double> value, const EventParams& fields) override;
    void AddProgressionEvent(Progression status, std::string_view first, std::string_view second) override;

private:
    bool wasInitializeCalled_ = false;
};

/// The service "customAnalytics".
class SandboxCustomAnalytics final : public CustomAnalytics, public BufferingService {
public:
    SandboxCustomAnalytics() : BufferingService("customAnalytics") {}

    void Initialize() override { StartUp(); }
    bool IsInitialized() const override { return IsUp(); }
    void AddCustomEvent(std::string_view name, const std::optional<std::string>& value) override;
    void AddProgressionEvent(Progression status, std::string_view environment, std::string_view stage) override;
    void SetUserAttribute(std::string_view name, std::string_view value) override;
};

}  // namespace frellow
