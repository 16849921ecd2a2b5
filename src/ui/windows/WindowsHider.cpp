/*
 * Fades a full-screen image between clear and a target colour and tracks it with a four-state
 * machine. TryShow and TryHide switch the state and hand over to RunFade, which wraps the matching
 * animation in a process; when the tween completes, the done handler settles the state and drops
 * that process. Reversing a fade midway kills the running process first, and its kill handler
 * stops the tween. Prepare has to run before the first fade, because it supplies the image and the
 * canvas group the other methods use.
 */
#include "ui/windows/WindowsHider.h"

#include <algorithm>

#include "framework/process/ProcessFactory.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tweens.h"

namespace Quorlin::Game {

STAGE_REGISTER(WindowsHider);

namespace {

using D = Core::DebugTweenShortcutExtensions;

Core::Color ToColor(glm::vec4 color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

void WindowsHider::Prepare() {
    auto& node = GetNode();
    _canvasGroup = node.GetComponent<Stage::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = node.AddComponent<Stage::CanvasGroup>();
    _view = node.GetComponent<Stage::Image>();
    if (!_view) _view = node.AddComponent<Stage::Image>();
    auto rect = node.GetComponent<Stage::RectTransform>();
    if (!rect) rect = node.AddComponent<Stage::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    node.SetLocalScale({1, 1, 1});
    _view->SetColor(ToColor(_clearColor));
    // A clear image has nothing to draw, so it stays disabled until AnimateShow enables it;
    // AnimateHide disables it again at the end.
    _view->SetEnabled(false);
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
}

void WindowsHider::ChangeTargetColor(glm::vec4 color) { _targetColor = color; }

void WindowsHider::LockState() { _isLocked = true; }

// Requests refused during the lock are not remembered: unlocking asks for a hide even if TryShow
// was called meanwhile, and a layer already hidden stays as it is.
void WindowsHider::UnlockState() {
    _isLocked = false;
    TryHide();
}

float WindowsHider::CurrentAlpha() const { return _view ? _view->Color().a : 0.0f; }

void WindowsHider::TryShow() {
    if (_isLocked || _state == WindowsHiderState::Showing || _state == WindowsHiderState::Show) return;
    if (_state == WindowsHiderState::Hiding && _currentProcess) _currentProcess->KillIfIncomplete();
    // Raycasts are blocked from the start of the fade-in until the fade-out has finished, while
    // the group is interactable only from the end of a fade-in to the next hide.
    if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(true);
    _state = WindowsHiderState::Showing;
    RunFade(true);
}

void WindowsHider::TryHide() {
    if (_isLocked || _state == WindowsHiderState::Hiding || _state == WindowsHiderState::Hide) return;
    // Its kill handler stops the fade-in too: left running, it would darken the layer under the fade-out.
    if (_state == WindowsHiderState::Showing && _currentProcess) _currentProcess->KillIfIncomplete();
    _state = WindowsHiderState::Hiding;
    if (_canvasGroup) _canvasGroup->SetInteractable(false);
    RunFade(false);
}

void WindowsHider::RunFade(bool show) {
    auto process = Core::ProcessFactory::FromAsyncAction(
        Core::Callback<void(Core::ProcessDone)>(this, show ? &WindowsHider::AnimateShow : &WindowsHider::AnimateHide));
    process->OnKill.Add(this, show ? &WindowsHider::OnShowProcessKill : &WindowsHider::OnHideProcessKill);
    // Stored before Execute: without an image the animation finishes at once, and the done
    // handler's reset would otherwise be undone by this assignment.
    _currentProcess = process;
    process->Execute(
        Core::Callback<void()>(this, show ? &WindowsHider::OnShowAnimationDone : &WindowsHider::OnHideAnimationDone));
}

// The duration shrinks with the distance left: from alpha 0.35, half of FULL_ALPHA, it is (1 -
// 0.5) * 0.2 = 0.1, and from clear the whole 0.2.
void WindowsHider::AnimateShow(Core::Callback<void()> onDone) {
    if (!_view) {
        onDone();
        return;
    }
    _view->SetEnabled(true);
    // A target darker than FULL_ALPHA can leave the layer past it: the formula would go below 0.
    const float duration = std::max(0.0f, (1.0f - CurrentAlpha() / FULL_ALPHA) * SHOW_DURATION);
    D::DOColorDbg(_view, "WindowsHider::AnimateShow", ToColor(_targetColor), duration).OnComplete([onDone] {
        onDone();
    });
}

void WindowsHider::AnimateHide(Core::Callback<void()> onDone) {
    if (!_view) {
        onDone();
        return;
    }
    // Alpha 0.35 gives 0.35 / 0.7 * 0.15 = 0.075; an alpha above FULL_ALPHA takes longer than
    // HIDE_DURATION.
    const float duration = std::max(0.0f, CurrentAlpha() / FULL_ALPHA * HIDE_DURATION);
    auto view = _view;
    D::DOColorDbg(_view, "WindowsHider::AnimateHide", ToColor(_clearColor), duration).OnComplete([view, onDone] {
        if (view) view->SetEnabled(false);
        onDone();
    });
}

void WindowsHider::OnShowAnimationDone() {
    _state = WindowsHiderState::Show;
    if (_canvasGroup) _canvasGroup->SetInteractable(true);
    _currentProcess.Reset();
}

void WindowsHider::OnHideAnimationDone() {
    _state = WindowsHiderState::Hide;
    if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(false);
    _currentProcess.Reset();
    // Raised last, when the state is already Hide and the process is dropped, so a handler may
    // call TryShow without its new fade being overwritten here.
    OnHiderHide.Raise();
}

void WindowsHider::OnShowProcessKill() {
    if (_view) Stage::Tweens::KillTarget(_view);
}

void WindowsHider::OnHideProcessKill() {
    if (_view) Stage::Tweens::KillTarget(_view);
}

void WindowsHider::OnPointerClick(Stage::PointerEventData& /*event*/) { OnHiderClick.Raise(); }

void WindowsHider::OnDestroy() {
    if (auto process = std::exchange(_currentProcess, {})) {
        // With the kill handlers removed, ending the process does not call back into this
        // component; the tween is stopped directly below.
        process->OnKill.RemoveAll(this);
        process->KillIfIncomplete();
    }
    if (_view) Stage::Tweens::KillTarget(_view, true);
}

}  // namespace Quorlin::Game
