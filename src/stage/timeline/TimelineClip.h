#pragma once

#include <string>

#include "base/Object.h"
#include "base/Ref.h"
#include "stage/timeline/TimelineClipAsset.h"

namespace Quorlin::Stage {

class TimelineTrack;

/// One clip on a track of a timeline: where it lies in time, its name and what it plays.
class TimelineClip final : public Core::Object {
public:
    TimelineClip(double start, double duration, Core::Shared<TimelineClipAsset> asset);

    double Start() const { return _start; }
    double Duration() const { return _duration; }
    double End() const { return _start + _duration; }
    /// The name shown for the clip; tracks may relabel their clips when their mixer is made.
    const std::string& DisplayName() const { return _displayName; }
    void SetDisplayName(std::string name) { _displayName = std::move(name); }
    const Core::Shared<TimelineClipAsset>& Asset() const { return _asset; }
    /// The asset as its own type; null when it is another.
    template <class T>
    T* AssetAs() const {
        return dynamic_cast<T*>(_asset.Get());
    }
    /// The track the clip lies on; empty when it lies on none.
    Core::Ref<TimelineTrack> Track() const { return _track; }
    /// The line of the timeline file that wrote it (0 for clips made in code).
    int Line() const { return _line; }

    /// Whether timeline time `time` lies inside the clip (its end belongs to it only when the
    /// clip ends the timeline, so a timeline held at its end still shows its last clips).
    bool Contains(double time, double timelineDuration) const;

private:
    friend class TimelineTrack;
    friend class TimelineReader;
    double _start;
    double _duration;
    std::string _displayName;
    Core::Shared<TimelineClipAsset> _asset;
    Core::Ref<TimelineTrack> _track;
    int _line = 0;
};

}  // namespace Quorlin::Stage
