/*
 * Drives the game for a scenario: starts and stops it, steps its frames, injects touches and text,
 * finds nodes and watches the log, sounds and traced fields. Almost everything passes through
 * Step, which runs one host frame and then the checks on it, and these report trouble by throwing.
 * BeginScenario clears what the last scenario left, StartGame builds a new world, and StopGame
 * tears it down either as a quit or as a kill. The wall clock's offset and hold are kept outside
 * the class, so they are shared by the whole process and must be reset with each scenario.
 */
#include "drive/Session.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

#include "base/Log.h"
#include "base/files/FileSystem.h"
#include "device/network/Http.h"
#include "drive/Environment.h"
#include "drive/FrameBudget.h"
#include "drive/Script.h"
#include "stage/assets/Assets.h"
#include "stage/audio/Audio.h"
#include "stage/host/Host.h"
#include "stage/input/Input.h"
#include "stage/render/Display.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "stage/scene/World.h"

namespace Quorlin::Game::Drive {

using Stage::Node;

namespace {

constexpr int kDriverFinger = 1;  // a touch finger, as on a phone
constexpr int kSecondFinger = 2;
// Integer division makes this 16666 microseconds.
constexpr long kRealFrameMicroseconds = 1000000 / 60;  // the stepped frame
constexpr float kPinchHalfSpan = 100.0f;               // pixels from the centre to each finger at the start
// Bounds the memory a chatty scenario can take; messages past this count are not kept in the
// lines.
constexpr std::size_t kKeptLines = 100000;

// The disk as a stopped process sees it: nothing reaches it any more.
class DeadDisk : public Core::FileSystem {
public:
    // Each operation reports an I/O error and touches nothing, so a game torn down as killed
    // cannot save on its way out.
    int Open(const std::string&, int, int, int&) override { return EIO; }
    int Write(int, const void*, std::size_t) override { return EIO; }
    int Rename(const std::string&, const std::string&) override { return EIO; }
    int Remove(const std::string&) override { return EIO; }
    int MakeFolders(const std::string&) override { return EIO; }
};

// Whether the node's path ("Root/panel/a") ends with `tail` at a name's start, read from the names
// up the tree without making the path: the scripts look for nodes every frame, over every node.
bool PathEndsWith(const Node& node, std::string_view tail) {
    std::size_t left = tail.size();  // of `tail`, still to match, from its start
    for (const Node* at = &node;;) {
        const std::string& name = at->Name();
        if (name.size() > left)  // `tail` starts inside this name: only after a '/' in it
            return name.compare(name.size() - left, left, tail.substr(0, left)) == 0 &&
                   name[name.size() - left - 1] == '/';
        // Names are matched from the end of `tail`. With "panel/a" on Root/panel/a, "a" matches
        // and leaves 6 characters, the '/' before it leaves 5, and "panel" uses those up, so the
        // path matches.
        if (tail.compare(left - name.size(), name.size(), name) != 0) return false;
        left -= name.size();
        if (left == 0) return true;  // the path ends here, or a '/' comes before
        at = at->ParentNode();
        if (!at || tail[left - 1] != '/') return false;
        --left;
    }
}

// Depth first: the first node whose path ends with `tail`, preferring active ones.
const Node* Search(const Node& node, std::string_view tail, bool activeOnly) {
    // A destroyed node hides its whole subtree. In the active-only pass an inactive node does too,
    // since nothing below it can be active in the hierarchy.
    if (node.IsDestroyed()) return nullptr;
    if (activeOnly && !node.ActiveInHierarchy()) return nullptr;
    if (PathEndsWith(node, tail)) return &node;
    for (const auto& child : node.Children())
        if (auto* found = Search(*child, tail, activeOnly)) return found;
    return nullptr;
}

void PrintNode(std::ostringstream& out, const Node& node, int depth, const Session& session) {
    if (node.IsDestroyed()) return;
    // Two spaces for each level. The mark after the name tells of the node's own switch only, so a
    // child under an inactive parent is not marked unless it is off itself.
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << node.Name();
    if (!node.ActiveSelf()) out << " [inactive]";
    bool first = true;
    for (const auto& component : node.Components()) {
        out << (first ? " (" : ", ") << component->TypeName();
        first = false;
    }
    if (!first) out << ")";
    (void)session;
    out << "\n";
    for (const auto& child : node.Children()) PrintNode(out, *child, depth + 1, session);
}

// The wall clock as the game sees it: the system's, moved by the scenario, and held still while a
// scenario's pause lasts (so a pause of N seconds is seen as N, however long the frames between take).
std::int64_t clockOffsetMs = 0;
// Negative means that the clock is not held.
std::int64_t heldClockMs = -1;
std::int64_t SystemMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
// The offset is added to a held time too, so the clock can be moved while it stands still.
std::int64_t MovedClock() { return (heldClockMs >= 0 ? heldClockMs : SystemMs()) + clockOffsetMs; }

}  // namespace

// Both callbacks capture this session, so the destructor has to take them away before its members
// go. The log lines and errors are filled under the lock that LogLines and CheckLog also take.
Session::Session(Stage::Host& host, std::string pictures)
    : _host(host), _out(&std::cout), _pictures(std::move(pictures)) {
    Core::Log::SetListener([this](std::string_view message, std::string_view, Core::LogType type) {
        std::lock_guard lock(_logMutex);
        if (_deaf) return;
        // Only the plain lines are capped. Errors are still collected past the limit, so CheckLog
        // cannot miss one in a long run.
        if (_lines.size() < kKeptLines) _lines.emplace_back(message);
        if (type == Core::LogType::Error || type == Core::LogType::Exception || type == Core::LogType::Assert)
            _errors.emplace_back(message);
    });
    Stage::Audio::SetPlayRecorder([this](std::string_view clip, float volume) {
        _sounds.push_back({std::string(clip), volume});
    });
}

// Without this a later log message or sound would call into a session that is gone, and the next
// one would inherit a moved clock.
Session::~Session() {
    Core::Log::SetListener({});
    Stage::Audio::SetPlayRecorder({});
    clockOffsetMs = 0;
    heldClockMs = -1;
    Stage::Time::SetWallClock(nullptr);
}

Environment& Session::NeedEnv() const {
    if (!_environment) throw ScriptError("this run has no environment (data folder, server)");
    return *_environment;
}

std::int64_t Session::ClockOffsetMs() { return clockOffsetMs; }

void Session::SetClockOffsetMs(std::int64_t offset) {
    clockOffsetMs = offset;
    // A zero offset hands over an empty clock function in place of MovedClock.
    Stage::Time::SetWallClock(offset ? Stage::Time::WallClock(&MovedClock) : Stage::Time::WallClock());
}

void Session::BeginScenario(bool freshEnvironment) {
    // The last scenario's game is left as it ended, for a look at it; it goes now.
    _running = true;
    // StopGame does nothing unless a game is marked as running, hence the flag set just above.
    // Stopping as a kill means no quit notice and no log check, so the old game's end cannot fail
    // the new scenario.
    StopGame(false);
    clockOffsetMs = 0;
    heldClockMs = -1;
    Stage::Time::SetWallClock(nullptr);
    {
        std::lock_guard lock(_logMutex);
        _lines.clear();
        _errors.clear();
        // This is an index into the errors and has to go back to zero together with them, or the
        // first new errors would be skipped.
        _reported = 0;
    }
    _sounds.clear();
    _allowed.clear();
    _traces.clear();
    _everyFrame.clear();
    _calls.clear();
    if (_budget) _budget->Clear();
    // The environment begins afresh only after the old game has been torn down. A part that takes
    // over an existing environment leaves it as it is.
    if (_environment && freshEnvironment) _environment->Begin();
}

// The game counts as running before the start function and the first frame, because that frame may
// already quit, and StopGame would then return without cleaning up.
void Session::StartGame() {
    Stage::World::Instance().Reset();
    Stage::Input::Reset();
    _running = true;
    if (_start) _start(*this);
    Step();
}

void Session::StopGame(bool quit) {
    // A second stop has no effect, so callers need not ask first.
    if (!_running) return;
    _running = false;
    // A game that quit by itself is already quitting and must not get the notice twice.
    if (quit && !Stage::World::Instance().IsQuitting()) Stage::World::Instance().Quit();
    // Errors logged during the quit still count. The check may throw, and by then the game is
    // already marked as stopped.
    if (quit) CheckLog();
    // A stopped process: its calls die with it, and what it writes from here on is lost.
    _deaf = !quit;
    {
        // The override lives until the end of this block, so it covers whatever the world's
        // teardown writes. After a quit it stays empty and those writes reach the disk.
        std::optional<Core::FileSystem::Override> dead;
        if (!quit) dead.emplace(Core::MakeShared<DeadDisk>());
        // Calls are aborted before the world is reset, so that none is left to answer objects that
        // no longer exist.
        Device::Http::AbortAll();
        Stage::World::Instance().Reset();
        Stage::Input::Reset();
    }
    _deaf = false;
    // This has to come after the block: with the dead disk still in place, opening a file would
    // fail.
    if (_environment) _environment->ReadFromDisk();
}

// Never returns. The exception leaves Step and the running verb and reaches Runner::PlayPart,
// which goes on with the next line. When the quit logged an error that is not allowed, StopGame
// throws its ScriptError instead and the scenario fails.
void Session::EndGameThatQuit() {
    _host.ForgetQuit();
    StopGame(true);
    throw GameQuitItself{};
}

// Hands over the list and leaves an empty one, so each call gives the sounds since the last.
std::vector<PlayedSound> Session::TakeSounds() { return std::exchange(_sounds, {}); }

void Session::HoldClock(bool hold) {
    if (hold) {
        // Holding a clock that is already held keeps the first moment.
        if (heldClockMs < 0) heldClockMs = SystemMs();
        Stage::Time::SetWallClock(&MovedClock);
        return;
    }
    // Releasing takes the time that passed off the offset. Held at 1000 ms and released at 1700
    // with no offset, the offset becomes -700 and the game still reads 1000, with no jump.
    if (heldClockMs < 0) return;
    // The clock goes on from where it was held.
    clockOffsetMs -= SystemMs() - heldClockMs;
    heldClockMs = -1;
}

void Session::MoveClock(double seconds) {
    // Seconds are rounded to whole milliseconds and add up over calls: 1.5 and then 2 leave an
    // offset of 3500.
    clockOffsetMs += static_cast<std::int64_t>(std::llround(seconds * 1000.0));
    Stage::Time::SetWallClock(&MovedClock);
}

std::vector<std::string> Session::LogLines() const {
    std::lock_guard lock(_logMutex);
    return _lines;
}

void Session::CheckLog() {
    std::lock_guard lock(_logMutex);
    // The index moves on before the message is judged, so an allowed error is looked at once.
    // Allowed texts match anywhere in the message.
    while (_reported < _errors.size()) {
        auto message = _errors[_reported++];
        bool allowed = std::any_of(_allowed.begin(), _allowed.end(),
                                   [&](const std::string& text) { return message.find(text) != std::string::npos; });
        if (!allowed) {
            // One failure uses up all errors collected so far, so the same batch does not fail a
            // later check again.
            _reported = _errors.size();
            throw ScriptError("error in the log: " + message);
        }
    }
}

void Session::KeepPaceWithTheNetwork() {
    using Clock = std::chrono::steady_clock;
    auto now = Clock::now();
    // While calls are out or files load in the background, game time goes no faster than real
    // time: the server answers and the disk reads in real time, and the game's time-outs and
    // waits count game time.
    if (Device::Http::Pending() > Device::Http::Ready() || Stage::Assets::Pending() > 0) {
        auto due = _lastFrame + std::chrono::microseconds(kRealFrameMicroseconds);
        if (due > now) {
            std::this_thread::sleep_until(due);
            // Taking the due time and not the time of waking keeps a late wake-up from pushing
            // back the frames after it.
            now = due;
        }
    }
    // Set on unpaced frames as well, so that pacing begins from the latest frame once a call goes
    // out.
    _lastFrame = now;
}

void Session::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        KeepPaceWithTheNetwork();
        if (_budget) _budget->BeforeFrame();
        // A false result means that the game quit itself; the call throws, so the checks below do
        // not run on a world that has been torn down.
        if (!_host.Frame()) EndGameThatQuit();
        if (_budget) _budget->AfterFrame(_host.LastFrameCosts(), Stage::Time::Now());
        CheckLog();
        SampleTraces();
        // A check must not add or replace a rule here, as that would change the list being walked.
        for (auto& [name, check] : _everyFrame) check();
    }
}

