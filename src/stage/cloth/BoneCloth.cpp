/*
 * Registers BoneCloth, which adds no state or behaviour to Cloth.
 */
#include "stage/cloth/BoneCloth.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Stage {

STAGE_REGISTER(BoneCloth);

}  // namespace Quorlin::Stage
