/*
 * Reads sound recipes, has SoX turn each chain into a WAV file and clears out files that no recipe
 * names any more. Recipes are all read and their names checked before any sound is made, so a
 * mistake in the last file shows up before the slow work starts. Results go through the cache,
 * keyed by the chain.
 */
#include "effects.h"

#include <regex>
#include <sstream>

#include <fmt/format.h>

namespace Bake {
namespace {

// Goes to the cache along with the chain. Change it when Synthesise changes its result, since the
// chain alone would not show that.
constexpr std::string_view Recipe = "effect-1";
const std::string SampleRate = "44100";
const std::string PeakDecibels = "-4";

struct Effect {
    std::string Name;
    std::string Chain;
    std::string Place;
};

void ReadEffects(const Path& file, std::vector<Effect>& effects) {
    static const std::regex Ignored(R"(\s*(#.*)?)");
    // The chain is matched lazily, which leaves trailing blanks out: "hit : synth 1 " gives "hit"
    // and "synth 1". A name must start in the first column, and a `#` after the chain has begun
    // belongs to the chain.
    static const std::regex Definition(R"(([\w-]+)\s*:\s*(\S.*?)\s*)");
    std::istringstream lines(ReadFile(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string place = fmt::format("{}:{}", file.string(), ++number);
        if (std::smatch parts; std::regex_match(line, parts, Definition)) {
            effects.push_back({parts[1], parts[2], place});
        } else if (!std::regex_match(line, Ignored)) {
            throw std::runtime_error(place + ": error: expected \"NAME: effect chain\"");
        }
    }
}

bool SetsItsOwnLevel(const std::string& chain) {
    // Only the end of the chain counts: "gain -n -3" and "norm" match there, but "gain -3" does
    // not, nor does a `norm` with other effects after it.
    static const std::regex Ending(R"((^|\s)(gain\s+-n|norm)(\s+[-+.\d]+)?$)");
    return std::regex_search(chain, Ending);
}

// Two passes, because a chain may consist of several parts and channels that must be levelled as a whole.
std::string Synthesise(const std::string& chain) {
    const ScratchFolder scratch;
    const std::string raw = scratch.File("raw.wav");
    const std::string finished = scratch.File("finished.wav");

    std::vector<std::string> synthesis{"sox", "-R", "-r", SampleRate, "-n", raw};
    std::istringstream words(chain);
    // Words are split at blanks alone, so quotes in a recipe do not hold an argument together.
    for (std::string word; words >> word;) {
        synthesis.push_back(word);
    }
    Run(synthesis);

    // Mixing down to one channel and resampling can both move the peak, so the levelling is
    // appended after them.
    std::vector<std::string> finish{"sox", "-R", raw, "-b", "16", finished, "remix", "-", "rate", SampleRate};
    if (!SetsItsOwnLevel(chain)) {
        finish.insert(finish.end(), {"gain", "-n", PeakDecibels});
    }
    Run(finish);
    return ReadFile(finished);
}

}  // namespace

void WriteEffects(const std::vector<Path>& recipeFiles, const Path& folder, const Cache& cache) {
    std::vector<Effect> effects;
    for (const Path& file : recipeFiles) {
        ReadEffects(file, effects);
    }
    const auto outputOf = [&](const Effect& effect) { return folder / (effect.Name + ".wav"); };
    UniqueNames names("sound");
    std::set<Path> files;
    // Two effects of one name would write the same file from two jobs, hence the check ahead of
    // the parallel part.
    for (const Effect& effect : effects) {
        names.Add(effect.Name, effect.Place);
        files.insert(outputOf(effect));
    }
    names.Check();

    InParallel(effects.size(), [&](std::size_t index) {
        const Effect& effect = effects[index];
        Blaming(effect.Place, [&] {
            WriteFile(outputOf(effect), cache.Get(Recipe, effect.Chain, [&] { return Synthesise(effect.Chain); }));
        });
    });
    RemoveOtherFiles(folder, ".wav", files);
}

}  // namespace Bake
