#include "level/gfx/ParticleLifeFade.h"

#include <algorithm>

#include "base/fields/Fields.h"
#include "stage/render/effects/ParticleSystem.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(ParticleLifeFade);

void ParticleLifeFade::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _fadeFrom, _endSize);
}

void ParticleLifeFade::OnCreated() {
    // The template is complete when its root wakes, so every system below is already set up;
    // pooled clones wake once, so the curves are written once per object.
    const float fadeFrom = std::clamp(_fadeFrom, 0.0f, 1.0f);
    const float endSize = std::max(_endSize, 0.0f);
    for (auto& system : GetNode().GetComponentsInChildren<Stage::ParticleSystem>(true)) {
        // A fade nearer to the system, on a part of the effect, sets that part's curves.
        if (system->GetNode().GetComponentInParent<ParticleLifeFade>().Get() != this) continue;
        auto& settings = system->Settings();
        if (settings.sizeOverLife.empty()) settings.sizeOverLife = {{0.0f, 1.0f}, {1.0f, endSize}};
        if (settings.colorOverLife.empty())
            settings.colorOverLife = {
                {0.0f, glm::vec4(1.0f)}, {fadeFrom, glm::vec4(1.0f)}, {1.0f, {1.0f, 1.0f, 1.0f, 0.0f}}};
    }
}

}  // namespace Quorlin::Game
