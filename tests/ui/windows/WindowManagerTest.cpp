/*
 * Plays windows through the window manager step by step and checks their state, drawing order and
 * the events raised. A test makes inactive windows with the fixture, opens them with or without
 * the queue, then moves them on by hand: a frame runs the pending show step, and the transition's
 * marks end a show or a hide. That way it can stop between two steps and look at what holds there.
 * One Events object watches the manager from SetUp on, and its counts add up over the whole test.
 */
#include <gtest/gtest.h>

#include <utility>

#include "framework/process/ProcessFactory.h"
#include "framework/process/SerialProcess.h"
#include "stage/canvas/graphics/Image.h"
#include "ui/windows/WindowsFixture.h"

namespace Quorlin::Game::Testing {
namespace {

using State = BaseWindow::WindowState;

/// Counts the manager's events.
struct Events : Core::Object {
    // Nothing resets these during a test, so checks compare with the total so far. Several tests
    // make a further Events without calling Watch, just as the owner that a callback subscription
    // takes.
    int closing = 0, closed = 0, opened = 0;
    // Keeps the toggles in the order they came, so a repeated `true` is told apart from a single
    // one.
    std::vector<bool> fullScreen;
    void Watch(WindowManager& manager) {
        manager.OnAllWindowsClosingEvent.Add(this, [this] { ++closing; });
        manager.OnAllWindowsClosedEvent.Add(this, [this] { ++closed; });
        manager.OnWindowOpenedEvent.Add(this, [this](Core::Ref<BaseWindow>) { ++opened; });
        manager.OnFullScreenWindowsToggle.Add(this, [this](bool on) { fullScreen.push_back(on); });
    }
};

/// A window whose content comes when the test hands it over, as a bundle's would.
class SlowContentWindow : public Window {
public:
    // The qualified call passes by the empty override below and runs the base preparation.
    void Arrive() { Window::PrepareContent(); }

protected:
    void PrepareContent() override {}
};

class WindowManagerTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        events = Core::MakeShared<Events>();
        // The base SetUp creates the manager, so it has to run first; watching starts before a
        // test opens its first window, so the counts begin at zero with nothing missed.
        events->Watch(*manager);
    }
    Core::Shared<Events> events;
};

TEST_F(WindowManagerTest, AQueuedWindowWaitsForTheActiveOneAndIsDrawnOverAnUnqueuedOne) {
    auto a = MakeWindow("A"), b = MakeWindow("B"), c = MakeWindow("C");
    OpenShown(a, true);
    // Plain Open, not OpenShown: C only waits behind A, and playing its show marks now would act
    // out a show that has not begun.
    manager->Open(c, true);
    EXPECT_FALSE(c->GetNode().ActiveSelf());
    // Only C is counted. A is active, so it no longer belongs to the waiting ones.
    EXPECT_EQ(manager->GetQueuedWindowsCount(), 1);
    OpenShown(b, false);
    EXPECT_EQ(manager->TopmostWindow().Get(), b.Get());
    // The dimming layer lies directly under the topmost window.
    EXPECT_EQ(IndexOf(manager->Hider()->NodeRef()) + 1, IndexOf(b->NodeRef()));

    manager->Close(a);
    EXPECT_EQ(c->State(), State::Closed) << "C waits until A has finished hiding";
    // The queue moves on when A's hide ends, and the frame after it runs C's show step.
    CompleteHide(a);
    Frames(1);
    EXPECT_EQ(manager->ActiveWindow().Get(), c.Get());
    EXPECT_GT(IndexOf(c->NodeRef()), IndexOf(b->NodeRef()));
    EXPECT_EQ(IndexOf(manager->Hider()->NodeRef()) + 1, IndexOf(c->NodeRef()));
    // The back key still addresses the last window opened without the queue.
    EXPECT_EQ(manager->TopmostWindow().Get(), b.Get());
    // A has closed, but B and C are still open, so neither of the "all windows" events may come.
    EXPECT_EQ(events->closing, 0);
    EXPECT_EQ(events->closed, 0);
}

