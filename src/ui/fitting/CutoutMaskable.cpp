#include "ui/fitting/CutoutMaskable.h"

#include "stage/render/DrawList.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(CutoutMaskable);

void CutoutMaskable::Draw(Stage::DrawList& list) {
    Stage::DrawState state;
    state.texture = MainTexture();
    // Outside the mask's stencil; with no mask above there is nothing to cut and it draws whole.
    state.mask = InsideMask() ? Stage::MaskInteraction::VisibleOutsideMask : Stage::MaskInteraction::None;
    DrawCurrentMesh(list, state, Grey());
}

}  // namespace Quorlin::Game
