#pragma once

#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "stage/timeline/Timeline.h"
#include "stage/timeline/TimelineBehaviour.h"
#include "stage/timeline/TimelinePlayable.h"

namespace Quorlin::Stage {

class Node;
class TimelineDirector;

/// The playables a director builds from its timeline for one play: a mixer per unmuted output
/// track with one input per clip, each clip's behaviour a fresh copy of its template. Mute flags
/// are read when the graph is built. Destroying the graph runs every behaviour's stop and destroy
/// hooks, once.
class TimelineGraph final : public Core::Object {
public:
    TimelineGraph(TimelineDirector& director, Core::Shared<Timeline> timeline);
    ~TimelineGraph() override;

    /// Built and not yet destroyed.
    bool IsValid() const { return _built && !_destroyed; }
    /// The speed of the root playable: timeline seconds per second of game time.
    double Speed() const { return _speed; }
    void SetSpeed(double speed) { _speed = speed; }
    /// The director that plays the graph (its resolver); empty once the director is gone.
    Core::Ref<TimelineDirector> Resolver() const { return _director; }
    const Core::Shared<Timeline>& GetTimeline() const { return _timeline; }
    /// The mixer of an output track; empty when the track is muted or not in this timeline.
    Core::Ref<TimelinePlayable> MixerOf(const TimelineTrack& track) const;
    /// Mixers in output order.
    std::vector<Core::Ref<TimelinePlayable>> Mixers() const;

    // Called by the director.
    void Build(Node& owner);
    void Evaluate(const TimelineFrame& frame);
    void Destroy();

private:
    struct Output {
        const TimelineTrack* track;
        Core::Ref<TimelineTrack> trackRef;
        Core::Shared<TimelinePlayable> mixer;
    };
    void Start();
    void EvaluateOutput(Output& output, const TimelineFrame& frame);
    void ReplayPassedClips(Output& output, const TimelineFrame& frame, Core::Object* binding);

    Core::Ref<TimelineDirector> _director;
    Core::Shared<Timeline> _timeline;
    std::vector<Output> _outputs;
    double _speed = 1;
    bool _built = false;
    bool _started = false;
    bool _playedOnce = false;     // the first evaluation while playing counts markers at its time
    bool _evaluatedOnce = false;  // a first frame past the start passes every clip before it
    bool _evaluating = false;
    bool _destroyed = false;
};

}  // namespace Quorlin::Stage
