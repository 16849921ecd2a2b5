/*
 * Hands out the mesh renderer bound through the component's fields, logging an error on each
 * request while it is unset.
 */
#include "location/characters/HairColorRenderer.h"

#include "base/Log.h"
#include "stage/mesh/MeshRenderer.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

void HairColorRenderer::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _renderer);
}

// Logging does not stop the call, so callers must allow for an empty result.
Core::Ref<Stage::MeshRenderer> HairColorRenderer::Renderer() const {
    if (!_renderer)
        Core::Log::Error(
            "Компонент HairColorRenderer: поле renderer не установлено -> нужно пофиксить префаб волос в артдесе (3D)");
    return _renderer;
}

STAGE_REGISTER(HairColorRenderer);

}  // namespace Quorlin::Game
