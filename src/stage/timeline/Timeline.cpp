/*
 * Answers what a timeline contains and how long it lasts by walking its tree of tracks; the
 * lookups all build on OutputTracks.
 */
#include "stage/timeline/Timeline.h"

#include <algorithm>

namespace Quorlin::Stage {
namespace {

void CollectOutputs(std::span<const Core::Shared<TimelineTrack>> tracks, std::vector<Core::Ref<TimelineTrack>>& out) {
    for (auto& track : tracks) {
        // A group adds no entry itself, but its children are still visited, each parent before its
        // children.
        if (track->HasOutput()) out.emplace_back(track);
        CollectOutputs(track->Children(), out);
    }
}

}  // namespace

double Timeline::Duration() const {
    // A set duration of 0 counts as given; only a negative value falls back to the latest track
    // end.
    if (_duration >= 0) return _duration;
    double end = 0;
    for (auto& track : _tracks) end = std::max(end, track->End());
    return end;
}

void Timeline::AddTrack(Core::Shared<TimelineTrack> track) { _tracks.push_back(std::move(track)); }

std::vector<Core::Ref<TimelineTrack>> Timeline::OutputTracks() const {
    std::vector<Core::Ref<TimelineTrack>> out;
    CollectOutputs(_tracks, out);
    return out;
}

std::vector<TimelineOutput> Timeline::Outputs() const {
    std::vector<TimelineOutput> outputs;
    for (auto& track : OutputTracks()) outputs.push_back({track->Name(), track});
    return outputs;
}

Core::Ref<TimelineTrack> Timeline::FindTrack(std::string_view name) const {
    for (auto& track : OutputTracks())
        if (track->Name() == name) return track;
    return {};
}

}  // namespace Quorlin::Stage
