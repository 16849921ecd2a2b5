#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Game {

class MainScreenParamsForLoad;
class QuestLibItem;

/// What the main screens' helper needs of the story's cutscenes: the cutscene controller's two
/// events, the location scene's state machine and the scene curtain.
class IMainScreenCutscenesPort {
public:
    virtual ~IMainScreenCutscenesPort() = default;
    virtual void Subscribe(Core::Callback<void()> onCutscenesStarted, Core::Callback<void()> onAllCutscenesDone) = 0;
    virtual void Unsubscribe() = 0;
    /// The current state's type of the location scene's machine ("Empty", "Cutscene", "Idle" ...).
    virtual std::string CurrentStateType() const = 0;
    virtual void SwitchToCutsceneState() = 0;
    virtual void SwitchToIdleState(bool entering) = 0;
    virtual bool CurtainExists() const = 0;
    virtual bool CurtainIsShown() const = 0;
    virtual void ShowCurtain() = 0;
};

/// Embedded in each main screen (location, wardrobe, make-up): completes the quest handed over
/// with the load once the screen begins work, and keeps the location scene in step with the
/// quest cutscenes while the screen works.
class MainScreenHelper : public Core::Object {
public:
    /// The quest cutscenes' events with the location's states and curtain; the app sets it.
    static Core::Shared<IMainScreenCutscenesPort> CutscenesPort;

    /// From the screen's load: keeps the quest and its callback (none without parameters).
    void OnLoad(const MainScreenParamsForLoad* params);
    void OnBeforeBeginWork();
    /// Completes a kept quest once, then forgets it.
    void OnAfterBeginWork();
    void OnBeforeEndWork();

    void OnCutscenesStarted();
    void OnAllCutscenesDone();

private:
    Core::Shared<QuestLibItem> _questForPlay;
    Core::Callback<void(int)> _onQuestComplete;
};

}  // namespace Quorlin::Game
