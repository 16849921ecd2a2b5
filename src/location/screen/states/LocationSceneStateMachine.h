#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "framework/states/BaseStateMachine.h"

namespace Quorlin::Game {

class DecorSkinLibItem;
class LocationSceneStatesFactory;
class SceneDecor;

/// The mode of the location screen ("LocationScene"): idle, locked idle, decor purchase,
/// decorating view, decor preview, cutscene or quest popup. One per loading run; every switch
/// asks the factory for the reused state object and its parameters.
class LocationSceneStateMachine : public Core::BaseStateMachine {
public:
    static constexpr const char* NAME = "LocationScene";

    /// Makes the instance in the empty state; a second one throws.
    static Core::Shared<LocationSceneStateMachine> Create(Core::Ref<LocationSceneStatesFactory> sceneFactory);
    explicit LocationSceneStateMachine(Core::Ref<LocationSceneStatesFactory> sceneFactory);
    ~LocationSceneStateMachine() override;
    static Core::Ref<LocationSceneStateMachine> Instance();

    /// Nothing while idle already.
    void SwitchToIdleState(bool enteringScreen);
    void SwitchToLockedIdleState();
    void SwitchToCutsceneState();
    void SwitchToEditDecorState();
    void SwitchToBuyDecorState(Core::Ref<SceneDecor> sceneDecor, Core::Callback<void(std::string)> onSelectDone,
                               Core::Callback<void()> onSelectAborted, bool isFromQuest, Core::Callback<void()> onDone);
    void SwitchToQuestPopupState(int questId, Core::Callback<void()> onQuestConfirmed,
                                 Core::Callback<void()> onQuestCancelled, Core::Callback<void()> onDone);
    void SwitchToDecorPreviewState(std::vector<Core::Shared<DecorSkinLibItem>> skins);
    /// The current state's type ("Empty" before any switch).
    const std::string& CurrentStateType() const;
    void Dispose();

private:
    Core::Ref<LocationSceneStatesFactory> _sceneFactory;
};

}  // namespace Quorlin::Game
