// Random play against the real game: a seeded stream of actions a restless player and a flaky
// phone would make, with the checks that nothing broke after each one.
#include "drive/Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/App.h"
#include "base/Random.h"
#include "base/fields/FieldTree.h"
#include "base/fields/Json.h"
#include "device/desktop/StandInDialogs.h"
#include "device/network/Http.h"
#include "drive/Environment.h"
#include "drive/Home.h"
#include "drive/LevelDrive.h"
#include "drive/LevelPlan.h"
#include "drive/Privacy.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/tiles/MjTile.h"
#include "level/LumoraLevelRound.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"
#include "shell/screens/ScreenManager.h"
#include "shell/screens/ScreenNames.h"
#include "stage/assets/Assets.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/EventSystem.h"
#include "stage/canvas/PointerEventData.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Graphic.h"
#include "stage/host/Host.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "stage/scene/World.h"
#include "support/LocalServer.h"
#include "ui/screens/BaseScreen.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game::Drive {
namespace {

using Stage::Node;

constexpr double kHomeCheckEvery = 180.0;      // seconds of active play between two home checks
constexpr double kHomeLimitSeconds = 150.0;    // of game time, for the way home
constexpr int kHomeAttempts = 60;              // back keys, closes and quits on the way home
constexpr int kShotEvery = 150;                // actions between two pictures of the last state
constexpr double kErrorsLingerSeconds = 90.0;  // a provoked fault's errors may still come this long after it
constexpr int kPlanBudget = 20000;
constexpr double kSettleLimitSeconds = 5.0;
constexpr double kFirstScreenLimitSeconds = 30.0;  // of game time, for a start to show its first screen  // of game
                                                   // time, for loads and calls to finish before an action

// What the game logs by design while play goes on: a level started while a tutorial step the
// player walked away from still shows (the dressing screen's steps have no hider, and the level
// button stays in reach); the server's answer to a purchase report sent again (a store that
// delivers a transaction at the next start once more, an answer lost earlier), which settles it.
const std::vector<std::string> kExpectedErrors = {"Tutorial is still active!", "Transaction already exist"};

// What a fault the monkey provoked may log: a call that failed, a line that is cut, a server that
// is gone or answers with an error. Only while such a fault lasts (and a while after).
const std::vector<std::string> kProvokedErrors = {
    "handled network error",
    "remote error",
    "Init request error",
    "initV3 received error",
    "request error",
    "network error",
    "Couldn't connect",
    "Connection refused",
    "timed out",
    "Timeout was reached",
    "SSL",
    "server error",
    "Error download",
    "received error",
};

// The server's methods a fault may hit, with the codes it answers (4, fatal, ends the game on
// purpose: it has its own scenario and is no monkey's business).
const std::vector<std::string> kMethods = {"initV3",           "ping",       "sync.getData",
                                           "sync.setData",     "ab.startV3", "billing.get",
                                           "billing.callback", "stat.send",  "system.time"};
const std::vector<int> kCodes = {1, 2, 3, 5, 6, 7};

// Names of the player's stores that can never fall below zero.
bool IsBalance(const std::string& key) {
    static const std::vector<std::string> words = {"count", "Count", "ticket", "Ticket", "crystal", "Crystal",
                                                   "coins", "Coins", "gems",   "Gems",   "keys",    "Keys"};
    if (key == "maxCount" || key == "currencyId" || key == "currencyID") return false;
    return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return key.find(w) != key.npos; });
}

std::string MonkeyMemberPath(const std::string& path, const std::string& name) { return path + "." + name; }

void FindNegative(const Core::FieldTree& tree, const std::string& path, const std::string& key,
                  std::vector<std::string>& found) {
    using Kind = Core::FieldTree::Kind;
    switch (tree.GetKind()) {
        case Kind::Map:
            for (const auto& [name, value] : tree.Members())
                FindNegative(value, MonkeyMemberPath(path, name), name, found);
            break;
        case Kind::List: {
            int i = 0;
            for (const auto& item : tree.Items())
                FindNegative(item, path + "[" + std::to_string(i++) + "]", key, found);
            break;
        }
        case Kind::Int:
            if (tree.Int() < 0 && IsBalance(key)) found.push_back(path + " = " + std::to_string(tree.Int()));
            break;
        case Kind::Double:
            if (tree.Double() < 0 && IsBalance(key)) found.push_back(path + " = " + std::to_string(tree.Double()));
            break;
        default:
            break;
    }
}

std::optional<std::int64_t> WholeNumber(const Core::FieldTree* value) {
    if (!value) return std::nullopt;
    if (value->GetKind() == Core::FieldTree::Kind::Int) return value->Int();
    if (value->GetKind() == Core::FieldTree::Kind::UInt) return static_cast<std::int64_t>(value->UInt());
    return std::nullopt;
}

std::string ScreenName() {
    auto screens = ScreenManager::Instance();
    auto screen = screens ? screens->CurrentScreen() : nullptr;
    return screen ? std::string(screen->Name()) : std::string();
}

