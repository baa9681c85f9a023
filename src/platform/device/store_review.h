#pragma once

#include <string>

#include "engine/async/task.h"

namespace frellow {

/// The store's permission to ask for one review.
struct ReviewInfo {
    std::string ticket;
};

/// The store's flow for rating the game without leaving it. Either step's task fails with the store's error.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual Task<ReviewInfo> RequestFlow() = 0;
    virtual Task<> LaunchFlow(ReviewInfo info) = 0;
};

}  // namespace frellow
