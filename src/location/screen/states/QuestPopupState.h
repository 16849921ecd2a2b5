#pragma once

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "location/screen/states/BaseLocationState.h"

namespace Quorlin::Game {

class QuestPopupPanel;
class SceneDecorController;

/// A quest popup over the location; its confirm, cancel and done are raised as events.
class QuestPopupState : public BaseLocationState {
public:
    static constexpr const char* TYPE = "QuestPopup";
    QuestPopupState();

    Core::Event<> OnQuestConfirmed;
    Core::Event<> OnQuestCancelled;
    Core::Event<> OnPopupDone;
    int QuestId = 0;

    void SetCallbacks(Core::Callback<void()> onQuestConfirmed, Core::Callback<void()> onQuestCancelled,
                      Core::Callback<void()> onDone);
    /// The popup panel whose decline, confirm and done this state raises.
    void AttachPanel(Core::Ref<QuestPopupPanel> panel);

protected:
    void PerformEnter() override;
    void PerformExit() override;

private:
    void OnPanelDecline();
    void OnPanelConfirm();
    void OnPanelDone();
    void DetachPanelListeners();

    Core::Ref<QuestPopupPanel> _questPopupPanel;
    Core::Callback<void()> _onDone;
    bool _isEnterDone = false;
    bool _panelIsShow = false;
    Core::Callback<void()> _onQuestConfirmed;
    Core::Callback<void()> _onQuestCancelled;
    Core::Ref<SceneDecorController> _sceneDecorController;
};

}  // namespace Quorlin::Game
