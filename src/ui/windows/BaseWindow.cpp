#include "ui/windows/BaseWindow.h"

#include <utility>

#include "framework/Debug.h"
#include "framework/process/ProcessFactory.h"
#include "framework/util/AppQuitUtil.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {

void BaseWindow::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _canvasGroup, _closedByHiderClick, _closedByTriggered, _fullScreen);
}

void BaseWindow::OnCreated() {
    _endPosition = GetNode().LocalPosition();
    if (!_canvasGroup) _canvasGroup = GetNode().GetComponent<Stage::CanvasGroup>();
    if (!_canvasGroup) Core::Debug::LogError("Required component CanvasGroup not found on " + Name());
}

void BaseWindow::OnDestroy() {
    KillCurrentProcess();
    // A destructor may not throw: a window destroyed undisposed is reported instead.
    if (!_isDisposed && !Core::AppQuitUtil::isAppQuitting && !Stage::World::Instance().IsQuitting())
        Core::Debug::LogError("Window error: dispose method must be called before destroy, but it wasn't (" +
                              std::string(TypeName()) + ")");
}

std::string BaseWindow::Describe() const { return Name() + " (" + std::string(TypeName()) + ")"; }

void BaseWindow::Prepare() {
    if (!_isPrepared) {
        LockInteraction();
        PrepareContent();
    } else {
        ReloadContent();
    }
}

void BaseWindow::PrepareContent() {
    _isPrepared = true;
    RaiseLoaded();
}

void BaseWindow::ReloadContent() { RaiseLoaded(); }

void BaseWindow::RaiseLoaded() { OnLoaded.Raise(Core::Ref<BaseWindow>(this)); }

void BaseWindow::Show() {
    PrepareForAnimation();
    if (_state == WindowState::Opening || _state == WindowState::Open) return;
    _state = WindowState::Opening;
    _showBegun = false;
    StopShowStep();
    _showRoutine = StartRoutine(TryShow());
}

Core::Routine BaseWindow::TryShow() {
    co_await Core::WaitEndOfFrame{};
    if (_isDisposed || _state != WindowState::Opening) co_return;
    _showBegun = true;
    BeginShow();
    OnOpening.Raise(Core::Ref<BaseWindow>(this));
    RunAnimation(&BaseWindow::AnimateShow, &BaseWindow::OnShowAnimationDone);
}

void BaseWindow::RunAnimation(void (BaseWindow::*animate)(Core::Callback<void()>), void (BaseWindow::*onDone)()) {
    auto process = Core::ProcessFactory::FromAsyncAction(Core::Callback<void(Core::ProcessDone)>(
        this, [this, animate](Core::ProcessDone done) { (this->*animate)(std::move(done)); }));
    _currentProcess = process;
    process->Execute(Core::Callback<void()>(this, [this, onDone] { (this->*onDone)(); }));
}

void BaseWindow::OnShowAnimationDone() {
    _state = WindowState::Open;
    _currentProcess.Reset();
    AllowInteraction();
    OnOpened.Raise(Core::Ref<BaseWindow>(this));
}

bool BaseWindow::IsUnshown() const {
    return _state == WindowState::Closed || (_state == WindowState::Opening && !_showBegun);
}

void BaseWindow::Hide() {
    if (_state == WindowState::Closing || _state == WindowState::Closed) return;
    // Before its show step ran nothing of it was seen, and its transition may still rest on the
    // hide it ended last time: asked to play that again, it would go on resting, never finishing.
    if (IsUnshown()) {
        CloseUnshown();
        return;
    }
    // A hide during the opening ends the show step, or it would set Open under the hide.
    if (_state == WindowState::Opening) {
        StopShowStep();
        KillCurrentProcess();
    }
    _state = WindowState::Closing;
    OnClosing.Raise(Core::Ref<BaseWindow>(this));
    LockInteraction();
    RunAnimation(&BaseWindow::AnimateHide, &BaseWindow::OnHideAnimationDone);
}

void BaseWindow::CloseUnshown() {
    StopShowStep();
    KillCurrentProcess();
    // One whose content came was told to show: its close is told from the start. One still
    // waiting for its content began nothing, and hears only that it closed.
    if (_state != WindowState::Closed) {
        _state = WindowState::Closing;
        OnClosing.Raise(Core::Ref<BaseWindow>(this));
        LockInteraction();
    }
    _state = WindowState::Closed;
    PerformClosed();
    OnClosed.Raise(Core::Ref<BaseWindow>(this));
}

void BaseWindow::OnHideAnimationDone() {
    _state = WindowState::Closed;
    _currentProcess.Reset();
    PerformClosed();
    OnClosed.Raise(Core::Ref<BaseWindow>(this));
}

void BaseWindow::Close() {
    if (auto manager = WindowManager::Instance()) manager->Close(Core::Ref<BaseWindow>(this));
}

void BaseWindow::OnCloseTriggered() {
    if (_closedByTriggered) Close();
}

void BaseWindow::SaveAndClearFlags() {
    // The hider-click save is not guarded: a second lock saves the cleared value (kept so).
    _tempCloseByHiderClick = std::exchange(_closedByHiderClick, false);
    if (!_triggeredIsLocked) {
        _tempCloseByTriggered = std::exchange(_closedByTriggered, false);
        _triggeredIsLocked = true;
    }
}

void BaseWindow::RestoreFlags() {
    _closedByHiderClick = _tempCloseByHiderClick;
    _closedByTriggered = _tempCloseByTriggered;
    _triggeredIsLocked = false;
}

void BaseWindow::LockInteraction() {
    SaveAndClearFlags();
    if (!_canvasGroup) _canvasGroup = GetNode().GetComponent<Stage::CanvasGroup>();
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
        _canvasGroup->SetBlocksRaycasts(false);
    }
}

void BaseWindow::AllowInteraction() {
    RestoreFlags();
    if (!_canvasGroup) _canvasGroup = GetNode().GetComponent<Stage::CanvasGroup>();
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(true);
        _canvasGroup->SetBlocksRaycasts(true);
    }
}

void BaseWindow::LockHiderClick() { SaveAndClearFlags(); }

void BaseWindow::AllowHiderClick() { RestoreFlags(); }

// While a lock holds the flags, a new value is also what the lock gives back: the flags a Load
// writes are those the window ends its show with, not those of its previous use.
void BaseWindow::SetClosedByHiderClick(bool value) {
    _closedByHiderClick = value;
    if (_triggeredIsLocked) _tempCloseByHiderClick = value;
}

void BaseWindow::SetClosedByTriggered(bool value) {
    _closedByTriggered = value;
    if (_triggeredIsLocked) _tempCloseByTriggered = value;
}

void BaseWindow::Dispose(bool destroyObj) {
    if (_isDisposed) return;
    ClearOnDestroy(destroyObj);
    GetNode().SetActive(false);
    if (destroyObj) {
        _isDisposed = true;
        GetNode().Destroy();
    }
}

void BaseWindow::ClearOnDestroy(bool /*restart*/) {
    StopShowStep();
    KillCurrentProcess();
    // A show that was stopped would otherwise leave the window Opening, deaf to its next Show.
    if (_state == WindowState::Opening) _state = WindowState::Closed;
}

void BaseWindow::StopShowStep() { StopRoutine(std::exchange(_showRoutine, {})); }

void BaseWindow::KillCurrentProcess() {
    if (auto process = std::exchange(_currentProcess, {})) process->KillIfIncomplete();
}

}  // namespace Quorlin::Game
