#pragma once

#include <memory>
#include <string>

#include "base/Ref.h"
#include "base/fields/Fields.h"
#include "stage/timeline/TimelineBehaviour.h"
#include "stage/timeline/TimelineClipAsset.h"
#include "stage/timeline/TimelineTrack.h"

namespace Quorlin::Stage {
class MeshRenderer;
class ShaderMaterial;
class TimelineDirector;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// One clip of a material swap: the material template it puts on ("location_1/DecorGlow").
class TimelineChangeMaterialData final : public Stage::TimelineBehaviour {
    TIMELINE_BEHAVIOUR(TimelineChangeMaterialData)
public:
    std::string materialToSet;
    /// The material of `materialToSet`, loaded on first use; null for a missing one.
    Core::Shared<Stage::ShaderMaterial> Material();
    void Bind(Core::Fields& fields) override;

private:
    Core::Shared<Stage::ShaderMaterial> _material;
    bool _loaded = false;
};

class TimelineChangeMaterialClip final : public Stage::TimelineClipOf<TimelineChangeMaterialData> {
    TIMELINE_CLIP(TimelineChangeMaterialClip)
};

/// Swaps the bound renderer's material during its clips. The material the renderer first had is
/// kept on the track, across plays, and goes back between clips and when the director stops.
class TimelineChangeMaterialTrack final : public Stage::TimelineTrack {
    TIMELINE_TRACK(TimelineChangeMaterialTrack)
public:
    std::vector<std::string_view> ClipKinds() const override { return {TimelineChangeMaterialClip::StaticTypeName}; }
    Core::Shared<Stage::TimelineBehaviour> CreateTrackMixer(Stage::TimelineGraph& graph, Stage::Node& owner,
                                                            int inputCount) override;
    const Core::Shared<Stage::ShaderMaterial>& OriginalMaterial() const { return _originalMaterial; }

private:
    friend class TimelineChangeMaterialMixer;
    /// The director stopped: the saved material goes back on the renderer the mixer last drove.
    void PutBack(Stage::TimelineDirector& director, const Core::Ref<Stage::MeshRenderer>& renderer);

    Core::Shared<Stage::ShaderMaterial> _originalMaterial;
};

class TimelineChangeMaterialMixer final : public Stage::TimelineBehaviour {
    TIMELINE_BEHAVIOUR(TimelineChangeMaterialMixer)
public:
    void ProcessFrame(Stage::TimelinePlayable& playable, const Stage::TimelineFrame& frame,
                      Core::Object* binding) override;

private:
    friend class TimelineChangeMaterialTrack;

    Core::Ref<TimelineChangeMaterialTrack> _track;
    /// Shared with the track's stop subscription, which outlives the graph.
    std::shared_ptr<Core::Ref<Stage::MeshRenderer>> _renderer = std::make_shared<Core::Ref<Stage::MeshRenderer>>();
};

}  // namespace Quorlin::Game