bool WindowsOpen() {
    auto windows = WindowManager::Instance();
    return windows && windows->HasOpenedWindows();
}

// The home screen as a player means it: the rooms, resting, with no window over them.
bool AtHome() { return HomeReady() && ScreenName() == ScreenNames::LOCATION && !WindowsOpen(); }

bool HandlesTaps(const Node& node) {
    for (const auto& component : node.Components()) {
        if (!component->Enabled()) continue;
        if (dynamic_cast<const Stage::PointerClickHandler*>(component.Get()) ||
            dynamic_cast<const Stage::PointerUpHandler*>(component.Get()))
            return true;
    }
    return false;
}

// The developer tools' overlay: no player meets it.
bool InDeveloperTools(const Node* node) {
    for (; node; node = node->Parent().Get())
        if (node->GetComponent("HUDDelegate")) return true;
    return false;
}

// The figures of a run, carried from the game's process to the one that started it.
struct MonkeyFigures {
    std::int64_t actions = 0, nodeTaps = 0, anyTaps = 0, tilePicks = 0, drags = 0, backKeys = 0, pauses = 0, turns = 0,
                 lineCuts = 0, serverFaults = 0, homeChecks = 0, levelsStarted = 0, levelsWon = 0, questsDone = 0,
                 windowsOpened = 0, quits = 0;
    double activeSeconds = 0, pausedSeconds = 0;

    // One line of numbers, for the next process of the game.
    std::string Numbers() const {
        std::ostringstream out;
        out.precision(17);
        out << actions << ' ' << nodeTaps << ' ' << anyTaps << ' ' << tilePicks << ' ' << drags << ' ' << backKeys
            << ' ' << pauses << ' ' << turns << ' ' << lineCuts << ' ' << serverFaults << ' ' << homeChecks << ' '
            << levelsStarted << ' ' << levelsWon << ' ' << questsDone << ' ' << windowsOpened << ' ' << quits << ' '
            << activeSeconds << ' ' << pausedSeconds;
        return out.str();
    }
    void ReadNumbers(std::istream& in) {
        in >> actions >> nodeTaps >> anyTaps >> tilePicks >> drags >> backKeys >> pauses >> turns >> lineCuts >>
            serverFaults >> homeChecks >> levelsStarted >> levelsWon >> questsDone >> windowsOpened >> quits >>
            activeSeconds >> pausedSeconds;
    }

    std::string Line() const {
        std::ostringstream out;
        out.setf(std::ios::fixed);
        out.precision(1);
        out << "game " << (activeSeconds + pausedSeconds) / 60.0 << " min (active " << activeSeconds / 60.0
            << ", paused " << pausedSeconds / 60.0 << "), actions " << actions << " (node taps " << nodeTaps
            << ", taps anywhere " << anyTaps << ", tile picks " << tilePicks << ", drags " << drags << ", back keys "
            << backKeys << ", pauses " << pauses << ", turns " << turns << ", line cuts " << lineCuts
            << ", server faults " << serverFaults << "), levels " << levelsStarted << " started " << levelsWon
            << " won, quests done " << questsDone << ", windows opened " << windowsOpened << ", home checks "
            << homeChecks << ", quits " << quits;
        return out.str();
    }
};

/// Where a run stands when the game quit through its own button: the next process of the game
/// takes up from here, as a phone starts the game again.
struct Carry {
    std::string random;  ///< the generator's state
    MonkeyFigures figures;
    std::int64_t step = 0;
    double nextHomeCheck = 0;
    bool allowing = false;
    int fault = 0;
    std::string faultMethod;
    int faultActions = 0;
    std::int64_t clockOffsetMs = 0;
    Environment::Carried environment;

    std::string Write() const {
        std::ostringstream out;
        out.precision(17);
        out << "carry\n"
            << random << "\n"
            << figures.Numbers() << "\n"
            << step << ' ' << nextHomeCheck << ' ' << allowing << ' ' << fault << ' ' << faultMethod << ' '
            << faultActions << ' ' << clockOffsetMs << ' ' << environment.offline << ' ' << environment.diskFull << ' '
            << environment.serverDown << ' ' << environment.serverTouched << "\n";
        for (const auto& [key, json] : environment.config) out << key << ' ' << json << "\n";
        out << "end carry\n";
        return out.str();
    }
    static Carry Read(const std::vector<std::string>& lines) {
        Carry carry;
        if (lines.size() < 3) throw std::runtime_error("a short hand-over between the game's processes");
        carry.random = lines[0];
        std::istringstream figures(lines[1]);
        carry.figures.ReadNumbers(figures);
        std::istringstream rest(lines[2]);
        rest >> carry.step >> carry.nextHomeCheck >> carry.allowing >> carry.fault >> carry.faultMethod >>
            carry.faultActions >> carry.clockOffsetMs >> carry.environment.offline >> carry.environment.diskFull >>
            carry.environment.serverDown >> carry.environment.serverTouched;
        for (std::size_t i = 3; i < lines.size(); ++i) {
            auto blank = lines[i].find(' ');
            if (blank != std::string::npos)
                carry.environment.config[lines[i].substr(0, blank)] = lines[i].substr(blank + 1);
        }
        return carry;
    }
};

