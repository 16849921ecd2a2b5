/*
 * Fires named markers as the timeline plays across them. SignalTrack reads markers from text,
 * keeps them sorted by time and copies them into a SignalMixer for each graph. The mixer picks the
 * markers that a frame crosses, puts them in playing order and sends each to the receivers its
 * binding gives. It relies on the sorted order and remembers what has fired for as long as it
 * lives.
 */
#include "stage/timeline/SignalTrack.h"

#include <algorithm>
#include <cmath>

#include "stage/scene/Node.h"
#include "stage/scene/TextFields.h"
#include "stage/timeline/SignalReceiver.h"
#include "stage/timeline/TimelineFields.h"
#include "stage/timeline/TimelinePlayable.h"
#include "stage/timeline/TimelineRegistry.h"

namespace Quorlin::Stage {

namespace {

/// Markers this close to the time shown count as at it.
constexpr double SameMoment = 1e-6;

/// Sends the markers that playing crosses to the receivers on the bound node.
class SignalMixer final : public TimelineBehaviour {
    TIMELINE_BEHAVIOUR(SignalMixer)
public:
    std::vector<SignalMarker> markers;

    void ProcessFrame(TimelinePlayable&, const TimelineFrame& frame, Core::Object* binding) override {
        if (!frame.playing) return;
        _fired.resize(markers.size());
        std::vector<std::size_t> hits;
        for (std::size_t i = 0; i < markers.size(); ++i) {
            const auto& m = markers[i];
            // Plain playing takes the span after previousTime up to and including time, so a
            // marker exactly on a frame fires once: from 6.4 to 6.5 a marker at 6.5 fires, from
            // 6.5 to 6.6 it does not. After a loop from 9.8 to 0.1, markers at 9.9 and 0.05 fire
            // but one at 5 does not.
            bool hit;
            if (frame.first)
                hit = std::abs(m.time - frame.time) < SameMoment || (m.retroactive && m.time < frame.time);
            else if (frame.seek)
                hit = m.retroactive && !_fired[i] && m.time <= frame.time;
            else if (frame.looped)
                hit = m.time > frame.previousTime || m.time <= frame.time;
            else
                hit = m.time > frame.previousTime && m.time <= frame.time;
            if (hit && !(m.emitOnce && _fired[i])) hits.push_back(i);
        }
        // Hits are in time order, which puts 0.05 ahead of 9.9; after a wrap 9.9 was crossed
        // first.
        if (frame.looped)  // the markers before the end come before those after the start
            std::stable_partition(hits.begin(), hits.end(),
                                  [&](std::size_t i) { return markers[i].time > frame.previousTime; });
        for (auto i : hits) {
            // Marked before sending, so a reaction that evaluates this graph again finds it
            // already fired.
            _fired[i] = true;
            Send(markers[i], binding);
        }
    }

private:
    static void Send(const SignalMarker& marker, Core::Object* binding) {
        std::vector<Core::Ref<SignalReceiver>> receivers;
        if (auto* receiver = dynamic_cast<SignalReceiver*>(binding))
            receivers.emplace_back(receiver);
        else if (auto* node = TimelineTrack::BoundNode(binding))
            receivers = node->GetComponents<SignalReceiver>();
        Core::MethodArgument argument{marker.argument, 0};
        double number;
        if (TextFields::ParseDouble(marker.argument, number)) argument.number = number;
        // An earlier receiver's reaction may have destroyed a later one.
        for (auto& receiver : receivers)
            if (auto* live = receiver.Get(); live && !live->IsDestroyed()) live->Notify(marker.name, argument);
    }

    std::vector<bool> _fired;
};

}  // namespace

void SignalMarker::Bind(Core::Fields& fields) { FIELDS(fields, argument, retroactive, emitOnce); }

void SignalTrack::AddMarker(SignalMarker marker) {
    // upper_bound places a marker behind those of equal time, so they fire in the order they were
    // added.
    auto at = std::upper_bound(_markers.begin(), _markers.end(), marker.time,
                               [](double time, const SignalMarker& m) { return time < m.time; });
    _markers.insert(at, std::move(marker));
}

// A marker after the last clip lengthens the track, and with it a timeline that has no set
// duration.
double SignalTrack::End() const {
    double end = TimelineTrack::End();
    for (auto& marker : _markers) end = std::max(end, marker.time);
    return end;
}

Core::Shared<TimelineBehaviour> SignalTrack::CreateTrackMixer(TimelineGraph&, Node&, int) {
    auto mixer = Core::MakeShared<SignalMixer>();
    mixer->markers = _markers;
    return mixer;
}

bool SignalTrack::ReadStatement(const std::vector<std::string>& words, int line, std::vector<TemplateError>& errors) {
    if (words.empty() || words[0] != "signal") return false;
    SignalMarker marker;
    marker.line = line;
    // An "=" in the third word means the name was left out, as in `signal 6.5 retroactive=true`. A
    // faulty line still returns true, because it was a signal statement.
    if (words.size() < 3 || !TextFields::ParseDouble(words[1], marker.time) || marker.time < 0 ||
        words[2].find('=') != std::string::npos) {
        errors.push_back({"", line, "a signal is: signal <time> <name> [key=value...]"});
        return true;
    }
    marker.name = words[2];
    TimelineFields::Apply(
        "signal", words, 3, [&marker](Core::Fields& f) { marker.Bind(f); }, "", line, errors);
    AddMarker(std::move(marker));
    return true;
}

}  // namespace Quorlin::Stage
