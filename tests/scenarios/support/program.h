#pragma once

#include <string>
#include <string_view>

#include <sys/types.h>

#include "tests/engine/support/engine_test.h"

namespace frellow {

/// A shell command running as a process of its own, with the game's programs on its path and no display or sound.
/// It is ended when this goes.
class Program {
public:
    explicit Program(const std::string& command, std::string_view input = {});
    ~Program();

    void Signal(int number) const;

    /// The exit code, or -1 when a signal ended it.
    int Wait();

    /// What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    TemporaryFolder streams_;
    pid_t id_ = 0;
    int status_ = 0;
};

}  // namespace frellow
