#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Game {

/// What a screen's Load receives; each screen has its own subclass.
class BaseScreenParamsForLoad : public Core::Object {
public:
    /// The text form written to the "Load(...)" log line.
    virtual std::string ToString() const { return {}; }
};

/// One top-level mode of the game ("Loading", "Location", "Wardrobe", "Makeup", "Match3") with a
/// fixed life cycle of ten states. Only the screen manager drives it; concrete screens fill in the
/// Perform hooks, and every call made in the wrong state throws
/// "invalid state! current is '{0}' while '{1}' expected!" and changes nothing.
class BaseScreen : public Core::Object {
public:
    enum class StateType {
        WaitingForInit = 0,
        Initializing = 1,
        WaitingForLoad = 2,
        Loading = 3,
        WaitingForBeginDisplaying = 4,
        WaitingForBeginWork = 5,
        WaitingForEndWork = 6,
        WaitingForEndDisplaying = 7,
        WaitingForUnload = 8,
        Disposed = 9
    };

    const std::string& Name() const { return _name; }
    bool IsWorking() const { return _isWorking; }
    StateType State() const { return _state; }

    void Init(Core::Callback<void()> onDone);
    void Load(Core::Shared<BaseScreenParamsForLoad> params, Core::Callback<void()> onDone);
    void BeginDisplaying();
    void BeginWork();
    void EndWork();
    void EndDisplaying();
    void Unload();
    /// From any state but WaitingForInit, Initializing and Loading; a second call only logs.
    void Dispose();

protected:
    explicit BaseScreen(std::string name);

    virtual void PerformInit(Core::Callback<void()> onDone) = 0;
    virtual void PerformLoad(Core::Shared<BaseScreenParamsForLoad> params, Core::Callback<void()> onDone) = 0;
    virtual void PerformBeginDisplaying() = 0;
    virtual void PerformBeginWork() = 0;
    virtual void PerformEndWork() = 0;
    virtual void PerformEndDisplaying() = 0;
    virtual void PerformUnload() = 0;
    virtual void PerformDispose() = 0;

    /// "screen '" + Name + "': " + message, to the engine log (information) and, for LogSys, to
    /// the in-memory application log.
    void Log(std::string_view message) const;
    void LogSys(std::string_view message) const;

private:
    void CheckAndSet(StateType required, StateType next);

    std::string _name;
    bool _isWorking = false;
    StateType _state = StateType::WaitingForInit;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::BaseScreen::StateType, WaitingForInit, Initializing, WaitingForLoad, Loading,
           WaitingForBeginDisplaying, WaitingForBeginWork, WaitingForEndWork, WaitingForEndDisplaying, WaitingForUnload,
           Disposed);
