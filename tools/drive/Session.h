#pragma once

#include <glm/vec2.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/fields/FieldTree.h"

namespace Quorlin::Stage {
class Host;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game::Drive {

class Environment;
class FrameBudget;

/// A clip a source started, with its volume.
struct PlayedSound {
    std::string clip;
    float volume = 1;
};

/// Thrown from a frame in which the game quit by itself (a button that quits): the game is gone,
/// as after `quit`, and the scenario goes on at its next line.
struct GameQuitItself : std::runtime_error {
    GameQuitItself() : std::runtime_error("the game quit") {}
};

/// The game as a scenario sees it: frames on the host's stepped clock, nodes found by path,
/// fingers and keys put through the same input path as the player's, and pictures.
class Session {
public:
    /// `pictures` is the folder for shots and failure pictures.
    Session(Stage::Host& host, std::string pictures);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Stage::Host& GetHost() { return _host; }

    // The game's life in a scenario.
    /// How the game starts in a fresh world (the runner's start).
    void SetStart(std::function<void(Session&)> start) { _start = std::move(start); }
    bool GameRunning() const { return _running; }
    /// A fresh start of the game: a fresh world and input, the start, one frame.
    void StartGame();
    /// Ends the game, as a new process would find it: with `quit` the app's quit notice runs
    /// first, as when the player closes the game; without it the game stops at once (a kill)
    /// and nothing it still writes reaches the disk.
    void StopGame(bool quit);
    /// After the game quit by itself: its quit handlers have run; the rest as StopGame(true).
    /// Throws GameQuitItself.
    [[noreturn]] void EndGameThatQuit();
    /// Before a scenario: the clock, the log and the sounds; no game yet; and, with
    /// `freshEnvironment`, an empty data folder and a new server.
    void BeginScenario(bool freshEnvironment = true);
    /// Each start of the game is a process of its own: kill, restart and quit end this one.
    bool SeparateProcesses() const { return _separateProcesses; }
    void SetSeparateProcesses(bool separate) { _separateProcesses = separate; }
    /// How far the scenario has moved the wall clock, in milliseconds.
    static std::int64_t ClockOffsetMs();
    static void SetClockOffsetMs(std::int64_t offset);
    const std::vector<std::string>& AllowedErrors() const { return _allowed; }
    /// Every frame is held against this budget from now on (null: none); the next scenario
    /// begins with its frames forgotten.
    void SetFrameBudget(FrameBudget* budget) { _budget = budget; }
    FrameBudget* Budget() const { return _budget; }
    /// The world around the game, or null in a run without one (the driver's own tests).
    Environment* Env() const { return _environment; }
    /// Env, or a ScriptError.
    Environment& NeedEnv() const;
    void SetEnvironment(Environment* environment) { _environment = environment; }

    /// Errors that hold this text are expected: they no longer fail the scenario.
    void AllowError(std::string text) { _allowed.push_back(std::move(text)); }
    /// The texts of expected errors from now on, in place of those allowed so far.
    void SetAllowedErrors(std::vector<std::string> texts) { _allowed = std::move(texts); }

    /// A component field of a node, "CanvasGroup.alpha" or "RectTransform.sizeDelta" (dotted paths
    /// go into records and lists): the value as the component lists it. ScriptError when the
    /// node, the component or the field is missing.
    Core::FieldTree Field(std::string_view path, std::string_view typeAndField) const;
    /// From now on a numeric field is read after every frame (a missing node reads nothing); a
    /// field traced again starts afresh.
    void Trace(const std::string& path, const std::string& typeAndField);
    /// The values read so far; ScriptError when the field is not traced.
    const std::vector<double>& Traced(const std::string& path, const std::string& typeAndField) const;

    /// Callbacks the driver handed to the game, counted by name.
    void CountCall(const std::string& name) { ++_calls[name]; }
    int Calls(const std::string& name) const {
        auto it = _calls.find(name);
        return it == _calls.end() ? 0 : it->second;
    }

