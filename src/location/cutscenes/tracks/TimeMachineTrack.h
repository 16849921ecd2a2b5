#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/Fields.h"
#include "base/Ref.h"
#include "location/cutscenes/tracks/MixerInput.h"

namespace Quorlin::Stage {
class TimelineDirector;
}

namespace Quorlin::Game {

enum class TimeMachineAction : std::int32_t { Marker = 0, JumpToTime = 1, JumpToMarker = 2 };
enum class TimeMachineCondition : std::int32_t { Always = 0, Never = 1 };

/// One clip of a time-machine track: a marker, or a jump back to a time or a marker.
struct TimeMachineBehaviour {
    TimeMachineAction action = TimeMachineAction::Marker;
    TimeMachineCondition condition = TimeMachineCondition::Always;
    std::string markerToJumpTo;
    std::string markerLabel;
    double timeToJumpTo = 0;
    bool clipExecuted = false;
    bool ConditionMet() const { return condition == TimeMachineCondition::Always; }
    void Bind(Core::Fields& fields);
};

/// Loops a section of a timeline: while a jump clip is active the director goes back to its
/// marker or time, until the track is muted or the timeline stopped.
class TimeMachineMixerBehaviour {
public:
    /// Marker label -> start of its clip; the first clip of a label wins.
    std::map<std::string, double> markerClips;
    Core::Ref<Stage::TimelineDirector> director;

    void RegisterMarker(const std::string& label, double start) { markerClips.emplace(label, start); }
    /// One evaluated frame while the app plays.
    void ProcessFrame(MixerInputs<TimeMachineBehaviour> inputs);
    /// The label of a clip in the authoring view.
    static std::string ClipLabel(const TimeMachineBehaviour& clip);
};

}  // namespace Quorlin::Game
