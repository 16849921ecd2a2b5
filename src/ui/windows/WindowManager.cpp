/*
 * Opens, queues and closes the game's windows and keeps the hider layer just below the top one.
 * One queued window is active while others wait in _queuedWindows; unqueued windows are prepared
 * at once beside it. Open leads through PrepareWindow to the window's OnLoaded, which shows it.
 * Close starts the hide, and the OnClosed handlers then drop the window, bring up the next waiting
 * one and honour a reopening asked for meanwhile. Window chains run one after another in a
 * coroutine, and a running chain holds back the "all windows closing" event.
 */
#include "ui/windows/WindowManager.h"

#include <fmt/format.h>
#include <algorithm>

#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "framework/log/Syslog.h"
#include "framework/process/SerialProcess.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/Node.h"
#include "ui/windows/BaseWindow.h"
#include "ui/windows/WindowsHider.h"
#include "ui/windows/WindowsPorts.h"

namespace Quorlin::Game {
namespace {

// Set by the constructor, so the newest manager is the current one. Dispose and the destructor
// clear it only if it still points at themselves, so an older manager going away does not unset a
// newer one.
WindowManager* g_windowManager = nullptr;

void Log(const std::string& engineLine, const std::string& appLine) {
    Core::Debug::Log("[WinMgr] " + engineLine);
    Core::Syslog::LogInfo(appLine);
}

}  // namespace

// While this is true, CloseAllWindows returns at once and leaves chains, queue and windows as they
// are. It is static, so it holds for any manager.
bool WindowManager::hasBlockedWindow = false;

IWindowOpenersPort* IWindowOpenersPort::Current() {
    return g_windowManager ? dynamic_cast<IWindowOpenersPort*>(g_windowManager) : nullptr;
}

Core::Ref<WindowManager> WindowManager::Instance() {
    return g_windowManager ? Core::Ref<WindowManager>(g_windowManager) : Core::Ref<WindowManager>();
}

WindowManager::WindowManager(Core::Ref<Stage::Node> windowsLayer, Core::Ref<Stage::Node> loadingWindowsLayer)
    : _windowsLayer(std::move(windowsLayer)), _loadingWindowsLayer(std::move(loadingWindowsLayer)) {
    g_windowManager = this;
    CreateHider();
}

WindowManager::~WindowManager() {
    if (g_windowManager == this) g_windowManager = nullptr;
    DestroyHider();
}

void WindowManager::CreateHider() {
    auto node = Stage::Node::Create("WindowsHider");
    node->AddComponent<Stage::RectTransform>();
    if (_windowsLayer) node->SetParent(_windowsLayer, false);
    _hider = node->AddComponent<WindowsHider>();
    _hider->Prepare();
    // The manager is still being made, so the subscription is the hider's; the hider goes with
    // the manager (Dispose, or the destructor at the latest).
    _hider->OnHiderClick.Add(_hider.Get(), [this] { TryCloseActiveWindowOnHiderClick(); });
}

// May run twice, from Dispose and again from the destructor: the emptied reference ends the second
// call. The node is destroyed only if it is not gone already.
void WindowManager::DestroyHider() {
    if (!_hider) return;
    _hider->OnHiderClick.Clear();
    if (!_hider->IsGone()) _hider->GetNode().Destroy();
    _hider = {};
}

bool WindowManager::Alive(const Core::Ref<BaseWindow>& window) { return window && !window->IsGone(); }

// Compares addresses and does not ask whether the entry is alive, so a window that is already gone
// can still be found and removed.
bool WindowManager::Holds(const std::vector<Core::Ref<BaseWindow>>& list, const BaseWindow* window) {
    return std::any_of(list.begin(), list.end(),
                       [window](const Core::Ref<BaseWindow>& entry) { return entry.Get() == window; });
}

void WindowManager::Forget(std::vector<Core::Ref<BaseWindow>>& list, const BaseWindow* window) {
    std::erase_if(list, [window](const Core::Ref<BaseWindow>& entry) { return entry.Get() == window; });
}

bool WindowManager::HasOpenedWindows() const {
    return Alive(_activeWindow) || !_queuedWindows.empty() || !_unqueuedWindows.empty();
}

// Waiting windows count as opened, and a closing one counts until its OnClosed handlers have run.
// One active, two queued and one unqueued window give 4.
int WindowManager::OpenedWindowsAmount() const {
    return static_cast<int>(_unqueuedWindows.size() + _queuedWindows.size()) + (Alive(_activeWindow) ? 1 : 0);
}

// Unqueued windows take precedence over the active one, and the last one opened stands at the back
// of the list.
Core::Ref<BaseWindow> WindowManager::TopmostWindow() const {
    if (!_unqueuedWindows.empty()) return Alive(_unqueuedWindows.back()) ? _unqueuedWindows.back() : nullptr;
    return Alive(_activeWindow) ? _activeWindow : nullptr;
}

bool WindowManager::IsKnown(const BaseWindow* window) const {
    return (Alive(_activeWindow) && _activeWindow.Get() == window) || Holds(_queuedWindows, window) ||
           Holds(_unqueuedWindows, window);
}

void WindowManager::Open(Core::Ref<BaseWindow> window, bool useQueue) {
    if (!Alive(window)) return;
    Log(fmt::format("open: {}, q={}", window->Describe(), useQueue), window->Describe() + " open");
    // Listing it twice would show it twice, and hiding it until a show that never comes would
    // leave it invisible: a window already shown or waiting stays as it is.
    if (IsKnown(window.Get())) {
        // A window reused while its hide runs (a close callback that opens it again) would be
        // disposed by that close: it opens again as soon as it has closed.
        if (Holds(_closingWindows, window.Get())) {
            std::erase_if(_reopenWhenClosed,
                          [&window](const auto& entry) { return entry.first.Get() == window.Get(); });
            // Earlier requests for the same window are dropped, so the last one decides. Open with
            // the queue and then without it during one hide leaves a single entry that reopens
            // without the queue.
            _reopenWhenClosed.emplace_back(window, useQueue);
            return;
        }
        Core::Debug::Log("[WinMgr] already open or queued: " + window->Describe());
        return;
    }
    // Made transparent before it joins the layer, so it cannot flash up while its content is still
    // loading.
    window->HideUntilStartsShowing();
    PlaceWindowOnWindowsLayer(*window);
    OnOpenWindow.Raise(window);
    if (useQueue) {
        // The active slot is taken, so the window waits inactive and unprepared until
        // OpenNextQueuedWindow reaches it. OnOpenWindow has been raised for it all the same.
        if (Alive(_activeWindow)) {
            window->GetNode().SetActive(false);
            _queuedWindows.push_back(window);
            return;
        }
        _activeWindow = window;
    } else {
        _unqueuedWindows.push_back(window);
    }
    PrepareWindow(window);
}

void WindowManager::PlaceWindowOnWindowsLayer(BaseWindow& window) {
    if (!_windowsLayer) return;
    if (window.GetNode().Parent().Get() != _windowsLayer.Get()) window.GetNode().SetParent(_windowsLayer, true);
}

// Subscribes before Prepare, because content that is ready at once may report within that call.
// The Remove before the Add keeps a reused window from being subscribed twice.
void WindowManager::PrepareWindow(Core::Ref<BaseWindow> window) {
    OnPrepareWindowForShow(window);
    window->OnLoaded.Remove(this, &WindowManager::OnWindowReadyToOpen);
    window->OnLoaded.Add(this, &WindowManager::OnWindowReadyToOpen);
    window->Prepare();
    RearrangeHider();
}

void WindowManager::OnWindowReadyToOpen(Core::Ref<BaseWindow> window) {
    if (_hider) _hider->TryShow();
    window->OnLoaded.Remove(this, &WindowManager::OnWindowReadyToOpen);
    // Moved above its siblings and activated before Show, so the show motion starts on an active
    // node.
    window->GetNode().SetAsLastSibling();
    window->GetNode().SetActive(true);
    window->Show();
    OnWindowOpeningEvent.Raise(window);
    window->OnOpened.Remove(this, &WindowManager::DispatchOnWindowOpened);
    window->OnOpened.Add(this, &WindowManager::DispatchOnWindowOpened);
}

// Full-screen windows are counted here, once the show has ended, and not when the open is
// requested.
void WindowManager::DispatchOnWindowOpened(Core::Ref<BaseWindow> window) {
    window->OnOpened.Remove(this, &WindowManager::DispatchOnWindowOpened);
    TryChangeFullScreenWindowCount(window, false);
    OnWindowOpenedEvent.Raise(window);
}

// Puts the hider directly below the highest active child. With children A, B, hider, top is 1 and
// the hider comes from above, so index 1 gives A, hider, B. With hider, A, B, top is 2 and the
// hider comes from below, so 2 - 1 = 1 gives the same order. Inactive children are passed over, so
// waiting windows do not draw the hider up.
void WindowManager::RearrangeHider() {
    if (!_hider || _hider->IsGone() || !_windowsLayer) return;
    auto& hiderNode = _hider->GetNode();
    int top = 0;
    int hiderIndex = -1;
    const auto children = _windowsLayer->Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto& child = children[i];
        if (child.Get() == &hiderNode) {
            hiderIndex = static_cast<int>(i);
            continue;
        }
        if (child->ActiveSelf() && !child->IsGone()) top = static_cast<int>(i);
    }
    // Taking the layer out from below the top window moves that window down by one.
    hiderNode.SetSiblingIndex(hiderIndex >= 0 && hiderIndex < top ? top - 1 : top);
}

