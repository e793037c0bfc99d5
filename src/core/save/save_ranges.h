// The ranges that the saved counters can reach in play. A record read from a file is brought into them, so that an
// edited or damaged file can't hold a negative balance, a level past the last one, or a count so large that adding to
// it overflows.
#pragma once

#include <string_view>

namespace Tessimar {

struct GameDataJsonRootobject;
struct GameSetRootobject;
struct MonetizeJsonData;

namespace SaveRanges {

// Beyond any count that play makes, and far enough below the largest int that adding a run's gain can't overflow.
inline constexpr int LargestCount = 999'999'999;

// The sum, kept within 0 to LargestCount.
int Added(int count, int change);

// Reads the JSON of a save file, keeping of each list only what play can make (the five colour slots, a control for
// each place of a layout, a row for each row of a table) while it is read, and brings what is kept into range.
// Throws for a text that is not such a record.
template <class Root>
Root Parsed(std::string_view json);

void KeepInRange(GameDataJsonRootobject& progress);
void KeepInRange(GameSetRootobject& settings);
void KeepInRange(MonetizeJsonData& purchases);

}  // namespace SaveRanges
}  // namespace Tessimar