/// Thrown out of the run when the game quit itself: the process ends and hands over.
struct QuitHandover {};

/// One run of the monkey inside the game's process.
class Monkey {
public:
    Monkey(Session& session, Environment& environment, const MonkeyRun& run, int channel, const Carry* carry)
        : _session(session), _environment(environment), _run(run), _random(run.seed), _channel(channel) {
        if (!carry) return;
        std::istringstream random(carry->random);
        random >> _random;
        _figures = carry->figures;
        _step = carry->step;
        _nextHomeCheck = carry->nextHomeCheck;
        _fault = static_cast<Fault>(carry->fault);
        _faultMethod = carry->faultMethod == "-" ? "" : carry->faultMethod;
        _faultActions = carry->faultActions;
        // A fault provoked before the quit may still be felt at the new start.
        if (carry->allowing) Provoked();
        _faultEnded = Stage::Time::RealNow();
    }

    /// Plays to the end of the run's time; false (after printing why) on a failure. Throws
    /// QuitHandover when the game quit itself.
    bool Play() {
        const double total = _run.minutes * 60.0;
        try {
            Started();
            while ((_left = total - _figures.activeSeconds - _figures.pausedSeconds) > 0) {
                Act();
                if (_figures.activeSeconds >= _nextHomeCheck) {
                    Do("home check", [&] { ReachHome(); });
                    _nextHomeCheck = _figures.activeSeconds + kHomeCheckEvery;
                }
            }
            EndFault();
            Do("home check at the end", [&] { ReachHome(); });
        } catch (const QuitHandover&) {
            // The server keeps its fault for the next process, as a real one would.
            Carry carry;
            carry.fault = static_cast<int>(_fault);
            carry.faultMethod = _faultMethod.empty() ? "-" : _faultMethod;
            carry.faultActions = _faultActions;
            std::ostringstream random;
            random << _random;
            carry.random = random.str();
            carry.figures = _figures;
            carry.step = _step;
            carry.nextHomeCheck = _nextHomeCheck;
            carry.allowing = _allowing;
            carry.clockOffsetMs = Session::ClockOffsetMs();
            carry.environment = _environment.State();
            Tell(carry.Write());
            throw;
        } catch (const std::exception& error) {
            Fail(error.what());
            return false;
        }
        Tell("figures " + _figures.Line());
        return true;
    }

private:
    // Draws.
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(_random); }
    int Index(std::size_t size) {
        return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, size - 1)(_random));
    }
    bool Chance(double p) { return Uniform(0, 1) < p; }

    void Tell(const std::string& line) {
        std::string text = line + "\n";
        if (::write(_channel, text.data(), text.size()) < 0) return;
    }

    // Runs one action under its description; the figures' clocks and the checks after it.
    template <class F>
    void Do(const std::string& what, F action) {
        _action = what;
        ++_step;
        Tell("step " + std::to_string(_step) + " " + what);
        // Beside the game's own log, so that what the game wrote can be read against what was done.
        std::cout << "monkey step " << _step << ": " << what << std::endl;
        const double before = Stage::Time::RealNow();
        try {
            action();
        } catch (const GameQuitItself&) {
            // The player quit through the game's own button: the process ends, and the run goes on
            // in a new one, as a phone starts the game again.
            ++_figures.quits;
            _figures.activeSeconds += std::max(0.0, Stage::Time::RealNow() - before);
            ++_figures.actions;
            throw QuitHandover{};
        }
        _figures.activeSeconds += std::max(0.0, Stage::Time::RealNow() - before);
        ++_figures.actions;
        AfterAction();
        if (_step % kShotEvery == 0) LastPicture();
    }

    void LastPicture() {
        try {
            _session.Shot("monkey-" + std::to_string(_run.seed) + "-last");
        } catch (const std::exception&) {
            // A picture that cannot be drawn is no fault of the game's.
        }
    }

    // A start loads in stages: the first action waits for the first screen that takes input (the
    // privacy window of a new player, the welcome screen's play button, or home).
    void WaitForFirstScreen() {
        auto shown = [this](std::string_view path) {
            auto node = _session.Find(path);
            return node && node->ActiveInHierarchy();
        };
        const double until = Stage::Time::RealNow() + kFirstScreenLimitSeconds;
        while (!shown(Privacy::kAcceptButton) && !shown(kPlayButton) && !HomeReady() && Stage::Time::RealNow() < until)
            _session.Step();
    }

    void Started() {
        WaitForFirstScreen();
        _playing = false;
        _windows = false;
        _lastLevel = -1;
        _lastQuests = -1;
    }

    void Fail(const std::string& reason) {
        std::string picture;
        try {
            picture = _session.Shot("monkey-" + std::to_string(_run.seed) + "-failure");
        } catch (const std::exception& error) {
            picture = std::string("none (") + error.what() + ")";
        }
        auto tree =
            (std::filesystem::path(_session.Pictures()) / ("monkey-" + std::to_string(_run.seed) + "-tree.txt"));
        std::ofstream(tree) << _session.Tree();
        Tell("fail step " + std::to_string(_step) + ": " + _action + "\n  " + reason + "\n  picture " + picture +
             "\n  tree " + tree.string() + "\n  " + _figures.Line());
    }

    // Files that load and calls that are out finish at moments of real time: an action chosen
    // after they have settled sees the same screen in every run of the seed.
    void Settle() {
        const double until = Stage::Time::RealNow() + kSettleLimitSeconds;
        while ((Stage::Assets::Pending() > 0 || Device::Http::Pending() > Device::Http::Ready()) &&
               Stage::Time::RealNow() < until)
            _session.Step();
    }

    // One random action, chosen by what the screen shows.
    void Act() {
        UpdateFault();
        Settle();
        // A level is mostly played: a tile as soon as the round takes one.
        if (LevelPlaying() && Chance(0.85)) {
            if (ReadyForTap()) return PickTile();
            return Do("wait for the board", [&] { _session.Step(Frames(0.1, 0.3)); });
        }
        double roll = Uniform(0, 100);
        if ((roll -= 47) < 0) return TapNode();
        if ((roll -= 10) < 0) return TapAnywhere();
        if ((roll -= 8) < 0) return DragSomewhere();
        if ((roll -= 7) < 0) return BackKey();
        if ((roll -= 23) < 0) return Wait();
        if ((roll -= 1.5) < 0) return Pause();
        if ((roll -= 1) < 0) return Turn();
        if ((roll -= 1) < 0) return CutLine();
        return StartFault();
    }

    // The centre of a node on a canvas when it lies in the window and a tap there reaches it: the
    // tap goes to the first node at or above the one hit that handles taps.
    std::optional<glm::vec2> Reached(const Node& node) {
        if (!node.GetComponent<Stage::RectTransform>() || !node.GetComponentInParent<Stage::Canvas>()) return {};
        const glm::vec2 size = _session.GetHost().Size();
        glm::vec2 at = _session.ScreenCentre(node);
        if (!(at.x >= 0 && at.y >= 0 && at.x < size.x && at.y < size.y)) return {};
        auto hit = Stage::EventSystem::Instance().Raycast(at);
        if (!hit || !hit->graphic) return {};
        const Node* taker = &hit->graphic->GetNode();
        while (taker && !HandlesTaps(*taker)) taker = taker->Parent().Get();
        if (taker != &node) return {};
        return at;
    }

    // The nodes a tap at their centre reaches: active, on screen, and the front-most thing there.
    std::vector<std::pair<std::string, glm::vec2>> TapTargets() {
        std::vector<std::pair<std::string, glm::vec2>> targets;
        std::vector<const Node*> stack;
        for (const auto& scene : Stage::World::Instance().Scenes())
            for (const auto& root : scene->Roots()) stack.push_back(root.Get());
        while (!stack.empty()) {
            const Node* node = stack.back();
            stack.pop_back();
            if (node->IsDestroyed() || !node->ActiveInHierarchy() || node->GetComponent("HUDDelegate")) continue;
            for (const auto& child : node->Children()) stack.push_back(child.Get());
            if (!HandlesTaps(*node)) continue;
            if (auto at = Reached(*node)) targets.emplace_back(node->Path(), *at);
        }
        std::sort(targets.begin(), targets.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return targets;
    }

    void TapNode() {
        auto targets = TapTargets();
        if (targets.empty()) return TapAnywhere();
        const auto& [path, at] = targets[Index(targets.size())];
        ++_figures.nodeTaps;
        Do("tap " + path + " (at " + Point(at) + ")", [&, at = at] {
            _session.Tap(at);
            _session.Step(Frames(0.1, 1.0));
        });
    }

    // A point of the window that is not on the developer tools.
    glm::vec2 AnyPoint() {
        const glm::vec2 size = _session.GetHost().Size();
        glm::vec2 at(Uniform(0, size.x), Uniform(0, size.y));
        for (int tries = 0; tries < 8; ++tries) {
            auto hit = Stage::EventSystem::Instance().Raycast(at);
            if (!hit || !hit->graphic || !InDeveloperTools(&hit->graphic->GetNode())) break;
            at = {Uniform(0, size.x), Uniform(0, size.y)};
        }
        return at;
    }

    void TapAnywhere() {
        glm::vec2 at = AnyPoint();
        ++_figures.anyTaps;
        Do("tap at " + Point(at), [&] {
            _session.Tap(at);
            _session.Step(Frames(0.1, 1.0));
        });
    }

    void DragSomewhere() {
        const glm::vec2 size = _session.GetHost().Size();
        glm::vec2 from = AnyPoint();
        glm::vec2 to(Uniform(0, size.x), Uniform(0, size.y));
        int frames = static_cast<int>(Uniform(3, 40));
        ++_figures.drags;
        Do("drag from " + Point(from) + " to " + Point(to) + " over " + std::to_string(frames) + " frames", [&] {
            _session.Drag(from, to, frames);
            _session.Step(Frames(0.1, 0.5));
        });
    }

    void BackKey() {
        ++_figures.backKeys;
        Do("key back", [&] {
            RunLine("key back");
            _session.Step(Frames(0.2, 1.0));
        });
    }

    void Wait() {
        double seconds = Uniform(0.2, 4.0);
        Do("wait " + Seconds(seconds), [&] { _session.Step(Frames(seconds, seconds)); });
    }

    // The app goes to the background and comes back: mostly for moments, now and then for hours.
    void Pause() {
        double roll = Uniform(0, 1);
        double seconds = roll < 0.7 ? Uniform(1, 30) : roll < 0.95 ? Uniform(60, 600) : Uniform(600, 2 * 3600);
        // The run ends on its time: a pause takes no more than what is left of it.
        seconds = std::max(1.0, std::round(std::min(seconds, _left)));
        ++_figures.pauses;
        _figures.pausedSeconds += seconds;
        Do("pause " + Seconds(seconds), [&] { RunLine("pause " + std::to_string(static_cast<long>(seconds))); });
    }

    void Turn() {
        const glm::vec2 size = _session.GetHost().Size();
        std::string to = std::to_string(static_cast<int>(size.y)) + "x" + std::to_string(static_cast<int>(size.x));
        ++_figures.turns;
        Do("resize " + to, [&] { RunLine("resize " + to); });
    }

    void CutLine() {
        bool offline = !_environment.Offline();
        ++_figures.lineCuts;
        if (offline) Provoked();
        Do(offline ? "offline" : "online", [&] {
            _environment.SetOffline(offline);
            _session.Step();
        });
        if (!offline) _faultEnded = Stage::Time::RealNow();
    }

    // A fault of the server that lasts some actions: an error code for one method, answers held,
    // or the server gone.
    void StartFault() {
        if (_faultActions > 0) return Wait();
        ++_figures.serverFaults;
        _faultActions = static_cast<int>(Uniform(10, 200));
        Provoked();
        double roll = Uniform(0, 1);
        auto& server = _environment.Server();
        if (roll < 0.55) {
            _faultMethod = kMethods[Index(kMethods.size())];
            int code = kCodes[Index(kCodes.size())];
            _fault = Fault::Error;
            Do("server error " + _faultMethod + " " + std::to_string(code), [&] {
                server.SetError(_faultMethod, code);
                _session.Step();
            });
        } else if (roll < 0.8) {
            _faultMethod = kMethods[Index(kMethods.size())];
            double seconds = std::round(Uniform(2, 15));
            _fault = Fault::Hang;
            Do("server hang " + _faultMethod + " " + Seconds(seconds), [&] {
                server.SetHang(_faultMethod, seconds);
                _session.Step();
            });
        } else {
            _fault = Fault::Down;
            Do("server down", [&] {
                _environment.SetServerDown(true);
                _session.Step();
            });
        }
    }

    void UpdateFault() {
        if (_faultActions > 0 && --_faultActions == 0) EndFault();
        // The errors a provoked fault may log are expected only while it lasts, and a while after.
        bool faulty = _environment.Offline() || _fault != Fault::None ||
                      Stage::Time::RealNow() - _faultEnded < kErrorsLingerSeconds;
        if (!faulty && _allowing) {
            _session.SetAllowedErrors(_baseAllowed);
            _allowing = false;
        }
    }

    void EndFault() {
        if (_fault == Fault::None) return;
        auto fault = std::exchange(_fault, Fault::None);
        _faultActions = 0;
        Do(fault == Fault::Down ? "server up" : "server clears " + _faultMethod, [&] {
            if (fault == Fault::Down)
                _environment.SetServerDown(false);
            else if (fault == Fault::Error)
                _environment.Server().SetError(_faultMethod, 0);
            else
                _environment.Server().SetHang(_faultMethod, 0);
            _session.Step();
        });
        _faultEnded = Stage::Time::RealNow();
    }

    void Provoked() {
        if (_allowing) return;
        for (const auto& text : kProvokedErrors) _session.AllowError(text);
        _allowing = true;
    }

    // A tile the round would take: mostly the next pick of a winning plan, else any free tile.
    void PickTile() {
        auto page = CurrentPage();
        if (!page) return Wait();
        const auto& tiles = page->MechApi().MjBoardMech->Tiles();
        std::vector<int> free;
        for (const auto& tile : tiles)
            if (tile->LogicalCovering() == Engines::MjTile::LogicalCoveringType::None && tile->IsFixed())
                free.push_back(tile->Id());
        if (free.empty()) return Wait();
        int id = 0;
        if (Chance(0.8)) {
            auto plan = PlanPicks(*page, kPlanBudget);
            if (!plan.empty()) id = plan.front();
        }
        if (id == 0) id = free[Index(free.size())];
        ++_figures.tilePicks;
        Do("tap tile " + std::to_string(id), [&] {
            _session.Tap(TilePoint(id));
            _session.Step(Frames(0.05, 0.4));
        });
    }

    // After every action: the balances, and the figures of what the play reached.
    void AfterAction() {
        auto player = Player::Instance();
        if (player && player->GetData()) {
            auto tree = Core::Json::ParseTree(Core::Json::ToJson(*player->GetData()));
            if (tree) {
                std::vector<std::string> negative;
                FindNegative(*tree, "", "", negative);
                if (!negative.empty()) throw ScriptError("a negative balance: " + negative.front());
                if (const auto* levels = tree->Find("levels"))
                    if (auto order = WholeNumber(levels->Find("currentLevelOrder"))) {
                        if (_lastLevel >= 0 && *order > _lastLevel) _figures.levelsWon += *order - _lastLevel;
                        _lastLevel = *order;
                    }
                if (const auto* quests = tree->Find("quests"))
                    if (const auto* done = quests->Find("completedQuests");
                        done && done->GetKind() == Core::FieldTree::Kind::List) {
                        auto count = static_cast<std::int64_t>(done->Items().size());
                        if (_lastQuests >= 0 && count > _lastQuests) _figures.questsDone += count - _lastQuests;
                        _lastQuests = count;
                    }
            }
        }
        bool playing = ScreenName() == ScreenNames::MATCH3;
        if (playing && !_playing) ++_figures.levelsStarted;
        _playing = playing;
        bool windows = WindowsOpen();
        if (windows && !_windows) ++_figures.windowsOpened;
        _windows = windows;
    }

    // Back keys, closes and a level quit, a bounded number of them, must bring the home screen.
    void ReachHome() {
        ++_figures.homeChecks;
        // The way home is the player's once the phone and the server work again: a new start
        // without a line stops at the internet alert, as it should.
        EndFault();
        if (_environment.Offline()) {
            _environment.SetOffline(false);
            _faultEnded = Stage::Time::RealNow();
        }
        const double until = Stage::Time::RealNow() + kHomeLimitSeconds;
        int attempts = 0;
        int triesOnWindows = 0;
        int triesInLevel = 0;
        while (!AtHome()) {
            if (Stage::Time::RealNow() > until || attempts > kHomeAttempts)
                throw ScriptError("the home screen did not come back after " + std::to_string(attempts) +
                                  " back keys, closes and quits in " +
                                  Seconds(Stage::Time::RealNow() - until + kHomeLimitSeconds) + " (" + HomeState() +
                                  ", screen " + ScreenName() + (WindowsOpen() ? ", a window open" : "") + ")");
            // A fatal error's overlay takes no back key, and its button starts the game again; it
            // covers the welcome screen, whose play button stays active under it, so it comes first.
            // A new start waits on its welcome screen for the play button (and a new player's
            // privacy window for its accept).
            if (TapFirstActive({"FatalErrorOverlay/card/button", Privacy::kAcceptButton, kPlayButton})) {
                ++attempts;
                _session.Step(30);
                continue;
            }
            // An advert's stand-in (or a store's, a sign-in's) holds what is under it until it is
            // answered by one of its own buttons (an advert closed or failed, a payment made or
            // cancelled).
            if (!Device::StandInDialogs::Open().empty()) {
                if (!TapFirstReached({attempts++ % 2 ? "StandInCover/dialog/paper/body/second"
                                                     : "StandInCover/dialog/paper/body/first"}) &&
                    !TapClose())
                    RunLine("key back");
                _session.Step(30);
                continue;
            }
            // The game cycle's overlay lies over windows and screens alike (a story scene's dialogue
            // too) and takes no back key: its play button leads on, to a level whose quit leads home,
            // and a tap on its dimmer beside the card, once the card is shown, closes it.
            if (TapFirstReached({"MetaTutorialOverlay/portrait/card/buttons/play",
                                 "MetaTutorialOverlay/landscape/card/buttons/play"}) ||
                TapGameCycleDimmer()) {
                ++attempts;
                _session.Step(45);
                continue;
            }
            const bool level = ScreenName() == ScreenNames::MATCH3;
            // In a level the back key opens its quit window, whose quit ends the level; a full bar's
            // offer to go on takes no back key: its give-up leads to the same window.
            if (level && TapFirstReached({"LevelEndWindow/paper/body/quit", "LevelFailOverlay/content/loseContent/lose",
                                          "LevelSettingsWindow/buttons/exit", "LevelSettingsWindowHor/buttons/exit"})) {
                ++attempts;
                _session.Step(45);
                continue;
            }
            if (WindowsOpen()) {
                // Most windows close with the back key; others have their close (or leave) button,
                // and an overlay over them goes on with a tap.
                ++attempts;
                switch (triesOnWindows++ % 6) {
                    case 2:
                    case 3:
                        if (!TapClose()) RunLine("key back");
                        break;
                    case 4:
                        if (!TapLeave()) TapContinue();
                        break;
                    case 5:
                        TapContinue();
                        break;
                    default:
                        RunLine("key back");
                }
                _session.Step(45);
                continue;
            }
            auto screens = ScreenManager::Instance();
            if (!level && (!HomeReady() || (screens && screens->State() != BaseScreenManager::StateType::Standby))) {
                // A switch or a loading run is under way.
                _session.Step(30);
                continue;
            }
            ++attempts;
            if (level) {
                // The back key does nothing while a tutorial step plays (or waits for its target):
                // then the level's settings window and its exit; the win's overlays go on with a tap.
                switch (triesInLevel++ % 4) {
                    case 2:
                        if (!TapFirstReached({"LevelSettingsPanel/button"})) RunLine("key back");
                        break;
                    case 3:
                        TapContinue();
                        break;
                    default:
                        RunLine("key back");
                }
                _session.Step(45);
                continue;
            }
            // Another main screen: a phone chat that asks for an answer takes its first; a story
            // scene's dialogue goes on with its next button; the menu's home button leads home; a
            // quest's dressing shows no menu until the player accepts a choice.
            if (!TapFirstReached({"SMSDialogue/phone/screen/answers/option"}) &&
                !TapFirstActive({"Curtain/BtnNext", "MenuPanel/home", "SelectionEndPanel/button"}) && !ChooseSkin())
                RunLine("key back");
            _session.Step(60);
        }
    }

    // A quest's dressing waits for a skin of its panel to be chosen: the choose bubble of a skin
    // that shows one, else a skin.
    bool ChooseSkin() {
        auto targets = TapTargets();
        for (const char* tail : {"/content/bubble", ""})
            for (const auto& [path, at] : targets)
                if (path.find("SkinsPanel/strip/viewport/content/Skin_") != std::string::npos && path.ends_with(tail)) {
                    _session.Tap(at);
                    return true;
                }
        return false;
    }

    // A tap on the game cycle's dimmer at the window's left edge, beside the card in either
    // orientation; false when the overlay is not up or the dimmer is not what the tap reaches.
    bool TapGameCycleDimmer() {
        auto dimmer = _session.Find("MetaTutorialOverlay/WindowsHider");
        if (!dimmer || !dimmer->ActiveInHierarchy()) return false;
        const glm::vec2 at{4.0f, static_cast<float>(_session.GetHost().Size().y) * 0.5f};
        auto hit = Stage::EventSystem::Instance().Raycast(at);
        if (!hit || !hit->graphic || &hit->graphic->GetNode() != dimmer.Get()) return false;
        _session.Tap(at);
        return true;
    }

    // A tap low in the middle, where the overlays that wait for a tap say so.
    void TapContinue() {
        const glm::vec2 size = _session.GetHost().Size();
        _session.Tap({size.x * 0.5f, size.y * 0.9f});
    }

    // Taps the centre of the first of the nodes that is active (whatever lies over it).
    bool TapFirstActive(std::initializer_list<std::string_view> paths) {
        for (auto path : paths)
            if (auto node = _session.Find(path); node && node->ActiveInHierarchy()) {
                _session.Tap(_session.ScreenCentre(*node));
                return true;
            }
        return false;
    }

    // Taps the first of the nodes that is active and that a tap at its centre reaches.
    bool TapFirstReached(std::initializer_list<std::string_view> paths) {
        for (auto path : paths) {
            auto node = _session.Find(path);
            if (!node || !node->ActiveInHierarchy()) continue;
            if (auto at = Reached(*node)) {
                _session.Tap(*at);
                return true;
            }
        }
        return false;
    }

    // The close button of the topmost window, when it has one a tap reaches, or its leave or quit
    // button (a window that asks whether to leave takes the back key as "stay").
    bool TapClose() { return TapNamed({"close", "Close", "leave", "quit", "lose"}); }
    bool TapLeave() { return TapNamed({"leave", "quit", "lose", "close", "Close"}); }
    bool TapNamed(std::initializer_list<const char*> words) {
        auto targets = TapTargets();
        for (const char* word : words)
            for (const auto& [path, at] : targets) {
                auto slash = path.rfind('/');
                std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
                if (name.find(word) != std::string::npos) {
                    _session.Tap(at);
                    return true;
                }
            }
        return false;
    }

    void RunLine(const std::string& text) {
        auto lines = ParseScript(text, "monkey");
        const Verb* verb = VerbRegistry::Find(lines.front());
        if (!verb) throw ScriptError("no verb for " + text);
        verb->run(_session, WordsFor(*verb, lines.front()));
    }

    static int Frames(double low, double high) {
        return std::max(1, static_cast<int>(std::lround((low + high) * 0.5 * 60.0)));
    }
    static std::string Point(glm::vec2 at) {
        return std::to_string(std::lround(at.x)) + " " + std::to_string(std::lround(at.y));
    }
    static std::string Seconds(double seconds) {
        std::ostringstream out;
        out.setf(std::ios::fixed);
        out.precision(1);
        out << seconds << "s";
        return out.str();
    }

    static std::vector<std::string> BaseAllowed(Session& session, const MonkeyRun& run) {
        for (const auto& text : kExpectedErrors) session.AllowError(text);
        for (const auto& text : run.allowed) session.AllowError(text);
        return session.AllowedErrors();
    }

    enum class Fault { None, Error, Hang, Down };

    Session& _session;
    Environment& _environment;
    MonkeyRun _run;
    std::mt19937_64 _random;
    int _channel;
    MonkeyFigures _figures;
    std::int64_t _step = 0;
    std::string _action = "the start";
    double _nextHomeCheck = kHomeCheckEvery;
    double _left = 0;  ///< seconds of game time the run has still to play
    Fault _fault = Fault::None;
    std::string _faultMethod;
    int _faultActions = 0;
    double _faultEnded = -1e9;
    bool _allowing = false;
    std::vector<std::string> _baseAllowed = BaseAllowed(_session, _run);
    bool _playing = false, _windows = false;
    std::int64_t _lastLevel = -1, _lastQuests = -1;
};