void WindowManager::Close(Core::Ref<BaseWindow> window) {
    if (!Alive(window)) return;
    Log("close: " + window->Describe(), window->Describe() + " close");
    // Its handlers are there already: a second set would run them twice.
    if (Holds(_closingWindows, window.Get())) {
        // The last request wins: closing a window again during its hide withdraws a reopening that
        // was asked for, and it stays closed.
        std::erase_if(_reopenWhenClosed, [&window](const auto& entry) { return entry.first.Get() == window.Get(); });
        return;
    }
    OnWindowClose(window);
    // A window not yet seen (its content still loading, or its show step not run) has no show to
    // undo, and its hide might never end.
    const bool unshown = window->IsUnshown();
    if (Alive(_activeWindow) && _activeWindow.Get() == window.Get()) {
        _closingWindows.push_back(window);
        // The handlers are added in the order the work has to happen: forget and dispose the
        // window, free the active slot and fill it from the queue, then look for a reopening or an
        // empty screen. TryReopen depends on the first two, since Open refuses a window that is
        // still listed.
        window->OnClosed.Add(this, &WindowManager::OnWindowClosed);
        window->OnClosed.Add(this, &WindowManager::OnActiveWindowClosed);
        window->OnClosed.Add(this, &WindowManager::TryCheckAllWindowsClosed);
        // Taken off the count as the close begins, so the full-screen toggle goes off before the
        // hide has ended.
        TryChangeFullScreenWindowCount(window, true);
        if (!unshown) window->Hide();
        // With windows still waiting, the next one follows this close, so the closing of all
        // windows is not announced.
        if (_queuedWindows.empty()) CheckAllWindowsClosing();
        // Comes after the closing check, so if this close completes at once, the "closing" event
        // still precedes the "closed" one.
        if (unshown) CloseUnshown(window);
    } else if (Holds(_queuedWindows, window.Get())) {
        Forget(_queuedWindows, window.Get());
    } else if (Holds(_unqueuedWindows, window.Get())) {
        _closingWindows.push_back(window);
        window->OnClosed.Add(this, &WindowManager::OnWindowClosed);
        window->OnClosed.Add(this, &WindowManager::TryCheckAllWindowsClosed);
        TryChangeFullScreenWindowCount(window, true);
        if (!unshown) window->Hide();
        if (!Alive(_activeWindow)) CheckAllWindowsClosing();
        if (unshown) CloseUnshown(window);
    } else {
        Core::Debug::LogError(
            fmt::format("WindowManager -> Close: window ({}) not registered in WindowManager. ActiveWindow= {}. "
                        "QueuedWindows.Count= {}. UnqueuedWindows.Count= {}",
                        window->Describe(), Alive(_activeWindow) ? _activeWindow->Describe() : "null",
                        _queuedWindows.size(), _unqueuedWindows.size()));
        window->Hide();
    }
    // Raised when the close is requested; the hide may still be running.
    OnWindowCloseEvent.Raise(window);
}