TEST_F(WindowManagerTest, OpeningAWindowThatIsShownOrWaitingAgainChangesNothing) {
    auto a = MakeWindow("A"), b = MakeWindow("B");
    OpenShown(a, true);
    manager->Open(b, true);
    manager->Open(a, true);
    manager->Open(b, true);
    manager->Open(a, false);
    // This amount covers the active window and the waiting one, unlike GetQueuedWindowsCount,
    // which leaves the active one out.
    EXPECT_EQ(manager->OpenedWindowsAmount(), 2);
    EXPECT_EQ(Alpha(a), 1.0f) << "a repeat must not make the shown window invisible";
    CloseHidden(a);
    Frames(1);
    CompleteShow(b);
    CloseHidden(b);
    // One close per window is enough to empty the manager. Had a repeated Open added a second
    // entry, a window would remain here and the closed event would not have come.
    EXPECT_FALSE(manager->HasOpenedWindows());
    EXPECT_EQ(events->closed, 1);
}

// A close callback that opens the same (cached) window again: the window shows again instead of
// being disposed by the close that is ending; closed again before that, it stays closed.
TEST_F(WindowManagerTest, AWindowOpenedAgainWhileItClosesShowsAgainOnceClosed) {
    auto a = MakeWindow("A");
    auto owner = Core::MakeShared<Events>();
    bool reopen = true;
    a->OnClosed.Add(owner.Get(), [this, a, &reopen](Core::Ref<BaseWindow>) {
        // The exchange makes the reopening happen once. Without it the second close below would
        // open the window again and the last checks could not hold.
        if (std::exchange(reopen, false)) manager->Open(a, false);
    });
    OpenShown(a, false);
    CloseHidden(a);
    // The callback ran inside the close that was ending, so the window counts as open already,
    // though its show step still needs the next frame.
    EXPECT_TRUE(manager->HasOpenedWindows());
    Frames(1);
    CompleteShow(a);
    EXPECT_EQ(a->State(), State::Open);
    EXPECT_TRUE(a->GetNode().ActiveSelf());
    EXPECT_EQ(Alpha(a), 1.0f);
    EXPECT_EQ(events->closed, 0) << "never all closed in between";

    manager->Close(a);
    manager->Open(a, false);  // opened again during its hide...
    manager->Close(a);        // ...and closed again: it stays closed
    CompleteHide(a);
    EXPECT_FALSE(manager->HasOpenedWindows());
    EXPECT_EQ(events->closed, 1);
}

TEST_F(WindowManagerTest, ClosingAClosingWindowRunsItsHandlersOnce) {
    auto a = MakeWindow("A");
    int closedRaised = 0;
    auto counter = Core::MakeShared<Events>();
    OpenShown(a, false);
    a->OnClosed.Add(counter.Get(), [&closedRaised](Core::Ref<BaseWindow>) { ++closedRaised; });
    manager->Close(a);
    manager->Close(a);
    // A third close by another route, forced, so the window's own close permissions cannot be what
    // stops it.
    manager->CloseCurrent(true);
    CompleteHide(a);
    EXPECT_EQ(closedRaised, 1);
    EXPECT_EQ(events->closing, 1);
    EXPECT_EQ(events->closed, 1);
    EXPECT_FALSE(a->GetNode().ActiveSelf()) << "disposed for reuse";
    EXPECT_TRUE(errors.empty());
}

TEST_F(WindowManagerTest, AQueuedWindowClosedBeforeItShowedJustLeavesTheQueue) {
    auto a = MakeWindow("A"), b = MakeWindow("B");
    OpenShown(a, true);
    manager->Open(b, true);
    bool bClosed = false;
    // Unlike a window at the head of the queue, one still waiting behind another leaves without
    // raising OnClosed.
    b->OnClosed.Add(events.Get(), [&bClosed](Core::Ref<BaseWindow>) { bClosed = true; });
    manager->Close(b);
    EXPECT_EQ(manager->GetQueuedWindowsCount(), 0);
    CloseHidden(a);
    // Frames run after A is gone, so a show step left over for B would have its chance to open it.
    Frames(2);
    EXPECT_FALSE(bClosed);
    EXPECT_EQ(b->State(), State::Closed);
    EXPECT_FALSE(manager->HasOpenedWindows());
}

