#pragma once

#include <chrono>
#include <future>
#include <thread>
#include <type_traits>

#include "engine/async/task.h"

namespace frellow {

/// Runs `work` on a thread of its own, so that a long job leaves the frames alone. The result arrives at the first
/// frame that finds the work done, so which frame that is depends on the machine, as with an answer from the web.
/// The work must own all that it touches. When the owner goes first, its end is awaited there.
template <class Work>
Task<std::invoke_result_t<Work&>> OnWorker(const Object&, Work work) {
    std::packaged_task<std::invoke_result_t<Work&>()> job(std::move(work));
    auto result = job.get_future();
    const std::jthread worker(std::move(job));
    while (result.wait_for(std::chrono::seconds::zero()) != std::future_status::ready) co_await NextFrame();
    co_return result.get();
}

}  // namespace frellow