void WindowManager::CloseUnshown(const Core::Ref<BaseWindow>& window) {
    // Its content, when it comes, opens nothing.
    window->OnLoaded.Remove(this, &WindowManager::OnWindowReadyToOpen);
    window->CloseUnshown();
}

void WindowManager::OnWindowClosed(Core::Ref<BaseWindow> window) {
    window->OnClosed.Remove(this, &WindowManager::OnWindowClosed);
    // Without this the window would count as closing for ever, and a later Open would only note a
    // reopening that never comes.
    Forget(_closingWindows, window.Get());
    Forget(_unqueuedWindows, window.Get());
    window->Dispose(false);
    if (!_isDisposed) RearrangeHider();
}

// The next waiting window takes the slot before a reopening is handled. If A closes while B waits,
// and A was asked to reopen through the queue, B becomes active and A waits behind it.
void WindowManager::OnActiveWindowClosed(Core::Ref<BaseWindow> window) {
    window->OnClosed.Remove(this, &WindowManager::OnActiveWindowClosed);
    if (_activeWindow.Get() == window.Get()) _activeWindow = {};
    if (!_isDisposed) OpenNextQueuedWindow();
}

void WindowManager::TryCheckAllWindowsClosed(Core::Ref<BaseWindow> window) {
    window->OnClosed.Remove(this, &WindowManager::TryCheckAllWindowsClosed);
    if (_isDisposed) return;
    // A reopened window is on its way back, so the check for an empty screen is skipped.
    if (TryReopen(window)) return;
    CheckAllWindowsClosed();
}

