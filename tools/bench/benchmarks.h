// The benchmarks. The game can start only once in a process, so each runs in a process of its own.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "drive/driver.h"

namespace Bench {

// Prints one row: the figure, and the most it is meant to be.
void Report(std::string_view figure, double value, double limit, std::string_view unit);
// The same, for a figure that is meant to be at least `floor`.
void ReportAtLeast(std::string_view figure, double value, double floor, std::string_view unit);

template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Fails by throwing when the driver refuses the command.
Drive::Json Do(Drive::Driver& driver, const std::string& command);

// The reference player wins a whole run, with hearts that refill; the role follows from `number`.
void PlayWholeRun(Drive::Driver& driver, int number);

void MeasureEngine();
void MeasureBusiestRoom();
void MeasureCrowd();
void MeasureRuns();
void MeasureDrawing();
void MeasureFill();
void MeasureWindowFrames();
void MeasureHueFrames();
void MeasureLaunch();
void MeasureSize();

}  // namespace Bench
