/*
 * Plays a level's recorded actions back into the round's input mech, or builds a replay of what
 * was played. Load applies the replay setting, Start finds the input mech, and each
 * TriggerNearestPlaybackActions call then feeds the actions of one time stamp, until the list runs
 * out and the mode turns to record.
 */
#include "engine/core/replay/BaseReplayController.h"

#include "engine/core/M3Exception.h"
#include "engine/core/input/IBaseInputMech.h"
#include "engine/core/level/BaseLevel.h"
#include "engine/core/replay/BaseReplay.h"
#include "engine/core/round/BaseLevelRound.h"

namespace Quorlin::Engines {

BaseReplayController::BaseReplayController(BaseLevelRound& levelRound) : _levelRound(&levelRound) {}

void BaseReplayController::Load(BaseLevel& level) {
    _loadedLevel = Core::Ref<BaseLevel>(&level);
    const auto& setting = level.Replay();
    _mode = setting.Mode();
    if (_mode == ReplayMode::Record) return;
    _playbackReplay = setting.ReplayForPlayback();
    // Done during Load so that the recorded seed replaces the level's own before play begins.
    _playbackReplay->ExportDataToLevel(level);
    const auto& items = _playbackReplay->inputActionLogItems;
    _playbackInputActionLogItemsCount = static_cast<int>(items.size());
    _nextPlaybackActionIndex = 0;
    if (auto listener = _levelRound->baseListener.Lock()) listener->OnLevelRoundReplayPlaybackStarted();
    // An empty replay reports its start and finish to the listener within Load.
    if (_playbackInputActionLogItemsCount == 0) {
        FinishPlayback();
        return;
    }
    _nextPlaybackActionTime = items.front().time;
}

void BaseReplayController::Start() {
    _inputMech.Reset();
    for (const auto& mech : _levelRound->Mechs()) {
        if (auto* input = dynamic_cast<IBaseInputMech*>(mech.Get())) {
            // Shares ownership with the mech while pointing at its IBaseInputMech part.
            _inputMech = Core::Shared<IBaseInputMech>(std::shared_ptr<IBaseInputMech>(mech.Std(), input));
            break;
        }
    }
    if (!_inputMech) throw M3Exception("BaseReplayController", "mech of IBaseInputMech type required!");
}

// Call only in playback mode after Start. With times 100, 100 and 250, the first call feeds two
// actions and leaves 250 as the next time.
void BaseReplayController::TriggerNearestPlaybackActions() {
    const int time = _nextPlaybackActionTime;
    const auto& items = _playbackReplay->inputActionLogItems;
    while (true) {
        // The list is the replay's own; an action refused now is skipped, as it was not logged.
        const auto action = items[static_cast<std::size_t>(_nextPlaybackActionIndex)].action;
        _inputMech->TryTriggerAction(action);
        if (++_nextPlaybackActionIndex >= _playbackInputActionLogItemsCount) {
            FinishPlayback();
            return;
        }
        _nextPlaybackActionTime = items[static_cast<std::size_t>(_nextPlaybackActionIndex)].time;
        if (_nextPlaybackActionTime != time) return;
    }
}

void BaseReplayController::FinishPlayback() {
    // Set before the listener is told, so it already sees record mode and NO_ACTION_TIME_STAMP.
    _mode = ReplayMode::Record;
    if (auto listener = _levelRound->baseListener.Lock()) listener->OnLevelRoundReplayPlaybackFinished();
}

void BaseReplayController::GetReplay(BaseReplay& output) const {
    output.Clear();
    if (!_inputMech || !_loadedLevel) return;
    output.ImportDataFromLevel(*_loadedLevel);
    // The log comes from the input mech even after a playback, not from the replay that was fed.
    output.inputActionLogItems = _inputMech->GetActionLogItems();
}

void BaseReplayController::Clear() {
    _inputMech.Reset();
    _loadedLevel.Reset();
    _playbackReplay.Reset();
    _playbackInputActionLogItemsCount = 0;
    _nextPlaybackActionIndex = 0;
}

}  // namespace Quorlin::Engines
