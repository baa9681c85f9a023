#pragma once

#include <functional>
#include <string_view>

namespace frellow {

/// What delivers the studio's in-app messages. When it sends one, and why, is its own business.
class MessagingPlugin {
public:
    /// Takes one message as JSON text, on the main thread.
    using Receiver = std::function<void(std::string_view json)>;

    virtual ~MessagingPlugin() = default;

    virtual void Initialize(Receiver receiver) = 0;
    /// These say which button of the last message was pressed.
    virtual void OnOk() = 0;
    virtual void OnClose() = 0;
};

}  // namespace frellow
