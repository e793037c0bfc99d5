// tessimar-bake: turns the sources under assets/ into the files that the game loads. The build runs it.
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "atlas.h"
#include "contact_sheet.h"
#include "effects.h"
#include "music.h"
#include "walls.h"

int main(int argc, char** argv) {
    using namespace Bake;

    CLI::App app("Bakes Tessimar's art, sound effects and music.");
    // One run takes exactly one command, which is why the commands can share `output` and
    // `sources`.
    app.require_subcommand(1);
    Path cacheFolder;
    app.add_option("--cache", cacheFolder, "Where finished work is kept; $TESSIMAR_BAKE_CACHE overrides it");
    // A function and not a value, because the folder is known only after parsing; the commands
    // call it when they run. The environment variable wins over the option.
    const auto cache = [&] {
        const char* shared = std::getenv("TESSIMAR_BAKE_CACHE");
        return Cache(shared != nullptr ? shared : cacheFolder);
    };

    Path output;
    std::vector<Path> sources;
    const auto addCommand = [&](const std::string& name, const std::string& description, std::function<void()> run) {
        CLI::App* command = app.add_subcommand(name, description);
        command->add_option("output", output, "What to write; stale files of the same kind in a folder are deleted")
            ->required();
        // A missing source ends the run while the command line is read, before a command does any
        // work.
        command->add_option("sources", sources, "The source files")->check(CLI::ExistingFile);
        // Hands back the command itself, so that a caller can add options of its own, as music
        // does.
        return command->callback(std::move(run));
    };

    addCommand("atlas", "Packs SVG sheets into an atlas folder",
               [&] { WriteAtlas(DrawSprites(sources, cache()), output); });
    addCommand("sheet", "Draws the sprites of SVG sheets, with their names, into one PNG file", [&] {
        // Needs a name of its own, since the contact sheet takes its sprites by a reference that
        // can change them.
        std::vector<Sprite> sprites = DrawSprites(sources, cache());
        WriteContactSheet(sprites, output);
    });
    addCommand("walls", "Turns sheets of wall textures into a folder of sheets with all wall pieces",
               [&] { WriteWalls(sources, output); });
    addCommand("effects", "Synthesises SoX recipes into a folder of WAV files",
               [&] { WriteEffects(sources, output, cache()); });
    Path soundFont;
    // Captured by reference below and filled in by parsing, before the command's callback reads
    // it.
    addCommand("music", "Records ABC scores into a folder of looping Ogg files",
               [&] { WriteMusic(sources, soundFont, output, cache()); })
        ->add_option("--sound-font", soundFont, "The instruments")
        ->required()
        ->check(CLI::ExistingFile);

    try {
        // Parsing also runs the chosen command, so errors from the baking itself arrive here too.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // This handler has to come first, because a ParseError is a std::exception as well. A
        // request for help ends up here too, and exit() prints the text and gives the status to
        // return.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
