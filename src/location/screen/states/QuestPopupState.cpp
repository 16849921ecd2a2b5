/*
 * Links a quest popup panel to the callbacks given with the switch. A panel signal reaches a
 * private handler, which unhooks the panel and raises the state's own event; the listeners added
 * on entry then run the stored callbacks. Entry also blocks the decor selector and empties the
 * HUD, while exit drops listeners and callbacks, hides the panel and unblocks the selector.
 */
#include "location/screen/states/QuestPopupState.h"

#include "location/cutscenes/QuestPopupPanel.h"
#include "location/decor/SceneDecorController.h"
#include "location/screen/CameraController.h"
#include "shell/hud/GameUIController.h"

namespace Quorlin::Game {

QuestPopupState::QuestPopupState() : BaseLocationState(TYPE), _sceneDecorController(SceneDecorController::Instance()) {}

void QuestPopupState::SetCallbacks(Core::Callback<void()> onQuestConfirmed, Core::Callback<void()> onQuestCancelled,
                                   Core::Callback<void()> onDone) {
    _onQuestConfirmed = std::move(onQuestConfirmed);
    _onQuestCancelled = std::move(onQuestCancelled);
    _onDone = std::move(onDone);
}

void QuestPopupState::AttachPanel(Core::Ref<QuestPopupPanel> panel) {
    // The previous panel is unhooked while the member still points to it; after the assignment its
    // listeners could no longer be reached.
    DetachPanelListeners();
    _questPopupPanel = std::move(panel);
    if (!_questPopupPanel) return;
    _questPopupPanel->OnDecline.Add(this, &QuestPopupState::OnPanelDecline);
    _questPopupPanel->OnQuestConfirmed.Add(this, &QuestPopupState::OnPanelConfirm);
    _questPopupPanel->OnDone.Add(this, &QuestPopupState::OnPanelDone);
}

void QuestPopupState::PerformEnter() {
    // The listener reads the member when the event fires, so a callback replaced after entry is
    // the one that runs. A callback that is empty at entry gets no listener.
    if (_onQuestConfirmed)
        OnQuestConfirmed.Add(this, [this] {
            if (_onQuestConfirmed) _onQuestConfirmed();
        });
    if (_onQuestCancelled)
        OnQuestCancelled.Add(this, [this] {
            if (_onQuestCancelled) _onQuestCancelled();
        });
    if (_onDone)
        OnPopupDone.Add(this, [this] {
            if (_onDone) _onDone();
        });
    if (_sceneDecorController) _sceneDecorController->BlockSelector(true);
    if (auto hud = GameUIController::Instance()) hud->SwitchToEmpty();
    _isEnterDone = true;
    _panelIsShow = true;
}

void QuestPopupState::PerformExit() {
    OnQuestConfirmed.RemoveAll(this);
    OnQuestCancelled.RemoveAll(this);
    OnPopupDone.RemoveAll(this);
    _onQuestConfirmed = {};
    _onQuestCancelled = {};
    _onDone = {};
    if (_questPopupPanel) {
        DetachPanelListeners();
        _questPopupPanel->Hide({});
        // The camera is activated again only if a panel was attached.
        if (_cameraController) _cameraController->Activate();
    }
    if (_sceneDecorController) _sceneDecorController->BlockSelector(false);
    _isEnterDone = false;
    _panelIsShow = false;
}

void QuestPopupState::DetachPanelListeners() {
    if (!_questPopupPanel) return;
    _questPopupPanel->OnDecline.Remove(this, &QuestPopupState::OnPanelDecline);
    _questPopupPanel->OnQuestConfirmed.Remove(this, &QuestPopupState::OnPanelConfirm);
    _questPopupPanel->OnDone.Remove(this, &QuestPopupState::OnPanelDone);
}

void QuestPopupState::OnPanelDecline() {
    // Unhooking all three listeners before raising lets an attached panel report one outcome only,
    // and a handler that attaches another panel keeps the new listeners.
    DetachPanelListeners();
    OnQuestCancelled.Raise();
}

void QuestPopupState::OnPanelConfirm() {
    DetachPanelListeners();
    OnQuestConfirmed.Raise();
}

void QuestPopupState::OnPanelDone() {
    DetachPanelListeners();
    OnPopupDone.Raise();
}

}  // namespace Quorlin::Game
