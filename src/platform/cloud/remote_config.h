#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"

namespace frellow {

FRELLOW_ENUM(FetchStatus, Success, Failure, Pending);
FRELLOW_ENUM(FetchFailureReason, Invalid, Throttled, Error);

/// How the server answered a fetch.
struct FetchInfo {
    FetchStatus status = FetchStatus::Success;
    FetchFailureReason failureReason = FetchFailureReason::Invalid;

    /// In universal time; only for a throttled fetch.
    DateTime throttledUntil;
};

/// The cloud platform's store of settings by key. Fetched values count once they have been activated, and from then
/// on until the next activation, even in later runs. Either task may fail, or be cancelled with TaskCancelled.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// Always asks the server.
    virtual Task<FetchInfo> Fetch() = 0;
    virtual Task<> Activate() = 0;

    /// The text of an activated value, or nothing when there is no such key.
    virtual std::optional<std::string> Value(std::string_view key) const = 0;
};

}  // namespace frellow
