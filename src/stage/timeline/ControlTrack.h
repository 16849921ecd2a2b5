#pragma once

#include <string>

#include "stage/timeline/ActivationTrack.h"
#include "stage/timeline/TimelineClipAsset.h"
#include "stage/timeline/TimelineTrack.h"

namespace Quorlin::Stage {

/// Controls other objects during its clips: a target is shown while any of its clips is active and
/// hidden otherwise, and the timeline director on it follows the active clip's time. A jump past a
/// clip puts that director at the clip's end.
class ControlTrack final : public TimelineTrack {
    TIMELINE_TRACK(ControlTrack)
public:
    ActivationPostPlayback PostPlayback() const { return _postPlayback; }
    void SetPostPlayback(ActivationPostPlayback mode) { _postPlayback = mode; }
    std::vector<std::string_view> ClipKinds() const override;
    Core::Shared<TimelineBehaviour> CreateTrackMixer(TimelineGraph& graph, Node& owner, int inputCount) override;
    bool ReplaysPassedClips() const override { return true; }
    /// `postPlayback=...` as on an activation track, for the targets of clips that `activate`.
    void Bind(Core::Fields& fields) override;

private:
    ActivationPostPlayback _postPlayback = ActivationPostPlayback::LeaveAsIs;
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