// A window closed before anything of it was seen: its content still loading, or its content there
// but its show step (at the end of the frame) not run yet. The second is the case of a question
// opened in the frame a cutscene starts and closes every window: a hide asked of a transition that
// still rests on its last hide never ends, and the dimmer stayed over the cutscene.
TEST_F(WindowManagerTest, AWindowClosedBeforeItWasSeenClosesAtOnceAndNeverShows) {
    for (bool contentLoads : {true, false}) {
        for (bool useQueue : {true, false}) {
            SCOPED_TRACE(std::string(contentLoads ? "content loading, " : "show step pending, ") +
                         (useQueue ? "queued" : "unqueued"));
            // The two calls return different reference types, so the first is converted to give
            // the conditional one common type.
            auto slow = contentLoads ? Core::Ref<Window>(MakeWindow<SlowContentWindow>("Slow")) : MakeWindow("Ready");
            auto next = MakeWindow("Next");
            int closedRaised = 0, closingRaised = 0;
            slow->OnClosed.Add(events.Get(), [&closedRaised](Core::Ref<BaseWindow>) { ++closedRaised; });
            slow->OnClosing.Add(events.Get(), [&closingRaised](Core::Ref<BaseWindow>) { ++closingRaised; });
            // The same Events object serves all four combinations, so its total grows by one with
            // each pass and only the difference can be checked.
            const int closedBefore = events->closed;
            manager->Open(slow, useQueue);
            // With the queue in use, `next` waits behind `slow`; without it, `next` is first in
            // the queue. Either way a second window is open, so closing `slow` must not count as
            // closing the last one.
            manager->Open(next, true);
            EXPECT_TRUE(slow->IsUnshown());
            manager->Close(slow);
            EXPECT_EQ(closedRaised, 1) << "whoever waits for its close hears of it";
            EXPECT_EQ(closingRaised, contentLoads ? 0 : 1) << "a window told to show is told of its close whole";
            // The content arrives after the close, when preparing it must no longer lead to a
            // show.
            if (contentLoads) Core::RefCast<SlowContentWindow>(slow)->Arrive();
            Frames(2);
            EXPECT_EQ(slow->State(), State::Closed) << "content that comes late, or the show step, opens nothing";
            if (useQueue) {
                EXPECT_EQ(manager->ActiveWindow().Get(), next.Get()) << "the queue goes on";
            }
            CompleteShow(next);
            EXPECT_FALSE(next->IsUnshown());
            CloseHidden(next);
            EXPECT_FALSE(manager->HasOpenedWindows());
            EXPECT_EQ(events->closed, closedBefore + 1);
            // Thirty frames of 1/60 make half a second, time for the dimmer's fade to end, so the
            // state is Hide and not Hiding.
            Frames(30);
            EXPECT_EQ(manager->Hider()->State(), WindowsHider::WindowsHiderState::Hide) << "the dimmer goes";
            // The message after << is evaluated only when the check fails, that is when `errors`
            // has an element, so front() is valid there.
            EXPECT_TRUE(errors.empty()) << errors.front();
        }
    }
}

TEST_F(WindowManagerTest, TheClosingEventWaitsForTheLastWindowAndTheDimmerHidesAfterIt) {
    auto a = MakeWindow("A"), b = MakeWindow("B");
    OpenShown(a, false);
    OpenShown(b, false);
    // The dimmer fades over several frames; after 20 of them, a third of a second, it has reached
    // Show.
    Frames(20);
    EXPECT_EQ(manager->Hider()->State(), WindowsHider::WindowsHiderState::Show);
    manager->Close(a);
    EXPECT_EQ(events->closing, 0) << "two windows were open when A started closing";
    CompleteHide(a);
    manager->Close(b);
    // Closing is raised when the last window starts to hide, closed only when that hide has ended.
    EXPECT_EQ(events->closing, 1);
    EXPECT_EQ(events->closed, 0);
    CompleteHide(b);
    EXPECT_EQ(events->closed, 1);
    // No frame has run since the hide ended, so the fade out has begun but cannot be finished.
    EXPECT_EQ(manager->Hider()->State(), WindowsHider::WindowsHiderState::Hiding);
}

