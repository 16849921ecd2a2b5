/*
 * Plays a timeline by moving a clock and evaluating a graph built from the timeline when first
 * needed. While playing, OnLateUpdate advances the time and EvaluateNow wraps it and hands the
 * graph a frame; Evaluate does the same on demand as a seek, without playing. SetTime only records
 * a jump, which the next evaluation shows. Behaviours can call back into the director during
 * evaluation or teardown, so members are updated before the graph is called.
 */
#include "stage/timeline/TimelineDirector.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "stage/timeline/Timelines.h"

namespace Quorlin::Stage {

STAGE_REGISTER(TimelineDirector);

void TimelineDirector::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    Core::Field(fields, "timeline", _timelineName);
    Core::Field(fields, "bindings", _templateBindings);
    // New binding text makes the cached nodes stale; the next TemplateBinding looks them up again.
    if (fields.Reading()) _templateTargetsFound = false;
    FIELDS(fields, _playOnAwake, _wrapMode);
}

void TimelineDirector::OnCreated() {
    if (!_timeline && !_timelineName.empty()) _timeline = Timelines::Load(_timelineName);
    // A template binding that names no track of its timeline, or no node, is a fault of content.
    for (auto& entry : _templateBindings) {
        auto eq = entry.find('=');
        auto track = entry.substr(0, eq);
        if (eq == std::string::npos)
            Core::Log::Error("'{}': a binding is Track=path, not '{}'", GetNode().Path(), entry);
        else if (_timeline && !_timeline->FindTrack(track))
            Core::Log::Error("'{}': timeline '{}' has no track '{}'", GetNode().Path(), _timeline->Name(), track);
        else if (_timeline && !TemplateBinding(*_timeline->FindTrack(track)))
            Core::Log::Error("'{}': no node '{}' to bind track '{}' to", GetNode().Path(), entry.substr(eq + 1), track);
    }
    if (_playOnAwake && _timeline) Play();
}

void TimelineDirector::OnDestroy() { DestroyGraph(); }

void TimelineDirector::SetTimeline(Core::Shared<Timeline> timeline) {
    if (timeline == _timeline) return;
    const bool wasPlaying = IsPlaying();
    DestroyGraph();
    _state = DirectorState::Paused;
    _timeline = std::move(timeline);
    _jumped = false;
    if (wasPlaying) Stopped.Raise(*this);
}

void TimelineDirector::SetTime(double seconds) {
    // Only the lower bound is applied here; Wrapped deals with times past the end.
    _time = std::max(0.0, seconds);
    _jumped = true;
}

double TimelineDirector::Duration() const { return _timeline ? _timeline->Duration() : 0.0; }

void TimelineDirector::Play() {
    if (!_timeline) return;
    EnsureGraph();
    if (IsPlaying()) return;
    _state = DirectorState::Playing;
    // The first update after Play shows the current time without a step, so the start is not
    // skipped by one frame's delta.
    _firstFrame = true;
}

void TimelineDirector::Pause() { _state = DirectorState::Paused; }

void TimelineDirector::Stop() {
    // Read before the reset, so that Stopped is raised only if there was a graph or play to end.
    // It comes last, when listeners see the cleared state.
    const bool had = _graph || IsPlaying();
    DestroyGraph();
    _state = DirectorState::Paused;
    _time = 0;
    _evaluatedTime = 0;
    _jumped = false;
    _firstFrame = false;
    if (had) Stopped.Raise(*this);
}

void TimelineDirector::Evaluate() {
    if (!_timeline) return;
    EnsureGraph();
    EvaluateNow(true, 0);
}

void TimelineDirector::RebuildGraph() {
    if (!_timeline) return;
    const double speed = _graph ? _graph->Speed() : 1.0;
    DestroyGraph();
    EnsureGraph();
    _graph->SetSpeed(speed);
    _jumped = true;  // the new graph starts where the old one was
}

Core::Ref<TimelineGraph> TimelineDirector::Graph() const {
    if (!_graph || !_graph->IsValid()) return {};
    return _graph;
}

