// lumora-drive: plays scenarios against the game, draws the template gallery, measures frames.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <iostream>
#include <optional>

#include "app/App.h"
#include "drive/Durability.h"
#include "drive/Environment.h"
#include "drive/FrameBudget.h"
#include "drive/Gallery.h"
#include "drive/Home.h"
#include "drive/Measure.h"
#include "drive/Monkey.h"
#include "drive/Processes.h"
#include "drive/Runner.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "stage/audio/Audio.h"
#include "stage/host/Host.h"
#include "stage/scene/Time.h"

namespace {

// The scenario language, one verb a line, for --help.
std::string VerbList() {
    // The verbs come from the registry that the DRIVE_VERB initialisers fill, so a new verb shows
    // up in the help without a change here.
    std::string text = "Verbs of a scenario (one a line; # starts a comment):\n";
    for (const auto* verb : Quorlin::Game::Drive::VerbRegistry::All())
        text += "  " + verb->usage + (verb->setup ? "   (before the start too)" : "") + "\n";
    return text;
}

}  // namespace

// Runs one mode per call, the first that applies of measuring, gallery, durability, random play
// and scenarios; options of a later mode do not add a second run. The checks in this function
// return 2 for a command line they refuse, and 1 stands for a failed run or an exception. Random
// play returns its own code.
int main(int argc, char** argv) {
    using namespace Quorlin;
    CLI::App cli{
        "Plays scenario scripts against the game, off screen on a stepped clock. Each scenario "
        "starts the game afresh, on an empty data folder, beside its own local game server."};
    std::vector<std::string> scripts;
    Game::AppOptions options;
    std::string size = "720x1280", pictures = "build/drive", gallery, measure, saves = "tests/scenarios/saves",
                hostFiles;
    bool watch = false, noServer = false, inProcess = false;
    Game::Drive::DurabilityPlan durability;
    // Zero means no budget. The option accepts positive numbers only, so the tests for `> 0`
    // further down amount to asking whether it was given.
    double frameBudget = 0;
    // Optional rather than a plain number, so that a seed of 0 still asks for random play.
    std::optional<std::uint64_t> monkeySeed;
    Game::Drive::MonkeyRun monkey;
    // Each option is bound to its variable and filled by CLI11_PARSE, so the values are not to be
    // read before that line. capture_default_str takes the variable's value at the time of the
    // call, so defaults have to be set above.
    cli.add_option("scripts", scripts, "Scenario files (tests/scenarios/<folder>/*.play)");
    cli.add_flag("--watch", watch, "Show the game in a window while it plays");
    cli.add_option("--data", options.data, "Data folder, as the game takes it");
    cli.add_option("--config", options.config, "Settings file, as the game takes it");
    cli.add_option("--content", options.content, "Shipped content folder (default: the packed folder of the build)");
    cli.add_option("--size", size, "Window size in pixels, WxH")->capture_default_str();
    cli.add_option("--pictures", pictures, "Folder for shots and failure pictures")->capture_default_str();
    cli.add_option("--gallery", gallery, "Draw every template in both orientations into this folder");
    cli.add_option("--measure", measure, "Print figures as JSON: start, home, cutscene, level, floor or sprites");
    cli.add_option("--frame-budget", frameBudget,
                   "Draw every frame and fail a scenario with a frame whose own code (the game thread's processor "
                   "time outside GL calls) passes MS outside a loading screen or curtain; prints each scenario's "
                   "frame figures, the GL calls' part and the whole thread beside")
        ->check(CLI::PositiveNumber);
    cli.add_option("--saves", saves, "Folder of the saves that `start save=NAME` takes")->capture_default_str();
    cli.add_option("--host-files", hostFiles,
                   "Folder the local server's static host serves (default: <content>/../host)");
    cli.add_flag("--no-server", noServer, "Run without a local game server");
    cli.add_flag("--in-process", inProcess,
                 "Play every scenario in this one process (kill and restart stay in it) instead of a process each");
    cli.add_option("--kills", durability.kills,
                   "Durability: rounds of the one session scenario stopped by SIGKILL at a random moment");
    cli.add_option("--full-disk", durability.fullDiskWrites,
                   "Durability: rounds whose k-th write fails for lack of space (-1: every write in turn)");
    cli.add_option("--seed", durability.seed, "Durability: the seed of the rounds' moments")->capture_default_str();
    cli.add_option("--jobs", durability.jobs, "Durability: rounds played side by side")->capture_default_str();
    cli.add_option("--monkey", monkeySeed,
                   "Random play from this seed (the same seed and build make the same actions), with checks "
                   "after every action");
    cli.add_option("--minutes", monkey.minutes, "Minutes of game time the random play lasts")->capture_default_str();
    cli.add_option("--from", monkey.save, "Save (of --saves) the random play starts from; a new player without");
    cli.add_option("--allow", monkey.allowed,
                   "Random play: errors in the log holding this text do not fail it (a known fault; repeatable)");
    cli.footer(VerbList());
    // On a parse error or --help this macro returns from main with CLI11's own exit code.
    CLI11_PARSE(cli, argc, argv);
    if (!Game::ParseWindowSize(size, options.size)) {
        std::cerr << "lumora-drive: --size wants WxH, like 720x1280\n";
        return 2;
    }
    // Filled in before any mode below receives the options, so they all see the same content
    // folder.
    if (options.content.empty()) options.content = Game::DefaultContentFolder();
    // The durability options do not count as something to do by themselves: `--kills 5` without a
    // script ends here with the help text.
    if (scripts.empty() && gallery.empty() && measure.empty() && !monkeySeed) {
        std::cerr << cli.help();
        return 2;
    }
    // Off screen the game is heard by nobody: no sound device (the game keeps its sound timing).
    if (!watch) Stage::Audio::SetDeviceEnabled(false);
    // Wraps every mode, so a standard exception from setting up an environment or a host also
    // becomes one line on the error stream and exit code 1.
    try {
        // These four figures are taken with an environment, the local server included unless
        // --no-server is given. Any other name goes to Measure below, which gets just the name,
        // the pictures folder and the output.
        if (measure == "start" || measure == "home" || measure == "cutscene" || measure == "level") {
            Game::Drive::Environment environment({options, saves, hostFiles, !noServer});
            return Game::Drive::MeasureGame(measure, environment, pictures, std::cout) ? 0 : 1;
        }
        if (!measure.empty()) return Game::Drive::Measure(measure, pictures, std::cout) ? 0 : 1;
        if (!gallery.empty()) return Game::Drive::DrawGallery(options, gallery, std::cout) ? 0 : 1;

        Stage::HostSettings settings;
        settings.title = "Lumora (driven)";
        settings.size = options.size;
        settings.offscreen = !watch;
        // The clock is stepped with --watch too; that flag changes only whether there is a window
        // and a sound device.
        settings.stepped = true;
        // Drawing and timing the stepped frames are switched together, and only for a frame
        // budget; other runs leave both off.
        settings.drawSteppedFrames = settings.timeFrames = frameBudget > 0;
        // The full-disk count is tested against zero because -1 is a valid request, for every
        // write in turn. Kills are a plain number of rounds.
        if (durability.kills > 0 || durability.fullDiskWrites != 0) {
            if (scripts.size() != 1) {
                std::cerr << "lumora-drive: --kills and --full-disk play one session scenario\n";
                return 2;
            }
            durability.script = scripts.front();
            // Returns before the environment below is built, and passes the ingredients of one
            // instead. Zero means success here, unlike the true of the measuring and gallery
            // calls.
            return Game::Drive::RunDurability(durability, {settings, pictures}, {options, saves, hostFiles, !noServer},
                                              std::cout) == 0
                       ? 0
                       : 1;
        }
        // Declared ahead of the session that keeps a raw pointer to it, so it is destroyed after
        // that session.
        Game::Drive::Environment environment({options, saves, hostFiles, !noServer});
        // Scripts named beside --monkey are not played. The result goes out as the exit code
        // unchanged.
        if (monkeySeed) {
            monkey.seed = *monkeySeed;
            return Game::Drive::PlayMonkey({settings, pictures}, environment, monkey, std::cout);
        }
        // The default way to play. The budget is passed on as a plain number; the host, session
        // and FrameBudget built further down serve only --in-process.
        if (!inProcess) {
            Game::Drive::ProcessRun run{settings, pictures, frameBudget};
            return Game::Drive::PlayInProcesses(run, environment, scripts, std::cout) == 0 ? 0 : 1;
        }
        Stage::Time::SetDevelopmentBuild(true);
        Stage::Host host(settings);
        Game::WireHost(host);
        Game::Drive::Session session(host, pictures);
        session.SetEnvironment(&environment);
        Game::Drive::FrameBudget budget(frameBudget, Game::Drive::ScreenCovered);
        // The object exists even for a budget of 0, but the session gets it only when one was
        // asked for; otherwise its pointer stays null.
        if (frameBudget > 0) session.SetFrameBudget(&budget);
        // The start callback asks the environment for the game's options on every start instead of
        // reusing the parsed `options`.
        Game::Drive::Runner runner(
            session, [&](Game::Drive::Session&) { Game::StartGame(environment.GameOptions()); }, std::cout);
        // All files share one host, session and runner, so the totals printed below cover the
        // whole list.
        for (const auto& script : scripts) runner.PlayFile(script);
        std::cout << runner.Passed() << " passed, " << runner.Failed() << " failed\n";
        // Reduced to 0 or 1, since an exit status commonly keeps only eight bits and a count of
        // 256 failures would read as success.
        return runner.Failed() == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "lumora-drive: " << error.what() << "\n";
        return 1;
    }
}
