/*
 * Declares a factory that owns one reusable object for each location state and hands it out
 * through a getter, which first stores any parameters for the next entry. Create and Dispose bound
 * the time in which the single registered instance can be found through Instance.
 */
#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Game {

// Forward declarations are enough here; code that calls into a state has to include that state's
// own header.
class BuyDecorState;
class CutsceneState;
class DecorPreviewState;
class DecorSkinLibItem;
class EditDecorState;
class IdleState;
class LockedIdleState;
class QuestPopupState;
class SceneDecor;

/// Makes each location state once, on first request, and sets its parameters before a switch.
class LocationSceneStatesFactory : public Core::Object {
public:
    /// Makes the instance; a second one throws.
    static Core::Shared<LocationSceneStatesFactory> Create();
    LocationSceneStatesFactory();
    ~LocationSceneStatesFactory() override;
    // Null before Create and after Dispose.
    static Core::Ref<LocationSceneStatesFactory> Instance();

    Core::Shared<IdleState> GetIdleState(bool enteringScreen);
    Core::Shared<LockedIdleState> GetLockedIdleState();
    Core::Shared<CutsceneState> GetCutsceneState();
    Core::Shared<EditDecorState> GetEditDecorState();
    // The callbacks are moved into the reused state and replace those of the previous request.
    Core::Shared<BuyDecorState> GetBuyDecorState(Core::Ref<SceneDecor> sceneDecor,
                                                 Core::Callback<void(std::string)> onSelectDone,
                                                 Core::Callback<void()> onSelectAborted, bool isFromQuest,
                                                 Core::Callback<void()> onDone);
    Core::Shared<QuestPopupState> GetQuestPopupState(int questId, Core::Callback<void()> onQuestConfirmed,
                                                     Core::Callback<void()> onQuestCancelled,
                                                     Core::Callback<void()> onDone);
    Core::Shared<DecorPreviewState> GetDecorPreviewState(std::vector<Core::Shared<DecorSkinLibItem>> skins);
    void Dispose();

private:
    // Each state stays null until its getter is first called and is then kept as long as the
    // factory; Dispose does not reset them.
    Core::Shared<IdleState> _idleState;
    Core::Shared<LockedIdleState> _lockedIdleState;
    Core::Shared<CutsceneState> _cutsceneState;
    Core::Shared<EditDecorState> _editDecorState;
    Core::Shared<BuyDecorState> _buyDecorState;
    Core::Shared<QuestPopupState> _questPopupState;
    Core::Shared<DecorPreviewState> _decorPreviewState;
};

}  // namespace Quorlin::Game
