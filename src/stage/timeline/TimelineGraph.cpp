/*
 * Builds and runs the playables of one timeline. Build makes a mixer with its clip inputs for each
 * unmuted output track, Evaluate brings them to a given time, and Destroy runs the closing hooks.
 * In each of these rounds the inputs of a track go before its mixer, so the mixer works on weights
 * and times that are already set. Hooks are foreign code that may destroy the graph during an
 * evaluation, which is why the loops keep checking _destroyed.
 */
#include "stage/timeline/TimelineGraph.h"

#include <algorithm>

#include "base/Log.h"
#include "stage/scene/Node.h"
#include "stage/timeline/TimelineDirector.h"

namespace Quorlin::Stage {

TimelineGraph::TimelineGraph(TimelineDirector& director, Core::Shared<Timeline> timeline)
    : _director(&director), _timeline(std::move(timeline)) {}

TimelineGraph::~TimelineGraph() = default;

Core::Ref<TimelinePlayable> TimelineGraph::MixerOf(const TimelineTrack& track) const {
    for (auto& output : _outputs)
        if (output.track == &track) return output.mixer;
    return {};
}

std::vector<Core::Ref<TimelinePlayable>> TimelineGraph::Mixers() const {
    std::vector<Core::Ref<TimelinePlayable>> mixers;
    for (auto& output : _outputs) mixers.emplace_back(output.mixer);
    return mixers;
}

// Does nothing the second time or without a timeline; in the latter case _built stays false, so
// IsValid is false and Evaluate returns at once.
void TimelineGraph::Build(Node& owner) {
    if (_built || !_timeline) return;
    const double duration = _timeline->Duration();
    for (auto& track : _timeline->OutputTracks()) {
        if (track->MutedInHierarchy()) continue;
        auto clips = track->Clips();
        Core::Shared<TimelineBehaviour> mixerBehaviour;
        Core::Log::Guard(
            [&] { mixerBehaviour = track->CreateTrackMixer(*this, owner, static_cast<int>(clips.size())); });
        // An empty behaviour stands in when none was made, here and for clips below, so the hooks
        // can be called without null checks and input indexes still match clip indexes.
        if (!mixerBehaviour) mixerBehaviour = Core::MakeShared<EmptyTimelineBehaviour>();
        auto mixer = Core::MakeShared<TimelinePlayable>(*this, mixerBehaviour, track.Get(), nullptr);
        mixer->_duration = duration;
        for (auto& clip : clips) {
            Core::Shared<TimelineBehaviour> behaviour;
            Core::Log::Guard([&] {
                if (clip->Asset()) behaviour = clip->Asset()->CreatePlayable(*this, owner);
            });
            if (!behaviour) behaviour = Core::MakeShared<EmptyTimelineBehaviour>();
            auto input = Core::MakeShared<TimelinePlayable>(*this, behaviour, track.Get(), clip.Get());
            input->_duration = clip->Duration();
            mixer->_inputs.push_back(input);
            // Weights grow in step with inputs, since both are read with the same index.
            mixer->_weights.push_back(0);
        }
        _outputs.push_back({track.Get(), track, mixer});
    }
    _built = true;
}

void TimelineGraph::Start() {
    // Set before the hooks run, so an Evaluate called from one of them does not start the graph
    // again.
    _started = true;
    for (auto& output : _outputs) {
        for (auto& input : output.mixer->_inputs) Core::Log::Guard([&] { input->Behaviour().OnGraphStart(*input); });
        Core::Log::Guard([&] { output.mixer->Behaviour().OnGraphStart(*output.mixer); });
        if (_destroyed) return;
    }
}

void TimelineGraph::Evaluate(const TimelineFrame& given) {
    if (!IsValid()) return;
    auto self = shared_from_this();  // a behaviour may make the director drop the graph
    if (!_started) Start();
    TimelineFrame frame = given;
    // Evaluations without playing do not use this up: after a paused Evaluate, the first frame of
    // Play still counts as first.
    frame.first = frame.playing && !_playedOnce;
    if (frame.playing) _playedOnce = true;
    _evaluating = true;
    for (std::size_t i = 0; i < _outputs.size() && !_destroyed; ++i) {
        if (!_outputs[i].trackRef) continue;  // the timeline went
        EvaluateOutput(_outputs[i], frame);
    }
    // Set after the loop, so every output of the first evaluation still counts as fresh in
    // ReplayPassedClips.
    _evaluatedOnce = true;
    _evaluating = false;
    // A Destroy during the loop left the outputs in place because the loop was still using them;
    // they are let go here.
    if (_destroyed) _outputs.clear();
}

void TimelineGraph::EvaluateOutput(Output& output, const TimelineFrame& frame) {
    Core::Object* binding = nullptr;
    Core::Ref<Core::Object> bound;
    // Looked up at each evaluation, so a changed binding shows at the next one. A binding set on
    // the director wins over one from the template; with neither, behaviours get null.
    if (auto director = _director.Lock()) {
        bound = director->GetGenericBinding(*output.track);
        if (!bound) bound = director->TemplateBinding(*output.track);
    }
    binding = bound.Get();
    // Passed clips come first, so what is active at the current time is applied last and has the
    // final say.
    if (output.track->ReplaysPassedClips()) ReplayPassedClips(output, frame, binding);
    if (_destroyed) return;
    auto& mixer = *output.mixer;
    const double duration = _timeline->Duration();
    for (std::size_t i = 0; i < mixer._inputs.size(); ++i) {
        auto& input = *mixer._inputs[i];
        const bool active = input._clip->Contains(frame.time, duration);
        mixer._weights[i] = active ? 1.0f : 0.0f;
        // Clip time stays within the clip: with start 2 and duration 3, timeline time 1 gives 0,
        // time 4 gives 2 and time 7 gives 3.
        input._time = std::clamp(frame.time - input._clip->Start(), 0.0, input._clip->Duration());
        TimelineFrame own = frame;
        own.weight = mixer._weights[i];
        if (active && input._state == TimelinePlayState::Paused) {
            input._state = TimelinePlayState::Playing;
            Core::Log::Guard([&] { input.Behaviour().OnBehaviourPlay(input, own); });
        } else if (!active && input._state == TimelinePlayState::Playing) {
            // The state changes before the hook, so a Destroy called inside it does not pause this
            // input a second time.
            input._state = TimelinePlayState::Paused;
            Core::Log::Guard([&] { input.Behaviour().OnBehaviourPause(input, own); });
        }
        if (active) Core::Log::Guard([&] { input.Behaviour().ProcessFrame(input, own, binding); });
        if (_destroyed) return;
    }
    mixer._time = frame.time;
    // Runs even when no clip is active, with all weights 0, so the mixer also sees the gaps
    // between clips.
    Core::Log::Guard([&] { mixer.Behaviour().ProcessFrame(mixer, frame, binding); });
}

// Gives each clip that a jump or loop skipped one frame at its end: play, process, mixer, pause.
// Ordinary playing frames return early, as do jumps back.
void TimelineGraph::ReplayPassedClips(Output& output, const TimelineFrame& frame, Core::Object* binding) {
    const bool fresh = !_evaluatedOnce;
    if (!fresh && !frame.seek && !frame.looped) return;
    const double duration = _timeline->Duration();
    // Clips that end in (after, upTo] and are not active now were jumped over.
    double after = fresh ? -1.0 : frame.previousTime;
    // A jump from 2 to 10 takes clips that end after 2 and up to 10. A first evaluation at 10
    // takes every clip ending by then, as `after` is -1. A loop takes those ending between the
    // previous time and the timeline's end.
    double upTo = frame.looped ? duration : frame.time;
    if (!fresh && !frame.looped && frame.time < frame.previousTime) return;  // a jump back passes nothing
    auto& mixer = *output.mixer;
    for (std::size_t i = 0; i < mixer._inputs.size(); ++i) {
        auto& input = *mixer._inputs[i];
        const double end = input._clip->End();
        if (end <= after || end > upTo || input._clip->Contains(frame.time, duration)) continue;
        TimelineFrame pass = frame;
        pass.time = end;
        pass.passing = true;
        // The mixer must see the passed clip alone; EvaluateOutput writes the real weights
        // afterwards.
        std::fill(mixer._weights.begin(), mixer._weights.end(), 0.0f);
        mixer._weights[i] = 1;
        input._time = input._clip->Duration();
        // A clip still playing from the previous evaluation is not started twice; it only gets its
        // last frame and its pause.
        if (input._state != TimelinePlayState::Playing) {
            input._state = TimelinePlayState::Playing;
            Core::Log::Guard([&] { input.Behaviour().OnBehaviourPlay(input, pass); });
        }
        Core::Log::Guard([&] { input.Behaviour().ProcessFrame(input, pass, binding); });
        mixer._time = end;
        if (!_destroyed) Core::Log::Guard([&] { mixer.Behaviour().ProcessFrame(mixer, pass, binding); });
        mixer._weights[i] = 0;
        input._state = TimelinePlayState::Paused;
        pass.weight = 0;
        Core::Log::Guard([&] { input.Behaviour().OnBehaviourPause(input, pass); });
        if (_destroyed) return;
    }
}

void TimelineGraph::Destroy() {
    if (_destroyed) return;
    // Set before any hook, so a hook that calls Destroy again returns at once and each hook runs
    // once.
    _destroyed = true;
    auto self = shared_from_this();
    TimelineFrame frame;
    // Three separate rounds over all outputs: every playing clip is paused, then everything is
    // stopped, then destroyed. No behaviour is destroyed while another still waits for its stop
    // hook.
    for (auto& output : _outputs) {
        for (auto& input : output.mixer->_inputs) {
            if (input->_state != TimelinePlayState::Playing) continue;
            input->_state = TimelinePlayState::Paused;
            Core::Log::Guard([&] { input->Behaviour().OnBehaviourPause(*input, frame); });
        }
    }
    for (auto& output : _outputs) {
        // A graph that was never evaluated never ran its start hooks, so it gets no stop hooks
        // either.
        if (!_started) break;
        for (auto& input : output.mixer->_inputs) Core::Log::Guard([&] { input->Behaviour().OnGraphStop(*input); });
        Core::Log::Guard([&] { output.mixer->Behaviour().OnGraphStop(*output.mixer); });
    }
    for (auto& output : _outputs) {
        for (auto& input : output.mixer->_inputs)
            Core::Log::Guard([&] { input->Behaviour().OnPlayableDestroy(*input); });
        Core::Log::Guard([&] { output.mixer->Behaviour().OnPlayableDestroy(*output.mixer); });
    }
    if (!_evaluating) _outputs.clear();
}

}  // namespace Quorlin::Stage
