#pragma once

#include <memory>

#include "base/Fields.h"
#include "base/Ref.h"
#include "location/cutscenes/tracks/MixerInput.h"

namespace Quorlin::Stage {
class Node;
class Material;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// One clip of a material swap.
struct TimelineChangeMaterialData {
    std::shared_ptr<Stage::Material> materialToSet;
    void Bind(Core::Fields& fields);
};

/// Swaps the bound renderer's material to the first active clip's, and back to the material it
/// first had (kept on the track across plays) between clips and when the director stops.
class TimelineChangeMaterialMixer {
public:
    /// The track's saved material, shared by every play of the track.
    explicit TimelineChangeMaterialMixer(std::shared_ptr<std::shared_ptr<Stage::Material>> originalMaterial);

    void ProcessFrame(MixerInputs<TimelineChangeMaterialData> inputs, Core::Ref<Stage::Node> bound);
    /// The director stopped: the saved material goes back.
    void OnDirectorStopped();

private:
    std::shared_ptr<std::shared_ptr<Stage::Material>> _originalMaterial;
    Core::Ref<Stage::Node> _renderer;
};

}  // namespace Quorlin::Game
