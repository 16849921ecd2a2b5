/*
 * Lets control clips show and hide nodes and drive the timeline directors on them.
 * ControlTrackClip copies its settings into a ControlClipBehaviour, which is plain data; the
 * track's ControlMixer reads that data from its inputs and does the work. On a frame the mixer
 * first resolves clips to targets, then gathers from the active clips what to show and evaluates
 * their directors, and switches nodes last. When the graph stops, it applies the post-playback
 * mode to the targets its clips may have switched.
 */
#include "stage/timeline/ControlTrack.h"

#include <algorithm>

#include "base/Log.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "stage/timeline/TimelineDirector.h"
#include "stage/timeline/TimelinePlayable.h"
#include "stage/timeline/TimelineRegistry.h"

namespace Quorlin::Stage {

namespace {

/// What one control clip drives.
class ControlClipBehaviour final : public TimelineBehaviour {
    TIMELINE_BEHAVIOUR(ControlClipBehaviour)
public:
    std::string target;
    bool activate = true;
    bool controlDirectors = true;
};

// Scenes are tried in the order World lists them and the first match wins; an empty ref means no
// scene has the path.
Core::Ref<Node> FindInScenes(std::string_view path) {
    for (auto& scene : World::Instance().Scenes())
        if (auto found = scene->Find(path)) return found;
    return {};
}

/// Shows each target while any clip on it is active and puts its director at that clip's time.
class ControlMixer final : public TimelineBehaviour {
    TIMELINE_BEHAVIOUR(ControlMixer)
public:
    ActivationPostPlayback postPlayback = ActivationPostPlayback::LeaveAsIs;

    void ProcessFrame(TimelinePlayable& mixer, const TimelineFrame&, Core::Object* binding) override {
        Node* bound = TimelineTrack::BoundNode(binding);
        Resolve(mixer, bound);
        // Cleared on each frame because the loop below only turns it on: if clip A is over and
        // clip B is active on one target, the target is shown whichever input comes first.
        for (auto& target : _targets) target.shown = false;
        for (int i = 0; i < mixer.InputCount(); ++i) {
            auto* target = TargetOf(i);
            auto* data = mixer.Input(i).GetBehaviour<ControlClipBehaviour>();
            if (!target || !data || mixer.InputWeight(i) <= 0) continue;
            target->shown = target->shown || data->activate;
            Node* node = target->node.Get();
            if (!node || node->IsDestroyed() || !data->controlDirectors) continue;
            auto director = node->GetComponent<TimelineDirector>();
            // A clip can target the node whose director plays this very graph; evaluating that one
            // from here would enter this evaluation again.
            if (director && director.Get() != mixer.Graph().Resolver().Get()) {
                // When two active clips share a target, its director is evaluated for both and
                // keeps the time of the later input.
                director->SetTime(mixer.Input(i).Time());
                director->Evaluate();
            }
        }
        for (auto& target : _targets) {
            Node* node = target.node.Get();
            if (target.activated && node && !node->IsDestroyed() && node->ActiveSelf() != target.shown)
                node->SetActive(target.shown);
        }
    }

    // Targets reached only by clips with `activate` off are left as they are. Before the first
    // processed frame the list is empty and nothing is touched.
    void OnGraphStop(TimelinePlayable&) override {
        for (auto& target : _targets) {
            auto* node = target.node.Get();
            if (target.activated && node && !node->IsDestroyed())
                ApplyPostPlayback(postPlayback, *node, target.wasActive);
        }
    }

private:
    struct Target {
        Core::Ref<Node> node;
        bool wasActive = true;
        bool activated = false;  // some clip on it shows and hides it
        bool shown = false;
    };

    /// Finds each clip's target once per play; a path that names nothing is reported once.
    void Resolve(TimelinePlayable& mixer, Node* bound) {
        // The result is kept until the binding changes, so a path that found nothing is not looked
        // up again before then.
        if (_resolved && _bound.Get() == bound) return;
        _resolved = true;
        _bound = bound ? Core::Ref<Node>(bound) : Core::Ref<Node>();
        _targets.clear();
        _targetOf.assign(static_cast<std::size_t>(mixer.InputCount()), -1);
        for (int i = 0; i < mixer.InputCount(); ++i) {
            auto* data = mixer.Input(i).GetBehaviour<ControlClipBehaviour>();
            if (!data) continue;
            auto found = bound ? (data->target.empty() ? Core::Ref<Node>(bound) : bound->Find(data->target))
                               : FindInScenes(data->target);
            Node* node = found.Get();
            if (!node) {
                Core::Log::Error("ControlTrack: no target '{}'", data->target);
                continue;
            }
            auto same = std::find_if(_targets.begin(), _targets.end(), [&](auto& t) { return t.node.Get() == node; });
            if (same == _targets.end()) {
                // The node's own state is recorded here, before this pass switches it, because
                // OnGraphStop hands it to ApplyPostPlayback.
                _targets.push_back({found, node->ActiveSelf()});
                same = _targets.end() - 1;
            }
            same->activated = same->activated || data->activate;
            // An index is stored, not a pointer, since `_targets` may still grow and move its
            // entries in this loop.
            _targetOf[static_cast<std::size_t>(i)] = static_cast<int>(same - _targets.begin());
        }
    }

    Target* TargetOf(int input) {
        auto index = _targetOf[static_cast<std::size_t>(input)];
        return index < 0 ? nullptr : &_targets[static_cast<std::size_t>(index)];
    }

    bool _resolved = false;
    Core::Ref<Node> _bound;
    std::vector<Target> _targets;
    std::vector<int> _targetOf;  // per input, its entry in `_targets` or -1
};

}  // namespace

std::vector<std::string_view> ControlTrack::ClipKinds() const { return {ControlTrackClip::StaticTypeName}; }

Core::Shared<TimelineBehaviour> ControlTrack::CreateTrackMixer(TimelineGraph&, Node&, int) {
    auto mixer = Core::MakeShared<ControlMixer>();
    // Copied when the mixer is made; a later SetPostPlayback counts from the next graph on.
    mixer->postPlayback = _postPlayback;
    return mixer;
}

void ControlTrack::Bind(Core::Fields& fields) {
    TimelineTrack::Bind(fields);
    FIELDS(fields, _postPlayback);
}

void ControlTrackClip::Bind(Core::Fields& fields) {
    TimelineClipAsset::Bind(fields);
    FIELDS(fields, target, activate, controlDirectors);
}

Core::Shared<TimelineBehaviour> ControlTrackClip::CreatePlayable(TimelineGraph&, Node&) {
    auto behaviour = Core::MakeShared<ControlClipBehaviour>();
    behaviour->target = target;
    behaviour->activate = activate;
    behaviour->controlDirectors = controlDirectors;
    return behaviour;
}

// For "Rooms/phone" the last slash is at 5, so the name starts at 6: "phone". A path without a
// slash is returned whole.
std::string ControlTrackClip::DefaultDisplayName() const {
    auto slash = target.find_last_of('/');
    return slash == std::string::npos ? target : target.substr(slash + 1);
}

}  // namespace Quorlin::Stage