bool WindowManager::TryReopen(const Core::Ref<BaseWindow>& window) {
    auto found = std::find_if(_reopenWhenClosed.begin(), _reopenWhenClosed.end(),
                              [&window](const auto& entry) { return entry.first.Get() == window.Get(); });
    if (found == _reopenWhenClosed.end()) return false;
    // Read before the erase, which makes found invalid. The entry is gone before Open runs, so the
    // request is served once.
    const bool useQueue = found->second;
    _reopenWhenClosed.erase(found);
    Open(window, useQueue);
    return true;
}

// Goes on past windows that are gone until one can be prepared. If none is left, the active slot
// stays empty.
void WindowManager::OpenNextQueuedWindow() {
    while (!_queuedWindows.empty()) {
        auto next = _queuedWindows.front();
        _queuedWindows.erase(_queuedWindows.begin());
        if (!Alive(next)) continue;  // destroyed while it waited
        _activeWindow = next;
        PrepareWindow(next);
        return;
    }
}

void WindowManager::PrepareQueuedWindow(Core::Ref<BaseWindow> window) {
    if (!Alive(window)) return;
    _activeWindow = window;
    PrepareWindow(window);
}

// Raises the toggle whatever the count was, so listeners hear false even when no full-screen
// window was open.
void WindowManager::ForceClearFullScreenWindows() {
    ClearFullScreenWindows();
    OnFullScreenWindowsToggle.Raise(false);
}

void WindowManager::DestroyIfNeed(const Core::Ref<BaseWindow>& window) {
    if (Alive(window)) window->Dispose(false);
}

// The limit is 1 because the closing window is usually still counted: alone it gives 1 and the
// events are raised, with another one open it gives 2 and nothing happens. During a chain the next
// window may follow, so nothing is announced either.
void WindowManager::CheckAllWindowsClosing() {
    if (_hasWindowsChain || OpenedWindowsAmount() > 1) return;
    ClearFullScreenWindows();
    OnFullScreenWindowsToggle.Raise(false);
    OnAllWindowsClosingEvent.Raise();
}

// Closing windows are still listed as opened, so the hider goes and the event is raised only after
// the last one has been forgotten.
void WindowManager::CheckAllWindowsClosed() {
    if (HasOpenedWindows()) return;
    if (_hider) _hider->TryHide();
    OnAllWindowsClosedEvent.Raise();
}

