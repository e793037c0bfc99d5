// tessimar-bench: prints the benchmarks, all of them or those named.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "bench/benchmarks.h"

namespace {

const std::vector<std::pair<std::string, void (*)()>> Benchmarks = {
    {"engine", Bench::MeasureEngine},   {"room", Bench::MeasureBusiestRoom}, {"runs", Bench::MeasureRuns},
    {"drawing", Bench::MeasureDrawing}, {"launch", Bench::MeasureLaunch},    {"size", Bench::MeasureSize}};

bool RunApart(void (*measure)()) {
    std::fflush(stdout);
    if (fork() == 0) {
        try {
            measure();
            std::exit(0);
        } catch (const std::exception& error) {
            fmt::print(stderr, "tessimar-bench: {}\n", error.what());
            std::exit(1);
        }
    }
    int status = 0;
    wait(&status);
    return status == 0;
}

}  // namespace

void Bench::Report(std::string_view figure, double value, double limit, std::string_view unit) {
    fmt::print("{:<58} {:>8.3g} {:<2} {:>8} {:<2}  {}\n", figure, value, unit, limit, unit,
               value <= limit ? "" : "OVER");
}

int main(int argc, char** argv) {
    CLI::App commandLine("Prints Tessimar's benchmarks.", "tessimar-bench");
    std::vector<std::string> chosen;
    commandLine.add_option("NAME", chosen, "Only these")->check(CLI::IsMember(Benchmarks));
    CLI11_PARSE(commandLine, argc, argv);

    fmt::print("{:<58} {:>8}    {:>8}\n", "figure", "measured", "at most");
    bool isAllWell = true;
    for (const auto& [name, measure] : Benchmarks)
        if (chosen.empty() || std::ranges::count(chosen, name) > 0) isAllWell &= RunApart(measure);
    return isAllWell ? 0 : 1;
}
