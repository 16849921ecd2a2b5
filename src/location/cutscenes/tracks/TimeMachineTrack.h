#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/Enum.h"
#include "base/Ref.h"
#include "base/fields/Fields.h"
#include "stage/timeline/TimelineBehaviour.h"
#include "stage/timeline/TimelineClipAsset.h"
#include "stage/timeline/TimelineTrack.h"

namespace Quorlin::Stage {
class TimelineDirector;
}

namespace Quorlin::Game {

enum class TimeMachineAction : std::int32_t { Marker = 0, JumpToTime = 1, JumpToMarker = 2 };
enum class TimeMachineCondition : std::int32_t { Always = 0, Never = 1 };

/// One clip of a time-machine track: a marker, or a jump back to a time or a marker.
class TimeMachineBehaviour final : public Stage::TimelineBehaviour {
    TIMELINE_BEHAVIOUR(TimeMachineBehaviour)
public:
    TimeMachineAction action = TimeMachineAction::Marker;
    TimeMachineCondition condition = TimeMachineCondition::Always;
    std::string markerToJumpTo;
    std::string markerLabel;
    double timeToJumpTo = 0;
    bool clipExecuted = false;

    bool ConditionMet() const { return condition == TimeMachineCondition::Always; }
    void Bind(Core::Fields& fields) override;
};

class TimeMachineClip final : public Stage::TimelineClipOf<TimeMachineBehaviour> {
    TIMELINE_CLIP(TimeMachineClip)
};

/// Loops a section of a timeline; the cutscene player mutes it to let the timeline run on.
class TimeMachineTrack final : public Stage::TimelineTrack {
    TIMELINE_TRACK(TimeMachineTrack)
public:
    std::vector<std::string_view> ClipKinds() const override { return {TimeMachineClip::StaticTypeName}; }
    Core::Shared<Stage::TimelineBehaviour> CreateTrackMixer(Stage::TimelineGraph& graph, Stage::Node& owner,
                                                            int inputCount) override;
    /// The label of a clip: "● marker", "↩ 2.5" or "↩︎  marker".
    static std::string ClipLabel(const TimeMachineBehaviour& clip);
};

/// While a jump clip is active the director goes back to its marker or time, until the track is
/// muted or the timeline stopped.
class TimeMachineMixerBehaviour final : public Stage::TimelineBehaviour {
    TIMELINE_BEHAVIOUR(TimeMachineMixerBehaviour)
public:
    /// Marker label -> start of its clip; the first clip of a label wins.
    std::map<std::string, double> markerClips;
    Core::Ref<Stage::TimelineDirector> director;

    void ProcessFrame(Stage::TimelinePlayable& playable, const Stage::TimelineFrame& frame,
                      Core::Object* binding) override;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::TimeMachineAction, Marker, JumpToTime, JumpToMarker);
ENUM_NAMES(Quorlin::Game::TimeMachineCondition, Always, Never);
