#pragma once

#include <glm/vec3.hpp>

#include "base/Event.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {

/// Walks its node in a straight line to a destination at `speed` units a second, and halts once
/// it is within `stoppingDistance` of it (arrival). The whole scene counts as walkable: an agent
/// that is enabled on an active node is on the navigation surface.
class NavigationAgent : public Component {
    STAGE_COMPONENT(NavigationAgent)
public:
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    /// 0 (most important) to 99; agents do not avoid one another, the value is kept for callers.
    int AvoidancePriority() const { return _priority; }
    void SetAvoidancePriority(int priority);

    /// Starts a walk to `point`; false (nothing changes) when the agent is not on the surface.
    bool SetDestination(glm::vec3 point);
    glm::vec3 Destination() const { return _destination; }
    bool HasPath() const { return _hasPath; }
    /// Straight lines are known at once: never pending.
    bool PathPending() const { return false; }
    bool IsOnNavMesh() const { return IsActiveAndEnabled(); }
    /// A stopped agent keeps its path and does not move until it is released.
    bool IsStopped() const { return _stopped; }
    void SetIsStopped(bool stopped) { _stopped = stopped; }
    /// Drops the path; the agent stands.
    void ResetPath();
    /// Distance left to the destination (0 without a path).
    float RemainingDistance() const;
    /// Units a second of the last step (zero while standing).
    glm::vec3 Velocity() const { return _velocity; }
    /// Has a path and is within the stopping distance of its end.
    bool HasArrived() const;

    /// Raised once when a walk arrives.
    Core::Event<> Arrived;

    void Bind(Core::Fields& fields) override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    float _speed = 3.5f;
    float _stoppingDistance = 0.0f;
    int _priority = 50;
    glm::vec3 _destination{0.0f};
    glm::vec3 _velocity{0.0f};
    bool _hasPath = false;
    bool _stopped = false;
    bool _arrivedRaised = false;
};

}  // namespace Quorlin::Stage
