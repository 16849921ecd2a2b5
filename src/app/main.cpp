// lumora: the game in a window.
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/App.h"
#include "stage/host/Host.h"

int main(int argc, char** argv) {
    using namespace Quorlin;
    CLI::App cli{"Lumora, a tile-matching puzzle game."};
    Game::AppOptions options;
    std::string size = "720x1280";
    cli.add_option("--data", options.data, "Data folder (default: under XDG_DATA_HOME)");
    cli.add_option("--config", options.config,
                   "Settings file laid over the shipped settings (host, caFile, signingKey, ...)");
    cli.add_option("--content", options.content, "Shipped content folder (default: the packed folder of the build)");
    cli.add_option("--size", size, "Window size in pixels, WxH, either orientation")->capture_default_str();
    cli.footer(
        "Keys that stand for what a phone does:\n"
        "  Esc   the back key\n"
        "  F2    pause the game, as when it goes to the background; F2 again resumes it\n"
        "  F3    turn the screen between portrait and landscape\n"
        "  F4    cut the connection and give it back (offline and online)");
    // The macro returns from main itself on a parse error or after printing help, so nothing below
    // has started by then.
    CLI11_PARSE(cli, argc, argv);
    // Checked before any start-up work; a malformed size exits with 2, while a failure during
    // start or run exits with 1.
    if (!Game::ParseWindowSize(size, options.size)) {
        std::cerr << "lumora: --size wants WxH, like 720x1280\n";
        return 2;
    }
    // Filled in only after parsing, so a folder given with --content wins over the default.
    if (options.content.empty()) options.content = Game::DefaultContentFolder();
    try {
        Stage::HostSettings settings;
        settings.size = options.size;
        // Prepare and the Host constructor get the same settings, with BeginStart between them;
        // the game starts only once the host exists and is wired.
        Stage::Host::Prepare(settings);
        Game::BeginStart(options);
        // Local to the try block, so the host is destroyed before the catch below prints an
        // exception's message.
        Stage::Host host(settings);
        Game::WireHost(host);
        Game::StartGame(options);
        host.Run();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "lumora: " << error.what() << "\n";
        return 1;
    }
}
