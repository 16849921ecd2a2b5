#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "framework/Juggler.h"

namespace Quorlin::Core {
class SerialProcess;
}
namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class BaseWindow;
class WindowsHider;

/// Decides which modal window is on screen: one active window, a first-in-first-out queue of
/// windows waiting for it, a list of windows opened over everything without waiting (the last is
/// the topmost), one dimming layer directly under the topmost window, the count of full-screen
/// windows, and window chains (serial processes of try-to-show steps) run one at a time. One per
/// loading run; its only subclass is GameWindowManager.
class WindowManager : public Core::Object {
public:
    /// A queued chain: its process and what to call when it has run.
    struct WindowsChain {
        Core::Shared<Core::SerialProcess> Process;
        Core::Callback<void()> OnDone;
    };

    static Core::Ref<WindowManager> Instance();
    /// While set, CloseAllWindows does nothing (the web build's session-error alert).
    static bool hasBlockedWindow;

    Core::Event<> OnAllWindowsClosingEvent;
    Core::Event<> OnAllWindowsClosedEvent;
    Core::Event<Core::Ref<BaseWindow>> OnWindowOpeningEvent;
    Core::Event<Core::Ref<BaseWindow>> OnWindowOpenedEvent;
    Core::Event<Core::Ref<BaseWindow>> OnOpenWindow;
    Core::Event<Core::Ref<BaseWindow>> OnWindowCloseEvent;
    Core::Event<bool> OnFullScreenWindowsToggle;

    /// Shows the window now, or queues it behind the active one. A window already shown or
    /// waiting stays as it is (filled by its latest Load); one still closing opens again once closed.
    void Open(Core::Ref<BaseWindow> window, bool useQueue);
    /// A window that is already closing stays closing: its handlers are not added twice.
    void Close(Core::Ref<BaseWindow> window);
    /// The topmost window: closed directly with force, else its close request (the back key).
    void CloseCurrent(bool force);
    void CloseAllWindows(bool destroyObj);
    void BeginWindowChainProcess(Core::Shared<Core::SerialProcess> process, Core::Callback<void()> onDone);
    /// A window of type T (or a subclass) is open without the queue.
    template <class T>
    bool IsUnqueuedWindowExists() const {
        for (const auto& window : _unqueuedWindows)
            if (window && dynamic_cast<const T*>(window.Get())) return true;
        return false;
    }

    Core::Ref<WindowsHider> Hider() const { return _hider; }
    Core::Ref<Stage::Node> WindowsLayer() const { return _windowsLayer; }
    Core::Ref<Stage::Node> LoadingWindowsLayer() const { return _loadingWindowsLayer; }
    bool HasOpenedWindows() const;
    /// The window is shown, or waits in the queue or among the unqueued ones.
    bool IsKnown(const BaseWindow* window) const;
    int OpenedWindowsAmount() const;
    bool HasWindowsChain() const { return _hasWindowsChain; }
    void SetHasWindowsChain(bool value) { _hasWindowsChain = value; }
    /// The window the back key and a dimmer tap address: the last unqueued one, else the active one.
    Core::Ref<BaseWindow> TopmostWindow() const;
    Core::Ref<BaseWindow> ActiveWindow() const { return _activeWindow; }
    int GetQueuedWindowsCount() const { return static_cast<int>(_queuedWindows.size()); }
    /// Makes the window the active one and prepares it, as the queue does for its next window.
    void PrepareQueuedWindow(Core::Ref<BaseWindow> window);
    void DispatchOnWindowOpening(Core::Ref<BaseWindow> window) { OnWindowOpeningEvent.Raise(window); }
    void DispatchAllWindowsClosed() { OnAllWindowsClosedEvent.Raise(); }
    /// No full-screen window is counted any more.
    void ForceClearFullScreenWindows();
    /// Disposes the window for reuse (deactivated and cleared, not destroyed).
    static void DestroyIfNeed(const Core::Ref<BaseWindow>& window);

    virtual void Dispose();
    bool IsDisposed() const { return _isDisposed; }

protected:
    WindowManager(Core::Ref<Stage::Node> windowsLayer, Core::Ref<Stage::Node> loadingWindowsLayer);
    ~WindowManager() override;

    virtual void OnPrepareWindowForShow(Core::Ref<BaseWindow> window) { (void)window; }
    virtual void OnWindowClose(Core::Ref<BaseWindow> window) { (void)window; }
    virtual void OnCloseAllWindows() {}

private:
    static bool Alive(const Core::Ref<BaseWindow>& window);
    static bool Holds(const std::vector<Core::Ref<BaseWindow>>& list, const BaseWindow* window);
    static void Forget(std::vector<Core::Ref<BaseWindow>>& list, const BaseWindow* window);
    void PlaceWindowOnWindowsLayer(BaseWindow& window);
    void PrepareWindow(Core::Ref<BaseWindow> window);
    void OnWindowReadyToOpen(Core::Ref<BaseWindow> window);
    void CloseUnshown(const Core::Ref<BaseWindow>& window);
    void DispatchOnWindowOpened(Core::Ref<BaseWindow> window);
    void RearrangeHider();
    void OnWindowClosed(Core::Ref<BaseWindow> window);
    void OnActiveWindowClosed(Core::Ref<BaseWindow> window);
    void TryCheckAllWindowsClosed(Core::Ref<BaseWindow> window);
    bool TryReopen(const Core::Ref<BaseWindow>& window);
    void OpenNextQueuedWindow();
    void CheckAllWindowsClosing();
    void CheckAllWindowsClosed();
    void TryChangeFullScreenWindowCount(const Core::Ref<BaseWindow>& window, bool closing);
    /// Raises OnFullScreenWindowsToggle when the count went from none to some, or back.
    void CheckFullScreenWindowsToggled(int previousCount);
    void ClearFullScreenWindows();
    void TryCloseActiveWindowOnHiderClick();
    void EndWindowChainProcess();
    void ClearQueue(bool destroyObj);
    void DisposeWindowsUnder(const Core::Ref<Stage::Node>& layer);
    Core::Routine CheckChainQueueEnumerator();
    void OnChainDone();
    void CreateHider();
    void DestroyHider();

    bool _isDisposed = false;
    Core::Ref<BaseWindow> _activeWindow;
    std::vector<Core::Ref<BaseWindow>> _queuedWindows;
    std::vector<Core::Ref<BaseWindow>> _unqueuedWindows;
    std::vector<Core::Ref<BaseWindow>> _closingWindows;  // Close was called, OnClosed is awaited
    /// Closing windows opened again meanwhile, with their queue flag: opened once they have closed.
    std::vector<std::pair<Core::Ref<BaseWindow>, bool>> _reopenWhenClosed;
    std::vector<Core::Ref<BaseWindow>> _fullScreenWindows;  // full-screen windows that have opened
    int _fullScreenWindowCount = 0;
    Core::Ref<Stage::Node> _windowsLayer;
    Core::Ref<Stage::Node> _loadingWindowsLayer;
    Core::Ref<WindowsHider> _hider;
    std::deque<WindowsChain> _windowsChainQueue;
    std::optional<Core::JugglerRoutine> _checkWindowsQueueCoroutine;
    std::optional<WindowsChain> _currentWindowsChain;
    bool _hasWindowsChain = false;
};

}  // namespace Quorlin::Game
