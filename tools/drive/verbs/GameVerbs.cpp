// The verbs that do to the game what the phone and the player do to the app: start it from a
// save, restart or kill it, send it to the background, cut its line, fill its disk, give it a
// notch, press its keys.
#include <glm/vec4.hpp>

#include <map>

#include "drive/Environment.h"
#include "drive/Home.h"
#include "drive/Runner.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "framework/online/OnlineMonitor.h"
#include "shell/screens/ScreenManager.h"
#include "stage/host/Host.h"
#include "stage/input/Input.h"

namespace Quorlin::Game::Drive {
namespace {

using Stage::AppEvent;
using Stage::Input;

// How many frames Session::Pinch is given for the gesture.
constexpr int kPinchFrames = 10;
constexpr int kGameSettleFrames = 2;

// Guards `start`, so a second start during a running game is refused before a save is written
// under it.
void NeedStopped(Session& session, const std::string& what) {
    if (session.GameRunning()) throw ScriptError(what + " comes before the game starts");
}

// "save=NAME" and the like.
std::map<std::string, std::string> Options(const Words& words) {
    std::map<std::string, std::string> options;
    for (const auto& word : words) {
        // Splits at the first '=', so the value may hold more of them: "save=a=b" gives the key
        // "save" and the value "a=b". An empty value is accepted, an empty key is not.
        auto equals = word.find('=');
        if (equals == std::string::npos || equals == 0) throw ScriptError("expected KEY=VALUE, got '" + word + "'");
        options[word.substr(0, equals)] = word.substr(equals + 1);
    }
    return options;
}

// The event is injected through the host's AfterInput hook, and the frame stepped next carries it
// to the game before the verb returns.
void SendAppEvent(Session& session, AppEvent::Kind kind) {
    session.GetHost().AfterInput([kind] { Input::InjectAppEvent({kind}); });
    session.Step();
}

DRIVE_SETUP_VERB("start", "start [save=NAME]", 0, 1, [](Session& session, const Words& words) {
    NeedStopped(session, "start");
    // The save is written before the game starts, so that the game finds it there. A bare `start`
    // writes none and leaves what the environment holds.
    for (const auto& [key, value] : Options(words)) {
        if (key != "save") throw ScriptError("start knows save=NAME, not " + key);
        session.NeedEnv().WriteSave(value);
    }
    session.StartGame();
});

DRIVE_VERB("wait home", "wait home", 0, 0, [](Session& session, const Words&) {
    session.StepUntil(HomeReady, session.WaitLimit(), "the home screen (" + HomeState() + ")");
});

// A fresh process start, or the game's own soft restart (with a reload of the content library).
DRIVE_VERB("restart", "restart [soft [reload]]", 0, 2, [](Session& session, const Words& words) {
    if (!words.empty()) {
        // Checked before the restart, so a misspelt second word cannot pass as a soft restart
        // without the reload.
        if (words[0] != "soft" || (words.size() == 2 && words[1] != "reload"))
            throw ScriptError("usage: restart [soft [reload]]");
        auto screens = ScreenManager::Instance();
        if (!screens) throw ScriptError("no screen manager to restart with");
        screens->DoSoftRestart(words.size() == 2, false);
        session.Step();
        return;
    }
    // With separate processes the throw leaves the verb at once and the lines below do not run.
    // The flags mirror those lines: the first is what StopGame is given, the second says that a
    // start follows.
    if (session.SeparateProcesses()) throw ProcessEnd{true, true};
    session.StopGame(true);
    session.StartGame();
});

// Differs from a full `restart` in the false given to StopGame, or in ProcessEnd's first flag: the
// game is ended without the orderly stop, then started again.
DRIVE_VERB("kill", "kill", 0, 0, [](Session& session, const Words&) {
    if (session.SeparateProcesses()) throw ProcessEnd{false, true};
    session.StopGame(false);
    session.StartGame();
});

// The orderly stop of `restart` without the new start, hence the false second flag.
DRIVE_VERB("quit", "quit", 0, 0, [](Session& session, const Words&) {
    if (session.SeparateProcesses()) throw ProcessEnd{true, false};
    session.StopGame(true);
});

// Without SECONDS the game stays in the background until a `resume`. With them the verb plays the
// whole absence itself.
DRIVE_VERB("pause", "pause [SECONDS]", 0, 1, [](Session& session, const Words& words) {
    if (words.empty()) {
        SendAppEvent(session, AppEvent::Kind::Pause);
        return;
    }
    const double seconds = ParseNumber(words[0], "seconds");
    // The clock is held around both events, and MoveClock supplies the time between them: `pause
    // 90` puts 90 seconds between Pause and Resume, however long the frames take.
    session.HoldClock(true);
    SendAppEvent(session, AppEvent::Kind::Pause);
    session.MoveClock(seconds);
    SendAppEvent(session, AppEvent::Kind::Resume);
    session.HoldClock(false);
});

DRIVE_VERB("resume", "resume [SECONDS]", 0, 1, [](Session& session, const Words& words) {
    // The clock moves before the event is sent, so the game already finds the later time when it
    // resumes.
    if (!words.empty()) session.MoveClock(ParseNumber(words[0], "seconds"));
    SendAppEvent(session, AppEvent::Kind::Resume);
});

// The line, and then the game's online check until it has seen the change (when there is one).
void SetLine(Session& session, bool offline) {
    session.NeedEnv().SetOffline(offline);
    // Before the start there are no frames to run and no check to wait for; the line is simply set
    // for the game to come.
    if (!session.GameRunning()) return;
    session.Step();
    if (!Core::OnlineMonitor::Instance()) return;
    session.StepUntil(
        [offline] {
            // Fetched anew at each test, since the monitor may go away during the wait, which then
            // ends. After `offline` the wait lasts until IsInternetAvailable gives false, after
            // `online` until it gives true.
            auto monitor = Core::OnlineMonitor::Instance();
            return !monitor || monitor->IsInternetAvailable() != offline;
        },
        session.WaitLimit(), offline ? "the online check to see the line cut" : "the online check to see the line");
}

DRIVE_SETUP_VERB("offline", "offline", 0, 0, [](Session& session, const Words&) { SetLine(session, true); });

DRIVE_SETUP_VERB("online", "online", 0, 0, [](Session& session, const Words&) { SetLine(session, false); });

DRIVE_SETUP_VERB("disk", "disk full | disk free", 1, 1, [](Session& session, const Words& words) {
    // Tested first because the next line reads everything but "full" as free.
    if (words[0] != "full" && words[0] != "free") throw ScriptError("usage: disk full | disk free");
    session.NeedEnv().SetDiskFull(words[0] == "full");
});

DRIVE_SETUP_VERB("notch", "notch PIXELS", 1, 1, [](Session& session, const Words& words) {
    double pixels = ParseNumber(words[0], "pixels");
    if (pixels < 0) throw ScriptError("a notch is no negative inset");
    // Sets all four insets at once, with the others at zero, so `notch 0` takes the notch away
    // again.
    session.GetHost().SetSafeInsets(glm::vec4(0.0f, static_cast<float>(pixels), 0.0f, 0.0f));
    // A running game gets these frames to lay itself out anew before the next verb looks at it.
    if (session.GameRunning()) session.Step(kGameSettleFrames);
});

DRIVE_VERB("key", "key back|enter|backspace|tab", 1, 1, [](Session& session, const Words& words) {
    static const std::map<std::string, Stage::Key> keys = {{"back", Stage::Key::Back},
                                                           {"enter", Stage::Key::Enter},
                                                           {"backspace", Stage::Key::Backspace},
                                                           {"tab", Stage::Key::Tab}};
    auto key = keys.find(words[0]);
    if (key == keys.end()) throw ScriptError("no key " + words[0]);
    // The key is captured by value, so the injected call does not depend on the iterator or the
    // script's words.
    session.GetHost().AfterInput([k = key->second] { Input::InjectKey(k); });
    session.Step();
});

DRIVE_VERB("wheel", "wheel PATH NOTCHES", 2, 2, [](Session& session, const Words& words) {
    // The place is looked up before the injection is queued, so the wheel turns where the node
    // stood before this frame.
    auto at = session.ActiveCentre(words[0]);
    auto notches = static_cast<float>(ParseNumber(words[1], "notches"));
    session.GetHost().AfterInput([at, notches] { Input::InjectWheel(notches, at); });
    session.Step();
});

DRIVE_VERB("pinch", "pinch PATH FACTOR", 2, 2, [](Session& session, const Words& words) {
    double factor = ParseNumber(words[1], "factor");
    // The factor is a ratio: 2 doubles, 0.5 halves, and 0 or less would describe no pinch.
    if (factor <= 0) throw ScriptError("a pinch factor is above 0");
    session.Pinch(session.ActiveCentre(words[0]), static_cast<float>(factor), kPinchFrames);
});

}  // namespace
}  // namespace Quorlin::Game::Drive