// The game's process: starts the game (from the save) and plays the monkey; ends at once.
constexpr int kQuitCode = 3;
constexpr std::uint64_t kSeedSpread = 1000003;  // a new seed of the game's draws for each process of a run

[[noreturn]] void PlayInGameProcess(const ProcessRun& run, Environment& environment, const MonkeyRun& monkey,
                                    int channel, const std::optional<Carry>& carry) {
    int code = 1;
    try {
        auto& session = OpenGameProcess(run, environment);
        session.SetStart([&](Session&) { StartGame(environment.GameOptions()); });
        session.BeginScenario(false);
        if (carry) Session::SetClockOffsetMs(carry->clockOffsetMs);
        // The game's own draws (a level's deal, the wheel, the drops) repeat with the run.
        Core::Random::Seed(monkey.seed * kSeedSpread + static_cast<std::uint64_t>(carry ? carry->step : 0));
        if (!monkey.save.empty() && !carry) environment.WriteSave(monkey.save);
        session.StartGame();
        auto& player = *new Monkey(session, environment, monkey, channel, carry ? &*carry : nullptr);
        code = player.Play() ? 0 : 1;
    } catch (const QuitHandover&) {
        code = kQuitCode;
    } catch (const std::exception& error) {
        std::string text = "fail at the start: " + std::string(error.what()) + "\n";
        if (::write(channel, text.data(), text.size()) < 0) code = 1;
    }
    environment.LeaveProcess();
    std::cout.flush();
    std::fflush(nullptr);
    ::_exit(code);
}

}  // namespace

