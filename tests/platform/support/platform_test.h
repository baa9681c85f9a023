#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/async/task.h"
#include "platform/sandbox/fault.h"
#include "tests/engine/support/engine_test.h"

namespace frellow {

/// A run with the sandbox installed. A fixture that overrides Assemble calls this one first.
class PlatformTest : public EngineTest {
protected:
    void Assemble() override;
    /// Also fails a test in which a service was called from a thread that the sandbox made for a callback.
    void TearDown() override;

    /// Lets a service or one of its operations misbehave for the rest of this run. Fault{} lifts it.
    static void SetFault(std::string target, Fault fault);

    /// The "params" of the lines in events.jsonl with this service and name, oldest first, over all the runs.
    std::vector<nlohmann::json> Events(std::string_view service, std::string_view name) const;
    int CountEvents(std::string_view service, std::string_view name) const;

    /// The links that the game has handed to the device.
    std::vector<std::string> OpenedUrls() const;

    /// Runs frames until the task is done, and gives its result or throws its failure.
    template <class T>
    T Await(const Task<T>& task, double limitSeconds = 60) {
        RunUntil([&task] { return task.IsDone(); }, limitSeconds);
        return task.Result();
    }

    /// The text of the services file for the next launch, and the device's language.
    std::string services = "{}";
    std::string language = "en";
};

}  // namespace frellow
