/*
 * Links the HUD and the main screens to the quest cutscenes, the location's states and the
 * curtain. The HUD gets two stateless functions; the main screens get one port object that
 * remembers a single pair of callbacks and the controller it listens to. A controller event
 * reaches the port's handler, which passes it on to the stored callback. State and curtain calls
 * look up the current instance each time.
 */
#include "app/PortsStory.h"

#include "location/cutscenes/CurtainController.h"
#include "location/cutscenes/SceneCurtain.h"
#include "location/screen/states/LocationSceneStateMachine.h"
#include "location/story/QuestsCutscenesController.h"
#include "shell/hud/HudPorts.h"
#include "shell/screens/MainScreenHelper.h"

namespace Quorlin::Game {

namespace {

/// The quest cutscenes' two events as the main screens hear them, with the location's state
/// machine and the story curtain. Subscribing again first drops the previous subscription.
class CutscenesPort : public IMainScreenCutscenesPort, public Core::Object {
public:
    void Subscribe(Core::Callback<void()> onCutscenesStarted, Core::Callback<void()> onAllCutscenesDone) override {
        // Must come before the new callbacks are stored, because Unsubscribe clears them. It also
        // keeps the handlers from being added twice to the same controller.
        Unsubscribe();
        _onStarted = std::move(onCutscenesStarted);
        _onAllDone = std::move(onAllCutscenesDone);
        _controller = QuestsCutscenesController::Instance();
        // With no controller the callbacks stay stored but nothing fires them; Subscribe has to be
        // called again once a controller exists.
        if (!_controller) return;
        _controller->OnShowCutscenesStarted.Add(this, &CutscenesPort::OnStarted);
        _controller->OnShowAllCutscenesDone.Add(this, &CutscenesPort::OnAllDone);
    }
    void Unsubscribe() override {
        // The handlers come off the controller they were added to, which is why it is remembered
        // instead of asking Instance() again. With no subscription this only clears empty fields,
        // so repeated calls do no harm.
        if (_controller) {
            _controller->OnShowCutscenesStarted.Remove(this, &CutscenesPort::OnStarted);
            _controller->OnShowAllCutscenesDone.Remove(this, &CutscenesPort::OnAllDone);
        }
        _controller = {};
        _onStarted = {};
        _onAllDone = {};
    }
    std::string CurrentStateType() const override {
        auto machine = LocationSceneStateMachine::Instance();
        return machine ? machine->CurrentStateType() : std::string();
    }
    void SwitchToCutsceneState() override {
        if (auto machine = LocationSceneStateMachine::Instance()) machine->SwitchToCutsceneState();
    }
    void SwitchToIdleState(bool entering) override {
        if (auto machine = LocationSceneStateMachine::Instance()) machine->SwitchToIdleState(entering);
    }
    bool CurtainExists() const override { return static_cast<bool>(CurtainController::Instance()); }
    // False when the controller or its curtain is missing, so false alone doesn't mean that a
    // curtain exists and is hidden; CurtainExists tells only whether there is a controller.
    bool CurtainIsShown() const override {
        auto curtain = CurtainController::Instance();
        return curtain && curtain->Curtain() && curtain->Curtain()->IsShown();
    }
    void ShowCurtain() override {
        if (auto curtain = CurtainController::Instance()) curtain->ShowCurtain();
    }

private:
    // The quest state that comes with the event is dropped, as the subscriber's callback takes no
    // arguments.
    void OnStarted(Save::QuestState) {
        if (_onStarted) _onStarted();
    }
    void OnAllDone() {
        if (_onAllDone) _onAllDone();
    }

    Core::Ref<QuestsCutscenesController> _controller;
    Core::Callback<void()> _onStarted;
    Core::Callback<void()> _onAllDone;
};

}  // namespace

void WireStoryPorts() {
    HudPorts::IsCutsceneShowing = [] {
        auto cutscenes = QuestsCutscenesController::Instance();
        return cutscenes && cutscenes->IsCutsceneShowing();
    };
    HudPorts::HideLocationCurtain = [] {
        if (auto curtain = CurtainController::Instance()) curtain->HideCurtain();
    };
    MainScreenHelper::CutscenesPort = Core::MakeShared<CutscenesPort>();
}

void ResetStoryPorts() {
    HudPorts::IsCutsceneShowing = {};
    HudPorts::HideLocationCurtain = {};
    // Unsubscribing first stops the controller's events from reaching the port even if something
    // else still holds it. The pointer may already be null, since ResetScreenPorts clears it too.
    if (MainScreenHelper::CutscenesPort) MainScreenHelper::CutscenesPort->Unsubscribe();
    MainScreenHelper::CutscenesPort = nullptr;
}

}  // namespace Quorlin::Game
