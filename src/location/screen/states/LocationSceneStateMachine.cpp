/*
 * Keeps the single state machine of the location scene and turns each request into a state taken
 * from the factory. Create fills the static slot, Instance reads it and Dispose empties it, after
 * which Create may be called again. The SwitchTo methods hand their arguments to the factory and
 * pass the state it returns to SwitchToState.
 */
#include "location/screen/states/LocationSceneStateMachine.h"

#include <stdexcept>

#include "location/screen/states/BuyDecorState.h"
#include "location/screen/states/CutsceneState.h"
#include "location/screen/states/DecorPreviewState.h"
#include "location/screen/states/EditDecorState.h"
#include "location/screen/states/IdleState.h"
#include "location/screen/states/LocationSceneStatesFactory.h"
#include "location/screen/states/LockedIdleState.h"
#include "location/screen/states/QuestPopupState.h"

namespace Quorlin::Game {

namespace {

// The function-local static is built at first use, so it does not depend on the order in which
// source files are initialised.
Core::Shared<LocationSceneStateMachine>& LocationSceneStateMachineSlot() {
    static Core::Shared<LocationSceneStateMachine> instance;
    return instance;
}

}  // namespace

LocationSceneStateMachine::LocationSceneStateMachine(Core::Ref<LocationSceneStatesFactory> sceneFactory)
    : BaseStateMachine(NAME), _sceneFactory(std::move(sceneFactory)) {}

LocationSceneStateMachine::~LocationSceneStateMachine() = default;

Core::Shared<LocationSceneStateMachine> LocationSceneStateMachine::Create(
    Core::Ref<LocationSceneStatesFactory> sceneFactory) {
    // Checked before anything is built, so a second Create throws and leaves the existing machine
    // in place.
    if (LocationSceneStateMachineSlot()) throw std::logic_error("there must be only one LocationSceneStateMachine!");
    LocationSceneStateMachineSlot() = BaseStateMachine::Create<LocationSceneStateMachine>(std::move(sceneFactory));
    return LocationSceneStateMachineSlot();
}

Core::Ref<LocationSceneStateMachine> LocationSceneStateMachine::Instance() { return LocationSceneStateMachineSlot(); }

// The current state is dereferenced directly, so the base machine must already have one;
// SwitchToIdleState relies on this too.
const std::string& LocationSceneStateMachine::CurrentStateType() const { return CurrentState()->Type(); }

void LocationSceneStateMachine::SwitchToIdleState(bool enteringScreen) {
    // A request made while idle is dropped together with its enteringScreen value, so the running
    // idle state is not entered again.
    if (CurrentStateType() == IdleState::TYPE) return;
    SwitchToState(_sceneFactory->GetIdleState(enteringScreen));
}

void LocationSceneStateMachine::SwitchToLockedIdleState() { SwitchToState(_sceneFactory->GetLockedIdleState()); }

void LocationSceneStateMachine::SwitchToCutsceneState() { SwitchToState(_sceneFactory->GetCutsceneState()); }

void LocationSceneStateMachine::SwitchToEditDecorState() { SwitchToState(_sceneFactory->GetEditDecorState()); }

void LocationSceneStateMachine::SwitchToBuyDecorState(Core::Ref<SceneDecor> sceneDecor,
                                                      Core::Callback<void(std::string)> onSelectDone,
                                                      Core::Callback<void()> onSelectAborted, bool isFromQuest,
                                                      Core::Callback<void()> onDone) {
    SwitchToState(_sceneFactory->GetBuyDecorState(std::move(sceneDecor), std::move(onSelectDone),
                                                  std::move(onSelectAborted), isFromQuest, std::move(onDone)));
}

void LocationSceneStateMachine::SwitchToQuestPopupState(int questId, Core::Callback<void()> onQuestConfirmed,
                                                        Core::Callback<void()> onQuestCancelled,
                                                        Core::Callback<void()> onDone) {
    SwitchToState(_sceneFactory->GetQuestPopupState(questId, std::move(onQuestConfirmed), std::move(onQuestCancelled),
                                                    std::move(onDone)));
}

void LocationSceneStateMachine::SwitchToDecorPreviewState(std::vector<Core::Shared<DecorSkinLibItem>> skins) {
    SwitchToState(_sceneFactory->GetDecorPreviewState(std::move(skins)));
}

void LocationSceneStateMachine::Dispose() {
    // A machine that is no longer in the slot leaves it alone, so a late Dispose cannot remove its
    // successor.
    if (LocationSceneStateMachineSlot().Get() != this) return;
    // Without this copy, emptying the slot could destroy the object while its own method is still
    // running.
    auto keep = LocationSceneStateMachineSlot();  // released when this call returns
    LocationSceneStateMachineSlot() = {};
}

}  // namespace Quorlin::Game
