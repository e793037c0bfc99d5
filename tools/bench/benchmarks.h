// The benchmarks. The game can start only once in a process, so each runs in a process of its own.
#pragma once

#include <chrono>
#include <string_view>

namespace Bench {

// Prints one row: the figure, and the most it is meant to be.
void Report(std::string_view figure, double value, double limit, std::string_view unit);

template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void MeasureEngine();
void MeasureBusiestRoom();
void MeasureCrowd();
void MeasureRuns();
void MeasureDrawing();
void MeasureLaunch();
void MeasureSize();

}  // namespace Bench
