// lumora-pack: builds the game's bundles from content/.
#include <CLI/CLI.hpp>

#include <iostream>

#include "library/core/ConfigurationData.h"
#include "pack/ContentError.h"
#include "pack/Packer.h"
#include "pack/game/LibraryValidation.h"

// The command line is parsed straight into `options`, PackContent then runs once, and the outcome
// becomes the exit code: 0 for success, 1 for a ContentError, 2 for another std::exception.
int main(int argc, char** argv) {
    using namespace Quorlin::Game::Pack;
    // The packer runs the game's library code, but ships the build's configuration, never reads it.
    Quorlin::Game::ConfigurationData::SetOutsidePlayMode(true);
    CLI::App app{"Turns content/ into bundles: atlases, sounds, templates, clips and fonts."};
    PackOptions options;
    // Only handed over here as a callable; main never runs the check itself.
    options.libraryCheck = ValidateLibrary;
    app.add_option("--content", options.content, "Content folder")->capture_default_str();
    app.add_option("--out", options.out, "Shipped folder: the bundles the game opens at start")->capture_default_str();
    app.add_option("--host-out", options.hostOut, "Static host folder: the bundles a server serves");
    app.add_option("--cache", options.cache, "Cache folder (default: pack-cache beside --out)");
    app.add_option("--modules", options.modules,
                   "npm packages folder (default: node_modules beside the content folder)");
    // A number outside 0 to 64 is refused while parsing, so PackContent never sees it from here.
    app.add_option("--jobs,-j", options.jobs, "Worker threads (default: one per core)")->check(CLI::Range(0, 64));
    app.add_flag("--check", options.checkOnly, "Check the content and build it into the cache, but write no output");
    bool quiet = false;
    app.add_flag("--quiet,-q", quiet, "Print nothing on success");
    // The macro returns from main by itself on a bad option or on --help, so nothing below runs
    // then. It fills `options` and `quiet` through references, so both must be declared before it.
    CLI11_PARSE(app, argc, argv);
    try {
        const auto stats = PackContent(options);
        if (!quiet)
            std::cout << "lumora-pack: " << stats.bundles << " bundles (" << stats.bundlesWritten << " rebuilt), "
                      << stats.svgsRendered << " SVGs rendered, " << stats.atlasesBuilt << " atlases built, "
                      << stats.soundsSynthesised << " sounds synthesised\n";
        return 0;
    } catch (const ContentError& error) {
        // Handlers are tried in order, so this specific type has to stand before std::exception to
        // keep its own exit code.
        std::cerr << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "lumora-pack: " << error.what() << "\n";
        return 2;
    }
}
