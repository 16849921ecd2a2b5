/*
 * Puts a clip's material on the bound mesh renderer while that clip has weight, and the renderer's
 * own material the rest of the time. The track makes the mixer and subscribes to the director's
 * stop. On each frame the mixer finds the renderer, saves its material on the track if none is
 * saved yet, and applies either the clip's material or the saved one. Mixer and stop handler share
 * one renderer slot, which is how the handler knows what to restore.
 */
#include "location/cutscenes/tracks/TimelineChangeMaterialTrack.h"

#include "stage/mesh/MeshRenderer.h"
#include "stage/render/effects/MaterialAsset.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/scene/Node.h"
#include "stage/timeline/TimelineDirector.h"
#include "stage/timeline/TimelineGraph.h"
#include "stage/timeline/TimelinePlayable.h"
#include "stage/timeline/TimelineRegistry.h"

namespace Quorlin::Game {

TIMELINE_REGISTER_TRACK(TimelineChangeMaterialTrack);
TIMELINE_REGISTER_CLIP(TimelineChangeMaterialClip);

void TimelineChangeMaterialData::Bind(Core::Fields& fields) {
    TimelineBehaviour::Bind(fields);
    FIELDS(fields, materialToSet);
    Stage::MarkAsset(fields, "materialToSet", Stage::AssetKind::Template);
    // Newly read fields may name another material, so the cached one is dropped and the next
    // Material() call loads again.
    if (fields.Reading()) _loaded = false;
}

Core::Shared<Stage::ShaderMaterial> TimelineChangeMaterialData::Material() {
    if (!_loaded) {
        // Set before the load, so a name that gives null is not tried again on every frame.
        _loaded = true;
        _material = materialToSet.empty() ? nullptr : Stage::MaterialAsset::Load(materialToSet);
    }
    return _material;
}

Core::Shared<Stage::TimelineBehaviour> TimelineChangeMaterialTrack::CreateTrackMixer(Stage::TimelineGraph& graph,
                                                                                     Stage::Node& owner,
                                                                                     int inputCount) {
    (void)owner, (void)inputCount;
    auto mixer = Core::MakeShared<TimelineChangeMaterialMixer>();
    mixer->_track = Core::Ref<TimelineChangeMaterialTrack>(this);
    // The graph goes before the director raises its stop, so the track listens for its mixer.
    if (auto director = graph.Resolver()) {
        // A rebuilt graph calls this again on the same track. Clearing the old handler first
        // leaves one, tied to the newest mixer's slot.
        director->Stopped.RemoveAll(this);
        director->Stopped.Add(this, [this, renderer = mixer->_renderer](Stage::TimelineDirector& stopped) {
            PutBack(stopped, *renderer);
        });
    }
    return mixer;
}

namespace {

Core::Ref<Stage::MeshRenderer> RendererOf(Core::Object* binding) {
    if (auto* renderer = dynamic_cast<Stage::MeshRenderer*>(binding)) return Core::Ref<Stage::MeshRenderer>(renderer);
    if (auto* node = dynamic_cast<Stage::Node*>(binding)) return node->GetComponent<Stage::MeshRenderer>();
    if (auto* component = dynamic_cast<Stage::Component*>(binding))
        return component->GetNode().GetComponent<Stage::MeshRenderer>();
    return {};
}

}  // namespace

void TimelineChangeMaterialMixer::ProcessFrame(Stage::TimelinePlayable& playable, const Stage::TimelineFrame& frame,
                                               Core::Object* binding) {
    (void)frame;
    auto renderer = RendererOf(binding);
    if (!renderer || !_track) return;
    *_renderer = renderer;
    auto& original = _track->_originalMaterial;
    // Saved only while empty: on a later frame the renderer may already wear a clip's material,
    // and that must not become the original.
    if (!original) original = renderer->SharedMaterial();
    Core::Shared<Stage::ShaderMaterial> material = original;
    for (int i = 0; i < playable.InputCount(); ++i) {
        if (playable.InputWeight(i) <= 0) continue;
        if (auto* data = playable.Input(i).GetBehaviour<TimelineChangeMaterialData>()) material = data->Material();
        // The first input with weight wins and nothing is blended: weights 0, 0.3 and 0.7 pick
        // input 1.
        break;
    }
    if (renderer->SharedMaterial() != material) renderer->SetSharedMaterial(material);
}

void TimelineChangeMaterialTrack::PutBack(Stage::TimelineDirector& director,
                                          const Core::Ref<Stage::MeshRenderer>& renderer) {
    // The handler serves one stop; the next CreateTrackMixer subscribes again.
    director.Stopped.RemoveAll(this);
    if (_originalMaterial && renderer) renderer->SetSharedMaterial(_originalMaterial);
}

}  // namespace Quorlin::Game
