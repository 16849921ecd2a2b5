/*
 * Runs the test machine by passing each game report to whichever state is current. Every report
 * method goes through Report, which drops it while the machine is inactive; the state's handler
 * may then call TransitionTo to choose who gets the next one. The map owns the states, while the
 * current state and the named members only watch them. A new machine stays inactive until Activate
 * is called, and Dispose ends its use by emptying the map.
 */
#include "devtools/hacks/testmachine/Context.h"

#include "base/text/Format.h"
#include "devtools/hacks/testmachine/SceneTargets.h"
#include "devtools/hacks/testmachine/state/States.h"
#include "framework/Debug.h"

namespace Quorlin::Game::TestMachine {

Core::Shared<Context> Context::Create(Core::Shared<MachineTargets> targets) {
    auto context = Core::MakeShared<Context>();
    // Targets() dereferences this pointer unchecked, so it is filled before the first transition
    // gives a state access to the context.
    context->_targets = targets ? std::move(targets) : Core::Shared<MachineTargets>(Core::MakeShared<SceneTargets>());
    context->Init();
    context->TransitionTo(StateContext::WindowQuestClose);
    return context;
}

void Context::Init() {
    _states.clear();
    auto add = [this](StateContext key, Core::Shared<StateTM> state) {
        // The watching handle is taken before the move, which leaves `state` empty. From then on
        // the map keeps the state alive.
        Core::Ref<StateTM> watched(state);
        _states[key] = std::move(state);
        return watched;
    };
    _windowQuestOpenState = add(StateContext::WindowQuestOpen, Core::MakeShared<State::WindowQuestOpenState>());
    _windowQuestCloseState = add(StateContext::WindowQuestClose, Core::MakeShared<State::WindowQuestCloseState>());
    _questBoughtState = add(StateContext::QuestBought, Core::MakeShared<State::QuestBoughtState>());
    _selectSkinState = add(StateContext::SelectSkin, Core::MakeShared<State::SelectSkinState>());
    _dialogState = add(StateContext::Dialog, Core::MakeShared<State::DialogState>());
    _tutorialState = add(StateContext::Tutorial, Core::MakeShared<State::TutorialState>());
    _endChapterState = add(StateContext::EndChapter, Core::MakeShared<State::EndChapterState>());
    _takeRewardState = add(StateContext::TakeReward, Core::MakeShared<State::TakeRewardState>());
    _downloadBundlesState = add(StateContext::DownloadBundles, Core::MakeShared<State::DownloadBundlesState>());
    _stopTransitionState = add(StateContext::StopTransition, Core::MakeShared<State::StopTransitionState>());
}

Core::Ref<StateTM> Context::GetState(StateContext state) const {
    auto found = _states.find(state);
    return found == _states.end() ? Core::Ref<StateTM>() : Core::Ref<StateTM>(found->second);
}

// An empty target is ignored, so a move by key after Dispose, when GetState finds nothing, changes
// nothing. Moving to the state that is already current is not filtered out: SetContext runs on it
// again.
void Context::TransitionTo(const Core::Ref<StateTM>& state) {
    if (!state) return;
    if (_needLog) {
        if (_state)
            Core::Debug::Log(Core::Format("[TM] : {0} TransitionTo (Method = {1}) {2}", _state->Name(), _currentMethod,
                                          state->Name()));
        else
            Core::Debug::Log(Core::Format("[TM] : Empty TransitionTo {0}", state->Name()));
    }
    _state = state;
    _state->SetContext(Core::Ref<Context>(this));
}

template <class Handle>
void Context::Report(std::string_view label, Handle handle) {
    // A dropped report leaves the stored label alone. An accepted one stores it before the handler
    // runs, so a transition made inside the handler is logged under the report that caused it.
    if (!_isActive || !_state) return;
    _currentMethod = std::string(label);
    // The state may move the machine on; it stays alive until its handler returns.
    auto state = _state.Lock();
    handle(*state);
}

void Context::OpenWindowQuest() {
    Report("OpenWindowQuest", [](StateTM& state) { state.OpenWindowQuest(); });
}
void Context::TryBuyQuest() {
    Report("TryBuyQuest", [](StateTM& state) { state.TryBuyQuest(); });
}
void Context::SelectSkin() {
    Report("SelectSkin", [](StateTM& state) { state.SelectSkin(); });
}
void Context::Dialog() {
    // The label serves the transition log only; this report appears there as ShowDialog, not under
    // the method's name.
    Report("ShowDialog", [](StateTM& state) { state.Dialog(); });
}
void Context::Tutorial(int trigger) {
    Report("Tutorial", [trigger](StateTM& state) { state.Tutorial(trigger); });
}
void Context::EndChapter() {
    Report("EndChapter", [](StateTM& state) { state.EndChapter(); });
}
void Context::TryTakeReward() {
    Report("TryTakeReward", [](StateTM& state) { state.TryTakeReward(); });
}
void Context::CompletedTM() {
    Report("CompletedTM", [](StateTM& state) { state.CompletedTM(); });
}
void Context::DownloadBundles() {
    Report("DownloadBundles", [](StateTM& state) { state.DownloadBundles(); });
}
void Context::DownloadBundlesCompleted() {
    Report("DownloadBundlesCompleted", [](StateTM& state) { state.DownloadBundlesCompleted(); });
}
void Context::StopTransition() {
    Report("StopTransition", [](StateTM& state) { state.StopTransition(); });
}

void Context::Deactivate() {
    // StopTransition is itself a report, so it has to come before the flag is cleared or Report
    // would drop it. On a machine that is already inactive it does nothing and the current state
    // stays.
    StopTransition();
    _isActive = false;
}

void Context::Dispose() {
    StopTransition();
    _isActive = false;
    // The states are disposed while the map still holds them, then released. A second Dispose
    // straight after finds no active machine and an empty map, so it has no effect.
    for (auto& [key, state] : _states) state->Dispose();
    _states.clear();
}

void Context::StartQuestLog() const {
    if (_needLog) Core::Debug::Log(Core::Format("[TM] : Start QuestId = {0}", _currentQuestId));
}

void Context::EndQuestLog() const {
    if (_needLog) Core::Debug::Log(Core::Format("[TM] : End QuestId = {0}", _currentQuestId));
}

}  // namespace Quorlin::Game::TestMachine
