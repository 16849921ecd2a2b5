/*
 * Keeps the tweens and sequences started for a level so that they can all be stopped together.
 * Adding works only between Activate and ClearAndDeactivate, and a call in the wrong state throws.
 */
#include "level/M3TweenManager.h"

#include <stdexcept>

namespace Quorlin::Game {

namespace {
M3TweenManager*& CurrentM3TweenManager() {
    static M3TweenManager* instance = nullptr;
    return instance;
}

// One template serves both lists. Tweens that are complete or no longer active are not killed,
// only dropped from the list, and entries stay listed until this runs.
template <class T>
void KillRunning(std::vector<T>& tweens) {
    // Killed where they stand: their completion callbacks belong to views being cleared.
    for (auto& tween : tweens)
        if (tween.IsActive() && !tween.IsComplete()) tween.Kill();
    tweens.clear();
}
}  // namespace

M3TweenManager::M3TweenManager() { CurrentM3TweenManager() = this; }

M3TweenManager::~M3TweenManager() {
    if (CurrentM3TweenManager() == this) CurrentM3TweenManager() = nullptr;
}

Core::Ref<M3TweenManager> M3TweenManager::Instance() { return Core::Ref<M3TweenManager>(CurrentM3TweenManager()); }

void M3TweenManager::Activate() {
    if (_isActive) throw std::logic_error("m3TweenManager is already active!");
    _isActive = true;
}

void M3TweenManager::ClearAndDeactivate() {
    if (!_isActive) throw std::logic_error("m3TweenManager is already inactive!");
    // Switched off before the kills, so an add made from here on throws instead of changing a list
    // being walked.
    _isActive = false;
    KillRunning(_tweens);
    KillRunning(_sequences);
}

void M3TweenManager::AddTween(Stage::Tween tween) {
    if (!_isActive) throw std::logic_error("m3TweenManager is not active!");
    _tweens.push_back(std::move(tween));
}

void M3TweenManager::AddTween(Stage::Sequence sequence) {
    if (!_isActive) throw std::logic_error("m3TweenManager is not active!");
    _sequences.push_back(std::move(sequence));
}

Stage::Sequence M3TweenManager::GetNewSequence(Stage::Tween::Owner owner) {
    if (!_isActive) throw std::logic_error("m3TweenManager is not active!");
    Stage::Sequence sequence(owner);
    // Listed before the caller fills it, so the caller need not pass it to AddTween.
    _sequences.push_back(sequence);
    return sequence;
}

void M3TweenManager::Dispose() {
    // Gives up the slot only if this manager still holds it; the lists and the active state stay
    // as they are.
    if (CurrentM3TweenManager() == this) CurrentM3TweenManager() = nullptr;
}

}  // namespace Quorlin::Game
