#include "stage/timeline/ControlTrack.h"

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

Core::Ref<Node> FindInScenes(std::string_view path) {
    for (auto& scene : World::Instance().Scenes())
        if (auto found = scene->Find(path)) return found;
    return {};
}

/// Shows each clip's target while the clip is active and puts its director at the clip's time.
class ControlMixer final : public TimelineBehaviour {
    TIMELINE_BEHAVIOUR(ControlMixer)
public:
    void ProcessFrame(TimelinePlayable& mixer, const TimelineFrame&, Core::Object* binding) override {
        Node* bound = TimelineTrack::BoundNode(binding);
        _targets.resize(static_cast<std::size_t>(mixer.InputCount()));
        for (int i = 0; i < mixer.InputCount(); ++i) {
            auto& input = mixer.Input(i);
            auto* data = input.GetBehaviour<ControlClipBehaviour>();
            if (!data) continue;
            auto& target = _targets[static_cast<std::size_t>(i)];
            if (!target.node) {
                target.node = bound ? (data->target.empty() ? Core::Ref<Node>(bound) : bound->Find(data->target))
                                    : FindInScenes(data->target);
                if (auto* node = target.node.Get()) target.wasActive = node->ActiveSelf();
            }
            Node* node = target.node.Get();
            if (!node || node->IsDestroyed()) continue;
            const bool active = mixer.InputWeight(i) > 0;
            if (data->activate && node->ActiveSelf() != active) node->SetActive(active);
            if (!active || !data->controlDirectors) continue;
            auto director = node->GetComponent<TimelineDirector>();
            if (director && director.Get() != mixer.Graph().Resolver().Get()) {
                director->SetTime(input.Time());
                director->Evaluate();
            }
        }
    }

    void OnGraphStop(TimelinePlayable& mixer) override {
        for (int i = 0; i < mixer.InputCount() && i < static_cast<int>(_targets.size()); ++i) {
            auto* data = mixer.Input(i).GetBehaviour<ControlClipBehaviour>();
            auto* node = _targets[static_cast<std::size_t>(i)].node.Get();
            if (data && data->activate && node && !node->IsDestroyed())
                node->SetActive(_targets[static_cast<std::size_t>(i)].wasActive);
        }
    }

private:
    struct Target {
        Core::Ref<Node> node;
        bool wasActive = true;
    };
    std::vector<Target> _targets;
};

}  // namespace

std::vector<std::string_view> ControlTrack::ClipKinds() const { return {ControlTrackClip::StaticTypeName}; }

Core::Shared<TimelineBehaviour> ControlTrack::CreateTrackMixer(TimelineGraph&, Node&, int) {
    return Core::MakeShared<ControlMixer>();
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

std::string ControlTrackClip::DefaultDisplayName() const {
    auto slash = target.find_last_of('/');
    return slash == std::string::npos ? target : target.substr(slash + 1);
}

}  // namespace Quorlin::Stage