void WindowManager::TryChangeFullScreenWindowCount(const Core::Ref<BaseWindow>& window, bool closing) {
    if (!window->FullScreen()) return;
    // The old count is kept so that only a change from or to zero raises the toggle. Two
    // full-screen windows raise true once, at 0 to 1, and false once, at 1 to 0; the steps between
    // 1 and 2 are silent.
    const int before = _fullScreenWindowCount;
    std::erase_if(_fullScreenWindows, [](const Core::Ref<BaseWindow>& entry) { return !entry; });
    // A window counts from the moment it has opened; one closed while still opening was never
    // counted, so its close takes nothing away from the others.
    if (closing)
        Forget(_fullScreenWindows, window.Get());
    else if (!Holds(_fullScreenWindows, window.Get()) && !Holds(_closingWindows, window.Get()))
        _fullScreenWindows.push_back(window);
    _fullScreenWindowCount = static_cast<int>(_fullScreenWindows.size());
    CheckFullScreenWindowsToggled(before);
}

// Raises nothing itself; its callers raise the toggle afterwards.
void WindowManager::ClearFullScreenWindows() {
    _fullScreenWindows.clear();
    _fullScreenWindowCount = 0;
}

void WindowManager::CheckFullScreenWindowsToggled(int previousCount) {
    if (previousCount == 0 && _fullScreenWindowCount > 0) OnFullScreenWindowsToggle.Raise(true);
    if (previousCount > 0 && _fullScreenWindowCount == 0) OnFullScreenWindowsToggle.Raise(false);
}

// Clicks during the show or hide are ignored, since the state must be Open. The window gets its
// own close request, as with its close button, and not a direct Close.
void WindowManager::TryCloseActiveWindowOnHiderClick() {
    auto top = TopmostWindow();
    if (top && top->State() == BaseWindow::WindowState::Open && top->ClosedByHiderClick()) top->OnCloseTriggered();
}

// With force the manager closes the window itself; otherwise the window is asked and handles the
// request in its own way.
void WindowManager::CloseCurrent(bool force) {
    auto top = TopmostWindow();
    if (!top) return;
    if (force)
        Close(top);
    else
        top->OnCloseTriggered();
}

// Without destroyObj the open windows close with their usual hide and leave the lists through
// their OnClosed handlers. With it they are disposed on the spot and the lists are emptied here.
void WindowManager::CloseAllWindows(bool destroyObj) {
    if (hasBlockedWindow) return;
    OnCloseAllWindows();
    // The chain ends and the queue is emptied before any window closes; otherwise a chain step or
    // the freed active slot could bring up a new window in the middle.
    EndWindowChainProcess();
    ClearQueue(destroyObj);
    if (!destroyObj) {
        if (auto active = ActiveWindow(); active && active->State() != BaseWindow::WindowState::Closing) Close(active);
        // A copy, because a close that completes at once removes its window from _unqueuedWindows
        // during the loop.
        const auto unqueued = _unqueuedWindows;
        for (const auto& window : unqueued)
            if (Alive(window) && window->State() != BaseWindow::WindowState::Closing) Close(window);
        return;
    }
    // Goes by what stands on the layers and not by the lists, so windows the manager never
    // registered are disposed too.
    DisposeWindowsUnder(_windowsLayer);
    DisposeWindowsUnder(_loadingWindowsLayer);
    _activeWindow = {};
    _unqueuedWindows.clear();
    _closingWindows.clear();
    _reopenWhenClosed.clear();
    ClearFullScreenWindows();
    OnFullScreenWindowsToggle.Raise(false);
    CheckAllWindowsClosed();
}

void WindowManager::DisposeWindowsUnder(const Core::Ref<Stage::Node>& layer) {
    if (!layer) return;
    // Collected first, so disposing a window cannot change the children while they are being
    // walked.
    std::vector<Core::Ref<BaseWindow>> windows;
    for (const auto& child : layer->Children())
        if (auto window = child->GetComponent<BaseWindow>()) windows.push_back(window);
    for (auto& window : windows)
        if (Alive(window)) window->Dispose(true);
}

