#pragma once

#include "stage/timeline/TimelineTrack.h"

namespace Quorlin::Stage {

/// A folder of tracks: muting it mutes them all; it has no output of its own.
class GroupTrack final : public TimelineTrack {
    TIMELINE_TRACK(GroupTrack)
public:
    bool HasOutput() const override { return false; }
};

}  // namespace Quorlin::Stage
