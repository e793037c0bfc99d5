// The graphics driver leaks a little and is unloaded when its display closes, after which a leak report can no longer
// tell whose the leak was. Keeping every loaded library in memory lets the sanitizer's suppressions name the driver.
#pragma once

namespace Drive {

// Call once a display is open.
void PinLoadedLibraries();

}  // namespace Drive
