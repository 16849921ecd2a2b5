#include "drive/Runner.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "drive/Session.h"
#include "drive/Verbs.h"

namespace Quorlin::Game::Drive {

Runner::Runner(Session& session, std::function<void(Session&)> start, std::ostream& out)
    : _session(session), _start(std::move(start)), _out(out) {
    _session.SetOut(out);
}

bool Runner::PlayFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    auto name = std::filesystem::path(path).stem().string();
    if (!in) {
        Fail(name, nullptr, "cannot read " + path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<ScriptLine> lines;
    try {
        lines = ParseScript(text.str(), path);
    } catch (const ScriptError& error) {
        Fail(name, nullptr, error.what());
        return false;
    }
    return Play(lines, name);
}

bool Runner::Play(const std::vector<ScriptLine>& lines, const std::string& name) {
    for (const auto& line : lines)
        if (!VerbRegistry::Find(line)) {
            Fail(name, &line, "unknown verb '" + line.Verb() + "'");
            return false;
        }
    const ScriptLine* current = nullptr;
    bool passed = true;
    try {
        _session.SetStart(_start);
        _session.BeginScenario();
        bool started = false;
        for (const auto& line : lines) {
            current = &line;
            const Verb* verb = VerbRegistry::Find(line);
            auto words = WordsFor(*verb, line);
            // The game starts at the first line that needs it running (after the knobs, the
            // disk and the save are set), and again after a quit.
            if (!verb->setup && !_session.GameRunning()) _session.StartGame();
            verb->run(_session, words);
            started = started || _session.GameRunning();
        }
        current = nullptr;
        if (!started) _session.StartGame();
    } catch (const std::exception& error) {
        Fail(name, current, error.what());
        passed = false;
    }
    if (!passed) return false;
    ++_passed;
    _out << "ok   " << (lines.empty() ? name : lines.front().file) << std::endl;
    return true;
}

void Runner::Fail(const std::string& name, const ScriptLine* line, const std::string& reason) {
    ++_failed;
    _out << "FAIL " << (line ? line->Where() + ": " + line->text : name) << "\n  " << reason << "\n";
    try {
        _out << "  picture " << _session.Shot(name + "-failure") << "\n";
    } catch (const std::exception& error) {
        _out << "  no picture: " << error.what() << "\n";
    }
    _out << _session.Tree();
}

}  // namespace Quorlin::Game::Drive
