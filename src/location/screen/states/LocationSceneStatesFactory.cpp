/*
 * Keeps one factory in a function-local slot and hands out location states that it builds on first
 * request and then reuses. A getter fetches its cached object through Ensure, writes the
 * parameters of the coming switch into it where it takes any, and returns shared ownership. Create
 * fills the slot, Instance reads it and Dispose empties it, after which a new factory can be
 * created.
 */
#include "location/screen/states/LocationSceneStatesFactory.h"

#include <stdexcept>

#include "location/screen/states/BuyDecorState.h"
#include "location/screen/states/CutsceneState.h"
#include "location/screen/states/DecorPreviewState.h"
#include "location/screen/states/EditDecorState.h"
#include "location/screen/states/IdleState.h"
#include "location/screen/states/LockedIdleState.h"
#include "location/screen/states/QuestPopupState.h"

namespace Quorlin::Game {

namespace {

// The static is built on the first call, so its setup does not depend on the order in which other
// source files initialise their globals. It holds null until Create and again after Dispose.
Core::Shared<LocationSceneStatesFactory>& LocationSceneStatesFactorySlot() {
    static Core::Shared<LocationSceneStatesFactory> instance;
    return instance;
}

// Returns a reference to the member itself, not a copy, and the object made here stays cached for
// later requests.
template <class T>
const Core::Shared<T>& Ensure(Core::Shared<T>& state) {
    if (!state) state = Core::MakeShared<T>();
    return state;
}

}  // namespace

LocationSceneStatesFactory::LocationSceneStatesFactory() = default;

LocationSceneStatesFactory::~LocationSceneStatesFactory() = default;

Core::Shared<LocationSceneStatesFactory> LocationSceneStatesFactory::Create() {
    if (LocationSceneStatesFactorySlot()) throw std::logic_error("there must be only one LocationSceneStatesFactory!");
    LocationSceneStatesFactorySlot() = Core::MakeShared<LocationSceneStatesFactory>();
    return LocationSceneStatesFactorySlot();
}

Core::Ref<LocationSceneStatesFactory> LocationSceneStatesFactory::Instance() {
    return LocationSceneStatesFactorySlot();
}

Core::Shared<IdleState> LocationSceneStatesFactory::GetIdleState(bool enteringScreen) {
    // Written on each request, because the reused object would otherwise keep the flag of its
    // previous entry.
    Ensure(_idleState)->SetEnteringScreen(enteringScreen);
    return _idleState;
}

Core::Shared<LockedIdleState> LocationSceneStatesFactory::GetLockedIdleState() { return Ensure(_lockedIdleState); }

Core::Shared<CutsceneState> LocationSceneStatesFactory::GetCutsceneState() { return Ensure(_cutsceneState); }

Core::Shared<EditDecorState> LocationSceneStatesFactory::GetEditDecorState() { return Ensure(_editDecorState); }

Core::Shared<BuyDecorState> LocationSceneStatesFactory::GetBuyDecorState(Core::Ref<SceneDecor> sceneDecor,
                                                                         Core::Callback<void(std::string)> onSelectDone,
                                                                         Core::Callback<void()> onSelectAborted,
                                                                         bool isFromQuest,
                                                                         Core::Callback<void()> onDone) {
    // The object is the same one for each purchase, so the decor, the callbacks and the quest flag
    // are all replaced before it is returned.
    auto& state = Ensure(_buyDecorState);
    state->SetDecor(std::move(sceneDecor));
    state->SetSelectCallbacks(std::move(onSelectDone), std::move(onSelectAborted), std::move(onDone));
    state->SetFromQuest(isFromQuest);
    return state;
}

Core::Shared<QuestPopupState> LocationSceneStatesFactory::GetQuestPopupState(int questId,
                                                                             Core::Callback<void()> onQuestConfirmed,
                                                                             Core::Callback<void()> onQuestCancelled,
                                                                             Core::Callback<void()> onDone) {
    auto& state = Ensure(_questPopupState);
    state->QuestId = questId;
    state->SetCallbacks(std::move(onQuestConfirmed), std::move(onQuestCancelled), std::move(onDone));
    return state;
}

Core::Shared<DecorPreviewState> LocationSceneStatesFactory::GetDecorPreviewState(
    std::vector<Core::Shared<DecorSkinLibItem>> skins) {
    auto& state = Ensure(_decorPreviewState);
    state->SetDecors(std::move(skins));
    return state;
}

void LocationSceneStatesFactory::Dispose() {
    // An instance that no longer fills the slot returns here, so it cannot remove its successor.
    if (LocationSceneStatesFactorySlot().Get() != this) return;
    auto keep = LocationSceneStatesFactorySlot();  // released when this call returns
    // Without the extra reference above, emptying the slot could destroy this object while its own
    // method is still running.
    LocationSceneStatesFactorySlot() = {};
}

}  // namespace Quorlin::Game
