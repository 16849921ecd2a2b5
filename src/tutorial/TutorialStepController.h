#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "framework/Juggler.h"
#include "library/records/tutorial/TutorialStepLibItem.h"
#include "tutorial/FreshTapDetector.h"
#include "tutorial/tools/TutorialHiderHole.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class BaseWindow;
class ConfirmWindow;
class TutorialActionObjectController;
class TutorialObjectController;

/// One playing tutorial step: its target, whether it is ready (no confirmation window in the
/// way), its arrow, and the action that finishes it (the target's own, or any new tap).
class TutorialStepController : public Core::Object, public Core::IUpdateHandler {
public:
    Core::Event<> ReadyForInteractionEvent;
    Core::Event<> FinalizeActionDoneEvent;
    /// Raised when the target has nothing left to point at; the step cannot go on.
    Core::Event<> TargetUnavailableEvent;

    ~TutorialStepController() override;

    /// Throws when an action-mode step has a target without an action.
    void Load(Core::Shared<TutorialStepLibItem> step);
    const Core::Shared<TutorialStepLibItem>& Step() const { return _step; }

    bool IsReadyForInteraction() const;
    bool IsTargetUnavailable() const;
    bool NeedsHider() const { return _step && _step->hiderEnabled; }
    bool NeedsTextBubble() const { return _step && !_step->bubble.text.empty(); }
    bool NeedsInteractionLocker() const { return _step && (_step->hiderEnabled || _step->actionMode); }
    bool NeedsNonGuiAreaInteraction() const;

    std::vector<TutorialHiderHole> EnumerateHolesForHider() const;
    std::vector<Core::Ref<Stage::Node>> EnumerateNeededGuiObjectsForAction() const;
    void ShowGfx(Core::Callback<void()> onDone);
    void TryHideGfx();

    void StartFinalizeActionTracking();
    void TryStopFinalizeActionTracking();
    bool FinalizeActionTrackingInProgress() const { return _finalizeActionTrackingInProgress; }

    void Abort();
    void Dispose(bool fromOrientation);

    void Update() override;

private:
    void OnTargetReady();
    void OnTargetUnavailable();
    void OnConfirmWindowClosing(Core::Ref<BaseWindow> window);
    void OnTargetActionDone();
    void ReleaseTarget();
    void ForgetConfirmWindow();
    void RetestReadiness();

    Core::Shared<TutorialStepLibItem> _step;
    Core::Shared<TutorialObjectController> _objectController;
    Core::Ref<TutorialActionObjectController> _actionObjectController;
    bool _finalizeActionTrackingInProgress = false;
    FreshTapDetector _tap;
    Core::Ref<ConfirmWindow> _confirmWindow;
};

}  // namespace Quorlin::Game