void Session::KeepAfterEveryFrame(const std::string& name, std::function<void()> check) {
    // A rule kept under a name already in use replaces the old one and moves to the end of the
    // order.
    std::erase_if(_everyFrame, [&](const auto& rule) { return rule.first == name; });
    _everyFrame.emplace_back(name, std::move(check));
}

void Session::SampleTraces() {
    for (auto& trace : _traces) {
        // A missing node adds no sample, and neither does a field that is not a number. The record
        // can therefore be shorter than the count of frames, and its positions are not frame
        // numbers.
        if (!Find(trace.path)) continue;
        auto value = Field(trace.path, trace.field);
        auto kind = value.GetKind();
        if (kind == Core::FieldTree::Kind::Double) trace.values.push_back(value.Double());
        if (kind == Core::FieldTree::Kind::Int) trace.values.push_back(static_cast<double>(value.Int()));
        if (kind == Core::FieldTree::Kind::UInt) trace.values.push_back(static_cast<double>(value.UInt()));
    }
}

void Session::Trace(const std::string& path, const std::string& typeAndField) {
    // Tracing a field again starts its record afresh, so that a scenario can watch one fade in and
    // later, on its own, the fade out.
    std::erase_if(_traces, [&](const Tracing& trace) { return trace.path == path && trace.field == typeAndField; });
    _traces.push_back({path, typeAndField, {}});
    // The value at this moment is the first sample, taken before any further frame.
    SampleTraces();
}

