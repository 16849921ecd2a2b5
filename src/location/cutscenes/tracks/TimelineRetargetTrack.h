#pragma once

#include <string>
#include <vector>

#include "base/fields/Fields.h"
#include "stage/timeline/TimelineBehaviour.h"
#include "stage/timeline/TimelineClipAsset.h"
#include "stage/timeline/TimelineTrack.h"

namespace Quorlin::Game {

/// One clip of a re-parenting track: at its start the target moves under the parent.
class TimelineRetargetData final : public Stage::TimelineBehaviour {
    TIMELINE_BEHAVIOUR(TimelineRetargetData)
public:
    std::string targetObjPath;
    std::string parentObjPath;
    bool stayWorldPosition = false;
    /// Set once the clip acted in this play (each play copies the clip afresh).
    bool clipExecuted = false;
    void Bind(Core::Fields& fields) override;
};

class TimelineRetargetClip final : public Stage::TimelineClipOf<TimelineRetargetData> {
    TIMELINE_CLIP(TimelineRetargetClip)
};

/// Moves objects under new parents at moments of a cutscene, through scene paths (the track
/// binds nothing).
class TimelineRetargetTrack final : public Stage::TimelineTrack {
    TIMELINE_TRACK(TimelineRetargetTrack)
public:
    static constexpr const char* kClipLabel = "\u22D7";

    std::vector<std::string_view> ClipKinds() const override { return {TimelineRetargetClip::StaticTypeName}; }
    Core::Shared<Stage::TimelineBehaviour> CreateTrackMixer(Stage::TimelineGraph& graph, Stage::Node& owner,
                                                            int inputCount) override;
};

/// Re-parents once per clip and play. A parent path inside "Characters" gets the character's
/// current model root, whose name varies by skin.
class TimelineRetargetMixer final : public Stage::TimelineBehaviour {
    TIMELINE_BEHAVIOUR(TimelineRetargetMixer)
public:
    void ProcessFrame(Stage::TimelinePlayable& playable, const Stage::TimelineFrame& frame,
                      Core::Object* binding) override;
    /// The path with its third part replaced by the name of the character's first child.
    static std::string ResolveCharacterPath(const std::string& path);
};

}  // namespace Quorlin::Game