    /// Every log line since the scenario began, of every type.
    std::vector<std::string> LogLines() const;
    /// The clips started since the last call, which empties the list.
    std::vector<PlayedSound> TakeSounds();
    /// Runs frames; fails (ScriptError) as soon as an error is logged.
    void Step(int frames = 1);
    /// A rule the driver keeps for the rest of the scenario: `check` runs after every frame, under
    /// `name` (a later rule of the same name takes its place). The next scenario begins with none.
    void KeepAfterEveryFrame(const std::string& name, std::function<void()> check);
    /// Runs frames until `condition` holds, checking before each; fails after `limitSeconds`
    /// of game time with "timed out waiting for <what>".
    void StepUntil(const std::function<bool()>& condition, double limitSeconds, const std::string& what);
    /// Seconds of game time the longest wait may take.
    double WaitLimit() const { return _waitLimit; }
    void SetWaitLimit(double seconds) { _waitLimit = seconds; }

    /// A node by its path from a scene root, or else the first active node (then any node)
    /// whose path ends with `path` ("TitleScreen/play").
    Core::Ref<Stage::Node> Find(std::string_view path) const;
    /// Find, or a ScriptError "no node PATH".
    Core::Ref<Stage::Node> Need(std::string_view path) const;
    /// The centre of a node's rectangle in window pixels, or a ScriptError when it has none.
    glm::vec2 ScreenCentre(const Stage::Node& node) const;
    /// The text of the node's label, or of the first label below it.
    std::optional<std::string> TextOf(const Stage::Node& node) const;
    /// True when an active label anywhere shows exactly this text.
    bool AnyTextIs(std::string_view text) const;

    /// The centre of an active node in window pixels; a ScriptError when it is missing or inactive.
    glm::vec2 ActiveCentre(std::string_view path) const;
    /// A finger goes down and up again at a window position, one frame apart.
    void Tap(glm::vec2 position);
    /// A finger goes down, moves in even steps over `frames` frames, and lifts.
    void Drag(glm::vec2 from, glm::vec2 to, int frames = 10);
    void Type(std::string_view text);
    /// Two fingers around `centre` move apart (factor above 1) or together over `frames` frames.
    void Pinch(glm::vec2 centre, float factor, int frames);

    /// Where verbs print what they show (the tree, places, pictures); the runner's stream.
    std::ostream& Out() const { return *_out; }
    void SetOut(std::ostream& out) { _out = &out; }

    /// Moves the wall clock the game reads (days, timers) forward by `seconds`.
    void MoveClock(double seconds);
    // Holds the game's wall clock still (true) and lets it go on from there (false).
    void HoldClock(bool hold);

    /// The node tree of every scene, one node a line.
    std::string Tree() const;
    /// Draws a picture and writes it as <pictures>/<name>.png; returns the path.
    std::string Shot(const std::string& name);
    /// The folder for shots and whatever else a scenario leaves to look at.
    const std::string& Pictures() const { return _pictures; }

private:
    void CheckLog();
    void SampleTraces();
    void KeepPaceWithTheNetwork();

    Stage::Host& _host;
    std::function<void(Session&)> _start;
    std::chrono::steady_clock::time_point _lastFrame;
    bool _running = false;
    bool _separateProcesses = false;
    std::atomic<bool> _deaf = false;  ///< a killed game's last words are not the scenario's errors
    Environment* _environment = nullptr;
    FrameBudget* _budget = nullptr;
    /// The log is heard from any thread (background loads log too).
    mutable std::mutex _logMutex;
    std::vector<std::string> _lines;
    std::vector<PlayedSound> _sounds;
    std::vector<std::string> _allowed;
    std::map<std::string, int> _calls;
    struct Tracing {
        std::string path, field;
        std::vector<double> values;
    };
    std::vector<Tracing> _traces;
    std::vector<std::pair<std::string, std::function<void()>>> _everyFrame;
    std::ostream* _out;
    std::string _pictures;
    double _waitLimit = 30.0;
    std::vector<std::string> _errors;
    std::size_t _reported = 0;
};

/// A callback that counts its calls on the session under the name, for `expect called NAME`.
inline Core::Callback<void()> Counted(Session& session, const std::string& name) {
    Session* counted = &session;
    return Core::Callback<void()>::Unowned([counted, name] { counted->CountCall(name); });
}

}  // namespace Quorlin::Game::Drive
