// lumora-server: the local game server and static content host (see docs/server.md).
#include <CLI/CLI.hpp>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

#include <nlohmann/json.hpp>

#include "server/AtomicFile.h"
#include "server/GameServer.h"
#include "server/ServerSettings.h"

namespace {

using nlohmann::json;
using namespace Quorlin::Server;

/// The command line's knobs and actions, gathered into one patch.
struct KnobOptions {
    // Empty text, an empty list or a zero shift means the option was not given, and Patch then
    // leaves that knob as the --knobs file has it.
    std::string knobsFile;
    std::vector<std::string> errors;
    std::vector<std::string> hangs;
    std::string redirect;
    std::int64_t clockShift = 0;
    std::string appVersion, libraryUpdateVersion, softLibraryUpdateVersion;
    bool admin = false;
    // plantDevice and libraryVersion have defaults but take effect only together with plantSave
    // and library.
    std::string gift, plantSave, plantDevice = "another-device", abTest, library, libraryVersion = "1";
};

std::filesystem::path DefaultDataFolder() {
    // A variable that is set but empty counts as not set.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "lumora" / "server";
    // Without HOME the folder is relative to the working directory.
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local" / "share" / "lumora" / "server";
}

json ReadJson(const std::string& path) {
    auto text = AtomicFile::Read(path);
    if (!text) throw std::runtime_error("cannot read " + path);
    // The last argument turns parse exceptions off; bad text gives a discarded value instead, so
    // the error below can name the file.
    json value = json::parse(*text, nullptr, false);
    if (value.is_discarded()) throw std::runtime_error(path + " is not JSON");
    return value;
}

/// "METHOD=VALUE" into the per-method knob `group`.
void PerMethod(json& patch, const char* group, const std::vector<std::string>& entries, bool integer) {
    for (const auto& entry : entries) {
        // Splits at the last "=", so a method name may itself contain one. "*=503" gives method
        // "*" and value "503"; "=503" is refused for its empty name.
        auto equals = entry.rfind('=');
        if (equals == std::string::npos || equals == 0) throw std::runtime_error(entry + ": want METHOD=VALUE");
        std::string value = entry.substr(equals + 1);
        std::size_t used = 0;
        double number = std::stod(value, &used);
        // std::stod stops at the first character it cannot use: for "5s" it reads 1 of 2
        // characters, and the entry is refused. Text that does not start with a number makes
        // std::stod itself throw.
        if (used != value.size()) throw std::runtime_error(entry + ": not a number");
        // Creates the group if the patch has none. An entry replaces the file's value for the same
        // method and leaves other methods alone. With `integer` a fraction is cut off, while "1.5"
        // for a hang stays 1.5.
        patch[group][entry.substr(0, equals)] = integer ? json(static_cast<int>(number)) : json(number);
    }
}

// Starts from the --knobs file and lays the command line over it, so an option wins over the same
// knob in the file. Every file named by an option that feeds the patch is read here, and the first
// unreadable one throws.
json Patch(const KnobOptions& options) {
    json patch = options.knobsFile.empty() ? json::object() : ReadJson(options.knobsFile);
    if (!patch.is_object()) throw std::runtime_error(options.knobsFile + ": knobs must be a JSON object");
    PerMethod(patch, "errors", options.errors, true);
    PerMethod(patch, "hang", options.hangs, false);
    if (!options.redirect.empty()) patch["redirect"] = {{"pid", options.redirect}};
    if (options.clockShift != 0) patch["clockShift"] = options.clockShift;
    if (!options.appVersion.empty()) patch["appVersionV2"] = options.appVersion;
    if (!options.libraryUpdateVersion.empty()) patch["libraryUpdateVersionV2"] = options.libraryUpdateVersion;
    if (!options.softLibraryUpdateVersion.empty())
        patch["softLibraryUpdateVersionV2"] = options.softLibraryUpdateVersion;
    // Replaces the file's whole list with a list of this one item.
    if (!options.abTest.empty()) patch["abTesting"] = json::array({ReadJson(options.abTest)});
    // Actions from the file stay and come first; those of the command line are appended in the
    // order admin, gift, plantSave.
    json actions = patch.value("actions", json::array());
    if (options.admin) actions.push_back({{"do", "admin"}});
    if (!options.gift.empty()) actions.push_back({{"do", "gift"}, {"reward", ReadJson(options.gift)}});
    if (!options.plantSave.empty())
        actions.push_back(
            {{"do", "plantSave"}, {"syncData", ReadJson(options.plantSave)}, {"device", options.plantDevice}});
    if (!actions.empty()) patch["actions"] = actions;
    return patch;
}

/// Port and signing key from the game's settings file ({"host": "127.0.0.1:PORT", "signingKey": ...}).
void ReadGameConfig(const std::string& path, ServerSettings& settings, bool portGiven) {
    json config = ReadJson(path);
    if (!config.is_object()) throw std::runtime_error(path + ": settings must be a JSON object");
    // The command line wins, so the key is taken only while none is set. The null default makes a
    // missing key and one of another type look alike; both are passed over without an error.
    if (settings.signingKey.empty() && config.value("signingKey", json()).is_string())
        settings.signingKey = config["signingKey"];
    std::string host = config.value("host", json()).is_string() ? config["host"].get<std::string>() : "";
    if (!portGiven && host.rfind(':') != std::string::npos) settings.port = std::stoi(host.substr(host.rfind(':') + 1));
}

/// Sends this process SIGTERM once its parent is gone (it is then adopted by another), so a
/// test that crashes leaves no server behind.
void WatchParent() {
    constexpr auto Poll = std::chrono::milliseconds(200);
    // Remembers the parent's id and waits for it to change, rather than for 1, because the
    // adopting process need not be process 1.
    pid_t parent = getppid();
    // The thread is detached and outlives this call, so it holds copies of its values. It notices
    // the parent's end within about one poll interval.
    std::thread([parent, Poll] {
        while (getppid() == parent) std::this_thread::sleep_for(Poll);
        kill(getpid(), SIGTERM);
    }).detach();
}

}  // namespace

