#pragma once

#include <glm/vec3.hpp>

#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "stage/scene/Component.h"

namespace Quorlin::Core {
class SerialProcess;
}
namespace Quorlin::Stage {
class Animator;
class NavigationAgent;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class NpcLibItem;

/// One character walking about the location on its navigation agent: it waits, picks a point,
/// walks there and starts again, and shows, hides and stops with the location.
class SceneNpcController : public Core::Object {
public:
    static constexpr float MinWalkWait = 5.0f;
    static constexpr float MaxWalkWait = 10.0f;
    static constexpr float WalkHalfWidth = 8.0f;
    static constexpr float WalkHalfDepth = 10.0f;
    static constexpr const char* BlendParam = "Blend";

    SceneNpcController(Core::Ref<Stage::Node> go, Core::Shared<NpcLibItem> libItem,
                       Core::Ref<Stage::NavigationAgent> agent);

    int Id() const;
    /// The name of the agent's parent object; empty without agent.
    std::string CharName() const;
    const Core::Ref<Stage::Node>& GO() const { return _go; }
    bool IsHided() const { return _isHided; }

    void Stop();
    void Play();
    void Walk();
    void MoveTo(glm::vec3 point, Core::Callback<void()> onDone);
    void Update();
    void SetBlendParam(float value);
    Core::Shared<Core::SerialProcess> Hide();
    Core::Shared<Core::SerialProcess> Show();
    void SetAgentPriority(int priority);
    void SetAgentStoppingDistance(float distance);

    /// Whether the agent has arrived: no path pending and within the stopping distance (at least
    /// the smallest positive step), so an agent that halts at its stopping distance counts.
    static bool HasArrived(bool pathPending, float remainingDistance, float stoppingDistance);

private:
    Core::Routine WalkRoutine(Core::Ref<SceneNpcController> self);
    Core::Routine MoveRoutine(Core::Ref<SceneNpcController> self);
    void StartMove(glm::vec3 point);
    void OnMoveEnd();
    bool AgentCanMove() const;

    Core::Ref<Stage::Node> _go;
    Core::Shared<NpcLibItem> _libItem;
    Core::Ref<Stage::NavigationAgent> _agent;
    Core::Ref<Stage::Animator> _animator;
    std::optional<Stage::RoutineHandle> _walkRoutine;
    std::optional<Stage::RoutineHandle> _moveRoutine;
    Core::Callback<void()> _onMoveDone;
    bool _isHided = false;
};

}  // namespace Quorlin::Game
