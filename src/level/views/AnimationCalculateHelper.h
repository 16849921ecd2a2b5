#pragma once

#include <glm/vec3.hpp>

namespace Quorlin::Game {

/// Curve math of the HUD's and quest panel's flights (x-y plane, double precision inside).
class AnimationCalculateHelper {
public:
    static glm::vec3 CalculateBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2);
    /// The control point of a curved flight from p0 to p1 that bulges away from `pSupporting`.
    static glm::vec3 GetBezierSupportPoint(glm::vec3 p0, glm::vec3 p1, glm::vec3 pSupporting);
    static glm::vec3 CalculatePointOnLine(glm::vec3 p0, glm::vec3 p1, float distance, bool belongsSegment);
};

}  // namespace Quorlin::Game
