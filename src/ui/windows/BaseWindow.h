#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/Event.h"
#include "stage/scene/Component.h"

namespace Quorlin::Core {
class Process;
}
namespace Quorlin::Stage {
class CanvasGroup;
}

namespace Quorlin::Game {

/// The base of every modal window: its life cycle (Opening, Open, Closing, Closed), its five
/// events, the interaction lock that keeps it deaf while it animates, and its show and hide
/// steps. Windows are reused: a closed window is deactivated and kept; the next opening calls
/// its `Load` again. A window destroyed without `Dispose(true)` logs the error (outside app quit).
class BaseWindow : public Stage::Component {
public:
    enum class WindowState { Opening = 0, Open = 1, Closing = 2, Closed = 3 };

    Core::Event<Core::Ref<BaseWindow>> OnLoaded;   ///< content ready: the manager shows it
    Core::Event<Core::Ref<BaseWindow>> OnOpening;  ///< the show animation starts
    Core::Event<Core::Ref<BaseWindow>> OnOpened;   ///< the show animation has finished
    Core::Event<Core::Ref<BaseWindow>> OnClosing;  ///< the hide animation starts
    Core::Event<Core::Ref<BaseWindow>> OnClosed;   ///< the hide animation has finished

    WindowState State() const { return _state; }
    bool ClosedByHiderClick() const { return _closedByHiderClick; }
    /// While the window is locked the value is also what the lock gives back: the flags a Load
    /// writes are the ones the window ends its show with.
    void SetClosedByHiderClick(bool value);
    bool ClosedByTriggered() const { return _closedByTriggered; }
    void SetClosedByTriggered(bool value);
    bool FullScreen() const { return _fullScreen; }
    void SetFullScreen(bool value) { _fullScreen = value; }
    bool IsPrepared() const { return _isPrepared; }

    /// Called by the manager when the window is about to show.
    void Prepare();
    /// Called by the manager once the content is ready; the show starts at the end of the frame.
    void Show();
    /// Called by the manager's Close.
    void Hide();
    /// Called by the manager's Close on a window not yet seen (see IsUnshown): it is closed at once.
    void CloseUnshown();
    /// Nothing of the window is on screen yet: it waits for its content, or its show step (at the
    /// end of the frame it was shown in) has not run.
    bool IsUnshown() const;
    /// Asks the window manager to close this window.
    virtual void Close();
    /// A close request (close button, dimming layer, back key): closes when ClosedByTriggered.
    virtual void OnCloseTriggered();

    void LockInteraction();
    void AllowInteraction();
    void LockHiderClick();
    void AllowHiderClick();

    /// Without destruction: cleared and deactivated, reusable (may repeat). With: final.
    virtual void Dispose(bool destroyObj);
    bool IsDisposed() const { return _isDisposed; }

    /// Invisible from Open until its show transition starts.
    virtual void HideUntilStartsShowing() = 0;

    /// Object name and class, for logs.
    std::string Describe() const;

    void Bind(Core::Fields& fields) override;  ///< canvasGroup, closedByHiderClick, closedByTriggered, fullScreen
    void OnCreated() override;                 ///< keeps the end position
    void OnDestroy() override;

protected:
    virtual void PrepareContent();  ///< the first preparation; the base sets IsPrepared and raises OnLoaded
    virtual void ReloadContent();   ///< every later preparation; the base raises OnLoaded
    virtual void PrepareForAnimation() = 0;
    virtual void BeginShow() = 0;
    virtual void AnimateShow(Core::Callback<void()> onDone) = 0;
    virtual void AnimateHide(Core::Callback<void()> onDone) = 0;
    virtual void PerformClosed() {}
    /// Stops the pending show step and the running process.
    virtual void ClearOnDestroy(bool restart);

    /// Raises OnLoaded for a window that prepared its content later.
    void RaiseLoaded();
    glm::vec3 EndPosition() const { return _endPosition; }
    Core::Ref<Stage::CanvasGroup> CanvasGroup() const { return _canvasGroup; }

private:
    Core::Routine TryShow();
    /// Runs a show or hide animation as the current process, then its completion.
    void RunAnimation(void (BaseWindow::*animate)(Core::Callback<void()>), void (BaseWindow::*onDone)());
    void OnShowAnimationDone();
    void OnHideAnimationDone();
    void StopShowStep();
    void KillCurrentProcess();
    void SaveAndClearFlags();
    void RestoreFlags();

    Core::Ref<Stage::CanvasGroup> _canvasGroup;
    WindowState _state = WindowState::Closed;
    bool _closedByHiderClick = true;
    bool _closedByTriggered = true;
    bool _fullScreen = false;
    bool _isPrepared = false;
    glm::vec3 _endPosition{0.0f};
    Core::Shared<Core::Process> _currentProcess;
    Stage::RoutineHandle _showRoutine;
    bool _tempCloseByHiderClick = false;
    bool _tempCloseByTriggered = false;
    bool _triggeredIsLocked = false;
    bool _isDisposed = false;
    bool _showBegun = false;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::BaseWindow::WindowState, Opening, Open, Closing, Closed);
