// tessimar-bench: prints the benchmarks, all of them or those named.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include <CLI/CLI.hpp>

#include "bench/benchmarks.h"

namespace {

using Measure = void (*)();

// Each group names the measures that it runs, each in a process of its own; a measure in two groups runs once when
// all are asked for.
const std::vector<std::pair<std::string, std::vector<Measure>>> Benchmarks = {
    {"engine", {Bench::MeasureEngine}},
    {"room", {Bench::MeasureBusiestRoom}},
    {"runs", {Bench::MeasureRuns}},
    {"drawing", {Bench::MeasureDrawing}},
    {"fill", {Bench::MeasureFill, Bench::MeasureWindowFrames, Bench::MeasureDrawing, Bench::MeasureCrowd}},
    {"hue", {Bench::MeasureHueFrames}},
    {"launch", {Bench::MeasureLaunch}},
    {"size", {Bench::MeasureSize}}};

// Without a screen, the figures drawn in a window get one from a virtual X server, which draws in software like the
// rest. Its process, when one was started.
pid_t StartVirtualScreen() {
    // The 0 keeps a value that is already set. Measures forked later inherit this setting and
    // DISPLAY, which is why main calls this function before it runs any of them.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    if (std::getenv("DISPLAY")) return 0;
    int ends[2];
    if (pipe(ends) != 0) return 0;
    const pid_t server = fork();
    if (server == 0) {
        close(ends[0]);
        if (std::freopen("/dev/null", "w", stderr))
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", "1080x1920x24",
                   "-nolisten", "tcp", nullptr);
        // Reached only when Xvfb could not be started. Unlike exit, _exit leaves alone the buffers
        // and exit handlers copied from the parent.
        _exit(127);
    }
    // The parent has to drop its own copy of the writing end, or the read below would wait for
    // ever if the server died without a word.
    close(ends[1]);
    std::string number;
    // Xvfb picks a free display and writes its number and a newline once it is ready, so this
    // waits for it: "99\n" becomes ":99".
    char digit = 0;
    while (read(ends[0], &digit, 1) == 1 && digit != '\n') number += digit;
    close(ends[0]);
    if (number.empty()) {
        waitpid(server, nullptr, 0);
        fmt::print(stderr, "tessimar-bench: no display, and Xvfb could not make one\n");
        return 0;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return server;
}

// True only when the child ends by itself with status 0, so a crash by a signal counts as a
// failure. OVER and UNDER are only printed and do not change the status.
bool RunApart(Measure measure) {
    // Text still in the buffer would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        try {
            measure();
            // Flushes the child's figures and keeps the child from going on with main's loop.
            std::exit(0);
        } catch (const std::exception& error) {
            fmt::print(stderr, "tessimar-bench: {}\n", error.what());
            std::exit(1);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void Bench::Report(std::string_view figure, double value, double limit, std::string_view unit) {
    fmt::print("{:<62} {:>8.3g} {:<2} {:>8} {:<2}  {}\n", figure, value, unit, limit, unit,
               value <= limit ? "" : "OVER");
}

void Bench::ReportAtLeast(std::string_view figure, double value, double floor, std::string_view unit) {
    fmt::print("{:<62} {:>8.3g} {:<2} {:>8} {:<2}  {}\n", figure, value, unit, fmt::format(">= {}", floor), unit,
               value >= floor ? "" : "UNDER");
}

int main(int argc, char** argv) {
    CLI::App commandLine("Prints Tessimar's benchmarks.", "tessimar-bench");
    std::vector<std::string> chosen;
    commandLine.add_option("NAME", chosen, "Only these")->check(CLI::IsMember(Benchmarks));
    CLI11_PARSE(commandLine, argc, argv);

    fmt::print("{:<62} {:>8}    {:>8}\n", "figure", "measured", "at most");
    const pid_t screen = StartVirtualScreen();
    bool isAllWell = true;
    // With no names given, MeasureDrawing runs under "drawing" and is skipped when "fill" comes to
    // it.
    std::vector<Measure> done;
    for (const auto& [name, measures] : Benchmarks) {
        if (!chosen.empty() && std::ranges::count(chosen, name) == 0) continue;
        for (const Measure measure : measures) {
            if (std::ranges::count(done, measure) > 0) continue;
            done.push_back(measure);
            // &= does not short-circuit, so the remaining measures run even after one has failed.
            isAllWell &= RunApart(measure);
        }
    }
    if (screen > 0) {
        kill(screen, SIGTERM);
        waitpid(screen, nullptr, 0);
    }
    return isAllWell ? 0 : 1;
}
