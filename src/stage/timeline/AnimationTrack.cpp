#include "stage/timeline/AnimationTrack.h"

#include <cmath>
#include <vector>

#include "stage/animation/ClipPose.h"
#include "stage/animation/Clips.h"
#include "stage/scene/Node.h"
#include "stage/timeline/TimelinePlayable.h"
#include "stage/timeline/TimelineRegistry.h"

namespace Quorlin::Stage {

namespace {

/// The clip one input plays.
class AnimationClipBehaviour final : public TimelineBehaviour {
    TIMELINE_BEHAVIOUR(AnimationClipBehaviour)
public:
    std::shared_ptr<const Clip> clip;
};

/// Poses the bound node with the active clip, else with the last pose of the clip before. The
/// clips that ended since the frame before (all that have ended, after a jump or on the first
/// frame) leave their last pose first, so what they animate alone keeps their end state.
class AnimationMixer final : public TimelineBehaviour {
    TIMELINE_BEHAVIOUR(AnimationMixer)
public:
    void ProcessFrame(TimelinePlayable& mixer, const TimelineFrame& frame, Core::Object* binding) override {
        Node* node = TimelineTrack::BoundNode(binding);
        if (!node || mixer.InputCount() == 0) return;
        int chosen = -1;
        double local = 0;
        for (int i = 0; i < mixer.InputCount() && chosen < 0; ++i)
            if (mixer.InputWeight(i) > 0) chosen = i, local = mixer.Input(i).Time();
        // Between clips the last one that has ended holds its end.
        for (int i = mixer.InputCount() - 1; i >= 0 && chosen < 0; --i)
            if (mixer.Input(i).Clip()->End() <= frame.time) chosen = i, local = mixer.Input(i).Clip()->Duration();
        if (chosen < 0) chosen = 0, local = 0;  // before the first clip: its first pose
        const bool all = frame.seek || frame.looped || !_posed;
        _posed = true;
        for (int i = 0; i < mixer.InputCount(); ++i) {
            const auto* clip = mixer.Input(i).Clip();
            if (i == chosen || clip->End() > frame.time) continue;
            if (all || clip->End() > frame.previousTime) Pose(mixer, i, clip->Duration(), *node);
            if (node->IsDestroyed()) return;
        }
        Pose(mixer, chosen, local, *node);
    }

private:
    void Pose(TimelinePlayable& mixer, int index, double local, Node& node) {
        auto* behaviour = mixer.Input(index).GetBehaviour<AnimationClipBehaviour>();
        if (!behaviour || !behaviour->clip) return;
        const auto& clip = *behaviour->clip;
        float at = static_cast<float>(local);
        if (clip.loop && clip.length > 0 && at > clip.length) at = std::fmod(at, clip.length);
        if (_targets.size() < static_cast<std::size_t>(mixer.InputCount()))
            _targets.resize(static_cast<std::size_t>(mixer.InputCount()));
        ClipPose::Apply(clip, at, node, _targets[static_cast<std::size_t>(index)]);
    }

    bool _posed = false;
    std::vector<ClipPose::Targets> _targets;  // per clip, for this play
};

}  // namespace

std::vector<std::string_view> AnimationTrack::ClipKinds() const { return {AnimationTrackClip::StaticTypeName}; }

Core::Shared<TimelineBehaviour> AnimationTrack::CreateTrackMixer(TimelineGraph&, Node&, int) {
    return Core::MakeShared<AnimationMixer>();
}

void AnimationTrackClip::Bind(Core::Fields& fields) {
    TimelineClipAsset::Bind(fields);
    FIELDS(fields, _clip);
}

Core::Shared<TimelineBehaviour> AnimationTrackClip::CreatePlayable(TimelineGraph&, Node&) {
    auto behaviour = Core::MakeShared<AnimationClipBehaviour>();
    behaviour->clip = GetClip();
    return behaviour;
}

std::string AnimationTrackClip::DefaultDisplayName() const {
    if (_clip.empty()) return "Keys";
    auto slash = _clip.find_last_of('/');
    return slash == std::string::npos ? _clip : _clip.substr(slash + 1);
}

bool AnimationTrackClip::ReadKeys(std::string_view text, std::string_view file, int firstLine,
                                  std::vector<TemplateError>& errors) {
    std::vector<TemplateError> faults;
    auto clip = std::make_shared<Clip>(Clip::Parse(text, file, &faults));
    for (auto& fault : faults) {
        fault.line += firstLine - 1;
        errors.push_back(std::move(fault));
    }
    _inline = std::move(clip);
    _keysText = std::string(text);
    _keysLine = firstLine;
    return true;
}

std::shared_ptr<const Clip> AnimationTrackClip::GetClip() {
    if (_inline) return _inline;
    if (!_loaded && !_clip.empty()) _loaded = Clips::Load(_clip);
    return _loaded;
}

}  // namespace Quorlin::Stage
