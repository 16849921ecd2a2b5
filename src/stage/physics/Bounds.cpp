/*
 * Tests points against a box with its faces included and grows it through its corners; a default
 * box already holds the origin.
 */
#include "stage/physics/Bounds.h"

#include <glm/common.hpp>

namespace Quorlin::Stage {

bool Bounds::Contains(glm::vec3 p) const {
    const glm::vec3 low = Min(), high = Max();
    return p.x >= low.x && p.y >= low.y && p.z >= low.z && p.x <= high.x && p.y <= high.y && p.z <= high.z;
}

void Bounds::Encapsulate(glm::vec3 p) { *this = FromMinMax(glm::min(Min(), p), glm::max(Max(), p)); }

}  // namespace Quorlin::Stage
