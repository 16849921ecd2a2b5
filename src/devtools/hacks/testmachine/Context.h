#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/Object.h"
#include "base/Ref.h"
#include "devtools/hacks/testmachine/StateContext.h"
#include "framework/log/TestMachineQuestWidget.h"

namespace Quorlin::Game::TestMachine {

class MachineTargets;
class StateTM;

/// The test machine: it plays the story loop of the meta game without a person. The game's
/// reports reach it through `Core::TestMachineQuestWidget::Context()`; each is handed to the
/// current state, which moves the machine on and may press one button. Reports are handled only
/// while the machine is active.
class Context : public Core::Object, public Core::TestMachineQuestWidget::IContext {
public:
    /// A machine in the WindowQuestClose state, inactive, that presses through `targets` (the
    /// game's scene when none is given).
    static Core::Shared<Context> Create(Core::Shared<MachineTargets> targets = {});

    void OpenWindowQuest() override;
    void TryBuyQuest() override;
    void DownloadBundles() override;
    void DownloadBundlesCompleted() override;
    void SelectSkin() override;
    void Dialog() override;
    void Tutorial(int trigger) override;
    void EndChapter() override;
    void TryTakeReward() override;
    void CompletedTM() override;
    void StopTransition();

    void Activate() { _isActive = true; }
    /// Moves to the StopTransition state, then ignores reports; a delayed press already
    /// scheduled still fires.
    void Deactivate();
    /// Stops, disposes every state (their delayed presses die) and forgets them.
    void Dispose();
    bool IsActive() const { return _isActive; }

    Core::Ref<StateTM> GetState(StateContext state) const;
    Core::Ref<StateTM> CurrentState() const { return _state; }
    /// Logs the change when logging is on, then makes `state` current.
    void TransitionTo(const Core::Ref<StateTM>& state);
    void TransitionTo(StateContext state) { TransitionTo(GetState(state)); }

    /// Switches the transition and quest log lines on or off (off from the start).
    void NeedLog(bool needLog) { _needLog = needLog; }
    void SetCurrentMethod(std::string method) { _currentMethod = std::move(method); }
    void SetCurrentQuest(int questId) { _currentQuestId = questId; }
    int CurrentQuestId() const { return _currentQuestId; }
    void StartQuestLog() const;
    void EndQuestLog() const;

    MachineTargets& Targets() const { return *_targets; }

private:
    void Init();
    /// Hands a report to the current state while the machine is active.
    template <class Handle>
    void Report(std::string_view label, Handle handle);

    std::map<StateContext, Core::Shared<StateTM>> _states;
    Core::Ref<StateTM> _windowQuestOpenState, _windowQuestCloseState, _questBoughtState, _selectSkinState, _dialogState,
        _tutorialState, _endChapterState, _takeRewardState, _downloadBundlesState, _stopTransitionState;
    Core::Ref<StateTM> _state;
    std::string _currentMethod;
    bool _isActive = false;
    int _currentQuestId = 0;
    bool _needLog = false;
    Core::Shared<MachineTargets> _targets;
};

}  // namespace Quorlin::Game::TestMachine
