#pragma once

#include <functional>
#include <unordered_set>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class InputMechView;

/// Makes every interface object but the excluded ones (with their subtrees and the chain of their
/// ancestors) ignore taps, and blocks taps on the game world unless that area is excluded.
/// Exclusions are gathered before Activate, which applies them once; Deactivate undoes every lock
/// and forgets the exclusions.
class TutorialInteractionLocker : public Core::Object {
public:
    /// Over the scene's full-screen blocking object; its parent is the canvas that is walked.
    explicit TutorialInteractionLocker(Core::Ref<Stage::Node> nonGuiInteractionLocker);
    ~TutorialInteractionLocker() override;

    void AddExcludedGuiObject(const Core::Ref<Stage::Node>& guiObject);
    void SetNonGuiAreaExcluded();
    void Activate();
    void Deactivate();
    void Dispose();

    bool IsActive() const { return _isActive; }

    /// Interface objects that no step locks (the developer overlay, whose skip must reach a
    /// playing step); the app sets it, and empty keeps every object lockable.
    static inline std::function<bool(const Stage::Node&)> NeverLocked;
    /// Active and no interface object excluded.
    bool IsLockingAllGui() const;
    /// The same, and the game world not excluded either.
    bool IsLockingAll() const;

private:
    /// One applied lock: the group whose raycast blocking is off, and what to give back.
    struct GuiObjectLocker {
        Core::Ref<Stage::CanvasGroup> _canvasGroup;
        bool _hadCanvasGroup = false;
        bool _hadRaycastBlock = true;
    };

    void LockTree(Stage::Node& node);
    void Lock(Stage::Node& node);
    static void Unlock(const GuiObjectLocker& locker);

    bool _isActive = false;
    std::vector<Core::Ref<Stage::Node>> _excludedGuiObjects;
    bool _nonGuiAreaExcluded = false;
    Core::Ref<Stage::Node> _nonGuiInteractionLocker;
    Core::Ref<Stage::Node> _canvasTransform;
    std::unordered_set<const Stage::Node*> _excludedGuiObjectParents;
    std::vector<GuiObjectLocker> _guiObjectLockers;
    // The level input view that took this locker's lock: only that one gives it back.
    Core::Ref<InputMechView> _lockedInput;
};

}  // namespace Quorlin::Game
