/*
 * Plays scenarios verb by verb on one session and counts those that pass and fail. Lines are
 * parsed and their verbs looked up first; PlayPart then runs them in order, starting the game when
 * a line needs it, until the lines end, something throws or a verb ends the game's process. In
 * that last case the caller gets the place to take up from in a Resume. Failures end in Fail,
 * which prints the reason, tries for a picture and adds the node tree.
 */
#include "drive/Runner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "drive/FrameBudget.h"
#include "drive/Session.h"
#include "drive/Verbs.h"

namespace Quorlin::Game::Drive {

Runner::Runner(Session& session, std::function<void(Session&)> start, std::ostream& out)
    : _session(session), _start(std::move(start)), _out(out) {
    _session.SetOut(out);
}

bool Runner::Read(const std::string& path, std::vector<ScriptLine>& lines, std::string& name) {
    std::ifstream in(path, std::ios::binary);
    name = std::filesystem::path(path).stem().string();
    if (!in) {
        Fail(name, nullptr, "cannot read " + path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        lines = ParseScript(text.str(), path);
    } catch (const ScriptError& error) {
        Fail(name, nullptr, error.what());
        return false;
    }
    // Looking up the verbs before anything runs keeps a misspelt one near the end from failing
    // only after all the lines above it have played.
    for (const auto& line : lines)
        if (!VerbRegistry::Find(line)) {
            Fail(name, &line, "unknown verb '" + line.Verb() + "'");
            return false;
        }
    return true;
}

bool Runner::PlayFile(const std::string& path) {
    std::vector<ScriptLine> lines;
    std::string name;
    return Read(path, lines, name) && Play(lines, name);
}

// PlayPart uses what Find returns without a test, so the lines are checked here too, for callers
// that did not come through Read. A part that ends as GoesOn counts as false, as nothing here
// plays the rest.
bool Runner::Play(const std::vector<ScriptLine>& lines, const std::string& name) {
    for (const auto& line : lines)
        if (!VerbRegistry::Find(line)) {
            Fail(name, &line, "unknown verb '" + line.Verb() + "'");
            return false;
        }
    Resume next;
    return PlayPart(lines, name, {}, next, true) == Outcome::Passed;
}

Runner::Outcome Runner::PlayPart(const std::vector<ScriptLine>& lines, const std::string& name, const Resume& from,
                                 Resume& next, bool freshEnvironment) {
    const ScriptLine* current = nullptr;
    try {
        _session.SetStart(_start);
        // Only the first part begins the scenario; one that takes up at a later line must keep
        // what the parts before it left.
        if (from.line == 0) _session.BeginScenario(freshEnvironment);
        if (from.startGame) _session.StartGame();
        bool started = from.line > 0;
        for (std::size_t i = from.line; i < lines.size(); ++i) {
            const auto& line = lines[i];
            current = &line;
            const Verb* verb = VerbRegistry::Find(line);
            auto words = WordsFor(*verb, line);
            // The game starts at the first line that needs it running (after the knobs, the
            // disk and the save are set), and again after a quit.
            if (auto* budget = _session.Budget()) budget->SetPlace(line.Where());
            if (!verb->setup && !_session.GameRunning()) _session.StartGame();
            try {
                verb->run(_session, words);
            } catch (const ProcessEnd& end) {
                if (end.quit) _session.StopGame(true);
                // The next part starts after this line: a kill at index 4 gives 5, so it is not
                // run twice.
                next = {i + 1, end.startAgain};
                CheckFrameBudget();
                return Outcome::GoesOn;
            } catch (const GameQuitItself&) {
                // As after `quit`: a new process, or here, starts the game at the next line that needs it.
                if (_session.SeparateProcesses()) {
                    next = {i + 1, false};
                    CheckFrameBudget();
                    return Outcome::GoesOn;
                }
            }
            started = started || _session.GameRunning();
        }
        // With no current line, a failure from here on is reported under the scenario's name and
        // not blamed on the last line.
        current = nullptr;
        // A scenario of setup verbs alone still has to bring the game up once to pass.
        if (!started) _session.StartGame();
        CheckFrameBudget();
    } catch (const std::exception& error) {
        Fail(name, current, error.what());
        return Outcome::Failed;
    }
    ++_passed;
    _out << "ok   " << (lines.empty() ? name : lines.front().file) << std::endl;
    return Outcome::Passed;
}

void Runner::CheckFrameBudget() {
    auto* budget = _session.Budget();
    if (!budget) return;
    _out << budget->Report();
    // Leaving here at zero also guards front() below, which needs at least one entry.
    if (budget->OverBudget() == 0) return;
    const auto& worst = budget->Worst().front();
    char reason[200];
    std::snprintf(reason, sizeof reason,
                  "%d frames over the budget of %.2f ms outside a loading screen or curtain, of our own code (GL calls "
                  "apart); the costliest %.2f ms at %s",
                  budget->OverBudget(), budget->BudgetMs(), worst.costs.Own(), worst.place.c_str());
    throw ScriptError(reason);
}

void Runner::Fail(const std::string& name, const ScriptLine* line, const std::string& reason) {
    ++_failed;
    _out << "FAIL " << (line ? line->Where() + ": " + line->text : name) << "\n  " << reason << "\n";
    // A picture that cannot be made must not hide the failure being reported, so its own error is
    // only printed.
    try {
        _out << "  picture " << _session.Shot(name + "-failure") << "\n";
    } catch (const std::exception& error) {
        _out << "  no picture: " << error.what() << "\n";
    }
    _out << _session.Tree();
}

}  // namespace Quorlin::Game::Drive
