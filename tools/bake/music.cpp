/*
 * Turns scores into loops: a score becomes MIDI, a synthesiser records that as raw samples, and
 * the part that rings past the tune's end is added to its start before levelling and encoding. The
 * loop's length comes from the MIDI file, since the recording also holds the ring. Scores are
 * recorded independently, each in a scratch folder of its own, and finished loops go through the
 * cache.
 */
#include "music.h"

#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "midi.h"

namespace Bake {
namespace {

// Part of the cache key; change it when the steps or levels below change, or finished loops would
// not be made again.
constexpr std::string_view Recipe = "music-2";
constexpr int SampleRate = 44100;
constexpr std::size_t Channels = 2;
// The game plays music at full volume and effects at half; this keeps the effects on top.
constexpr double AverageDecibels = -27;
// Leaves room for the encoder's overshoot below -3 dBFS.
constexpr double PeakDecibels = -4;

using Samples = std::vector<float>;

std::string ToMidi(const Path& score, const std::string& midi) {
    // The converter reports mistakes in the score but still exits with success.
    const std::string report = Run({"abc2midi", score, "-o", midi});
    // The converter's output is the only sign of a mistake, so it is searched and passed on as the
    // message.
    if (report.find("Error") != std::string::npos) {
        throw std::runtime_error(report);
    }
    return ReadFile(midi);
}

Samples Perform(const std::string& midi, const Path& soundFont, const std::string& recording) {
    // Raw output has no header: the recording is nothing but floats, left and right in turn.
    Run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", fmt::to_string(SampleRate), "-T", "raw",
         "-O", "float", "-F", recording, soundFont, midi});
    const std::string bytes = ReadFile(recording);
    // The division drops an incomplete sample at the end, if there is one.
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// What still rings when the tune ends is mixed into its beginning, where a listener hears it on every repeat.
Samples FoldIntoLoop(const Samples& performance, double seconds) {
    // Rounds to whole frames before counting channels, which keeps left on left when the index
    // wraps. Two seconds are 88200 frames or 176400 samples, so sample 176401 is added to sample
    // 1, both on the right. A recording shorter than the loop leaves silence at the end.
    Samples loop(static_cast<std::size_t>(std::lround(seconds * SampleRate)) * Channels);
    // Also keeps the remainder below from dividing by zero.
    if (loop.empty()) {
        throw std::runtime_error("the score has no notes");
    }
    for (std::size_t index = 0; index < performance.size(); ++index) {
        loop[index % loop.size()] += performance[index];
    }
    return loop;
}

void Level(Samples& samples) {
    double peak = 0;
    double energy = 0;
    // Read as doubles, so that the sum over millions of squares keeps its precision.
    for (const double sample : samples) {
        peak = std::max(peak, std::abs(sample));
        energy += sample * sample;
    }
    // Both divisions below need a sound that is not all zero.
    if (peak == 0) {
        throw std::runtime_error("the score is silent");
    }
    const auto amplitude = [](double decibels) { return std::pow(10, decibels / 20); };
    const double average = std::sqrt(energy / static_cast<double>(samples.size()));
    // The smaller gain wins: the average goes to its target unless the peak would then pass its
    // limit. At an average of 0.1 the first asks for about 0.45; a peak of 0.5 would allow 1.26,
    // but a peak of 2 allows only 0.32.
    const double gain = std::min(amplitude(AverageDecibels) / average, amplitude(PeakDecibels) / peak);
    for (float& sample : samples) {
        sample *= static_cast<float>(gain);
    }
}

std::string Record(const Path& score, const Path& soundFont) {
    const ScratchFolder scratch;
    const std::string midi = scratch.File("tune.mid");
    const std::string raw = scratch.File("tune.f32");
    const std::string ogg = scratch.File("tune.ogg");

    // Has to finish before Perform, which reads the MIDI file that this step writes.
    const double seconds = TuneSeconds(ToMidi(score, midi));
    Samples loop = FoldIntoLoop(Perform(midi, soundFont, raw), seconds);
    Level(loop);
    // Reuses the raw file, whose recording is already in memory. Without a header, SoX must be
    // told the rate and channels, and takes the sample format from the ending .f32.
    WriteFile(raw, {reinterpret_cast<const char*>(loop.data()), loop.size() * sizeof(float)});
    Run({"sox", "-R", "-r", fmt::to_string(SampleRate), "-c", fmt::to_string(Channels), raw, "-C", "4", ogg});
    return ReadFile(ogg);
}

}  // namespace

void WriteMusic(const std::vector<Path>& scores, const Path& soundFont, const Path& folder, const Cache& cache) {
    // Keeps only the file name: "scores/theme.abc" becomes "theme.ogg" in the output folder.
    const auto outputOf = [&](const Path& score) { return folder / score.filename().replace_extension(".ogg"); };
    InParallel(scores.size(), [&](std::size_t index) {
        const Path& score = scores[index];
        Blaming(score, [&] {
            const std::string source = soundFont.string() + '\n' + ReadFile(score);
            WriteFile(outputOf(score), cache.Get(Recipe, source, [&] { return Record(score, soundFont); }));
        });
    });

    std::set<Path> files;
    for (const Path& score : scores) {
        files.insert(outputOf(score));
    }
    RemoveOtherFiles(folder, ".ogg", files);
}

}  // namespace Bake
