// What every step of the bake needs: files, other programs, worker threads and a cache of finished work.
// Every failure is a std::runtime_error whose text is meant for the person who edited the source file.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);

// Replaces the file in one step, so that a game or a bake running alongside never reads half of it.
void WriteFile(const Path& file, std::string_view content);

// Deletes what earlier bakes left in the folder for sources that no longer exist.
void RemoveOtherFiles(const Path& folder, const Path& extension, const std::set<Path>& kept);

// Runs a program without a shell and returns what it printed; throws with that text when it fails.
std::string Run(const std::vector<std::string>& command);

// Calls work(0) .. work(count - 1) on all cores, then throws the errors of all failed calls together.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

// Runs the work, and puts the place in a source file before any error it throws.
void Blaming(const std::string& place, const std::function<void()>& work);

// Collects names with the places that define them, to report all that are defined twice in one go.
class UniqueNames {
public:
    explicit UniqueNames(std::string kindOfThing) : kind(std::move(kindOfThing)) {}

    void Add(const std::string& name, const std::string& place);
    void Check() const;

private:
    std::string kind;
    std::map<std::string, std::string> places;
    std::vector<std::string> errors;
};

// A temporary folder that goes away with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string File(std::string_view name) const { return folder / name; }

private:
    Path folder;
};

// Finished work, filed under a digest of everything it was made from. Several bakes may share one folder.
class Cache {
public:
    // With an empty path nothing is kept.
    explicit Cache(Path location) : folder(std::move(location)) {}

    // `recipe` names the way the work is done, and has to change whenever that does.
    std::string Get(std::string_view recipe, std::string_view source, const std::function<std::string()>& make) const;

private:
    Path folder;
};

}  // namespace Bake
