// The wheel of fortune as a scenario reaches it: its phases set to a short rhythm from now, the
// clock moved on, its window opened as the HUD opens it (by the side icon, or by the HUD's start-popup
// step when the window is due), the wheel's draws made repeatable, and what the last spin drew.
#include <string>

#include "base/Callback.h"
#include "base/Log.h"
#include "base/fields/Json.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "events/timed/EventsController.h"
#include "events/timed/WheelOfFortuneEventController.h"
#include "events/timed/ui/wheel/PickerWheel.h"
#include "events/timed/ui/wheel/WheelItem.h"
#include "events/timed/ui/wheel/WheelOfFortuneWindow.h"
#include "events/timed/ui/wheel/WheelOfFortuneWindowContent.h"
#include "library/records/events/EventLibItem.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"
#include "shell/hud/GameUIController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/scene/Node.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game::Drive {
namespace {

constexpr std::int64_t kMillis = 1000;

Core::Ref<WheelOfFortuneEventController> Wheel() {
    auto player = Player::Instance();
    auto wheel = player ? player->WheelOfFortuneEvent() : Core::Ref<WheelOfFortuneEventController>();
    if (!wheel) throw ScriptError("the player has no wheel of fortune");
    return wheel;
}

Core::Ref<PickerWheel> OpenWheel() {
    auto node = GameWindowManager::LoadWindowAsset("WheelOfFortuneWindow", {}, {}, true);
    auto window = node ? node->GetComponent<WheelOfFortuneWindow>() : Core::Ref<WheelOfFortuneWindow>();
    auto content = window ? window->CurrentContent() : Core::Ref<WheelOfFortuneWindowContent>();
    auto wheel = content ? content->Wheel() : Core::Ref<PickerWheel>();
    if (!wheel) throw ScriptError("the wheel window has not been opened");
    return wheel;
}

void Open(Session& session) {
    GameWindowManager::OpenWheelOfFortuneWindow(Counted(session, "wheel"), false);
    session.Step();
}

/// The event set up again, as the player's finalisation sets it up.
void ReinitEvents() {
    auto player = Player::Instance();
    auto events = player ? player->Events() : Core::Ref<EventsController>();
    if (!events) throw ScriptError("the player has no events");
    events->Clear();
    events->ReloadData(player->GetData());
    events->Init();
}

// "wheel wait ready": until the event runs with its UI bundle loaded.
DRIVE_VERB("wheel wait", "wheel wait ready", 1, 1, [](Session& session, const Words& words) {
    if (words[0] != "ready") throw ScriptError("usage: wheel wait ready");
    session.StepUntil([] { return Wheel()->IsReadyToShow(); }, session.WaitLimit(), "the wheel ready");
});

// "wheel open": the window, as the wheel's side icon opens it (its close callback counted as "wheel").
DRIVE_VERB("wheel open", "wheel open", 0, 0, [](Session& session, const Words&) { Open(session); });

// "wheel chain": the HUD's start-popup step of the wheel, which opens the window only when the event is
// ready and asks for it (its callback, run at once when it does not, counted as "wheel-chain").
DRIVE_VERB("wheel chain", "wheel chain", 0, 0, [](Session& session, const Words&) {
    auto hud = GameUIController::Instance();
    if (!hud) throw ScriptError("there is no HUD yet");
    hud->TryShowWheelOfFortuneEventWindow(Counted(session, "wheel-chain"));
    session.Step();
    auto node = GameWindowManager::LoadWindowAsset("WheelOfFortuneWindow", {}, {}, true);
    auto window = node ? node->GetComponent<WheelOfFortuneWindow>() : Core::Ref<WheelOfFortuneWindow>();
    auto manager = WindowManager::Instance();
    const bool shown = window && manager && manager->IsKnown(window.Get());
    Core::Log::Info("drive: wheel {}", shown ? "shown by the chain" : "not due");
});

// "wheel rhythm 100 200": phases of 100 seconds with pauses of 200, the first from now.
DRIVE_VERB("wheel rhythm", "wheel rhythm DURATION PAUSE", 2, 2, [](Session& session, const Words& words) {
    auto wheel = Wheel();
    auto record = wheel->LibItem();
    if (!record) throw ScriptError("the wheel has no record");
    const auto begin = static_cast<std::int64_t>(wheel->CurrentTime()) * kMillis;
    const std::string patch =
        "{\"begin\": " + std::to_string(begin) +
        ", \"end\": 0, \"duration\": " + std::to_string(static_cast<int>(ParseNumber(words[0], "duration"))) +
        ", \"iteration\": " + std::to_string(static_cast<int>(ParseNumber(words[1], "pause"))) + "}";
    std::string error;
    if (!Core::Json::FromJson(patch, record->event, &error)) throw ScriptError(error);
    ReinitEvents();
    session.Step();
});

// "wheel later 120": the server's and the game's clock move on by that many seconds.
DRIVE_VERB("wheel later", "wheel later SECONDS", 1, 1, [](Session& session, const Words& words) {
    auto player = Player::Instance();
    if (!player || !player->GetData()) throw ScriptError("there is no player");
    player->GetData()->timeHack += static_cast<std::int32_t>(ParseNumber(words[0], "seconds"));
    session.Step();
});

// "wheel sections 5": the record keeps its first five sections, or repeats them in order up to
// that many (a wheel template of another size).
DRIVE_VERB("wheel sections", "wheel sections COUNT", 1, 1, [](Session&, const Words& words) {
    auto record = Wheel()->LibItem();
    if (!record) throw ScriptError("the wheel has no record");
    auto& sections = record->event.dropAndWeight;
    const auto count = static_cast<std::size_t>(ParseNumber(words[0], "count"));
    if (count > sections.size() && sections.empty()) throw ScriptError("the wheel has no section to repeat");
    for (std::size_t i = 0; sections.size() < count; ++i) {
        auto copy = sections[i];
        sections.push_back(std::move(copy));
    }
    sections.resize(count);
});

// "wheel seed 7": the open wheel's draws from here on repeat.
DRIVE_VERB("wheel seed", "wheel seed SEED", 1, 1, [](Session&, const Words& words) {
    OpenWheel()->Reseed(static_cast<std::uint64_t>(ParseNumber(words[0], "seed")));
});

// "expect wheel piece 3": the last spin drew piece 3 (0 is the empty piece).
DRIVE_VERB("expect wheel", "expect wheel piece INDEX", 2, 2, [](Session&, const Words& words) {
    if (words[0] != "piece") throw ScriptError("usage: expect wheel piece INDEX");
    auto wheel = OpenWheel();
    const auto landed = wheel->LandedPiece();
    const auto& items = wheel->Items();
    int index = -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (landed && items[i].Get() == landed.Get()) index = static_cast<int>(i);
    if (index != static_cast<int>(ParseNumber(words[1], "index")))
        throw ScriptError("the wheel drew piece " + std::to_string(index) + ", not " + words[1]);
});

}  // namespace
}  // namespace Quorlin::Game::Drive