void TimelineDirector::SetGenericBinding(const TimelineTrack& track, Core::Ref<Core::Object> target) {
    // Entries are keyed by address. Those whose track is gone are dropped, since a new track could
    // get the same address; GetGenericBinding checks the ref for the same reason.
    std::erase_if(_bindings, [](auto& entry) { return !entry.second.track; });
    _bindings[&track] = {Core::Ref<TimelineTrack>(const_cast<TimelineTrack*>(&track)), std::move(target)};
}

Core::Ref<Core::Object> TimelineDirector::GetGenericBinding(const TimelineTrack& track) const {
    auto it = _bindings.find(&track);
    if (it == _bindings.end() || it->second.track.Get() != &track) return {};
    return it->second.target;
}

void TimelineDirector::ClearGenericBinding(const TimelineTrack& track) { _bindings.erase(&track); }

Core::Ref<Node> TimelineDirector::TemplateBinding(const TimelineTrack& track) const {
    // Paths are looked up once and kept, including those that found nothing. If a track is listed
    // twice, the first entry counts.
    if (!_templateTargetsFound) {
        _templateTargetsFound = true;
        _templateTargets.clear();
        for (auto& entry : _templateBindings) {
            auto eq = entry.find('=');
            if (eq == std::string::npos) continue;
            auto path = std::string_view(entry).substr(eq + 1);
            _templateTargets.try_emplace(entry.substr(0, eq), path == "." ? NodeRef() : GetNode().Find(path));
        }
    }
    auto found = _templateTargets.find(track.Name());
    return found == _templateTargets.end() ? Core::Ref<Node>() : found->second;
}

void TimelineDirector::OnLateUpdate() {
    if (!IsPlaying() || !_timeline) return;
    EnsureGraph();
    double step = 0;
    if (_firstFrame || _jumped) {
        EvaluateNow(_jumped, 0);
    } else {
        // A negative speed holds the time still instead of running it backwards. At speed 2 a
        // delta of 0.02 moves it by 0.04.
        step = std::max(0.0, double(Time::Delta()) * _graph->Speed());
        _time += step;
        EvaluateNow(false, step);
    }
    // Wrap mode None ends in the frame that shows the end, at once for a timeline of no length.
    if (_wrapMode == DirectorWrapMode::None && IsPlaying() && _time >= Duration()) Stop();
}

void TimelineDirector::EnsureGraph() {
    if (_graph || !_timeline) return;
    _graph = Core::MakeShared<TimelineGraph>(*this, _timeline);
    _graph->Build(GetNode());
}

void TimelineDirector::DestroyGraph() {
    if (!_graph) return;
    // The member is emptied first, so a hook that calls Stop during Destroy finds no graph to
    // destroy again.
    auto graph = std::move(_graph);
    _graph = {};
    graph->Destroy();
}

// With a duration of 10, a time of 12.5 becomes 2.5 and sets `looped` in Loop mode, and becomes 10
// in other modes. Exactly 10 already wraps to 0 in Loop mode.
double TimelineDirector::Wrapped(double time, bool& looped) const {
    const double duration = Duration();
    looped = false;
    if (duration <= 0 || time <= 0) return 0;
    if (time < duration) return time;
    if (_wrapMode != DirectorWrapMode::Loop) return duration;
    looped = true;
    return std::fmod(time, duration);
}

void TimelineDirector::EvaluateNow(bool seek, double step) {
    bool looped = false;
    _time = Wrapped(_time, looped);
    TimelineFrame frame;
    frame.time = _time;
    frame.previousTime = _evaluatedTime;
    frame.deltaTime = seek ? 0 : step;
    frame.playing = IsPlaying();
    frame.seek = seek;
    frame.looped = looped && !seek;
    // Cleared before evaluating, so a SetTime made by a behaviour in this frame survives as a jump
    // for the next one.
    _jumped = false;
    _firstFrame = false;
    _evaluatedTime = _time;
    // The local reference keeps the graph alive if a behaviour stops the director in the middle of
    // evaluation.
    if (auto graph = _graph) graph->Evaluate(frame);
}

}  // namespace Quorlin::Stage
