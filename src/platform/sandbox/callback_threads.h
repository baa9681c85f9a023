#pragma once

#include <thread>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/signal.h"

namespace frellow {

/// Makes the callbacks of a service that promises no thread: on the main one, or each on a thread of its own when the
/// service's settings say "threaded". Either way the callback has run when Call returns, so runs stay repeatable.
class CallbackThreads {
public:
    explicit CallbackThreads(const nlohmann::json& settings);

    void Call(const Action& callback);

    /// Whether this thread is one that Call made. The game must not call a service from one: it hands the callback to
    /// the main thread first.
    static bool IsCallbackThread();

private:
    bool isThreaded_;
    std::vector<std::jthread> threads_;
};

}  // namespace frellow
