#pragma once

#include "base/Enum.h"
#include "stage/timeline/TimelineClipAsset.h"
#include "stage/timeline/TimelineTrack.h"

namespace Quorlin::Stage {

/// What an activation track leaves its node as when the graph goes.
enum class ActivationPostPlayback { Revert, Active, Inactive, LeaveAsIs };

/// Leaves `node` as `mode` says when a graph goes; `wasActive` is what it was before the graph.
void ApplyPostPlayback(ActivationPostPlayback mode, Node& node, bool wasActive);

/// Shows the bound node while one of its clips is active and hides it otherwise.
class ActivationTrack final : public TimelineTrack {
    TIMELINE_TRACK(ActivationTrack)
public:
    ActivationPostPlayback PostPlayback() const { return _postPlayback; }
    void SetPostPlayback(ActivationPostPlayback mode) { _postPlayback = mode; }
    std::vector<std::string_view> ClipKinds() const override;
    Core::Shared<TimelineBehaviour> CreateTrackMixer(TimelineGraph& graph, Node& owner, int inputCount) override;
    /// `postPlayback=Revert|Active|Inactive|LeaveAsIs` (Revert: as it was before the graph). By
    /// default the node stays as the last frame left it, so an end state shown by a skip lasts.
    void Bind(Core::Fields& fields) override;

private:
    ActivationPostPlayback _postPlayback = ActivationPostPlayback::LeaveAsIs;
};

/// A span of an ActivationTrack during which its node is shown.
class ActivationTrackClip final : public TimelineClipOf<EmptyTimelineBehaviour> {
    TIMELINE_CLIP(ActivationTrackClip)
public:
    std::string DefaultDisplayName() const override { return "Active"; }
};

}  // namespace Quorlin::Stage

ENUM_NAMES(Quorlin::Stage::ActivationPostPlayback, Revert, Active, Inactive, LeaveAsIs);
