#pragma once

#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "stage/timeline/TimelineBehaviour.h"

namespace Quorlin::Stage {

class TimelineClip;
class TimelineGraph;
class TimelineTrack;

/// Whether a playable's clip is active at the time being shown.
enum class TimelinePlayState { Paused, Playing };

/// One node of a timeline graph: a track's mixer, whose inputs are the playables of its clips in
/// clip order, or one clip's playable. It carries its behaviour and, for inputs, their weights.
class TimelinePlayable final : public Core::Object {
public:
    TimelinePlayable(TimelineGraph& graph, Core::Shared<TimelineBehaviour> behaviour, const TimelineTrack* track,
                     const TimelineClip* clip);

    TimelineGraph& Graph() const { return *_graph; }
    TimelineBehaviour& Behaviour() const { return *_behaviour; }
    /// The behaviour as its own type; null when it is another.
    template <class T>
    T* GetBehaviour() const {
        return dynamic_cast<T*>(_behaviour.Get());
    }
    int InputCount() const { return static_cast<int>(_inputs.size()); }
    /// The input at `index` (0 to InputCount - 1); throws when out of range.
    TimelinePlayable& Input(int index) const;
    /// Greater than 0 while the input's clip is active; 0 otherwise (and for a bad index).
    float InputWeight(int index) const;
    void SetInputWeight(int index, float weight);
    TimelinePlayState State() const { return _state; }
    /// Clip playables: seconds into their clip (clamped to it); mixers: the timeline time.
    double Time() const { return _time; }
    /// Clip playables: the clip's length; mixers: the timeline's duration.
    double Duration() const { return _duration; }
    /// The track whose mixer this is, or whose clip this plays. Valid while the graph lives.
    const TimelineTrack& Track() const { return *_track; }
    /// The clip this playable plays; null for mixers. Valid while the graph lives.
    const TimelineClip* Clip() const { return _clip; }

private:
    friend class TimelineGraph;
    TimelineGraph* _graph;
    Core::Shared<TimelineBehaviour> _behaviour;
    const TimelineTrack* _track;
    const TimelineClip* _clip;
    std::vector<Core::Shared<TimelinePlayable>> _inputs;
    std::vector<float> _weights;
    TimelinePlayState _state = TimelinePlayState::Paused;
    double _time = 0;
    double _duration = 0;
};

}  // namespace Quorlin::Stage
