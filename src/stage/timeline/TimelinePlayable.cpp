/*
 * Gives index-checked access to a playable's inputs and their weights, two lists that
 * TimelineGraph fills side by side.
 */
#include "stage/timeline/TimelinePlayable.h"

#include <stdexcept>
#include <string>

namespace Quorlin::Stage {

TimelinePlayable::TimelinePlayable(TimelineGraph& graph, Core::Shared<TimelineBehaviour> behaviour,
                                   const TimelineTrack* track, const TimelineClip* clip)
    : _graph(&graph), _behaviour(std::move(behaviour)), _track(track), _clip(clip) {}

TimelinePlayable& TimelinePlayable::Input(int index) const {
    if (index < 0 || index >= InputCount())
        throw std::out_of_range("timeline playable has no input " + std::to_string(index));
    return *_inputs[static_cast<std::size_t>(index)];
}

// A bad index is harmless here, unlike in Input, which throws: with 3 inputs, index 3 or -1 reads
// as weight 0.
float TimelinePlayable::InputWeight(int index) const {
    if (index < 0 || index >= InputCount()) return 0;
    return _weights[static_cast<std::size_t>(index)];
}

// Lasts until the graph next evaluates this mixer, which writes each weight anew as 1 or 0.
void TimelinePlayable::SetInputWeight(int index, float weight) {
    if (index < 0 || index >= InputCount()) return;
    _weights[static_cast<std::size_t>(index)] = weight;
}

}  // namespace Quorlin::Stage
