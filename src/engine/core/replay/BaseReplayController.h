#pragma once

#include <climits>
#include <vector>

#include "base/Ref.h"
#include "engine/core/input/BaseInputAction.h"
#include "engine/core/replay/BaseLevelReplay.h"

namespace Quorlin::Engines {

class BaseLevel;
class BaseLevelRound;
class BaseReplay;
class IBaseInputMech;

/// Records or plays back the input of one round. In playback it puts the replay's seed and extra
/// data into the level before the round reads them, and feeds the recorded actions to the input
/// mech at their recorded round times; after the last one the round records again.
class BaseReplayController {
public:
    static constexpr int NO_PLAYBACK_ACTION = INT_MAX;

    explicit BaseReplayController(BaseLevelRound& levelRound);

    /// Applies the level's replay setting; called first in the round's load.
    void Load(BaseLevel& level);
    /// Finds the round's input mech; a round without one is the engine error
    /// "mech of IBaseInputMech type required!".
    void Start();
    bool IsPlaybackMode() const { return _mode == ReplayMode::Playback; }
    int GetNearestPlaybackActionTimeStamp() const {
        return IsPlaybackMode() ? _nextPlaybackActionTime : NO_PLAYBACK_ACTION;
    }
    /// Feeds every action stamped with the next playback time, in recorded order.
    void TriggerNearestPlaybackActions();
    /// Clears the output and fills it from the loaded level and the input log; empty before start.
    void GetReplay(BaseReplay& output) const;
    void Clear();

private:
    void FinishPlayback();

    Core::Ref<BaseLevelRound> _levelRound;
    Core::Ref<IBaseInputMech> _inputMech;
    BaseLevel* _loadedLevel = nullptr;  ///< the driver's level; valid from Load until Clear
    ReplayMode _mode = ReplayMode::Record;
    int _nextPlaybackActionIndex = 0;
    Core::Shared<BaseReplay> _playbackReplay;  ///< keeps the action list below alive
    const std::vector<BaseInputActionLogItem>* _playbackInputActionLogItems = nullptr;
    int _playbackInputActionLogItemsCount = 0;
    int _nextPlaybackActionTime = 0;
};

}  // namespace Quorlin::Engines
