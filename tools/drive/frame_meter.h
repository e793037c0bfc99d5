// Measures how long frames take, and how much memory the process holds.
#pragma once

#include <array>

namespace Drive {

class FrameMeter {
public:
    struct Summary {
        int Frames = 0;
        double MeanMs = 0, P99Ms = 0, MaxMs = 0, LoadMs = 0;
    };

    // A frame that loaded a scene counts only toward the slowest load, less the time that it spent writing files: the
    // saves' syncs measure the disk, which on a shared machine can stall for tens of milliseconds.
    void Add(double milliseconds, bool hasLoadedScene, double millisecondsWriting = 0);

    // Of the frames since the last call.
    Summary Take();

private:
    // Frames by length, each bucket 2 % longer than the one before: a long soak must not grow the memory it measures.
    std::array<int, 800> _buckets{};
    Summary _summary;
    double _totalMs = 0;
};

double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace Drive
