#include "midi.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Bake {
namespace {

constexpr long DefaultMicrosecondsPerBeat = 500'000;
constexpr long StatusBit = 0x80;
constexpr long ProgramChange = 0xC0;
constexpr long PitchBend = 0xE0;
constexpr long SystemEvent = 0xF0;
constexpr long MetaEvent = 0xFF;
constexpr long SetTempo = 0x51;

// Microseconds per beat, by the tick from which they hold.
using Tempos = std::map<long, long>;

struct Reader {
    std::string_view Take(long count) {
        const auto size = static_cast<std::size_t>(count);
        if (size > Rest.size()) {
            throw std::runtime_error("the MIDI file is cut short");
        }
        const std::string_view taken = Rest.substr(0, size);
        Rest.remove_prefix(size);
        return taken;
    }

    long Number(long bytes) {
        long number = 0;
        for (const char byte : Take(bytes)) {
            number = number << 8 | static_cast<unsigned char>(byte);
        }
        return number;
    }

    // Seven bits a byte, for as long as the top bit is set.
    long VariableNumber() {
        long number = 0;
        for (long byte = StatusBit; (byte & StatusBit) != 0;) {
            byte = Number(1);
            number = number << 7 | (byte & ~StatusBit);
        }
        return number;
    }

    Reader Chunk() {
        Take(4);
        return {Take(Number(4))};
    }

    std::string_view Rest;
};

// Returns the tick of the track's end, and notes the tempo changes on the way.
long WalkTrack(Reader track, Tempos& tempos) {
    long tick = 0;
    long status = 0;
    while (!track.Rest.empty()) {
        tick += track.VariableNumber();
        if ((Reader(track).Number(1) & StatusBit) != 0) {
            status = track.Number(1);
        }
        if (status == MetaEvent) {
            const long kind = track.Number(1);
            Reader data{track.Take(track.VariableNumber())};
            if (kind == SetTempo) {
                tempos[tick] = data.Number(3);
            }
        } else if (status >= SystemEvent) {
            track.Take(track.VariableNumber());
        } else {
            track.Take(status >= ProgramChange && status < PitchBend ? 1 : 2);
        }
    }
    return tick;
}

}  // namespace

double TuneSeconds(std::string_view midi) {
    Reader file{midi};
    Reader header = file.Chunk();
    header.Take(2);
    const long tracks = header.Number(2);
    const long ticksPerBeat = header.Number(2);

    Tempos tempos{{0, DefaultMicrosecondsPerBeat}};
    long end = 0;
    for (long track = 0; track < tracks; ++track) {
        end = std::max(end, WalkTrack(file.Chunk(), tempos));
    }
    // The converter closes each track a few ticks late, so snap to the nearest half beat.
    const long grid = std::max(1L, ticksPerBeat / 2);
    end = (end + grid / 2) / grid * grid;

    double microseconds = 0;
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        const long start = std::min(tempo->first, end);
        microseconds += static_cast<double>((end - start) * tempo->second) / static_cast<double>(ticksPerBeat);
        end = start;
    }
    return microseconds / 1e6;
}

}  // namespace Bake
