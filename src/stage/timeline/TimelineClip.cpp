/*
 * Places a clip in time and names it after its asset.
 */
#include "stage/timeline/TimelineClip.h"

namespace Quorlin::Stage {

TimelineClip::TimelineClip(double start, double duration, Core::Shared<TimelineClipAsset> asset)
    : _start(start), _duration(duration), _asset(std::move(asset)) {
    if (_asset) _displayName = _asset->DefaultDisplayName();
}

bool TimelineClip::Contains(double time, double timelineDuration) const {
    if (time < _start) return false;
    if (time < End()) return true;
    // A clip from 2 to 5 contains 5 in a timeline of 5 seconds, not in one of 8.
    return time == End() && End() >= timelineDuration;
}

}  // namespace Quorlin::Stage