TEST_F(WindowManagerTest, ADimmerTapAndTheBackKeyCloseOnlyWhatAllowsIt) {
    struct Case {
        const char* what;
        // The first two are permissions set on the window. `force` is an argument of CloseCurrent
        // and plays no part in the rows that tap the dimmer; the last row shows it overriding both
        // permissions.
        bool byHider, byTrigger, force;
        bool tapDimmer;
        bool closes;
    };
    for (const auto& c : {Case{"dimmer tap", true, true, false, true, true},
                          Case{"dimmer tap, not by hider", false, true, false, true, false},
                          Case{"back key", true, true, false, false, true},
                          Case{"back key, not by trigger", true, false, false, false, false},
                          Case{"forced close", false, false, true, false, true}}) {
        auto w = MakeWindow(c.what);
        w->SetClosedByHiderClick(c.byHider);
        w->SetClosedByTriggered(c.byTrigger);
        OpenShown(w, false);
        if (c.tapDimmer)
            manager->Hider()->OnHiderClick.Raise();
        else
            manager->CloseCurrent(c.force);
        EXPECT_EQ(w->State() == State::Closing, c.closes) << c.what;
        // Both branches leave the manager empty for the next row. The state is read again after
        // the first, so a window that has just finished hiding is not closed twice.
        if (w->State() == State::Closing) CompleteHide(w);
        if (w->State() == State::Open) CloseHidden(w);
    }
}

TEST_F(WindowManagerTest, ATapBesideTheWindowLandsOnTheDimmerAndClosesIt) {
    auto w = MakeWindow("Tapped");
    w->GetNode().AddComponent<Stage::Image>();  // the window's own face takes the taps on it
    OpenShown(w, false);
    Frames(20);  // the dimmer has faded in and takes taps
    Stage::Canvas::PrepareFrame();
    Tap({0, 0});
    EXPECT_EQ(w->State(), State::Open) << "a tap on the window itself";
    // Fixture windows are 600 by 400, so one centred on (0, 0) reaches 300 sideways and 200 up;
    // this point is beyond both.
    Tap({-480, 880});
    EXPECT_EQ(w->State(), State::Closing);
}

TEST_F(WindowManagerTest, AFullScreenWindowClosedWhileOpeningTakesNothingFromTheCount) {
    auto a = MakeWindow("A");
    a->SetFullScreen(true);
    OpenShown(a, true);
    // An ASSERT, since the later calls of back() need at least one recorded toggle.
    ASSERT_EQ(events->fullScreen, std::vector<bool>{true});

    // B is closed while its show still runs, twice over: before the show starts and midway.
    auto b = MakeWindow("B");
    b->SetFullScreen(true);
    manager->Open(b, false);
    manager->Close(b);
    // B closed at once, having never been seen, so this hide mark comes on top and must change
    // nothing.
    CompleteHide(b);
    manager->Open(b, false);
    Frames(1);
    // Only the starting mark is played, which leaves the show midway when the close comes.
    StartShow(b);
    manager->Close(b);
    CompleteHide(b);
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The whole list is compared: B may add neither a second `true` nor a `false` while A is open.
    EXPECT_EQ(events->fullScreen, std::vector<bool>{true}) << "A still covers the screen";

    CloseHidden(a);
    EXPECT_EQ(events->fullScreen.back(), false);

    // Cleared by force, the next full-screen window toggles the count on again.
    auto c = MakeWindow("C");
    c->SetFullScreen(true);
    OpenShown(c, false);
    EXPECT_EQ(events->fullScreen.back(), true);
    // C stays open, yet the count returns to zero. D is then the first one counted again, and the
    // `true` after it can only be its own.
    manager->ForceClearFullScreenWindows();
    EXPECT_EQ(events->fullScreen.back(), false);
    auto d = MakeWindow("D");
    d->SetFullScreen(true);
    OpenShown(d, false);
    EXPECT_EQ(events->fullScreen.back(), true);
}

