/*
 * Runs the changes between screens as serial processes built from small steps. The three public
 * switch calls share one path: it checks the manager's state and the target name, marks the
 * manager as switching, then builds and executes the steps for that kind of switch. The last step
 * puts the manager back into a standby state, which is what allows the next switch. Screens are
 * created on first use and stay in the map, so a later switch to the same name only loads them
 * again.
 */
#include "ui/screens/BaseScreenManager.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "base/text/Format.h"
#include "framework/Debug.h"
#include "framework/log/Syslog.h"
#include "framework/process/SerialProcess.h"
#include "stage/render/textures/Texture.h"
#include "ui/screens/BaseScreen.h"

namespace Quorlin::Game {

namespace {
[[noreturn]] void ThrowState(BaseScreenManager::StateType current, BaseScreenManager::StateType expected) {
    throw std::logic_error(Core::Format("invalid state! current is '{0}' while '{1}' expected!",
                                        Core::EnumName(current), Core::EnumName(expected)));
}

std::string SwitchLine(BaseScreenManager::SwitchType type, std::string_view target) {
    return Core::Format("SwitchToScreen({0},{1})", Core::EnumName(type), target);
}
}  // namespace

BaseScreenManager::BaseScreenManager() { Log("Ctor"); }

void BaseScreenManager::Log(std::string_view message) const {
    Core::Debug::LogWarning("ScreenManager: " + std::string(message));
}

void BaseScreenManager::Init() {
    Log("Init");
    if (_state != StateType::WaitingForInit) ThrowState(_state, StateType::WaitingForInit);
    // The state advances before the hook runs, so PerformInit already sees the manager waiting for
    // Start.
    _state = StateType::WaitingForStart;
    PerformInit();
}

void BaseScreenManager::Start() {
    Log("Start");
    if (_state != StateType::WaitingForStart) ThrowState(_state, StateType::WaitingForStart);
    _state = StateType::Standby;
    PerformStart();
}

void BaseScreenManager::SwitchToScreen(std::string_view targetScreenName, bool withCurtains,
                                       Core::Shared<BaseScreenParamsForLoad> paramsForLoad,
                                       Core::Callback<void()> onDone) {
    Switch(SwitchType::Full, targetScreenName, withCurtains, std::move(paramsForLoad), std::move(onDone));
}

void BaseScreenManager::PreSwitchToScreen(std::string_view targetScreenName,
                                          Core::Shared<BaseScreenParamsForLoad> paramsForLoad,
                                          Core::Callback<void()> onDone) {
    Switch(SwitchType::Pre, targetScreenName, false, std::move(paramsForLoad), std::move(onDone));
}

void BaseScreenManager::PostSwitchToScreen(std::string_view targetScreenName, bool withCurtains,
                                           Core::Callback<void()> onDone) {
    Switch(SwitchType::Post, targetScreenName, withCurtains, nullptr, std::move(onDone));
}

// Gives an empty reference for a name that has not been provided yet; it never creates the screen.
Core::Ref<BaseScreen> BaseScreenManager::GetScreen(std::string_view screenName) const {
    auto found = _screensByName.find(screenName);
    return found == _screensByName.end() ? Core::Ref<BaseScreen>() : Core::Ref<BaseScreen>(found->second);
}

void BaseScreenManager::Switch(SwitchType type, std::string_view targetScreenName, bool withCurtains,
                               Core::Shared<BaseScreenParamsForLoad> paramsForLoad, Core::Callback<void()> onDone) {
    // An owned copy, because the steps built below keep the name after this call has returned and
    // the caller's view may be gone by then.
    const std::string target(targetScreenName);
    Log(SwitchLine(type, target) + "...");
    Core::Syslog::LogInfo("ScreenManager: " + SwitchLine(type, target) + "...");

    // A post-switch is accepted only after a finished pre-switch, the other two only from plain
    // Standby. After PreSwitchToScreen("Match3") a full switch therefore throws, and
    // PostSwitchToScreen("Match3") is the switch that goes through.
    const StateType required = type == SwitchType::Post ? StateType::PreSwitchedStandby : StateType::Standby;
    if (_state != required) ThrowState(_state, required);
    // The names are checked before the state changes: a refused switch leaves the manager able
    // to take the right one.
    if (type == SwitchType::Post) {
        if (_preSwitchedScreenName.empty())
            throw std::logic_error("screen '" + target + "' must be pre-switched before!");
        if (_preSwitchedScreenName != target)
            throw std::logic_error("target screen '" + target + "' does not match pre-switched screen '" +
                                   _preSwitchedScreenName + "'!");
    }
    if (type == SwitchType::Pre && !_preSwitchedScreenName.empty())
        throw std::logic_error("found already pre-switched screen '" + _preSwitchedScreenName + "'!");
    // From here until the last step of the process, another switch fails the state check above.
    _state = StateType::Switching;
    if (type == SwitchType::Post) _preSwitchedScreenName.clear();
    if (type == SwitchType::Pre) _preSwitchedScreenName = target;

    auto process = BuildSwitch(type, target, withCurtains, std::move(paramsForLoad));
    process->Execute(std::move(onDone));
}

// Only a full switch has all the steps. A pre-switch provides and loads the target and touches
// nothing else, so the current screen keeps working. A post-switch leaves out those two steps,
// since the pre-switch has done them, and starts displaying a target that is already loaded.
Core::Shared<Core::SerialProcess> BaseScreenManager::BuildSwitch(SwitchType type, const std::string& target,
                                                                 bool withCurtains,
                                                                 Core::Shared<BaseScreenParamsForLoad> params) {
    using Sync = Core::Callback<void()>;
    using Async = Core::Callback<void(Core::ProcessDone)>;
    auto process = Core::MakeShared<Core::SerialProcess>();
    auto provide = Async(this, [this, target](Core::ProcessDone done) { ProvideScreen(target, std::move(done)); });
    // The screen is looked up when the step runs, not when it is built: on first use it does not
    // exist until the provide step has finished.
    auto load = Async(
        this, [this, target, params](Core::ProcessDone done) { GetScreen(target)->Load(params, std::move(done)); });

    if (type == SwitchType::Pre) {
        process->AddAsyncAction(provide);
        process->AddAsyncAction(load);
    } else {
        // Held separately because `_currentScreen` is replaced halfway through the process. It is
        // empty on the first switch, and then the steps for the old screen are left out. It may
        // also be the target itself: unloading takes it back to WaitingForLoad, so it can be
        // loaded afresh.
        Core::Ref<BaseScreen> outgoing = _currentScreen;
        const bool hadOutgoing = static_cast<bool>(outgoing);
        if (hadOutgoing) process->AddSyncAction(Sync(this, [outgoing] { outgoing->EndWork(); }));
        if (withCurtains)
            process->AddAsyncAction(
                Async(this, [this](Core::ProcessDone done) { PerformShowCurtains(std::move(done)); }));
        // Frames drawn from here on show what the screens after the outgoing one draw.
        auto unloadedBefore = std::make_shared<std::uint64_t>(0);
        if (hadOutgoing)
            process->AddSyncAction(Sync(this, [outgoing, unloadedBefore] {
                outgoing->EndDisplaying();
                outgoing->Unload();
                *unloadedBefore = Stage::Texture::CurrentFrame() + 1;
            }));
        if (type == SwitchType::Full) process->AddAsyncAction(provide);
        // Runs after the target was provided, so the lookup finds it. In a full switch the hook is
        // called before the target has loaded its data.
        process->AddSyncAction(Sync(this, [this, target, outgoing] {
            _previousScreen = outgoing;
            _currentScreen = GetScreen(target);
            OnCurrentScreenChanged();
        }));
        if (type == SwitchType::Full) process->AddAsyncAction(load);
        process->AddSyncAction(Sync(this, [this, target] { GetScreen(target)->BeginDisplaying(); }));
        if (withCurtains)
            process->AddAsyncAction(
                Async(this, [this](Core::ProcessDone done) { PerformHideCurtains(std::move(done)); }));
        process->AddSyncAction(Sync(this, [this, target] { GetScreen(target)->BeginWork(); }));
        // The pages only the outgoing screen drew are freed, to be decoded again if a screen draws them
        // later; once a frame of the new screen has shown what it draws.
        if (hadOutgoing)
            process->AddSyncAction(Sync(this, [unloadedBefore] {
                // If the old screen was unloaded in frame 100, the mark is 101. When BeginWork is
                // reached still within frame 100, nothing can have been drawn since the mark, so
                // the release is skipped; from frame 101 on it goes ahead.
                if (Stage::Texture::CurrentFrame() >= *unloadedBefore)
                    Stage::Texture::ReleaseNotDrawnSince(*unloadedBefore);
            }));
    }
    // The standby state is restored as the final step, so `onDone` can start the next switch.
    process->AddSyncAction(Sync(this, [this, type, target] {
        Log(SwitchLine(type, target) + " done");
        _state = type == SwitchType::Pre ? StateType::PreSwitchedStandby : StateType::Standby;
    }));
    return process;
}

void BaseScreenManager::ProvideScreen(const std::string& name, Core::Callback<void()> onDone) {
    Log("ProvideScreen(" + name + ")...");
    if (_screensByName.contains(name)) {
        Log("ProvideScreen(" + name + ") done (screen already exists)");
        onDone();
        return;
    }
    auto screen = CreateScreen(name);
    if (!screen) throw std::logic_error("failed to create screen by name: " + name);
    // Stored before Init starts, so the map keeps the screen alive while its asynchronous set-up
    // runs.
    _screensByName.emplace(name, screen);
    screen->Init(Core::Callback<void()>(this, [this, name, onDone] {
        Log("ProvideScreen(" + name + ") done");
        onDone();
    }));
}

// The manager's own references are dropped first, so OnCurrentScreenChanged and the screens'
// closing hooks no longer see a current screen that is about to go.
void BaseScreenManager::DisposeAllScreensWithExcept(std::string_view exceptedScreenName) {
    if (_previousScreen && _previousScreen->Name() != exceptedScreenName) _previousScreen = nullptr;
    if (_currentScreen && _currentScreen->Name() != exceptedScreenName) {
        _currentScreen = nullptr;
        OnCurrentScreenChanged();
    }
    // Without its pre-switched screen the manager could not complete a post-switch, so it falls
    // back to Standby, where a full switch is accepted again.
    if (_preSwitchedScreenName != exceptedScreenName) {
        _preSwitchedScreenName.clear();
        if (_state == StateType::PreSwitchedStandby) _state = StateType::Standby;
    }
    // The names are collected first because the loop below erases from the map, which would
    // invalidate the iterator of a direct walk. Each one is looked up again in case an earlier
    // disposal removed it.
    std::vector<std::string> names;
    for (const auto& [name, screen] : _screensByName)
        if (name != exceptedScreenName) names.push_back(name);
    for (const auto& name : names) {
        auto found = _screensByName.find(name);
        if (found == _screensByName.end()) continue;
        // This shared copy keeps the screen alive until its Dispose has returned.
        auto screen = found->second;
        screen->Dispose();
        _screensByName.erase(name);
    }
}

}  // namespace Quorlin::Game
