#pragma once

#include "stage/cloth/Cloth.h"

namespace Quorlin::Stage {

/// Cloth that swings a chain of bones (a ponytail, earrings).
class BoneCloth : public Cloth {
    STAGE_COMPONENT(BoneCloth)
};

}  // namespace Quorlin::Stage
