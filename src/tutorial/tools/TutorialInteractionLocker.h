#pragma once

#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// Makes every interface object but the excluded ones (with their subtrees and the chain of their
/// ancestors) ignore taps, and blocks taps on the game world unless that area is excluded.
/// Exclusions are gathered before Activate, which applies them once; Deactivate undoes every lock
/// and forgets the exclusions.
class TutorialInteractionLocker : public Core::Object {
public:
    /// Over the scene's full-screen blocking object; its parent is the canvas that is walked.
    explicit TutorialInteractionLocker(Core::Ref<Stage::Node> nonGuiInteractionLocker);
    ~TutorialInteractionLocker();

    void AddExcludedGuiObject(const Core::Ref<Stage::Node>& guiObject);
    void SetNonGuiAreaExcluded();
    void Activate();
    void Deactivate();
    void Dispose();

    bool IsActive() const { return _isActive; }
    /// Active and no interface object excluded.
    bool IsLockingAllGui() const;
    /// The same, and the game world not excluded either.
    bool IsLockingAll() const;

private:
    bool _isActive = false;
    // Excluded objects, their ancestors and the applied locks are the implementation's.
};

}  // namespace Quorlin::Game