void WindowManager::ClearQueue(bool destroyObj) {
    // The queue is empty before the first Dispose, so code that runs during it finds no window
    // that is about to go.
    auto queued = std::exchange(_queuedWindows, {});
    for (auto& window : queued)
        if (Alive(window)) window->Dispose(destroyObj);
}

// Without a process there is nothing to wait for, so onDone runs at once, ahead of chains already
// waiting. Otherwise the chain joins the queue, and the coroutine is started if none is running.
void WindowManager::BeginWindowChainProcess(Core::Shared<Core::SerialProcess> process, Core::Callback<void()> onDone) {
    if (!process) {
        if (onDone) onDone();
        return;
    }
    _windowsChainQueue.push_back({std::move(process), std::move(onDone)});
    if (!_checkWindowsQueueCoroutine) {
        // Marked before the first step runs, which takes the chain at once.
        _checkWindowsQueueCoroutine = Core::JugglerRoutine{};
        auto handle = Core::Juggler::StartCoroutine(CheckChainQueueEnumerator());
        // EndWindowChainProcess may have emptied the marker during the first step. The handle is
        // then not stored, so the next chain can start a new coroutine.
        if (_checkWindowsQueueCoroutine && handle) _checkWindowsQueueCoroutine = *handle;
    }
}

// Looks once per frame whether the next chain can start. Each pass tests self and _isDisposed
// before it touches the queue, as the manager may have gone between frames.
Core::Routine WindowManager::CheckChainQueueEnumerator() {
    const Core::Ref<WindowManager> self(this);
    while (true) {
        if (!self || _isDisposed) co_return;
        // Ends as soon as nothing waits, even if a chain is still running. A chain added later
        // starts a new coroutine, which then waits until _hasWindowsChain is false.
        if (_windowsChainQueue.empty()) {
            _checkWindowsQueueCoroutine.reset();
            co_return;
        }
        if (!_hasWindowsChain) {
            _currentWindowsChain = std::move(_windowsChainQueue.front());
            _windowsChainQueue.pop_front();
            auto process = _currentWindowsChain->Process;
            const auto state = process ? process->CurrentState() : Core::Process::State::Complete;
            // A missing, complete or aborted chain is dropped without its OnDone.
            if (state != Core::Process::State::Complete && state != Core::Process::State::Aborted) {
                // Set before Execute: a process that completes within that call clears it in
                // OnChainDone, and setting it afterwards would block the chains behind it.
                _hasWindowsChain = true;
                // A killed chain ends in the same handler as a completed one, so it frees the slot
                // and runs its OnDone too.
                process->OnKill.Add(this, &WindowManager::OnChainDone);
                process->Execute(Core::Callback<void()>(this, &WindowManager::OnChainDone));
            }
        }
        co_await Core::WaitFrame{};
    }
}

void WindowManager::OnChainDone() {
    _hasWindowsChain = false;
    if (_currentWindowsChain && _currentWindowsChain->OnDone) {
        // Copied because OnDone may begin another chain, whose first step can replace
        // _currentWindowsChain while the callback is still running.
        auto onDone = _currentWindowsChain->OnDone;
        onDone();
    }
}

void WindowManager::EndWindowChainProcess() {
    // Stopped before the running chain is killed, so this coroutine does not take up the next one.
    if (auto routine = std::exchange(_checkWindowsQueueCoroutine, std::nullopt)) Core::Juggler::StopCoroutine(*routine);
    if (_currentWindowsChain) {
        auto process = _currentWindowsChain->Process;
        if (process && process->CurrentState() != Core::Process::State::Complete &&
            process->CurrentState() != Core::Process::State::Aborted)
            process->KillIfIncomplete();
    }
    // Chains still waiting are dropped without their OnDone.
    _windowsChainQueue.clear();
}

// The order matters: closing the windows may still use the hider, so the hider is destroyed after
// them. Once _isDisposed is set, late OnClosed handlers open no queued window and raise no event.
void WindowManager::Dispose() {
    Core::Debug::Log("WindowManager. Dispose");
    CloseAllWindows(true);
    DestroyHider();
    _isDisposed = true;
    if (g_windowManager == this) g_windowManager = nullptr;
}

}  // namespace Quorlin::Game
