/*
 * Drives a panel through Hided, Showing, Shown and Hiding, leaving the motion itself to an
 * animator that reports back through a completion callback. `OnCreated` must run before `Show`,
 * and `Dispose` ends the panel's life. Requests that arrive while the same transition runs join
 * its callback list, and an opposite request first forces the running animation to its end. Input
 * is governed by a lock count that the transitions share with outside callers.
 */
#include "ui/panels/BasePanel.h"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/Debug.h"
#include "framework/util/AppQuitUtil.h"
#include "framework/util/Extensions.h"
#include "framework/util/TimeUtil.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

constexpr std::size_t kLockHistorySize = 11;

}  // namespace

/// Shows the panel as it is: alpha 1, no animation.
class BasePanel::DefaultAnimator : public BasePanel::IPanelAnimator {
public:
    void InitAndSetHidedState(Core::Ref<BasePanel> ownerPanel, Core::Ref<Stage::CanvasGroup> canvasGroup) override {
        _owner = std::move(ownerPanel);
        // Hiding works through the node's active flag here, so the alpha can stay at 1.
        if (canvasGroup) canvasGroup->SetAlpha(1);
    }
    // The callback runs inside this call, so `Show` has already reached Shown when it returns.
    void AnimateShow(Core::Callback<void()> onDone) override { onDone(); }
    void AnimateHide(Core::Callback<void()> onDone) override { onDone(); }
    void ForceCurrentAnimationComplete() override {}
    void Dispose() override { _owner = {}; }

private:
    Core::Ref<BasePanel> _owner;
};

BasePanel::BasePanel(Core::Shared<IPanelAnimator> animator)
    : _animator(animator ? std::move(animator) : Core::Shared<IPanelAnimator>(Core::MakeShared<DefaultAnimator>())) {}

BasePanel::~BasePanel() = default;

void BasePanel::ThrowPanelError(std::string_view message) const {
    throw std::logic_error(
        fmt::format("Panel [{}] error: {} ({})", Core::Extensions::GetScenePath(GetNode()), message, TypeName()));
}

void BasePanel::CheckState(PanelState expected) const {
    if (_state == expected) return;
    ThrowPanelError(fmt::format("unexpected state; current state: {}; expected state: {}", Core::EnumName(_state),
                                Core::EnumName(expected)));
}

void BasePanel::OnCreated() {
    // Refuses a second creation, which would add another lock and initialise the animator again.
    if (_isInitialized || _isDisposed) ThrowPanelError("something wrong");
    auto& node = GetNode();
    _canvasGroup = node.GetComponent<Stage::CanvasGroup>();
    // The interaction lock works through this group, so a panel without one gets it here.
    if (!_canvasGroup) _canvasGroup = node.AddComponent<Stage::CanvasGroup>();
    _state = PanelState::Hided;
    // A new panel ignores input until its first show completes.
    AddInteractionLock(std::string(TypeName()) + "::OnCreated");
    // Runs before the animator is initialised, so a subclass can still configure it. The panel
    // does not yet count as initialised: a `Show` from this hook throws and a `Hide` is ignored.
    PerformInit();
    _animator->InitAndSetHidedState(Core::Ref<BasePanel>(this), _canvasGroup);
    node.SetActive(false);
    _isInitialized = true;
}

void BasePanel::OnDestroy() {
    if (_isDisposed || !_isInitialized) return;
    // Logged, not thrown: a destructor path must not throw.
    if (!Core::AppQuitUtil::isAppQuitting)
        Core::Debug::LogError(
            fmt::format("Panel [{}] error: dispose method must be called before destroy, but it "
                        "wasn't ({})",
                        Core::Extensions::GetScenePath(GetNode()), TypeName()));
    // Only the animator is released on this path; `PerformDispose` and the pending callbacks are
    // not run.
    if (_animator) _animator->Dispose();
}

void BasePanel::Show(Core::Callback<void()> onDone) {
    if (!_isInitialized) ThrowPanelError("not initialized yet");
    if (_isDisposed) ThrowPanelError("can't show destroyed panel");
    // Joins the running show: the hooks and events are not repeated, and the callback runs with
    // the others.
    if (_state == PanelState::Showing) {
        _onShowDone.push_back(std::move(onDone));
        return;
    }
    if (_state == PanelState::Shown) {
        onDone();
        return;
    }
    // Must finish the hide before returning, so that `OnHideAnimationDone` has set Hided for the
    // check below.
    if (_state == PanelState::Hiding) _animator->ForceCurrentAnimationComplete();
    _onShowDone.push_back(std::move(onDone));
    // A callback of the forced hide may have started a show already.
    if (_state == PanelState::Showing) return;
    CheckState(PanelState::Hided);
    _state = PanelState::Showing;
    GetNode().SetActive(true);
    PerformBeforeShow();
    OnBeforeShowEvent.Raise(Core::Ref<BasePanel>(this));
    // A hook or event handler may have changed the state; this throws rather than animate a panel
    // that is no longer showing.
    CheckState(PanelState::Showing);
    _animator->AnimateShow(Core::Callback<void()>(this, &BasePanel::OnShowAnimationDone));
}

