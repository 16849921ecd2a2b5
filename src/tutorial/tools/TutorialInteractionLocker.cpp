/*
 * Turns off raycast blocking branch by branch over the canvas's tree and records each change so
 * that it can be undone. Exclusions collect first; Activate derives the set of their ancestors,
 * and LockTree descends only through those, locking the branches beside them whole. Deactivate
 * restores from the records and empties the exclusions, so the next activation starts from a full
 * lock. The game world is held separately, by the blocking object and a lock on the level's input
 * view.
 */
#include "tutorial/tools/TutorialInteractionLocker.h"

#include <algorithm>

#include "level/views/InputMechView.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

TutorialInteractionLocker::TutorialInteractionLocker(Core::Ref<Stage::Node> nonGuiInteractionLocker)
    : _nonGuiInteractionLocker(std::move(nonGuiInteractionLocker)) {
    if (_nonGuiInteractionLocker) _canvasTransform = _nonGuiInteractionLocker->Parent();
}

TutorialInteractionLocker::~TutorialInteractionLocker() = default;

// Null and already listed objects are skipped. Only Activate turns the list into locks, so an
// object added later frees nothing in the running lock.
void TutorialInteractionLocker::AddExcludedGuiObject(const Core::Ref<Stage::Node>& guiObject) {
    if (!guiObject) return;
    const bool known = std::any_of(_excludedGuiObjects.begin(), _excludedGuiObjects.end(),
                                   [&](const Core::Ref<Stage::Node>& n) { return n.Raw() == guiObject.Raw(); });
    if (!known) _excludedGuiObjects.push_back(guiObject);
}

void TutorialInteractionLocker::SetNonGuiAreaExcluded() { _nonGuiAreaExcluded = true; }

bool TutorialInteractionLocker::IsLockingAllGui() const { return _isActive && _excludedGuiObjects.empty(); }

bool TutorialInteractionLocker::IsLockingAll() const { return IsLockingAllGui() && !_nonGuiAreaExcluded; }

void TutorialInteractionLocker::Activate() {
    if (_isActive) return;
    _isActive = true;
    if (!_nonGuiAreaExcluded) {
        if (_nonGuiInteractionLocker) _nonGuiInteractionLocker->SetActive(true);
        if (auto input = InputMechView::CurrentInstance()) {
            input->AddLock();
            // Kept only when a lock was taken, so that Deactivate returns exactly that one.
            _lockedInput = input;
        }
    }
    for (const auto& excluded : _excludedGuiObjects) {
        if (!excluded) continue;
        for (auto parent = excluded->Parent(); parent && parent.Raw() != _canvasTransform.Raw();
             parent = parent->Parent())
            _excludedGuiObjectParents.insert(parent.Raw());
    }
    if (_canvasTransform) LockTree(*_canvasTransform);
}

void TutorialInteractionLocker::LockTree(Stage::Node& node) {
    // Children are walked from a snapshot: a group added below changes nothing of the tree, but
    // a handler run by it might.
    std::vector<Core::Ref<Stage::Node>> children(node.Children().begin(), node.Children().end());
    for (const auto& child : children) {
        if (!child) continue;
        Stage::Node* raw = child.Raw();
        // The blocking object sits in the same canvas and has to go on catching taps, so it is
        // passed over.
        if (raw == _nonGuiInteractionLocker.Raw()) continue;
        const bool excluded = std::any_of(_excludedGuiObjects.begin(), _excludedGuiObjects.end(),
                                          [raw](const Core::Ref<Stage::Node>& n) { return n.Raw() == raw; });
        if (excluded || (NeverLocked && NeverLocked(*child))) continue;
        // A lock covers the whole subtree, so an ancestor of an excluded object is entered instead
        // of locked: with A holding B and C, and B excluded, A is walked, B skipped and C locked.
        if (_excludedGuiObjectParents.contains(raw))
            LockTree(*child);
        else
            Lock(*child);
    }
}

void TutorialInteractionLocker::Lock(Stage::Node& node) {
    GuiObjectLocker locker;
    locker._canvasGroup = node.GetComponent<Stage::CanvasGroup>();
    // Noted before a group is added, to tell the object's own group from one made here.
    locker._hadCanvasGroup = static_cast<bool>(locker._canvasGroup);
    if (!locker._canvasGroup) locker._canvasGroup = node.AddComponent<Stage::CanvasGroup>();
    locker._hadRaycastBlock = locker._canvasGroup->BlocksRaycasts();
    locker._canvasGroup->SetBlocksRaycasts(false);
    _guiObjectLockers.push_back(std::move(locker));
}

void TutorialInteractionLocker::Unlock(const GuiObjectLocker& locker) {
    // A group destroyed meanwhile (its object with it) has nothing left to give back.
    auto group = locker._canvasGroup;
    if (!group || group->IsDestroyed()) return;
    // The object's own group gets its former value back, which may have been false already; a
    // group added by Lock is removed.
    if (locker._hadCanvasGroup)
        group->SetBlocksRaycasts(locker._hadRaycastBlock);
    else
        group->Destroy();
}

void TutorialInteractionLocker::Deactivate() {
    // Exclusions gathered for an activation that has not happened yet survive this early return.
    if (!_isActive) return;
    _isActive = false;
    for (const auto& locker : _guiObjectLockers) Unlock(locker);
    _guiObjectLockers.clear();
    if (_nonGuiInteractionLocker) _nonGuiInteractionLocker->SetActive(false);
    // Only the view that took the lock gives it back; a level view made since never had it.
    if (auto input = _lockedInput) input->RemoveLock();
    _lockedInput = {};
    _excludedGuiObjectParents.clear();
    _excludedGuiObjects.clear();
    _nonGuiAreaExcluded = false;
}

void TutorialInteractionLocker::Dispose() {
    // Comes first, since Deactivate still needs the blocking object to switch it off.
    Deactivate();
    _nonGuiInteractionLocker = {};
}

}  // namespace Quorlin::Game
