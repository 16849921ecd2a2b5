/*
 * Shows a node while its track has an active clip and hides it the rest of the time. The track
 * hands its post-playback mode to a mixer, which sets the node's activity each frame and applies
 * that mode when the graph stops. For the revert mode the mixer must note the node's state before
 * it first changes it.
 */
#include "stage/timeline/ActivationTrack.h"

#include "stage/scene/Node.h"
#include "stage/timeline/TimelinePlayable.h"
#include "stage/timeline/TimelineRegistry.h"

namespace Quorlin::Stage {

namespace {

/// Shows the bound node while any clip is active; leaves it as the track says when the graph goes.
class ActivationMixer final : public TimelineBehaviour {
    TIMELINE_BEHAVIOUR(ActivationMixer)
public:
    ActivationPostPlayback postPlayback = ActivationPostPlayback::LeaveAsIs;

    void ProcessFrame(TimelinePlayable& mixer, const TimelineFrame&, Core::Object* binding) override {
        Node* node = TimelineTrack::BoundNode(binding);
        if (!node) return;
        // Runs on the first frame and whenever the binding leads to another node. It has to come
        // before SetActive below, or Revert would restore a state the mixer had set itself.
        if (_node.Get() != node) {
            _node = Core::Ref<Node>(node);
            _wasActive = node->ActiveSelf();
        }
        bool active = false;
        for (int i = 0; i < mixer.InputCount(); ++i) active = active || mixer.InputWeight(i) > 0;
        // Called on a change only, so an unchanged node is left alone each frame.
        if (node->ActiveSelf() != active) node->SetActive(active);
    }

    void OnGraphStop(TimelinePlayable&) override {
        // The node is empty if no frame was processed with a bound one, and it may have been
        // destroyed during playback.
        if (auto* node = _node.Get(); node && !node->IsDestroyed()) ApplyPostPlayback(postPlayback, *node, _wasActive);
    }

private:
    Core::Ref<Node> _node;
    bool _wasActive = true;
};

}  // namespace

void ApplyPostPlayback(ActivationPostPlayback mode, Node& node, bool wasActive) {
    switch (mode) {
        case ActivationPostPlayback::Revert:
            node.SetActive(wasActive);
            break;
        case ActivationPostPlayback::Active:
            node.SetActive(true);
            break;
        case ActivationPostPlayback::Inactive:
            node.SetActive(false);
            break;
        case ActivationPostPlayback::LeaveAsIs:
            break;
    }
}

std::vector<std::string_view> ActivationTrack::ClipKinds() const { return {ActivationTrackClip::StaticTypeName}; }

Core::Shared<TimelineBehaviour> ActivationTrack::CreateTrackMixer(TimelineGraph&, Node&, int) {
    auto mixer = Core::MakeShared<ActivationMixer>();
    // Copied once, so a later SetPostPlayback does not reach a mixer that already exists.
    mixer->postPlayback = _postPlayback;
    return mixer;
}

void ActivationTrack::Bind(Core::Fields& fields) {
    TimelineTrack::Bind(fields);
    FIELDS(fields, _postPlayback);
}

}  // namespace Quorlin::Stage
