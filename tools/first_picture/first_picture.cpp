// Put before SDL in the real game by the launch benchmark (LD_PRELOAD), so that the game is timed as a player starts
// it and knows nothing of it. At the first picture that reaches the window it writes the monotonic time in
// nanoseconds and the peak memory in kilobytes to the file that TESSIMAR_FIRST_PICTURE names, and ends the process.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

struct SDL_Window;

namespace {

long PeakKilobytes() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    long kilobytes = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld", &kilobytes) == 1) break;
    std::fclose(status);
    return kilobytes;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);

    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* path = std::getenv("TESSIMAR_FIRST_PICTURE");
    if (!path) return;
    const std::string report =
        std::to_string(now.tv_sec * 1'000'000'000LL + now.tv_nsec) + " " + std::to_string(PeakKilobytes()) + "\n";
    const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file >= 0 && write(file, report.data(), report.size()) == static_cast<ssize_t>(report.size())) _exit(0);
    _exit(1);
}
