#include "platform/sandbox/callback_threads.h"

#include <atomic>
#include <cstddef>
#include <memory>

#include <nlohmann/json.hpp>

namespace frellow {
namespace {

// As aligned as what the linker places after it. A flag alone may otherwise be left on a page of its own before the
// writable data, which the loader then fails to protect.
alignas(std::max_align_t) thread_local bool isCallbackThread = false;

}  // namespace

CallbackThreads::CallbackThreads(const nlohmann::json& settings) : isThreaded_(settings.value("threaded", false)) {}

void CallbackThreads::Call(const Action& callback) {
    if (!callback) return;
    if (!isThreaded_) return callback();

    // A join or a stronger order would synchronise the two threads, and hide a race from the thread sanitizer.
    const auto hasRun = std::make_shared<std::atomic<bool>>(false);
    threads_.emplace_back([callback, hasRun] {
        isCallbackThread = true;
        callback();
        hasRun->store(true, std::memory_order_relaxed);
    });
    while (!hasRun->load(std::memory_order_relaxed)) std::this_thread::yield();
}

bool CallbackThreads::IsCallbackThread() {
    return isCallbackThread;
}

}  // namespace frellow
