/*
 * Wraps files, child processes and threads so that what goes wrong in them reaches the caller as
 * an exception with readable text. The helpers built on GLib turn its error objects into
 * std::runtime_error, and Blaming can then put a place in front. InParallel and UniqueNames gather
 * several such texts and pass them to ThrowIfAny, which joins them line by line. Cache::Get rests
 * on ReadFile and WriteFile.
 */
#include "support.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <glib.h>
#include <sys/resource.h>

namespace Bake {
namespace {

// A recipe that never ends its sound must fail, not fill the disk.
constexpr rlim_t LargestProgramOutput = 256 << 20;

// Run has this called in the child, between fork and exec, so the limit binds the program and not
// the bake itself. It counts for each file written: 256 << 20 is 268,435,456 bytes.
void LimitFileSize(gpointer) {
    const rlimit limit{LargestProgramOutput, LargestProgramOutput};
    setrlimit(RLIMIT_FSIZE, &limit);
}

void ThrowIfAny(const std::vector<std::string>& errors) {
    if (!errors.empty()) {
        throw std::runtime_error(fmt::format("{}", fmt::join(errors, "\n")));
    }
}

}  // namespace

std::string ReadFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    }
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

void WriteFile(const Path& file, std::string_view content) {
    // A bare file name has an empty parent path; made absolute, it gets the current folder as its
    // parent.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    g_autoptr(GError) error = nullptr;
    if (!g_file_set_contents(file.c_str(), content.data(), static_cast<gssize>(content.size()), &error)) {
        throw std::runtime_error(error->message);
    }
}

void RemoveOtherFiles(const Path& folder, const Path& extension, const std::set<Path>& kept) {
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Paths are compared as spelled: `kept` has to name files as folder / name, with the same
        // folder, and the extension includes its dot.
        if (entry.path().extension() == extension && !kept.contains(entry.path())) {
            std::filesystem::remove(entry.path());
        }
    }
}

std::string Run(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command) {
        arguments.push_back(const_cast<char*>(word.c_str()));
    }
    arguments.push_back(nullptr);

    g_autofree char* output = nullptr;
    g_autofree char* complaints = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, LimitFileSize, nullptr, &output,
                      &complaints, &status, &error)) {
        throw std::runtime_error(error->message);
    }
    std::string printed = std::string(output) + complaints;
    // The error is still null here, as GLib requires, because the spawn itself succeeded. This
    // turns a non-zero exit or a death by signal into an error.
    if (!g_spawn_check_wait_status(status, &error)) {
        throw std::runtime_error(fmt::format("{}: {}\n{}", command.front(), error->message, printed));
    }
    return printed;
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    // Each call has a slot of its own, so the workers need no lock and the errors come out in
    // index order, whichever thread finishes first.
    std::vector<std::string> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto worker = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                errors[index] = error.what();
            }
        }
    };
    std::vector<std::jthread> workers;
    // Three calls on eight cores start three threads, a hundred start eight, and none start none.
    // hardware_concurrency may return 0, hence the minimum of one.
    while (workers.size() < std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()))) {
        workers.emplace_back(worker);
    }
    // Destroying the jthreads joins them; the errors must not be read before that.
    workers.clear();

    std::erase(errors, "");
    ThrowIfAny(errors);
}

void Blaming(const std::string& place, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: error: {}", place, error.what()));
    }
}

void UniqueNames::Add(const std::string& name, const std::string& place) {
    if (const auto [first, added] = places.emplace(name, place); !added) {
        errors.push_back(
            fmt::format("{}: error: the {} \"{}\" is also defined in {}", place, kind, name, first->second));
    }
}

void UniqueNames::Check() const {
    ThrowIfAny(errors);
}

ScratchFolder::ScratchFolder() {
    g_autoptr(GError) error = nullptr;
    g_autofree char* made = g_dir_make_tmp("tessimar-bake-XXXXXX", &error);
    if (made == nullptr) {
        throw std::runtime_error(error->message);
    }
    folder = made;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The overload with an error code is used because an exception leaving a destructor would end
    // the program.
    std::filesystem::remove_all(folder, ignored);
}

std::string Cache::Get(std::string_view recipe, std::string_view source,
                       const std::function<std::string()>& make) const {
    if (folder.empty()) {
        return make();
    }
    g_autofree char* digest =
        g_compute_checksum_for_string(G_CHECKSUM_SHA256, source.data(), static_cast<gssize>(source.size()));
    // The recipe is a folder of its own, so two kinds of work on the same source never share an
    // entry.
    const Path entry = folder / recipe / digest;
    if (std::filesystem::exists(entry)) {
        return ReadFile(entry);
    }
    std::string made = make();
    WriteFile(entry, made);
    return made;
}

}  // namespace Bake
