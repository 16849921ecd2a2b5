/*
 * Carries a quest from a screen's load to the start of its work, and moves the location scene
 * between states as cutscenes begin and end. OnLoad stores the quest and its callback, and
 * OnAfterBeginWork uses them up. The cutscene events are listened to from OnBeforeBeginWork until
 * OnBeforeEndWork. All helpers share one static port, and without it the cutscene part does
 * nothing.
 */
#include "shell/screens/MainScreenHelper.h"

#include "library/records/story/QuestLibItem.h"
#include "player/Player.h"
#include "ui/screens/MainScreenParamsForLoad.h"

namespace Quorlin::Game {

namespace {
constexpr const char* kCutsceneState = "Cutscene";
constexpr const char* kEmptyState = "Empty";
}  // namespace

Core::Shared<IMainScreenCutscenesPort> MainScreenHelper::CutscenesPort;

void MainScreenHelper::OnLoad(const MainScreenParamsForLoad* params) {
    _questForPlay = params ? params->quest : nullptr;
    _onQuestComplete = params ? params->onQuestComplete : nullptr;
}

void MainScreenHelper::OnBeforeBeginWork() {
    if (CutscenesPort)
        CutscenesPort->Subscribe(Core::Callback<void()>(this, &MainScreenHelper::OnCutscenesStarted),
                                 Core::Callback<void()>(this, &MainScreenHelper::OnAllCutscenesDone));
}

void MainScreenHelper::OnAfterBeginWork() {
    // Both fields are emptied before the quest runs, so a further begin of work finds nothing to
    // complete. They are emptied even when there is no player.
    auto quest = std::exchange(_questForPlay, nullptr);
    auto onComplete = std::exchange(_onQuestComplete, nullptr);
    if (!quest) return;
    auto player = Player::Instance();
    if (!player) return;
    const int transactionId = player->TryCompleteQuest(quest);
    player->ExecuteLastQuestProcess();
    onComplete(transactionId);
}

void MainScreenHelper::OnBeforeEndWork() {
    if (CutscenesPort) CutscenesPort->Unsubscribe();
}

void MainScreenHelper::OnCutscenesStarted() {
    if (!CutscenesPort) return;
    if (CutscenesPort->CurrentStateType() != kCutsceneState)
        CutscenesPort->SwitchToCutsceneState();
    else if (CutscenesPort->CurtainExists() && !CutscenesPort->CurtainIsShown())
        CutscenesPort->ShowCurtain();
}

void MainScreenHelper::OnAllCutscenesDone() {
    if (!CutscenesPort) return;
    const auto state = CutscenesPort->CurrentStateType();
    // Any other state is left alone, so a scene that has already moved on is not forced to idle.
    if (state == kEmptyState || state == kCutsceneState) CutscenesPort->SwitchToIdleState(false);
}

}  // namespace Quorlin::Game
