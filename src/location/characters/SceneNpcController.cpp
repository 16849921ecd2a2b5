/*
 * Drives one character around the location with two coroutines: one waits a random time, the other
 * polls the navigation agent until it arrives. Walk starts the wait, StartMove sets the
 * destination, and OnMoveEnd runs the stored callback, which for an idle walk is Walk again, so
 * the loop goes on. MoveTo takes the same route with the caller's callback, and that ends the idle
 * loop until Walk or Play is called.
 */
#include "location/characters/SceneNpcController.h"

#include <fmt/format.h>

#include <limits>

#include "base/Random.h"
#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "framework/process/SerialProcess.h"
#include "library/records/characters/NpcLibItem.h"
#include "stage/animation/Animator.h"
#include "stage/navigation/NavigationAgent.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

SceneNpcController::SceneNpcController(Core::Ref<Stage::Node> go, Core::Shared<NpcLibItem> libItem,
                                       Core::Ref<Stage::NavigationAgent> agent)
    : _go(std::move(go)), _libItem(std::move(libItem)), _agent(std::move(agent)) {
    // Looked up once; later uses test it, since the node may be missing or carry no animator.
    if (_go) _animator = _go->GetComponent<Stage::Animator>();
}

int SceneNpcController::Id() const { return _libItem ? _libItem->id : 0; }

std::string SceneNpcController::CharName() const {
    if (!_agent) return {};
    auto parent = _agent->GetNode().Parent();
    return parent ? parent->Name() : std::string();
}

bool SceneNpcController::AgentCanMove() const {
    return _agent && _agent->GetNode().ActiveInHierarchy() && _agent->Enabled() && _agent->IsOnNavMesh();
}

// Cancels the wait as well as the walk: a wait left running would send the character off again
// through StartMove. The stored _onMoveDone is not called.
void SceneNpcController::Stop() {
    if (_walkRoutine) Core::Juggler::StopCoroutine(*_walkRoutine);
    if (_moveRoutine) Core::Juggler::StopCoroutine(*_moveRoutine);
    _walkRoutine.reset();
    _moveRoutine.reset();
    if (AgentCanMove()) _agent->SetIsStopped(true);
}

void SceneNpcController::Play() {
    if (_animator) {
        _animator->SetEnabled(true);
        // Rebinding: the animator takes its pose again from the state it plays.
        if (auto state = std::string(_animator->CurrentState()); !state.empty()) _animator->Play(state);
    }
    Walk();
}

void SceneNpcController::Walk() {
    if (_walkRoutine) Core::Juggler::StopCoroutine(*_walkRoutine);
    _walkRoutine.reset();
    // Arrival starts the next wait, which closes the idle loop. This also replaces a callback left
    // by MoveTo.
    _onMoveDone = Core::Callback<void()>(this, &SceneNpcController::Walk);
    _walkRoutine = Core::Juggler::StartCoroutine(WalkRoutine(Core::Ref<SceneNpcController>(this)));
}

Core::Routine SceneNpcController::WalkRoutine(Core::Ref<SceneNpcController> self) {
    if (!self || !self->_agent) co_return;
    // A random value of 0.5 waits 5 + 0.5 * 5 = 7.5 seconds.
    const float wait = MinWalkWait + Core::Random::Value() * (MaxWalkWait - MinWalkWait);
    co_await Core::WaitSeconds{wait};
    // The controller may have gone during the wait, so the reference is tested again.
    if (!self) co_return;
    // Each value becomes a signed offset: 0.75 gives 0.5 * 8 = 4 in x, or 0.5 * 10 = 5 in z.
    const glm::vec3 point{(Core::Random::Value() * 2.0f - 1.0f) * WalkHalfWidth, 0.0f,
                          (Core::Random::Value() * 2.0f - 1.0f) * WalkHalfDepth};
    self->StartMove(point);
}

