#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Core {
class SerialProcess;
}

namespace Quorlin::Game {

class BaseScreen;
class BaseScreenParamsForLoad;

/// Owns every screen by name and is the only thing that moves a screen through its life cycle.
/// Every change of screen is one serial process (the old screen ends work, curtains close, it ends
/// displaying and unloads, the target is provided, loaded, displayed, curtains open, it begins
/// work); a pre-switch only loads the target behind the current screen. One switch at a time.
class BaseScreenManager : public Core::Object {
public:
    enum class StateType {
        WaitingForInit = 0,
        WaitingForStart = 1,
        Standby = 2,
        Switching = 3,
        PreSwitchedStandby = 4
    };
    enum class SwitchType { Full = 0, Pre = 1, Post = 2 };

    void Init();
    void Start();
    void SwitchToScreen(std::string_view targetScreenName, bool withCurtains,
                        Core::Shared<BaseScreenParamsForLoad> paramsForLoad, Core::Callback<void()> onDone);
    void PreSwitchToScreen(std::string_view targetScreenName, Core::Shared<BaseScreenParamsForLoad> paramsForLoad,
                           Core::Callback<void()> onDone);
    void PostSwitchToScreen(std::string_view targetScreenName, bool withCurtains, Core::Callback<void()> onDone);
    Core::Ref<BaseScreen> GetScreen(std::string_view screenName) const;
    void DisposeAllScreensWithExcept(std::string_view exceptedScreenName);

    Core::Ref<BaseScreen> CurrentScreen() const { return _currentScreen; }
    Core::Ref<BaseScreen> PreviousScreen() const { return _previousScreen; }
    StateType State() const { return _state; }

protected:
    BaseScreenManager();

    virtual void PerformInit() = 0;
    virtual void PerformStart() = 0;
    virtual Core::Shared<BaseScreen> CreateScreen(std::string_view name) = 0;
    virtual void PerformShowCurtains(Core::Callback<void()> onDone) = 0;
    virtual void PerformHideCurtains(Core::Callback<void()> onDone) = 0;
    virtual void OnCurrentScreenChanged() {}

    /// "ScreenManager: " + message, to the engine log at warning level.
    void Log(std::string_view message) const;

private:
    void Switch(SwitchType type, std::string_view targetScreenName, bool withCurtains,
                Core::Shared<BaseScreenParamsForLoad> paramsForLoad, Core::Callback<void()> onDone);
    Core::Shared<Core::SerialProcess> BuildSwitch(SwitchType type, const std::string& target, bool withCurtains,
                                                  Core::Shared<BaseScreenParamsForLoad> params);
    /// Creates and initialises the screen on its first use; calls `onDone` once it is there.
    void ProvideScreen(const std::string& name, Core::Callback<void()> onDone);

    Core::Ref<BaseScreen> _currentScreen;
    Core::Ref<BaseScreen> _previousScreen;
    StateType _state = StateType::WaitingForInit;
    std::map<std::string, Core::Shared<BaseScreen>, std::less<>> _screensByName;
    std::string _preSwitchedScreenName;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::BaseScreenManager::StateType, WaitingForInit, WaitingForStart, Standby, Switching,
           PreSwitchedStandby);
ENUM_NAMES(Quorlin::Game::BaseScreenManager::SwitchType, Full, Pre, Post);
