// Reads just enough of a standard MIDI file to tell how long its tune is.
#pragma once

#include <string_view>

namespace Bake {

// Seconds from the start to where the tune would begin again: its closing rests count, the ring of its notes does not.
double TuneSeconds(std::string_view midi);

}  // namespace Bake
