/*
 * Follows a window through opening, shown, closing and closed, and the dimming layer behind it
 * through its fades. The window tests play the animation's part themselves: Open only starts the
 * process, a frame has to pass before the show step, and CompleteShow or CompleteHide then
 * delivers the end of the animation. Between these calls they check the state, the events and the
 * flags that let a window be closed. The layer's tests step short frames and measure time and
 * alpha.
 */
#include <gtest/gtest.h>

#include "stage/canvas/graphics/Image.h"
#include "ui/windows/WindowsFixture.h"

namespace Quorlin::Game::Testing {
namespace {

using State = BaseWindow::WindowState;
using HiderState = WindowsHider::WindowsHiderState;

class BaseWindowTest : public WindowsFixture {};

// The first round leaves a window that has already been shown once. The flags set before the
// second Open must be the ones in force after CompleteShow, not the true values that a first show
// ends with.
TEST_F(BaseWindowTest, AReusedWindowEndsItsShowWithTheFlagsOfItsLatestLoad) {
    auto alert = MakeWindow("Alert");
    OpenShown(alert, false);
    CloseHidden(alert);
    // Reopened as a forced alert: nothing but its button may close it.
    alert->SetClosedByHiderClick(false);
    alert->SetClosedByTriggered(false);
    manager->Open(alert, false);
    EXPECT_FALSE(alert->ClosedByTriggered()) << "in force while it opens";
    Frames(1);
    CompleteShow(alert);
    EXPECT_FALSE(alert->ClosedByHiderClick());
    EXPECT_FALSE(alert->ClosedByTriggered());
    manager->CloseCurrent(false);
    // Both ways to close, the manager's request and the dimmer tap, have to leave the window Open.
    manager->Hider()->OnHiderClick.Raise();
    EXPECT_EQ(alert->State(), State::Open);
}

// The flags are off from Open until CompleteShow, although nobody turned them off here, and both
// are on afterwards.
TEST_F(BaseWindowTest, AFirstOpeningIsDeafUntilItsShowEnds) {
    auto window = MakeWindow("First");
    manager->Open(window, false);
    EXPECT_FALSE(window->ClosedByTriggered());
    EXPECT_EQ(Alpha(window), 0.0f) << "invisible until the show starts";
    Frames(1);
    StartShow(window);
    EXPECT_EQ(Alpha(window), 1.0f);
    CompleteShow(window);
    EXPECT_TRUE(window->ClosedByTriggered());
    EXPECT_TRUE(window->ClosedByHiderClick());
}

// The locks are released in the order they were taken, not in reverse, and the outcome is uneven:
// the close request is allowed again, while the dimmer tap stays off.
TEST_F(BaseWindowTest, TwoLocksLeaveTheDimmerTapOffAndGiveTheCloseRequestBack) {
    auto window = MakeWindow("Stars");
    OpenShown(window, false);
    window->LockInteraction();
    window->LockHiderClick();
    window->AllowInteraction();
    window->AllowHiderClick();
    EXPECT_TRUE(window->ClosedByTriggered());
    EXPECT_FALSE(window->ClosedByHiderClick());
}

TEST_F(BaseWindowTest, HidingWhileOpeningEndsTheShowStep) {
    for (bool beforeEndOfFrame : {true, false}) {
        auto window = MakeWindow(beforeEndOfFrame ? "BeforeFrameEnd" : "InTheAnimation");
        int opened = 0;
        // Stands in as the subscriber that the event needs; it must live until the last
        // CompleteHide so that a wrong call would still be counted.
        auto owner = Core::MakeShared<Core::Object>();
        window->OnOpened.Add(owner.Get(), [&opened](Core::Ref<BaseWindow>) { ++opened; });
        manager->Open(window, false);
        if (!beforeEndOfFrame) Frames(1);
        manager->Close(window);
        // Before its show step nothing was seen: it closes at once, with no hide to wait for.
        if (beforeEndOfFrame) {
            EXPECT_EQ(window->State(), State::Closed);
        }
        Frames(1);
        CompleteShow(window);  // the show's clip mark arrives late
        // The late end of the show must neither reopen the window nor raise OnOpened. In the first
        // round CompleteHide then also has to leave a closed window as it is.
        EXPECT_EQ(window->State(), beforeEndOfFrame ? State::Closed : State::Closing);
        CompleteHide(window);
        EXPECT_EQ(window->State(), State::Closed);
        EXPECT_EQ(opened, 0);
    }
}

TEST_F(BaseWindowTest, AWindowWithoutTransitionLogsAndStillOpensAndCloses) {
    // Built without a transition, so no animation end will ever come: one frame takes it to Open,
    // and Close reaches Closed at once.
    auto window = MakeWindow("Bare", false);
    manager->Open(window, false);
    Frames(1);
    EXPECT_EQ(window->State(), State::Open);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("Content transition component not attach to gameobject Bare"), std::string::npos);
    manager->Close(window);
    EXPECT_EQ(window->State(), State::Closed);
    EXPECT_FALSE(manager->HasOpenedWindows());
}

TEST_F(BaseWindowTest, DisposingBeforeTheEndOfTheFrameStopsThePendingShow) {
    auto window = MakeWindow("Gone");
    int opening = 0;
    auto owner = Core::MakeShared<Core::Object>();
    window->OnOpening.Add(owner.Get(), [&opening](Core::Ref<BaseWindow>) { ++opening; });
    manager->Open(window, false);
    // Disposed in the same frame as Open, before the show step has run; the two frames below give
    // that step its chance to fire.
    window->Dispose(true);
    EXPECT_TRUE(window->IsDisposed());
    Frames(2);
    EXPECT_EQ(opening, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(BaseWindowTest, DestroyedUndisposedLogsInsteadOfThrowing) {
    auto window = MakeWindow("Lost");
    window->GetNode().Destroy();
    // Stops the test here if nothing was logged, since the next check reads the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Window error: dispose method must be called before destroy, but it wasn't (Window)"),
              std::string::npos);
}

/// The dimming layer on its own, stepped in game time.
class HiderTest : public WindowsFixture {
protected:
    float AlphaOf() const { return hider->View()->Color().a; }
    /// Seconds of game time until the layer reaches `state`.
    float TimeTo(HiderState state) {
        float seconds = 0;
        // The limit of 2 s keeps a layer that never arrives from hanging the test; the caller's
        // comparison then fails instead.
        while (hider->State() != state && seconds < 2) {
            Frames(1, kStep);
            seconds += kStep;
        }
        return seconds;
    }
    void SetUp() override {
        WindowsFixture::SetUp();
        hider = manager->Hider();
    }
    // A full show of 0.2 s takes 40 of these steps. The tolerance of 0.011 s used below is just
    // over two steps.
    static constexpr float kStep = 0.005f;
    Core::Ref<WindowsHider> hider;
};

TEST_F(HiderTest, FadesTakeTheirShareOfTheFullDurations) {
    hider->TryShow();
    EXPECT_NEAR(TimeTo(HiderState::Show), 0.2f, 0.011f);
    EXPECT_NEAR(AlphaOf(), 0.7f, 1e-4f);
    hider->TryHide();
    EXPECT_NEAR(TimeTo(HiderState::Hide), 0.15f, 0.011f);
    // Reversed half way: from 0.35 a hide takes half of 0.15 s and a show half of 0.2 s.
    hider->TryShow();
    while (AlphaOf() < 0.35f) Frames(1, kStep);
    hider->TryHide();
    // The loop stops at the first frame at or past 0.35, so the alpha is read and not assumed.
    // From exactly 0.35 the hide would take 0.35 / 0.7 * 0.15 = 0.075 s.
    const float from = AlphaOf();
    EXPECT_NEAR(TimeTo(HiderState::Hide), from / 0.7f * 0.15f, 0.011f);
}

TEST_F(HiderTest, AHideDuringTheFadeInStopsTheFadeIn) {
    hider->TryShow();
    // Ten steps are 0.05 s, a quarter of the full show, so the fade-in is well under way. The 40
    // steps below last 0.2 s, longer than a full hide.
    Frames(10, kStep);
    hider->TryHide();
    float last = AlphaOf();
    for (int i = 0; i < 40; ++i) {
        Frames(1, kStep);
        EXPECT_LE(AlphaOf(), last + 1e-5f) << "the fade-in darkened the layer under the fade-out";
        last = AlphaOf();
    }
    EXPECT_EQ(hider->State(), HiderState::Hide);
    EXPECT_EQ(AlphaOf(), 0.0f);
}

// At alpha 0.9 the share left to fade in would be (0.7 - 0.9) / 0.7, below zero, so the show has
// to be complete after a single step and keep the 0.9.
TEST_F(HiderTest, ADarkerShadeShowsAtOnceFromBeyondFullAlphaAndLockingRefusesFades) {
    hider->ChangeTargetColor({0, 0, 0, 0.927f});
    hider->TryShow();
    TimeTo(HiderState::Show);
    hider->ChangeTargetColor({0, 0, 0, 0.9f});
    hider->TryHide();
    hider->TryShow();  // from past 0.7 the formula would give a negative duration
    Frames(1, kStep);
    EXPECT_EQ(hider->State(), HiderState::Show);
    EXPECT_NEAR(AlphaOf(), 0.9f, 1e-4f);

    hider->LockState();
    // The refused hide is not lost: the state stays Show while locked, and unlocking starts the
    // hide without another call.
    hider->TryHide();
    EXPECT_EQ(hider->State(), HiderState::Show);
    hider->UnlockState();
    EXPECT_EQ(hider->State(), HiderState::Hiding);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