TEST_F(WindowManagerTest, AWindowPreparedFromOutsideTheQueueBecomesTheActiveOne) {
    auto a = MakeWindow("A");
    // No Open and no frame come before the checks: this call alone makes the window active and
    // shows its node.
    manager->PrepareQueuedWindow(a);
    EXPECT_EQ(manager->ActiveWindow().Get(), a.Get());
    EXPECT_TRUE(a->GetNode().ActiveSelf()) << "prepared, it is shown";
    manager->Close(a);
    CompleteHide(a);
    EXPECT_FALSE(manager->HasOpenedWindows());
}

TEST_F(WindowManagerTest, ChainsRunOneAtATimeAndHoldTheClosingEventBack) {
    // The callbacks add 1, 10 and 100, so the sum tells which of them ran: 101 at the end means
    // the first and the third.
    int done = 0;
    auto counter = Core::MakeShared<Events>();
    manager->BeginWindowChainProcess({}, Core::Callback<void()>(counter.Get(), [&done] { ++done; }));
    EXPECT_EQ(done, 1) << "no process: at once";

    auto finished = Core::MakeShared<Core::SerialProcess>();
    // Run with no steps in it, the process is complete before the manager receives it.
    finished->Execute();
    manager->BeginWindowChainProcess(finished, Core::Callback<void()>(counter.Get(), [&done] { done += 10; }));
    Frames(2);
    EXPECT_EQ(done, 1) << "a complete chain is dropped without its OnDone";

    auto window = MakeWindow("Step");
    Core::ProcessDone stepDone;
    auto chain = Core::MakeShared<Core::SerialProcess>();
    chain->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(counter.Get(), [&](Core::ProcessDone d) {
        // Keeping the callback leaves it to the test when the step ends. The step runs inside
        // BeginWindowChainProcess, so the window is already shown when that call returns.
        stepDone = d;
        OpenShown(window, true);
    }));
    manager->BeginWindowChainProcess(chain, Core::Callback<void()>(counter.Get(), [&done] { done += 100; }));
    EXPECT_TRUE(manager->HasWindowsChain());
    CloseHidden(window);
    EXPECT_EQ(events->closing, 0) << "held back while the chain runs";
    EXPECT_EQ(events->closed, 1) << "not held back";
    // Ending the only step completes the chain, which removes it and runs its OnDone within this
    // call.
    stepDone();
    EXPECT_FALSE(manager->HasWindowsChain());
    EXPECT_EQ(done, 101);
}

TEST_F(WindowManagerTest, ClosingAllWithDestructionEndsTheChainsAndDestroysEveryWindow) {
    // B is never opened and only sits under the loading layer, yet the destruction has to reach it
    // as well.
    auto a = MakeWindow("A"), b = MakeWindow("B"), waiting = MakeWindow("Waiting");
    OpenShown(a, true);
    manager->Open(waiting, true);
    int done = 0;
    auto counter = Core::MakeShared<Events>();
    auto running = Core::MakeShared<Core::SerialProcess>();
    // The step never calls its ProcessDone, so this chain keeps running until it is killed and the
    // second one stays waiting behind it.
    running->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(counter.Get(), [](Core::ProcessDone) {}));
    auto queued = Core::MakeShared<Core::SerialProcess>();
    queued->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(counter.Get(), [](Core::ProcessDone) {}));
    manager->BeginWindowChainProcess(running, Core::Callback<void()>(counter.Get(), [&done] { ++done; }));
    manager->BeginWindowChainProcess(queued, Core::Callback<void()>(counter.Get(), [&done] { done += 10; }));
    manager->CloseAllWindows(true);
    EXPECT_EQ(done, 1) << "the running chain is killed with its OnDone; the waiting one is dropped";
    for (auto& w : {a, b, waiting}) EXPECT_TRUE(w->IsDisposed()) << w->Name();
    EXPECT_FALSE(manager->HasOpenedWindows());
    EXPECT_EQ(events->closed, 1);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
