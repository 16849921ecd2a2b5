#pragma once

#include <climits>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "engine/core/input/BaseInputAction.h"
#include "engine/core/replay/BaseLevelReplay.h"

namespace Quorlin::Engines {

class BaseLevel;
class BaseLevelRound;
class BaseReplay;
class IBaseInputMech;

/// Each round's recorder and player: applies the level's replay setting while the round
/// loads, feeds recorded actions at their times during updates, and builds replays. After the
/// last recorded action the round records again.
class BaseReplayController : public Core::Object {
public:
    static constexpr int NO_ACTION_TIME_STAMP = INT_MAX;

    explicit BaseReplayController(BaseLevelRound& levelRound);

    /// Called first in the round's load: in playback the replay's seed and data go into the level.
    /// The level is the driver's; it stays loaded until Clear.
    void Load(BaseLevel& level);
    /// Finds the round's input mech; a round without one is the engine error
    /// "mech of IBaseInputMech type required!".
    void Start();
    bool IsPlaybackMode() const { return _mode == ReplayMode::Playback; }
    int GetNearestPlaybackActionTimeStamp() const {
        return IsPlaybackMode() ? _nextPlaybackActionTime : NO_ACTION_TIME_STAMP;
    }
    /// Feeds every action due at the next playback time, in recorded order.
    void TriggerNearestPlaybackActions();
    /// Clears the output; when the round started, fills it from the level and the input log.
    void GetReplay(BaseReplay& output) const;
    void Clear();

private:
    void FinishPlayback();

    Core::Ref<BaseLevelRound> _levelRound;
    Core::Ref<IBaseInputMech> _inputMech;
    Core::Ref<BaseLevel> _loadedLevel;  ///< from Load until Clear
    ReplayMode _mode = ReplayMode::Record;
    int _nextPlaybackActionIndex = 0;
    Core::Shared<BaseReplay> _playbackReplay;  ///< its action list is the one fed
    int _playbackInputActionLogItemsCount = 0;
    int _nextPlaybackActionTime = NO_ACTION_TIME_STAMP;
};

}  // namespace Quorlin::Engines