// The reference points into the list of traces: starting another trace or a new scenario may leave
// it dangling.
const std::vector<double>& Session::Traced(const std::string& path, const std::string& typeAndField) const {
    for (const auto& trace : _traces)
        if (trace.path == path && trace.field == typeAndField) return trace.values;
    throw ScriptError(path + " " + typeAndField + " is not traced");
}

void Session::StepUntil(const std::function<bool()>& condition, double limitSeconds, const std::string& what) {
    double end = Stage::Time::Now() + limitSeconds;
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // met by the last frame still counts. The limit is in game time, and the message cuts its
    // fraction: 2.5 is shown as 2s.
    while (!condition()) {
        if (Stage::Time::Now() >= end)
            throw ScriptError("timed out after " + std::to_string(static_cast<int>(limitSeconds)) +
                              "s of game time waiting for " + what);
        Step();
    }
}

// An exact path wins in any scene, even on an inactive node. Next comes the first active node
// whose path ends with the words, over all scenes, and last an inactive one.
Core::Ref<Node> Session::Find(std::string_view path) const {
    if (path.empty()) return {};
    auto& world = Stage::World::Instance();
    for (const auto& scene : world.Scenes())
        if (auto exact = scene->Find(path); exact && !exact->IsDestroyed()) return exact;
    for (bool activeOnly : {true, false})
        for (const auto& scene : world.Scenes())
            for (const auto& root : scene->Roots())
                if (const Node* found = Search(*root, path, activeOnly))
                    return Core::Ref<Node>(const_cast<Node*>(found));
    return {};
}

