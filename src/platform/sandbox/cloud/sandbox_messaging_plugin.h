#pragma once

#include <string>
#include <vector>

#include "platform/cloud/messaging_plugin.h"
#include "platform/sandbox/analytics/sandbox_analytics.h"
#include "platform/sandbox/sandbox_service.h"

namespace frellow {

/// Delivers the "messages" of its settings. Each waits for the cloud's analytics to hear of the event that is its
/// "trigger", and comes once in a run unless it "repeats"; one event brings one message at most.
/// The service "messaging", with "Deliver", and "Media" for the pictures that it serves on the sandbox's site. It
/// records each call by the name that the plugin gives it.
class SandboxMessagingPlugin final : public MessagingPlugin, public SandboxService {
public:
    explicit SandboxMessagingPlugin(SandboxCloudAnalytics& analytics);

    void Initialize(Receiver receiver) override {
        receiver_ = std::move(receiver);
        Record("initialize");
    }
    void OnOk() override { Record("onOk"); }
    void OnClose() override { Record("onClose"); }

private:
    struct Message {
        std::string trigger;
        std::string json;
        bool repeats = false;
    };

    void OnEvent(std::string_view name);

    std::vector<Message> waiting_;
    Receiver receiver_;
};

}  // namespace frellow
