/*
 * Plays each scenario in forked children of this process, so that a crash ends one child and not
 * the run. The parent reads and checks the script, forks, and collects what the child writes to a
 * pipe; the child plays until the scenario ends or has to go on in a fresh process, and tells
 * which by its exit code. A child's memory dies with it, so what must last crosses as a Handover,
 * which the parent gives to the next child.
 */
#include "drive/Processes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/App.h"
#include "drive/Environment.h"
#include "drive/FrameBudget.h"
#include "drive/Home.h"
#include "drive/Runner.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "stage/host/Host.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game::Drive {
namespace {

// Exit codes of a child: 3 tells PlayScenario that a whole handover was written and another
// process must follow.
constexpr int kPassed = 0, kFailed = 1, kGoesOn = 3;

// What one process of a scenario hands the next, one "key value" a line.
struct Handover {
    // PlayPart fills these by position, so a change of their order must be made there too; a new
    // field also needs its line in Write and Read.
    Resume resume;
    std::int64_t clockOffsetMs = 0;
    float notch = 0;
    std::vector<std::string> allowed;
    Environment::Carried environment;
};

std::string Write(const Handover& h) {
    std::ostringstream out;
    out << "line " << h.resume.line << "\nstart " << h.resume.startGame << "\nclock " << h.clockOffsetMs << "\nnotch "
        << h.notch << "\noffline " << h.environment.offline << "\ndisk " << h.environment.diskFull << "\nserverDown "
        << h.environment.serverDown << "\nserverTouched " << h.environment.serverTouched << "\nphone "
        << h.environment.phone << "\n";
    for (const auto& text : h.allowed) out << "allow " << text << "\n";
    for (const auto& [key, json] : h.environment.config) out << "config " << key << " " << json << "\n";
    return out.str();
}

Handover Read(const std::string& text) {
    Handover h;
    std::istringstream in(text);
    std::string key;
    while (in >> key) {
        // Drops just the one blank after the key, so that the rest of the line keeps its own
        // blanks, as an allowed text needs.
        in.get();
        std::string rest;
        std::getline(in, rest);
        if (key == "line") h.resume.line = std::stoul(rest);
        if (key == "start") h.resume.startGame = rest == "1";
        if (key == "clock") h.clockOffsetMs = std::stoll(rest);
        if (key == "notch") h.notch = std::stof(rest);
        if (key == "offline") h.environment.offline = rest == "1";
        if (key == "disk") h.environment.diskFull = rest == "1";
        if (key == "serverDown") h.environment.serverDown = rest == "1";
        if (key == "serverTouched") h.environment.serverTouched = rest == "1";
        if (key == "phone") h.environment.phone = rest;
        if (key == "allow") h.allowed.push_back(rest);
        if (key == "config") {
            // Splits at the first blank only: "config a {"x": 1}" gives the key a and the value
            // {"x": 1} whole, so a key must hold no blank.
            auto blank = rest.find(' ');
            if (blank != std::string::npos) h.environment.config[rest.substr(0, blank)] = rest.substr(blank + 1);
        }
    }
    return h;
}

// One process of the game: plays the scenario from where the last one stopped, writes what the
// next one needs to `handover`, and ends without running any destructor of the game's.
[[noreturn]] void PlayPart(const ProcessRun& run, Environment& environment, const std::vector<ScriptLine>& lines,
                           const std::string& name, const Handover& from, int handover) {
    int code = kFailed;
    try {
        auto& session = OpenGameProcess(run, environment);
        auto& host = session.GetHost();
        session.SetSeparateProcesses(true);
        Session::SetClockOffsetMs(from.clockOffsetMs);
        for (const auto& text : from.allowed) session.AllowError(text);
        if (from.notch > 0) host.SetSafeInsets({0.0f, from.notch, 0.0f, 0.0f});
        auto& runner = *new Runner(
            session, [&](Session&) { StartGame(environment.GameOptions()); }, std::cout);
        Resume next;
        auto outcome = runner.PlayPart(lines, name, from.resume, next, false);
        if (outcome == Runner::Outcome::GoesOn) {
            Handover h{next, Session::ClockOffsetMs(), host.SafeInsets().y, session.AllowedErrors(),
                       environment.State()};
            auto text = Write(h);
            // A partial write leaves the code at failed, since the next process must not resume
            // from half a handover.
            if (::write(handover, text.data(), text.size()) == static_cast<ssize_t>(text.size())) code = kGoesOn;
        } else if (outcome == Runner::Outcome::Passed) {
            code = kPassed;
        }
    } catch (const std::exception& error) {
        std::cout << "FAIL " << name << "\n  " << error.what() << "\n";
    }
    environment.LeaveProcess();
    // _exit flushes no streams, so C++ and C output are both pushed out by hand, or the last lines
    // would be lost.
    std::cout.flush();
    std::fflush(nullptr);
    ::_exit(code);
}

// Plays one scenario over as many processes as it needs. True when it passed.
bool PlayScenario(const ProcessRun& run, Environment& environment, const std::string& path) {
    // The scenario is read here, so that a broken one fails once, before any game starts.
    std::vector<ScriptLine> lines;
    std::string name;
    if (!ReadScenario(path, lines, name, std::cout)) return false;
    environment.Begin();
    if (environment.HasServer()) environment.Server();  // made here, so that it outlives each process
    Handover from;
    for (;;) {
        int channel[2];
        // Close-on-exec keeps a program started by the game from holding the write end open, which
        // would keep the parent's read from ending.
        if (::pipe2(channel, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the next process");
        // Text still buffered at the fork would be copied into the child and printed twice.
        std::cout.flush();
        pid_t child = ::fork();
        if (child < 0) throw std::runtime_error("cannot start a process of the game");
        if (child == 0) {
            ::close(channel[0]);
            PlayPart(run, environment, lines, name, from, channel[1]);
        }
        ::close(channel[1]);
        // With the parent's own write end closed, the read ends once the child's is gone. It comes
        // before waitpid because a child blocked on a full pipe would never exit.
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
        ::close(channel[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child killed by a signal could not tell of its failure itself, so the parent does.
        if (WIFSIGNALED(status)) {
            std::cout << "FAIL " << path << "\n  the game crashed (signal " << WTERMSIG(status) << ")\n";
            environment.End();
            return false;
        }
        int code = WIFEXITED(status) ? WEXITSTATUS(status) : kFailed;
        if (code != kGoesOn) {
            environment.End();
            return code == kPassed;
        }
        from = Read(text);
        // The child changed only its own copy of the environment; taking its state over here lets
        // the next fork start with it.
        environment.TakeOver(from.environment);
    }
}

}  // namespace

bool ReadScenario(const std::string& path, std::vector<ScriptLine>& lines, std::string& name, std::ostream& out) {
    std::ifstream in(path, std::ios::binary);
    name = std::filesystem::path(path).stem().string();
    std::stringstream text;
    if (in) text << in.rdbuf();
    try {
        // Thrown inside the try, so that an unreadable file is reported in the same form as a
        // parse error or an unknown verb.
        if (!in) throw ScriptError("cannot read " + path);
        lines = ParseScript(text.str(), path);
        for (const auto& line : lines)
            if (!VerbRegistry::Find(line)) throw ScriptError(line.Where() + ": unknown verb '" + line.Verb() + "'");
    } catch (const ScriptError& error) {
        out << "FAIL " << path << "\n  " << error.what() << "\n";
        return false;
    }
    return true;
}

// Shots write <name>.png into one folder: two scenarios of a run that take the same name leave
// only the later picture to look at. Each such name is told once, before the run.
void TellSharedShotNames(const std::vector<std::string>& scripts, std::ostream& out) {
    std::map<std::string, std::vector<std::string>> takers;
    for (const auto& script : scripts) {
        std::ifstream file(script);
        std::stringstream text;
        text << file.rdbuf();
        try {
            for (const auto& line : ParseScript(text.str(), script))
                if (line.words.size() == 2 && line.Verb() == "shot") {
                    auto& names = takers[line.words[1]];
                    // A scenario that takes one name several times is listed once, since its own
                    // path is then already the last entry.
                    if (names.empty() || names.back() != script) names.push_back(script);
                }
        } catch (const ScriptError&) {
            // The scenario itself reports what does not parse.
        }
    }
    for (const auto& [name, names] : takers) {
        if (names.size() < 2) continue;
        out << "note: shot " << name << " is taken by";
        for (const auto& script : names) out << " " << script;
        out << "; only the last picture stays\n";
    }
}

Session& OpenGameProcess(const ProcessRun& run, Environment& environment) {
    Stage::Time::SetDevelopmentBuild(true);
    // Host and session are never deleted: they live until the process ends, so the returned
    // reference stays valid that long.
    auto& host = *new Stage::Host(run.host);
    WireHost(host);
    auto& session = *new Session(host, run.pictures);
    session.SetEnvironment(&environment);
    if (run.frameBudgetMs > 0) session.SetFrameBudget(new FrameBudget(run.frameBudgetMs, ScreenCovered));
    // What the processes before this one left on the disk, as a new process reads it.
    environment.ReadFromDisk();
    environment.ApplySeams();
    return session;
}

int PlayInProcesses(const ProcessRun& run, Environment& environment, const std::vector<std::string>& scripts,
                    std::ostream& out) {
    TellSharedShotNames(scripts, out);
    int passed = 0, failed = 0;
    // A failed scenario does not stop those after it. Three scripts with one failing print "2
    // passed, 1 failed" and return 1.
    for (const auto& script : scripts) (PlayScenario(run, environment, script) ? passed : failed) += 1;
    out << passed << " passed, " << failed << " failed\n";
    return failed;
}

}  // namespace Quorlin::Game::Drive