void SceneNpcController::MoveTo(glm::vec3 point, Core::Callback<void()> onDone) {
    Core::Debug::Log(fmt::format("Move to: ({}, {}, {})", point.x, point.y, point.z));
    Stop();
    _onMoveDone = std::move(onDone);
    StartMove(point);
}

// Uses whatever _onMoveDone holds, so callers set it first. If the agent cannot move, no routine
// starts and the callback stays stored.
void SceneNpcController::StartMove(glm::vec3 point) {
    if (_moveRoutine) Core::Juggler::StopCoroutine(*_moveRoutine);
    _moveRoutine.reset();
    if (!AgentCanMove()) return;
    _agent->SetDestination(point);
    _agent->SetIsStopped(false);
    _moveRoutine = Core::Juggler::StartCoroutine(MoveRoutine(Core::Ref<SceneNpcController>(this)));
}

bool SceneNpcController::HasArrived(bool pathPending, float remainingDistance, float stoppingDistance) {
    if (pathPending) return false;
    // An agent halts once it is within its stopping distance: that is an arrival too.
    return remainingDistance <= std::max(stoppingDistance, std::numeric_limits<float>::min());
}

Core::Routine SceneNpcController::MoveRoutine(Core::Ref<SceneNpcController> self) {
    while (self) {
        auto& agent = self->_agent;
        if (!agent) break;
        // An agent that is disabled or off the mesh does not count as arrived; the loop waits
        // until it is back.
        if (agent->Enabled() && agent->IsOnNavMesh() &&
            HasArrived(agent->PathPending(), agent->RemainingDistance(), agent->StoppingDistance()))
            break;
        co_await Core::WaitFrame{};
    }
    if (self) {
        // Cleared before OnMoveEnd, whose callback may order a new move: StartMove would otherwise
        // stop the routine that is still running this code.
        self->_moveRoutine.reset();
        self->OnMoveEnd();
    }
}

void SceneNpcController::OnMoveEnd() {
    if (_agent && _agent->Enabled() && _agent->IsOnNavMesh()) _agent->SetIsStopped(true);
    // Emptied before the call, because the callback may store a new one, as Walk does; clearing
    // afterwards would erase it.
    auto action = std::move(_onMoveDone);
    _onMoveDone = {};
    action();
}

void SceneNpcController::Update() {
    if (!_animator || !_agent || !_agent->Enabled() || !_agent->IsOnNavMesh()) return;
    const glm::vec3 velocity = _agent->Velocity();
    // This is the squared speed: a velocity of (3, 0, 4) sets the parameter to 25.
    _animator->SetFloat(BlendParam, velocity.x * velocity.x + velocity.y * velocity.y + velocity.z * velocity.z);
}

void SceneNpcController::SetBlendParam(float value) {
    if (!_animator) return;
    _animator->SetEnabled(false);
    _animator->SetFloat(BlendParam, value);
    _animator->SetEnabled(true);
}

// The flag changes at once, but the node is switched off only when the returned process runs. A
// second Hide returns a process without steps, so callers may execute the result either way.
Core::Shared<Core::SerialProcess> SceneNpcController::Hide() {
    auto process = Core::MakeShared<Core::SerialProcess>();
    if (_isHided) return process;
    _isHided = true;
    process->AddSyncAction(Core::Callback<void()>(this, [this] {
        if (_animator) _animator->GetNode().SetActive(false);
    }));
    return process;
}

Core::Shared<Core::SerialProcess> SceneNpcController::Show() {
    auto process = Core::MakeShared<Core::SerialProcess>();
    if (!_isHided) return process;
    _isHided = false;
    process->AddSyncAction(Core::Callback<void()>(this, [this] {
        if (_animator) _animator->GetNode().SetActive(true);
    }));
    return process;
}

void SceneNpcController::SetAgentPriority(int priority) {
    if (_agent) _agent->SetAvoidancePriority(priority);
}

void SceneNpcController::SetAgentStoppingDistance(float distance) {
    if (_agent) _agent->SetStoppingDistance(distance);
}

}  // namespace Quorlin::Game
