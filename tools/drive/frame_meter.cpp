/*
 * Sorts frame times into buckets on a logarithmic scale, so that a percentile can be had without
 * keeping the times themselves. Frames come in one by one and add to the counts and running
 * totals; taking the summary works out the mean and the 99th percentile and then starts afresh.
 * The memory figures come from the kernel's status text for the process.
 */
#include "drive/frame_meter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/device/files.h"

namespace Drive {
namespace {

constexpr double ShortestMs = 0.001, BucketRatio = 1.02;

double StatusMegabytes(const std::string& field) {
    const std::string status = Engine::Files::Read("/proc/self/status").value_or("");
    const std::size_t at = status.find(field);
    // The number is read past the padding and up to its unit, which the kernel gives as kB:
    // "VmRSS: 20480 kB" becomes 20. A missing field or an unreadable file gives 0.
    return at == std::string::npos ? 0 : std::stod(status.substr(at + field.size())) / 1024;
}

}  // namespace

void FrameMeter::Add(double milliseconds, bool hasLoadedScene, double millisecondsWriting) {
    if (hasLoadedScene) {
        _summary.LoadMs = std::max(_summary.LoadMs, milliseconds - millisecondsWriting);
        return;
    }
    // Rounding up makes a bucket's number stand for its upper edge: 1 ms gives 348.8, so bucket
    // 349, whose edge is about 1.003 ms. The lower limit keeps the logarithm from going below 0,
    // which would not convert to an index.
    const double bucket = std::ceil(std::log(std::max(milliseconds, ShortestMs) / ShortestMs) / std::log(BucketRatio));
    ++_buckets[std::min(static_cast<std::size_t>(bucket), _buckets.size() - 1)];
    ++_summary.Frames;
    _totalMs += milliseconds;
    _summary.MaxMs = std::max(_summary.MaxMs, milliseconds);
}

FrameMeter::Summary FrameMeter::Take() {
    Summary summary = _summary;
    if (summary.Frames > 0) {
        int bucket = 0;
        // Walks up until 99 % of the frames are counted. Of 10 frames it needs 9.9, so it goes on
        // to the slowest one's bucket. It cannot run off the end, since the buckets add up to the
        // number of frames.
        for (int seen = _buckets[0]; seen < 0.99 * summary.Frames;) seen += _buckets[++bucket];
        summary.MeanMs = _totalMs / summary.Frames;
        // A bucket's upper edge may lie above the slowest frame in it, so the true maximum caps
        // it.
        summary.P99Ms = std::min(ShortestMs * std::pow(BucketRatio, bucket), summary.MaxMs);
    }
    *this = {};
    return summary;
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}

}  // namespace Drive
