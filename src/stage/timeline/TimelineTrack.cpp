/*
 * Maintains the tree of tracks and the order of clips within each track. A parent keeps its
 * children in shared pointers and each child refers back to its parent; muting is looked up along
 * the way to the root, while the end time is gathered downwards.
 */
#include "stage/timeline/TimelineTrack.h"

#include <algorithm>

#include "stage/scene/Node.h"

namespace Quorlin::Stage {

bool TimelineTrack::MutedInHierarchy() const {
    for (const TimelineTrack* track = this; track; track = track->_parent.Get())
        if (track->_muted) return true;
    return false;
}

double TimelineTrack::End() const {
    // Starting from 0 makes an empty track end at 0. Every clip is looked at because the list is
    // sorted by start: a clip over 0 to 9 comes before one over 2 to 5, yet ends later.
    double end = 0;
    for (auto& clip : _clips) end = std::max(end, clip->End());
    for (auto& child : _children) end = std::max(end, child->End());
    return end;
}

Core::Shared<TimelineBehaviour> TimelineTrack::CreateTrackMixer(TimelineGraph&, Node&, int) {
    return Core::MakeShared<EmptyTimelineBehaviour>();
}

Node* TimelineTrack::BoundNode(Core::Object* binding) {
    if (auto* node = dynamic_cast<Node*>(binding)) return node->IsDestroyed() ? nullptr : node;
    if (auto* component = dynamic_cast<Component*>(binding))
        return component->IsDestroyed() ? nullptr : &component->GetNode();
    return nullptr;
}

void TimelineTrack::Bind(Core::Fields& fields) { FIELDS(fields, _muted); }

void TimelineTrack::AddClip(Core::Shared<TimelineClip> clip) {
    clip->_track = Core::Ref<TimelineTrack>(this);
    // upper_bound puts a clip behind those with an equal start, so ties keep the order of adding.
    // The position is chosen only here; changing a start later does not sort the list again.
    auto at = std::upper_bound(_clips.begin(), _clips.end(), clip->Start(),
                               [](double start, const Core::Shared<TimelineClip>& c) { return start < c->Start(); });
    _clips.insert(at, std::move(clip));
}

void TimelineTrack::AddChild(Core::Shared<TimelineTrack> child) {
    child->_parent = Core::Ref<TimelineTrack>(this);
    _children.push_back(std::move(child));
}

}  // namespace Quorlin::Stage
