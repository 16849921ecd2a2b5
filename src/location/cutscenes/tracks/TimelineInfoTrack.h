#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/fields/Fields.h"
#include "stage/timeline/TimelineBehaviour.h"
#include "stage/timeline/TimelineClipAsset.h"
#include "stage/timeline/TimelineTrack.h"

namespace Quorlin::Stage {
class Timeline;
class TimelineDirector;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The info track's mixer: hands the graph's director to the track.
class TimelineInfoBehaviour final : public Stage::TimelineBehaviour {
    TIMELINE_BEHAVIOUR(TimelineInfoBehaviour)
public:
    Core::Ref<Stage::TimelineDirector> director;
};

/// A clip on the info row: it carries nothing and does nothing at play time.
class TimelineInfoClip final : public Stage::TimelineClipOf<TimelineInfoBehaviour> {
    TIMELINE_CLIP(TimelineInfoClip)
};

/// The binding record of a timeline, read by the cutscene player to bind every other track to
/// the live scene: one entry per track, `info <track> <scene path>` in the timeline file. It
/// does nothing at play time.
class TimelineInfoTrack final : public Stage::TimelineTrack {
    TIMELINE_TRACK(TimelineInfoTrack)
public:
    /// What one track was bound to when the timeline was made: the track's name and the scene
    /// path of its object (names from the scene root joined by "/"; empty when not an object).
    struct TLInfo {
        std::string bindingName;
        std::string bingingObject;
        int line = 0;  ///< the line of the timeline file that wrote it (0 when recorded in code)
    };

    /// The director of the latest graph of the timeline.
    Core::Ref<Stage::TimelineDirector> director;
    std::vector<TLInfo> info;

    /// The entry of a track (output stream) name, or none.
    const TLInfo* Find(const std::string& bindingName) const;
    /// Records what every output track of `timeline` is bound to on `director`, making the track
    /// names unique on the way ("Anim", "Anim 1", "Anim 2"); a track bound to nothing keeps the
    /// path it had.
    void SaveBindingInfo(const Stage::Timeline& timeline, const Stage::TimelineDirector& bindings);

    std::vector<std::string_view> ClipKinds() const override { return {TimelineInfoClip::StaticTypeName}; }
    Core::Shared<Stage::TimelineBehaviour> CreateTrackMixer(Stage::TimelineGraph& graph, Stage::Node& owner,
                                                            int inputCount) override;
    bool ReadStatement(const std::vector<std::string>& words, int line,
                       std::vector<Stage::TemplateError>& errors) override;
    /// Every entry must name an output track of the timeline.
    void Validate(const Stage::Timeline& timeline, std::vector<Stage::TemplateError>& errors) const override;
};

}  // namespace Quorlin::Game
