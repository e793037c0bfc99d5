// Gets the three save files ready for play.
#pragma once

namespace Tessimar {

// Once per process, when the menu wakes: writes the files that are missing, replaces those that are damaged, brings
// the lists in line with the tables, and installs the settings. Needs the scene's main camera.
void BootstrapSaves();

// Throws away all progress, stars and purchases, and does the full read of the fresh files.
void ResetProgressAndPurchases();

}  // namespace Tessimar
