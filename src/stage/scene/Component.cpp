/*
 * Keeps a component's enabled flag and runs the hooks that follow a change to it, while
 * destruction and routines are handed to SceneDetail.
 */
#include "stage/scene/Component.h"

#include "base/Log.h"
#include "stage/scene/Node.h"
#include "stage/scene/SceneDetail.h"

namespace Quorlin::Stage {

Node& Component::GetNode() const {
    if (!_node) Core::ThrowNullRef("component without a node");
    return *_node;
}

Ref<Node> Component::NodeRef() const { return _node ? Ref<Node>(_node) : Ref<Node>(); }

const std::string& Component::Name() const { return GetNode().Name(); }

void Component::SetEnabled(bool enabled) {
    // Setting the same value again, or any value on a destroyed component, runs no hook.
    if (_enabled == enabled || IsGone()) return;
    _enabled = enabled;
    OnEnabledChanged();
    // On an inactive node, or before creation, only the flag changes and OnEnabledChanged runs.
    if (!_node || !_node->ActiveInHierarchy() || !_created) return;
    if (enabled)
        SceneDetail::Awaken(*this);
    else if (_enabledCalled) {
        // Cleared before the hook, so a SetEnabled call made inside OnDisable finds it already
        // false.
        _enabledCalled = false;
        Core::Log::Guard([this] { OnDisable(); });
    }
}

bool Component::IsActiveAndEnabled() const { return !IsGone() && _enabled && _node && _node->ActiveInHierarchy(); }

void Component::Destroy() { SceneDetail::DestroyComponent(*this); }

RoutineHandle Component::StartRoutine(Routine routine) { return SceneDetail::StartRoutine(*this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) SceneDetail::StopRoutine(*this, handle);
}

void Component::StopAllRoutines() { SceneDetail::StopRoutines(*this); }

}  // namespace Quorlin::Stage
