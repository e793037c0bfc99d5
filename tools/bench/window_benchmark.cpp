// What frames cost in CPU in a window, on four screens of the game and the title while its hue is dragged: measured by
// tessimar-speed, a process for each, so that the one-thread figure can choose the renderer's threads before it starts.
#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/benchmarks.h"

namespace Bench {

namespace {

struct Frames {
    double CpuMs = 0, MainMs = 0, PerCpuSecond = 0;
};

Frames Measure(const std::string& screen, bool isOneThread) {
    const std::filesystem::path speed =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tessimar-speed";
    const std::string command =
        fmt::format("'{}' {} {} 2>/dev/null", speed.string(), screen, isOneThread ? "--one-thread" : "");
    FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("cannot run " + speed.string());
    Frames frames;
    char name[32] = {};
    const int read = std::fscanf(output, "%31s cpu_ms %lf main_ms %lf frames_per_cpu_second %lf", name, &frames.CpuMs,
                                 &frames.MainMs, &frames.PerCpuSecond);
    if (pclose(output) != 0 || read != 4) throw std::runtime_error("tessimar-speed could not measure " + screen);
    return frames;
}

void ReportFrames(const std::string& screen, const std::string& label) {
    const Frames all = Measure(screen, false), one = Measure(screen, true);
    Report(fmt::format("{} in a window: CPU of a frame, all threads", label), all.CpuMs, 50, "ms");
    Report("  of which the main thread", all.MainMs, 2, "ms");
    ReportAtLeast("  frames per CPU-second, one raster thread", one.PerCpuSecond, 25, "");
}

}  // namespace

void MeasureWindowFrames() {
    for (const auto& [screen, label] :
         {std::pair{"title", "the title"}, std::pair{"room1", "tutorial room 1"},
          std::pair{"crowd", "a 13 x 15 room with monsters"}, std::pair{"boss", "a boss fight"}})
        ReportFrames(screen, label);
}

// The title under the Colours sheet, its hue dragged: each frame is under a filter not drawn with before, and must cost
// what a frame of the title does.
void MeasureHueFrames() {
    ReportFrames("hue", "a hue being dragged");
}

}  // namespace Bench
