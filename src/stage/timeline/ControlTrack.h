#pragma once

#include <string>

#include "stage/timeline/TimelineClipAsset.h"
#include "stage/timeline/TimelineTrack.h"

namespace Quorlin::Stage {

/// Controls other objects during its clips: each clip shows its target while active and hides it
/// otherwise, and drives the timeline director on the target (its time follows the clip's).
class ControlTrack final : public TimelineTrack {
    TIMELINE_TRACK(ControlTrack)
public:
    std::vector<std::string_view> ClipKinds() const override;
    Core::Shared<TimelineBehaviour> CreateTrackMixer(TimelineGraph& graph, Node& owner, int inputCount) override;
};

/// One controlled object: `target` is a path below the track's bound node, or, on an unbound
/// track, a path of the scene from its roots ("Rooms/LivingRoom_1/phone").
class ControlTrackClip final : public TimelineClipAsset {
    TIMELINE_CLIP(ControlTrackClip)
public:
    void Bind(Core::Fields& fields) override;
    Core::Shared<TimelineBehaviour> CreatePlayable(TimelineGraph& graph, Node& owner) override;
    /// The target's last name ("phone").
    std::string DefaultDisplayName() const override;

    std::string target;
    bool activate = true;          ///< show the target while the clip is active
    bool controlDirectors = true;  ///< drive the target's TimelineDirector
};

}  // namespace Quorlin::Stage
