#pragma once

#include <string>

#include "engine/async/task.h"

namespace frellow {

/// A message for the player to pass on. Any part may be empty.
struct SharedContent {
    /// The heading of the sheet itself.
    std::string title;
    std::string recipient;
    std::string subject;
    std::string text;

    /// The bytes of a PNG file, and the name under which it is attached.
    std::string picture;
    std::string pictureName;
};

/// The system's way of handing something to another app.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    /// Gives whether the player shared it. Throws at once when the sheet cannot be opened; the task never fails.
    virtual Task<bool> Share(SharedContent content) = 0;
};

}  // namespace frellow