int PlayMonkey(const ProcessRun& run, Environment& environment, const MonkeyRun& monkey, std::ostream& out) {
    environment.Begin();
    if (environment.HasServer()) environment.Server();  // made here, so that it outlives the game's processes
    const std::string who =
        "monkey " + std::to_string(monkey.seed) + (monkey.save.empty() ? "" : " from " + monkey.save);
    std::optional<Carry> carry;
    for (;;) {
        int channel[2];
        if (::pipe2(channel, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the game's process");
        out.flush();
        pid_t child = ::fork();
        if (child < 0) throw std::runtime_error("cannot start a process of the game");
        if (child == 0) {
            ::close(channel[0]);
            PlayInGameProcess(run, environment, monkey, channel[1], carry);
        }
        ::close(channel[1]);
        // The game's process tells each step before it runs it: the last one told is the one that broke.
        std::string pending, lastStep, failure, figures;
        std::vector<std::string> carried;
        bool carrying = false, carriedAll = false;
        char buffer[4096];
        for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
            pending.append(buffer, static_cast<std::size_t>(got));
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
                std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                if (carrying) {
                    carriedAll = line == "end carry";
                    carrying = !carriedAll;
                    if (carrying) carried.push_back(line);
                } else if (line == "carry") {
                    carrying = true;
                } else if (line.rfind("step ", 0) == 0) {
                    lastStep = line.substr(5);
                } else if (line.rfind("figures ", 0) == 0) {
                    figures = line.substr(8);
                } else if (!line.empty()) {
                    failure += line + "\n";
                }
            }
        }
        ::close(channel[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        const bool quit = WIFEXITED(status) && WEXITSTATUS(status) == kQuitCode && carriedAll && failure.empty();
        if (quit) {
            carry = Carry::Read(carried);
            environment.TakeOver(carry->environment);
            continue;
        }
        environment.End();
        if (WIFSIGNALED(status) || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !failure.empty()) {
            out << "FAIL " << who << "\n";
            if (!failure.empty()) {
                out << "  " << failure;
            } else {
                out << "  the game's process ended "
                    << (WIFSIGNALED(status) ? "by signal " + std::to_string(WTERMSIG(status))
                                            : "with code " + std::to_string(WEXITSTATUS(status)))
                    << " at step " << lastStep << "\n  last picture "
                    << (std::filesystem::path(run.pictures) / ("monkey-" + std::to_string(monkey.seed) + "-last.png"))
                           .string()
                    << "\n";
            }
            return 1;
        }
        out << "ok   " << who << ": " << figures << "\n";
        return 0;
    }
}

}  // namespace Quorlin::Game::Drive
