/*
 * Runs a shell command as a child process with files for its three streams, so what it has written
 * can be read while it runs. The constructor writes the input before it starts the shell. Wait
 * clears the id once the process has been waited for, and from then on Signal does nothing.
 */
#include "tests/scenarios/support/program.h"

#include <csignal>
#include <fstream>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/files/files.h"
#include "engine/files/resources.h"

namespace frellow {

Program::Program(const std::string& command, std::string_view input) {
    std::ofstream(streams_.Path() / "in") << input;
    const std::string script = fmt::format(
        "exec <'{0}/in' >'{0}/out' 2>'{0}/err'; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; "
        "PATH='{1}':$PATH SDL_AUDIODRIVER=none exec env {2}",
        streams_.Path().string(), (Resources::DefaultFolder().parent_path() / "bin").string(), command);
    const char* arguments[] = {"sh", "-c", script.c_str(), nullptr};
    if (posix_spawnp(&id_, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
        throw std::runtime_error("Cannot start a shell.");
    }
}

Program::~Program() {
    Signal(SIGTERM);
    Wait();
}

void Program::Signal(int number) const {
    if (id_ > 0) kill(id_, number);
}

int Program::Wait() {
    if (id_ > 0) waitpid(id_, &status_, 0);
    // Zero makes a second Wait skip waitpid and answer from the stored status.
    id_ = 0;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

std::string Program::Output() const {
    return Files::Read(streams_.Path() / "out").value_or("");
}

std::string Program::Errors() const {
    return Files::Read(streams_.Path() / "err").value_or("");
}

}  // namespace frellow
