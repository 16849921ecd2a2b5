/*
 * Moves a node in a straight line to a destination and reports arrival once per walk.
 * SetDestination starts a walk and clears the arrival flag; OnUpdate then takes a step, records
 * the velocity and raises Arrived within the stopping distance. ResetPath drops the walk, while
 * the stopped flag only pauses it.
 */
#include "stage/navigation/NavigationAgent.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"

namespace Quorlin::Stage {

STAGE_REGISTER(NavigationAgent);

namespace NavigationAgentLocal {
/// How close to the stopping distance counts as there (steps add up with rounding).
constexpr float ArrivalTolerance = 1e-4f;
}  // namespace NavigationAgentLocal
using namespace NavigationAgentLocal;

void NavigationAgent::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _speed, _stoppingDistance);
    Core::Field(fields, "avoidancePriority", _priority);
    if (fields.Reading()) _priority = std::clamp(_priority, 0, 99);
}

void NavigationAgent::SetAvoidancePriority(int priority) { _priority = std::clamp(priority, 0, 99); }

bool NavigationAgent::SetDestination(glm::vec3 point) {
    if (!IsOnNavMesh()) return false;
    _destination = point;
    _hasPath = true;
    _arrivedRaised = false;
    return true;
}

void NavigationAgent::ResetPath() {
    _hasPath = false;
    _velocity = glm::vec3(0.0f);
}

float NavigationAgent::RemainingDistance() const {
    return _hasPath ? glm::distance(GetNode().Position(), _destination) : 0.0f;
}

bool NavigationAgent::HasArrived() const {
    return _hasPath && RemainingDistance() <= _stoppingDistance + ArrivalTolerance;
}

void NavigationAgent::OnUpdate() {
    // Cleared first, so a frame without a step reports standing still.
    _velocity = glm::vec3(0.0f);
    if (!_hasPath || _stopped) return;
    Node& node = GetNode();
    const glm::vec3 position = node.Position();
    const glm::vec3 toGo = _destination - position;
    const float distance = glm::length(toGo);
    const float dt = Time::Delta();
    if (distance > _stoppingDistance + ArrivalTolerance && dt > 0.0f && _speed > 0.0f) {
        // Never past the point where the stopping distance begins.
        const float step = std::min(_speed * dt, distance - _stoppingDistance);
        node.SetPosition(position + toGo / distance * step);
        _velocity = toGo / distance * (step / dt);
    }
    if (!_arrivedRaised && HasArrived()) {
        // Set before raising: a handler that calls SetDestination clears the flag for its new
        // walk, and setting it afterwards would silence that walk's arrival.
        _arrivedRaised = true;
        Arrived.Raise();
    }
}

void NavigationAgent::OnDisable() { _velocity = glm::vec3(0.0f); }

}  // namespace Quorlin::Stage
