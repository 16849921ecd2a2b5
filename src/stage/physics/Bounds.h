#pragma once

#include <glm/vec3.hpp>

namespace Quorlin::Stage {

/// An axis-aligned box: its centre and half its size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    glm::vec3 Size() const { return extents * 2.0f; }
    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    bool Contains(glm::vec3 p) const;
    /// Grows the box to hold `p`.
    void Encapsulate(glm::vec3 p);
    static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    bool operator==(const Bounds&) const = default;
};

}  // namespace Quorlin::Stage
