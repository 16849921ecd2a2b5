/*
 * Drives one screen through a fixed chain of states. The life-cycle calls check and advance the
 * state first, then hand the real work to the matching Perform hook. Init and Load are
 * asynchronous: they hold a transitional state until the hook calls back, and only then does their
 * caller hear of it. Unload returns to the state before Load, so a screen is initialised once but
 * can be loaded again and again. Dispose runs whatever closing steps the current state still calls
 * for.
 */
#include "ui/screens/BaseScreen.h"

#include <stdexcept>

#include "base/text/Format.h"
#include "framework/Debug.h"
#include "framework/log/Syslog.h"

namespace Quorlin::Game {

BaseScreen::BaseScreen(std::string name) : _name(std::move(name)) { Log("Ctor"); }

void BaseScreen::Log(std::string_view message) const {
    Core::Debug::Log("screen '" + _name + "': " + std::string(message));
}

void BaseScreen::LogSys(std::string_view message) const {
    Core::Syslog::LogInfo("screen '" + _name + "': " + std::string(message));
}

// The check comes before the assignment, so a refused call leaves the state as it was. Load on a
// working screen, for example, reports current 'WaitingForEndWork' while 'WaitingForLoad' was
// expected.
void BaseScreen::CheckAndSet(StateType required, StateType next) {
    if (_state != required)
        throw std::logic_error(Core::Format("invalid state! current is '{0}' while '{1}' expected!",
                                            Core::EnumName(_state), Core::EnumName(required)));
    _state = next;
}

void BaseScreen::Init(Core::Callback<void()> onDone) {
    CheckAndSet(StateType::WaitingForInit, StateType::Initializing);
    Log("Init...");
    // The state is already Initializing here, so a hook that calls back before returning works
    // too. It moves on before `onDone` runs, which lets the caller start Load from inside that
    // callback.
    PerformInit(Core::Callback<void()>(this, [this, onDone] {
        Log("Init done");
        CheckAndSet(StateType::Initializing, StateType::WaitingForLoad);
        onDone();
    }));
}

void BaseScreen::Load(Core::Shared<BaseScreenParamsForLoad> params, Core::Callback<void()> onDone) {
    CheckAndSet(StateType::WaitingForLoad, StateType::Loading);
    Log("Load(" + (params ? params->ToString() : std::string()) + ")...");
    PerformLoad(std::move(params), Core::Callback<void()>(this, [this, onDone] {
                    Log("Load done");
                    CheckAndSet(StateType::Loading, StateType::WaitingForBeginDisplaying);
                    onDone();
                }));
}

void BaseScreen::BeginDisplaying() {
    CheckAndSet(StateType::WaitingForBeginDisplaying, StateType::WaitingForBeginWork);
    Log("BeginDisplaying");
    PerformBeginDisplaying();
}

void BaseScreen::BeginWork() {
    CheckAndSet(StateType::WaitingForBeginWork, StateType::WaitingForEndWork);
    Log("BeginWork");
    LogSys("BeginWork");
    PerformBeginWork();
    // Set after the begin hook and cleared before the end hook, so IsWorking() is false inside
    // both.
    _isWorking = true;
}

void BaseScreen::EndWork() {
    CheckAndSet(StateType::WaitingForEndWork, StateType::WaitingForEndDisplaying);
    Log("EndWork");
    LogSys("EndWork");
    _isWorking = false;
    PerformEndWork();
}

void BaseScreen::EndDisplaying() {
    CheckAndSet(StateType::WaitingForEndDisplaying, StateType::WaitingForUnload);
    Log("EndDisplaying");
    PerformEndDisplaying();
}

void BaseScreen::Unload() {
    CheckAndSet(StateType::WaitingForUnload, StateType::WaitingForLoad);
    Log("Unload");
    PerformUnload();
}

void BaseScreen::Dispose() {
    Log("Dispose");
    switch (_state) {
        case StateType::Disposed:
            return;
        case StateType::WaitingForInit:
            throw std::logic_error("can not dispose while waiting for init!");
        case StateType::Initializing:
        case StateType::Loading:
            throw std::logic_error("can not dispose while initializing or loading!");
        case StateType::WaitingForLoad:
            break;
        case StateType::WaitingForBeginDisplaying:
            // Loaded but never shown: only the load is undone.
            _state = StateType::WaitingForUnload;
            Unload();
            break;
        // Displayed but never put to work: the state skips ahead so that EndDisplaying passes its
        // check and EndWork is not run for work that never began.
        case StateType::WaitingForBeginWork:
            _state = StateType::WaitingForEndDisplaying;
            EndDisplaying();
            Unload();
            break;
        case StateType::WaitingForEndWork:
            EndWork();
            EndDisplaying();
            Unload();
            break;
        case StateType::WaitingForEndDisplaying:
            EndDisplaying();
            Unload();
            break;
        case StateType::WaitingForUnload:
            Unload();
            break;
    }
    if (_state != StateType::WaitingForLoad) throw std::logic_error("Something wrong...");
    // Set before the hook, so a Dispose call made from within PerformDispose returns at once.
    _state = StateType::Disposed;
    PerformDispose();
}

}  // namespace Quorlin::Game
