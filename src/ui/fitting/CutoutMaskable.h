#pragma once

#include "stage/canvas/graphics/Image.h"

namespace Quorlin::Game {

/// An image drawn only outside the stencil of an enclosing mask: a hole cut through a dimmer.
class CutoutMaskable : public Stage::Image {
    STAGE_COMPONENT(CutoutMaskable)

public:
    void Draw(Stage::DrawList& list) override;
};

}  // namespace Quorlin::Game