// Returns 0 after a normal stop, 2 without a signing key and 1 for any exception caught below. The
// steps depend on their order: settings, patch, signal mask, server, knobs, library, Bind, stopper
// thread, Run.
int main(int argc, char** argv) {
    CLI::App cli{"lumora-server: the game server and static content host, over HTTPS on 127.0.0.1."};
    ServerSettings settings;
    KnobOptions knobs;
    std::string data, shipped, portFile, knobFile, config;
    std::vector<std::string> staticFolders;
    cli.add_option("--data", data, "Data folder: accounts, certificates, knob file (default: under XDG_DATA_HOME)");
    cli.add_option("--port", settings.port, "Port on 127.0.0.1 (0: a free one; default: from --config, else 0)");
    cli.add_option("--port-file", portFile, "Write the port here once listening");
    cli.add_option("--static", staticFolders, "Folder served by the static host (repeatable; first match wins)");
    cli.add_option("--shipped", shipped, "Shipped content folder (its LibraryList.txt names each locale's library)");
    cli.add_option("--signing-key", settings.signingKey, "Request-signing key (default: signingKey of --config)");
    cli.add_option("--config", config, "The game's settings file: its host gives the port, its signingKey the key");
    cli.add_option("--knobs", knobs.knobsFile, "Knobs to start with: a JSON object as the control endpoint takes it");
    cli.add_option("--knob-file", knobFile, "Knob file re-read when it changes (default: DATA/knobs.json)");
    cli.add_option("--error", knobs.errors, "METHOD=CODE: answer the method with this server error (* = every method)");
    cli.add_option("--hang", knobs.hangs, "METHOD=SECONDS: hold the method's answers (negative: until changed)");
    cli.add_option("--redirect", knobs.redirect, "Redirect every call to this process id");
    cli.add_option("--clock-shift", knobs.clockShift, "Move the server clock by this many seconds");
    cli.add_option(
        "--app-version", knobs.appVersion,
        "appVersionV2: the lowest game version allowed (as many parts as the game's: 1.0.0.2 on the desktop)");
    cli.add_option("--library-update-version", knobs.libraryUpdateVersion, "libraryUpdateVersionV2");
    cli.add_option("--soft-library-update-version", knobs.softLibraryUpdateVersion, "softLibraryUpdateVersionV2");
    cli.add_flag("--admin", knobs.admin, "Mark the last seen account (or the next new one) an administrator");
    cli.add_option("--gift", knobs.gift, "A reward record (JSON file) for the last seen account");
    cli.add_option("--plant-save", knobs.plantSave, "A save document (JSON file) stored as another device's");
    cli.add_option("--plant-device", knobs.plantDevice, "The device hash of the planted save")->capture_default_str();
    cli.add_option("--ab-test", knobs.abTest, "An A/B test item (JSON file) offered in the init answer");
    cli.add_option("--library", knobs.library, "A library file to serve as the current and main library");
    cli.add_option("--library-version", knobs.libraryVersion, "The version of --library")->capture_default_str();
    bool exitWithParent = false;
    cli.add_flag("--exit-with-parent", exitWithParent, "Stop when the program that started the server ends");
    // Returns from main here on --help or a bad option, before anything is read or started.
    CLI11_PARSE(cli, argc, argv);

    try {
        settings.dataFolder = data.empty() ? DefaultDataFolder() : std::filesystem::path(data);
        settings.portFile = portFile;
        settings.knobFile = knobFile;
        settings.shippedFolder = shipped;
        for (const auto& folder : staticFolders) settings.staticFolders.emplace_back(folder);
        // Counts the option instead of looking at the port's value, because an explicit "--port 0"
        // asks for a free port and must not be replaced by the one in the settings file.
        if (!config.empty()) ReadGameConfig(config, settings, cli.count("--port") > 0);
        // Checked only after the settings file was read, since that may supply the key.
        if (settings.signingKey.empty()) {
            std::cerr << "lumora-server: no signing key (--signing-key or the signingKey of --config)\n";
            return 2;
        }
        // Built before the server exists, so a bad option value or file ends the program without
        // starting one.
        json patch = Patch(knobs);

        // Signals are taken by one thread that stops the server; the workers never see them.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        // Must come before any thread is started: a new thread inherits this mask, and sigwait
        // needs the signals blocked in every thread. Otherwise a SIGTERM could end the process at
        // once instead of going through Stop.
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);

        GameServer server(settings);
        // PatchKnobs reports a problem as text, and empty text means success; throwing it takes
        // the same way out as the other errors.
        if (auto fault = server.PatchKnobs(patch.dump()); !fault.empty()) throw std::runtime_error(fault);
        if (!knobs.library.empty()) {
            auto text = AtomicFile::Read(knobs.library);
            if (!text) throw std::runtime_error("cannot read " + knobs.library);
            std::cout << "lumora-server: serving " << knobs.library << " as "
                      << server.ServeLibrary(*text, knobs.libraryVersion, true) << std::endl;
        }
        int port = server.Bind();
        // Prints the port that Bind returned, since settings.port may be 0. std::endl flushes, so
        // a program reading this through a pipe gets the line before Run starts.
        std::cout << "lumora-server: listening on https://127.0.0.1:" << port << std::endl;
        // Uses `signals` and `server` by reference, so it has to be joined before they go out of
        // scope.
        std::thread stopper([&] {
            int signal = 0;
            sigwait(&signals, &signal);
            server.Stop();
        });
        // Started after the signals are blocked, so its SIGTERM wakes the stopper and ends the
        // server in the same way as one from outside.
        if (exitWithParent) WatchParent();
        server.Run();
        // If a signal caused the stop, the stopper is already past sigwait; this second SIGTERM
        // then stays pending, because it is blocked.
        kill(getpid(), SIGTERM);  // wakes the stopper when the listener ended on its own
        stopper.join();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "lumora-server: " << error.what() << "\n";
        return 1;
    }
}
