/*
 * Polls the keyboard once per frame and turns the first key that acts into a call on the current
 * screen, its round or the time scale. The screen and round are looked up on each call, so a
 * replaced one is picked up without registration.
 */
#include "level/M3EngineDebugger.h"

#include "framework/Debug.h"
#include "level/CompositeLevelRound.h"
#include "level/Match3Screen.h"
#include "stage/input/Input.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game {

namespace {
using Stage::Input;
using Stage::Key;
}  // namespace

bool M3EngineDebugger::IsCtrlPressed() { return Input::KeyHeld(Key::Ctrl); }
bool M3EngineDebugger::IsShiftPressed() { return Input::KeyHeld(Key::Shift); }
bool M3EngineDebugger::IsAltPressed() { return Input::KeyHeld(Key::Alt); }

bool M3EngineDebugger::IsReplayMode() {
    auto screen = Match3Screen::Instance();
    auto round = screen ? screen->LevelRound() : Core::Ref<CompositeLevelRound>();
    // With no screen or no round the answer is false.
    return round && round->IsReplayPlaybackMode();
}

bool M3EngineDebugger::TryTriggerInputAction(const Core::Shared<Engines::BaseInputAction>& action) {
    auto screen = Match3Screen::Instance();
    auto round = screen ? screen->LevelRound() : Core::Ref<CompositeLevelRound>();
    return round && round->TryTriggerInputAction(action);
}

void M3EngineDebugger::Update() {
    auto screen = Match3Screen::Instance();
    if (!screen) return;
    if (Input::KeyDown(Key::R)) {
        screen->RestartLevelForDebug(IsCtrlPressed() ? Match3Screen::NewDebugSeed() : screen->CurrentRandomSeed());
        return;
    }
    if (Input::KeyDown(Key::Space)) {
        // A changed scale goes back to 1 first: from 0.2, Shift+Space gives 1, and a second press
        // gives 4.
        if (Stage::Time::Scale() != 1.0f)
            Stage::Time::SetScale(1.0f);
        else
            Stage::Time::SetScale(IsShiftPressed() ? FAST_TIME_SCALE : SLOW_TIME_SCALE);
        return;
    }
    auto round = screen->LevelRound();
    // Restart and time scale work without a round; the keys below need one.
    if (!round) return;
    if (Input::KeyDown(Key::P) && IsShiftPressed()) {
        QZ_LOG("[REPLAY INFO]\n" + round->GetReplayDebugInfo() + "\nCODE: " + round->GetEncodedReplay());
        return;
    }
    // The index counts from 0: of 3 pages, index 1 passes (2 < 3) and the last, index 2, does not
    // (3 < 3).
    if (Input::KeyDown(Key::W) && round->CurrentPageIndex() + 1 < round->CurrentPageCount()) {
        screen->ForceWinPageForDebug();
        return;
    }
    if (Input::KeyDown(Key::U)) round->UnlockBarLockedSlot();
}

}  // namespace Quorlin::Game
