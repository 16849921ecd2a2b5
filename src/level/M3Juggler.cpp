#include "level/M3Juggler.h"

#include <algorithm>
#include <stdexcept>

namespace Quorlin::Game {

namespace {
M3Juggler*& CurrentM3Juggler() {
    static M3Juggler* instance = nullptr;
    return instance;
}

void CheckActive(bool active) {
    if (!active) throw std::logic_error("m3juggler is not active!");
}
}  // namespace

M3Juggler::M3Juggler() { CurrentM3Juggler() = this; }

M3Juggler::~M3Juggler() {
    if (CurrentM3Juggler() == this) CurrentM3Juggler() = nullptr;
}

Core::Ref<M3Juggler> M3Juggler::Instance() { return Core::Ref<M3Juggler>(CurrentM3Juggler()); }

void M3Juggler::Activate() {
    if (_isActive) throw std::logic_error("already active!");
    _isActive = true;
}

void M3Juggler::ClearAndDeactivate() {
    if (!_isActive) throw std::logic_error("already inactive!");
    _isActive = false;
    _hasNextTarget = false;
    _isUpdateInProcess = false;
    _targets.clear();
}

bool M3Juggler::Target::Gone() const {
    if (!watched) return false;
    auto object = watch.lock();
    return !object || object->IsGone();
}

void M3Juggler::Add(IM3Updatable* target) {
    auto* object = dynamic_cast<Core::Object*>(target);
    if (!object) {
        Add(target, Core::Ref<Core::Object>());
        return;
    }
    auto owned = object->weak_from_this().lock();
    // An object that nothing owns yet (added from its constructor, or held by value) could not be
    // watched, and a call after it is gone would reach freed memory.
    if (!owned) throw std::logic_error("m3juggler target is not owned");
    Add(target, Core::Ref<Core::Object>(Core::Shared<Core::Object>(std::move(owned))));
}

void M3Juggler::Add(IM3Updatable* target, Core::Ref<Core::Object> owner) {
    CheckActive(_isActive);
    auto node = _targets.insert(_targets.end(), Target{target, owner.Weak(), static_cast<bool>(owner)});
    // A pass at its last target takes the new one in the same pass.
    if (_isUpdateInProcess && !_hasNextTarget) {
        _nextTargetNodeForUpdate = node;
        _hasNextTarget = true;
    }
}

void M3Juggler::Remove(IM3Updatable* target) {
    CheckActive(_isActive);
    if (_isUpdateInProcess && _hasNextTarget && _nextTargetNodeForUpdate->target == target) {
        auto node = _nextTargetNodeForUpdate++;
        _hasNextTarget = _nextTargetNodeForUpdate != _targets.end();
        _targets.erase(node);
        return;
    }
    auto found =
        std::find_if(_targets.begin(), _targets.end(), [target](const Target& t) { return t.target == target; });
    if (found != _targets.end()) _targets.erase(found);
}

void M3Juggler::Update() {
    if (_targets.empty()) return;
    _isUpdateInProcess = true;
    struct EndPass {
        M3Juggler& juggler;
        ~EndPass() {
            juggler._isUpdateInProcess = false;
            juggler._hasNextTarget = false;
        }
    } endPass{*this};
    auto current = _targets.begin();
    while (true) {
        auto next = std::next(current);
        _hasNextTarget = next != _targets.end();
        if (_hasNextTarget) _nextTargetNodeForUpdate = next;
        if (current->Gone()) {
            // Destroyed without leaving: dropped, and its memory is never touched.
            _targets.erase(current);
        } else {
            // The target may remove itself; the node after it is already kept. It stays alive
            // while it runs, even when its own update lets go of it.
            const auto alive = current->watch.lock();
            current->target->UpdateM3();
        }
        if (!_isUpdateInProcess || !_hasNextTarget) break;
        current = _nextTargetNodeForUpdate;
    }
}

void M3Juggler::Dispose() {
    if (CurrentM3Juggler() == this) CurrentM3Juggler() = nullptr;
}

}  // namespace Quorlin::Game