glm::vec2 Session::ActiveCentre(std::string_view path) const {
    auto node = Need(path);
    if (!node->ActiveInHierarchy()) throw ScriptError(std::string(path) + " is not active");
    return ScreenCentre(*node);
}

Core::Ref<Node> Session::Need(std::string_view path) const {
    auto node = Find(path);
    if (!node) throw ScriptError("no node " + std::string(path));
    return node;
}

// Finger down and finger up each get a frame of their own, so the press lasts from one frame to
// the next.
void Session::Tap(glm::vec2 position) {
    _host.AfterInput([position] { Stage::Input::InjectFingerDown(kDriverFinger, position); });
    Step();
    _host.AfterInput([position] { Stage::Input::InjectFingerUp(kDriverFinger, position); });
    Step();
}

void Session::Drag(glm::vec2 from, glm::vec2 to, int frames) {
    frames = std::max(1, frames);
    _host.AfterInput([from] { Stage::Input::InjectFingerDown(kDriverFinger, from); });
    Step();
    // A drag takes the given frames plus one for each end. From x 0 to 100 in 4 frames the moves
    // are at 25, 50, 75 and 100; the raise to at least 1 above prevents a division by zero.
    for (int i = 1; i <= frames; ++i) {
        glm::vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        _host.AfterInput([at] { Stage::Input::InjectFingerMove(kDriverFinger, at); });
        Step();
    }
    _host.AfterInput([to] { Stage::Input::InjectFingerUp(kDriverFinger, to); });
    Step();
}