void BasePanel::OnShowAnimationDone() {
    // The list is emptied and the state set before any callback runs, so a callback may call
    // `Show` or `Hide` again without its new entry mixing with this batch.
    auto callbacks = std::move(_onShowDone);
    _onShowDone.clear();
    _state = PanelState::Shown;
    // Gives back the one lock taken by `OnCreated` or the last `Hide`. If other code holds a lock
    // too, the count goes from 2 to 1 and the panel stays blocked.
    RemoveInteractionLock("BasePanel::OnShowAnimationDone");
    PerformAfterShow();
    for (auto& callback : callbacks) callback();
    OnAfterShowEvent.Raise(Core::Ref<BasePanel>(this));
}

void BasePanel::Hide(Core::Callback<void()> onDone) {
    if (!_isInitialized || _isDisposed) return;
    if (_state == PanelState::Hiding) {
        _onHideDone.push_back(std::move(onDone));
        return;
    }
    if (_state == PanelState::Hided) {
        onDone();
        return;
    }
    // The forced show runs its completion callbacks here, before this call's `onDone` is queued.
    if (_state == PanelState::Showing) _animator->ForceCurrentAnimationComplete();
    _onHideDone.push_back(std::move(onDone));
    // A callback of the forced show may have started a hide already.
    if (_state == PanelState::Hiding) return;
    CheckState(PanelState::Shown);
    // Held until the next show completes: a hidden panel always holds one lock.
    AddInteractionLock("BasePanel::Hide");
    _state = PanelState::Hiding;
    PerformBeforeHide();
    OnBeforeHideEvent.Raise(Core::Ref<BasePanel>(this));
    CheckState(PanelState::Hiding);
    _animator->AnimateHide(Core::Callback<void()>(this, &BasePanel::OnHideAnimationDone));
}

void BasePanel::OnHideAnimationDone() {
    auto callbacks = std::move(_onHideDone);
    _onHideDone.clear();
    _state = PanelState::Hided;
    // The node is already inactive when the hook, the callbacks and the event run.
    GetNode().SetActive(false);
    PerformAfterHide();
    for (auto& callback : callbacks) callback();
    OnAfterHideEvent.Raise(Core::Ref<BasePanel>(this));
}

void BasePanel::AddInteractionLock(std::string_view callerTag) {
    if (_isDisposed) return;
    // Drops the oldest record first, so the history stays at 11 entries.
    if (_interactionLockHistory.size() >= kLockHistorySize) _interactionLockHistory.pop_front();
    _interactionLockHistory.push_back(fmt::format("[AddInteractionLock] {} called by: {} at {}, panel state: {}",
                                                  callerTag, Name(), Core::Utils::TimeUtil::GetTimestamp(),
                                                  Core::EnumName(_state)));
    // Only the step from 0 to 1 touches the canvas group; further locks just raise the count.
    if (++_interactionLockCount != 1 || !_canvasGroup) return;
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
}

void BasePanel::RemoveInteractionLock(std::string_view callerTag) {
    if (_isDisposed) return;
    if (_interactionLockHistory.size() >= kLockHistorySize) _interactionLockHistory.pop_front();
    _interactionLockHistory.push_back(fmt::format("[RemoveInteractionLock] {} called by: {} at {}, panel state: {}",
                                                  callerTag, Name(), Core::Utils::TimeUtil::GetTimestamp(),
                                                  Core::EnumName(_state)));
    --_interactionLockCount;
    if (_interactionLockCount >= 1) return;
    // A surplus removal would take 0 to -1; the clamp keeps the next lock at 1, where it blocks
    // input again.
    if (_interactionLockCount < 0) _interactionLockCount = 0;
    if (!_canvasGroup) return;
    _canvasGroup->SetInteractable(true);
    _canvasGroup->SetBlocksRaycasts(true);
}

void BasePanel::Dispose() {
    // On a panel that was never initialised this does nothing, so its node is not destroyed
    // either.
    if (_isDisposed || !_isInitialized) return;
    // Set first, so that a nested `Dispose` returns at once and `OnDestroy` does not report the
    // panel as undisposed.
    _isDisposed = true;
    if (_animator) {
        _animator->Dispose();
        _animator.Reset();
    }
    PerformDispose();
    _onShowDone.clear();
    _onHideDone.clear();
    GetNode().SetActive(false);
    GetNode().Destroy();
}

}  // namespace Quorlin::Game
