// How many times a frame covers the screen, and how much it sends that never shows. These are counts, so unlike
// times they hold on a loaded machine.
#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "bench/benchmarks.h"
#include "drive/commands.h"
#include "engine/device/time.h"
#include "engine/render/display.h"

namespace Bench {

using namespace Drive;

namespace {

constexpr int FramesBetweenPictures = 10;

// Pixel counts divided by the pixels of the screen: a Filled of 2 means enough pixels to cover the
// screen twice.
struct Screens {
    double Filled = 0, Blended = 0, Hidden = 0;
};

Screens Draw(Engine::Display& screen) {
    screen.DrawFrame();
    const Engine::FrameStatistics& frame = screen.Statistics();
    return {frame.FilledPixels / frame.ScreenPixels, frame.BlendedPixels / frame.ScreenPixels,
            frame.HiddenPixels / frame.ScreenPixels};
}

}  // namespace

void MeasureFill() {
    Driver driver({});
    Engine::Display& screen = driver.Screen();
    Do(driver, "until /scene == Menu");
    Do(driver, "wait 2");
    const Screens title = Draw(screen);

    // Kept apart, since the frame that fills the most need not be the one that hides the most.
    // Both start at zero, so the first larger frame replaces them.
    Screens busiest, mostHidden;
    std::vector<double> filled;
    // Added only after the title was drawn, so the title counts neither in the median nor in the
    // busiest frame of the run.
    driver.BeforeFrame.Add([&] {
        if (Engine::Time::FrameCount() % FramesBetweenPictures != 0) return;
        const Screens frame = Draw(screen);
        filled.push_back(frame.Filled);
        if (frame.Filled > busiest.Filled) busiest = frame;
        if (frame.Hidden > mostHidden.Hidden) mostHidden = frame;
    });
    PlayWholeRun(driver, 0);
    // Puts just the middle value in its place and leaves the rest unsorted, which is all the
    // median below needs. Of an even number of frames it is the upper of the two middle ones.
    std::ranges::nth_element(filled, filled.begin() + filled.size() / 2);

    Report("screens filled by a frame of the title", title.Filled, 2, "");
    Report("  of which blended", title.Blended / title.Filled * 100, 100, "%");
    Report("screens filled by the busiest frame of a run, one in 10 drawn", busiest.Filled, 4, "");
    Report("  of which blended", busiest.Blended / busiest.Filled * 100, 100, "%");
    Report("screens filled by the median frame of that run", filled[filled.size() / 2], 2.5, "");
    Report("screens of triangles sent outside the clip, most in a frame", std::max(title.Hidden, mostHidden.Hidden), 1,
           "");
}

}  // namespace Bench