void Session::Pinch(glm::vec2 centre, float factor, int frames) {
    frames = std::max(1, frames);
    const glm::vec2 half(kPinchHalfSpan, 0.0f);
    // Gives each finger's distance from the centre after step i. For factor 2 in 4 frames it is
    // 125, 150, 175 and 200 pixels, and a factor below 1 brings the fingers together.
    auto at = [&](int i) {
        return half * (1.0f + (factor - 1.0f) * static_cast<float>(i) / static_cast<float>(frames));
    };
    _host.AfterInput([=] {
        Stage::Input::InjectFingerDown(kDriverFinger, centre - half);
        Stage::Input::InjectFingerDown(kSecondFinger, centre + half);
    });
    Step();
    for (int i = 1; i <= frames; ++i) {
        glm::vec2 offset = at(i);
        _host.AfterInput([=] {
            Stage::Input::InjectFingerMove(kDriverFinger, centre - offset);
            Stage::Input::InjectFingerMove(kSecondFinger, centre + offset);
        });
        Step();
    }
    // The fingers lift where the last move left them, so the release adds no movement of its own.
    glm::vec2 last = at(frames);
    _host.AfterInput([=] {
        Stage::Input::InjectFingerUp(kDriverFinger, centre - last);
        Stage::Input::InjectFingerUp(kSecondFinger, centre + last);
    });
    Step();
}

void Session::Type(std::string_view text) {
    // The callback owns a copy, as a string_view does not keep its characters alive.
    std::string copy(text);
    _host.AfterInput([copy] { Stage::Input::InjectText(copy); });
    Step();
}

std::string Session::Tree() const {
    std::ostringstream out;
    for (const auto& scene : Stage::World::Instance().Scenes()) {
        out << "scene " << scene->Name() << "\n";
        for (const auto& root : scene->Roots()) PrintNode(out, *root, 1, *this);
    }
    return out.str();
}

std::string Session::Shot(const std::string& name) {
    // A folder that cannot be made throws here; Runner::Fail catches that and prints it in place
    // of the path.
    std::filesystem::create_directories(_pictures);
    auto path = (std::filesystem::path(_pictures) / (name + ".png")).string();
    Stage::Display::SavePng(_host.TakePicture(), path);
    return path;
}

}  // namespace Quorlin::Game::Drive
