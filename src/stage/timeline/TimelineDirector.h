#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Event.h"
#include "stage/scene/Component.h"
#include "stage/timeline/Timeline.h"
#include "stage/timeline/TimelineGraph.h"

namespace Quorlin::Stage {

/// What a playing director does when its time reaches the timeline's end.
enum class DirectorWrapMode { Hold, Loop, None };
/// Whether a director plays.
enum class DirectorState { Paused, Playing };

/// Plays one timeline on its node: time, duration, play, stop, evaluation without playing, wrap
/// modes, a graph it builds on demand and rebuilds when asked, and the bindings of its timeline's
/// output tracks to scene objects, kept per track between plays. A playing director moves on by
/// the frame's game time times the graph's speed and evaluates in the late update, so what
/// updates set (time, bindings, speed) shows in the same frame. The frame in which it starts
/// playing, and the first frame after its time was set, show the time as it stands.
///
///     <TimelineDirector timeline="story/Intro" playOnAwake="true" wrapMode="Loop"
///                       bindings="Lamp=lamp Camera=."/>   track=path below the director's node
class TimelineDirector : public Component {
    STAGE_COMPONENT(TimelineDirector)
public:
    const Core::Shared<Timeline>& GetTimeline() const { return _timeline; }
    /// Puts a timeline on the director (none clears it); a graph of another timeline is stopped
    /// first. Bindings stay.
    void SetTimeline(Core::Shared<Timeline> timeline);

    /// Seconds into the timeline.
    double Time() const { return _time; }
    /// Sets the time; shown by the next evaluation (Evaluate, or the next late update while
    /// playing) as a jump: signals between the old and new time do not fire.
    void SetTime(double seconds);
    /// The timeline's duration; 0 without one.
    double Duration() const;
    DirectorWrapMode WrapMode() const { return _wrapMode; }
    void SetWrapMode(DirectorWrapMode mode) { _wrapMode = mode; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    DirectorState State() const { return _state; }
    bool IsPlaying() const { return _state == DirectorState::Playing; }

    /// Starts playing from the current time, building the graph when there is none.
    void Play();
    /// Stops playing (the time stays); the graph stays.
    void Pause();
    /// Stops: the graph goes (its behaviours' stop and destroy hooks run), the time goes back to
    /// 0 and Stopped is raised. Harmless when there is nothing to stop.
    void Stop();
    /// Shows the current time at once, building the graph when there is none, without playing:
    /// no signal fires and no sound starts.
    void Evaluate();
    /// Makes the graph again from the timeline (mute flags and clips as they are now), keeping
    /// time, speed and playing state.
    void RebuildGraph();
    /// The graph of the current play; empty when none is built.
    Core::Ref<TimelineGraph> Graph() const;

    /// Binds an output track of the timeline to a node or a component. Bindings are kept per
    /// track for the director's life, across plays and timelines.
    void SetGenericBinding(const TimelineTrack& track, Core::Ref<Core::Object> target);
    /// What the track is bound to; empty when nothing (or the target is gone).
    Core::Ref<Core::Object> GetGenericBinding(const TimelineTrack& track) const;
    bool HasGenericBinding(const TimelineTrack& track) const { return bool(GetGenericBinding(track)); }
    void ClearGenericBinding(const TimelineTrack& track);

    /// Raised when the director stops: Stop, the end of a timeline played with wrap mode None.
    Core::Event<TimelineDirector&> Stopped;

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    /// Where a binding of the template's `bindings` field points, or empty.
    Core::Ref<Node> TemplateBinding(const TimelineTrack& track) const;

private:
    struct Binding {
        Core::Ref<TimelineTrack> track;
        Core::Ref<Core::Object> target;
    };
    void EnsureGraph();
    void DestroyGraph();
    void EvaluateNow(bool seek, double step);
    double Wrapped(double time, bool& looped) const;

    Core::Shared<Timeline> _timeline;
    Core::Shared<TimelineGraph> _graph;
    std::map<const TimelineTrack*, Binding> _bindings;
    double _time = 0;
    double _evaluatedTime = 0;
    bool _jumped = true;       // the next evaluation is a jump
    bool _firstFrame = false;  // the next evaluation is the first after Play
    DirectorState _state = DirectorState::Paused;
    DirectorWrapMode _wrapMode = DirectorWrapMode::Hold;
    bool _playOnAwake = false;
    std::string _timelineName;                   // template field
    std::vector<std::string> _templateBindings;  // template field: "Track=path"
    // The template bindings' nodes by track name, found once at the first use.
    mutable std::map<std::string, Core::Ref<Node>, std::less<>> _templateTargets;
    mutable bool _templateTargetsFound = false;
};

}  // namespace Quorlin::Stage

ENUM_NAMES(Quorlin::Stage::DirectorWrapMode, Hold, Loop, None);
ENUM_NAMES(Quorlin::Stage::DirectorState, Paused, Playing);
