#pragma once

#include "engine/async/task.h"

namespace frellow {

/// A social network, which is only told that the game has been opened.
class SocialService {
public:
    virtual ~SocialService() = default;

    /// Done when the attempt has ended; IsInitialized then says how. It does not fail.
    virtual Task<> Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace frellow
