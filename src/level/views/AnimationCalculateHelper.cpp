/*
 * Works out points for curved and straight flights: a position on a quadratic curve, a control
 * point that bends it, and a point at a set distance along a line. The functions keep no state,
 * and z is passed through from an input wherever a line is solved.
 */
#include "level/views/AnimationCalculateHelper.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Quorlin::Game {

namespace {

constexpr double SUPPORT_DISTANCE_RATIO = 0.4;

/// Rounded to 3 decimals, half to even.
double Round3(double value) { return std::nearbyint(value * 1000.0) / 1000.0; }

}  // namespace

// Here p1 is the control point and p2 the end, whereas GetBezierSupportPoint takes the end as p1.
// At t = 0.5 the weights are 0.25, 0.5 and 0.25.
glm::vec3 AnimationCalculateHelper::CalculateBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2) {
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

glm::vec3 AnimationCalculateHelper::GetBezierSupportPoint(glm::vec3 p0, glm::vec3 p1, glm::vec3 pSupporting) {
    const double r = SUPPORT_DISTANCE_RATIO * static_cast<double>(glm::length(p1 - p0));
    const double x0 = p0.x, y0 = p0.y, x1 = p1.x, y1 = p1.y;
    const double sx = pSupporting.x, sy = pSupporting.y;
    // A level line has no finite perpendicular slope, as k would divide by zero, so the offset
    // goes straight along y.
    if (Round3(y0) == Round3(y1)) {
        const double y = x0 > x1 ? y0 + r : y0 - r;
        return {pSupporting.x, static_cast<float>(y), pSupporting.z};
    }
    // On the perpendicular to p0 p1 through the supporting point, at distance r from it.
    const double k = (x1 - x0) / (y0 - y1);
    // For p0 (0,0) and p1 (3,4), r is 2, k is -0.75 and d is 1.6, which moves the supporting point
    // by (1.6, -1.2).
    const double d = r / std::sqrt(1.0 + k * k);
    const double x = y0 < y1 ? sx + d : sx - d;
    const double y = sy + k * (x - sx);
    return {static_cast<float>(x), static_cast<float>(y), pSupporting.z};
}

// Measures from p0, towards p1 when belongsSegment is true and away from it otherwise. The
// distance isn't clamped, so it can pass p1. From (0,0) with p1 (3,4), a distance of 5 gives (3,4)
// or (-3,-4).
glm::vec3 AnimationCalculateHelper::CalculatePointOnLine(glm::vec3 p0, glm::vec3 p1, float distance,
                                                         bool belongsSegment) {
    const double x0 = p0.x, y0 = p0.y, x1 = p1.x, y1 = p1.y;
    const double dist = distance;
    // A vertical line has no slope, so it is handled apart.
    if (x0 == x1) {
        const bool towardsLargerY = belongsSegment ? y1 > y0 : y1 < y0;
        const double y = towardsLargerY ? y0 + dist : y0 - dist;
        return {p0.x, static_cast<float>(y), p0.z};
    }
    const double k = (y1 - y0) / (x1 - x0);
    const double d = dist / std::sqrt(1.0 + k * k);
    const bool towardsLargerX = belongsSegment ? x1 > x0 : x1 < x0;
    const double x = towardsLargerX ? x0 + d : x0 - d;
    const double y = k * x + (y0 * x1 - x0 * y1) / (x1 - x0);
    return {static_cast<float>(x), static_cast<float>(y), p0.z};
}

}  // namespace Quorlin::Game
