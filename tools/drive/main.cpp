// tessimar-drive: one command a line in, one line of JSON out.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/commands.h"

namespace {

using namespace Drive;

// A scenario's first line may give options, as "# options: --profile china"; the real command line overrides them.
void ReadScenarioOptions(const std::string& path, Options& options) {
    constexpr std::string_view Marker = "# options:";
    std::string line;
    // Standard input has an empty path, which fails to open, so it ends here too and leaves the
    // options as they are.
    if (std::ifstream file(path); !std::getline(file, line) || !line.starts_with(Marker)) return;
    CLI::App parser;
    // The second parser writes to the same options, so whatever the line sets is in place before
    // the command line is parsed again.
    options.AddTo(parser);
    parser.parse(line.substr(Marker.size()));
}

// With a file, the first failure ends the run. Returns whether every command succeeded.
bool Serve(Driver& driver, std::istream& input, const std::string& path) {
    bool isAllWell = true;
    std::string line;
    for (int number = 1; !driver.HasQuit() && std::getline(input, line); ++number) {
        Json answer = driver.Execute(line);
        // A line without an answer prints nothing but still counts, so the numbers in error
        // messages match the file.
        if (answer.is_null()) continue;
        // Standard input goes on after a failure, since whoever types can react to it.
        const bool stops = !answer["ok"] && !path.empty();
        isAllWell &= answer["ok"].get<bool>();
        if (stops) {
            answer["error"] = fmt::format("line {}: {}", number, answer["error"].get<std::string>());
            std::cerr << path << ", " << answer["error"].get<std::string>() << " (" << line << ")\n";
        }
        // Bytes that are not valid UTF-8 are replaced, as dumping them would otherwise throw. The
        // flush with each line lets a program at the other end of a pipe read the answer before it
        // sends its next command.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        if (stops) break;
    }
    return isAllWell;
}

bool Run(const Options& options, const std::string& path) {
    Driver driver(options);
    std::ifstream file(path);
    const bool isAllWell = Serve(driver, path.empty() ? std::cin : file, path);
    const int errors = driver.UnexpectedErrors();
    if (errors > 0) std::cerr << "the game logged " << errors << " unexpected error(s)\n";
    // Errors in the game's log fail the run even if every command succeeded.
    return isAllWell && errors == 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Runs Tessimar without a window, under the commands of docs/driver.md.", "tessimar-drive");
    Options options;
    std::string path;
    options.AddTo(commandLine);
    commandLine.add_option("FILE", path, "The commands; standard input without it")->check(CLI::ExistingFile);
    // The first pass is needed to learn the file's path, before its first line can be read.
    CLI11_PARSE(commandLine, argc, argv);
    try {
        ReadScenarioOptions(path, options);
        // Parsing again lets the command line win: an option given there overwrites the
        // scenario's, and one left out keeps what the scenario set.
        commandLine.parse(argc, argv);
        return Run(options, path) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "tessimar-drive: " << error.what() << "\n";
        return 1;
    }
}
