// Preloaded into the bare program and the game alike, so that neither needs to know that it is measured.

#include <array>

#include <fcntl.h>
#include <unistd.h>

#include "bench/bare/finish_drawing.h"

/// Takes the place of SDL's: once the first frame is drawn, it prints the process's status and ends it.
extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    frellow::FinishDrawing(renderer);
    std::array<char, 4096> status;
    const ssize_t size = read(open("/proc/self/status", O_RDONLY), status.data(), status.size());
    _exit(size > 0 && write(STDOUT_FILENO, status.data(), size) == size ? 0 : 1);
}
