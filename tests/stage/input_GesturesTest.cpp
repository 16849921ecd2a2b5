/*
 * Feeds hand-made finger, wheel, key and window events into the static Input state and reads back
 * the taps, swipes, pinch and held keys derived from them. Time is whatever value is passed to
 * Frame, so a gesture lasts exactly as long as its test says. Some results belong to one frame,
 * such as swipes, text and window events, and are gone after the next BeginFrame; held keys and
 * the window size carry over. As this state is global, the fixture resets it before and after each
 * test.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "base/Object.h"
#include "stage/input/Input.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

// A 1000 x 2000 window: the tap slop is 20 px, a swipe needs 50 px at 400 px/s.
class InputTest : public ::testing::Test {
protected:
    // TapOrDrag also calls this by hand, so that each of its rows starts with no fingers, no taps
    // and the time at 0.
    void SetUp() override {
        Input::Reset();
        Input::SetWindowSize({1000, 2000});
        Frame(0.0);
    }
    void TearDown() override { Input::Reset(); }
    // Takes an absolute time and remembers it, which lets callers move on relative to the last
    // frame with `_now + seconds`.
    void Frame(double now) {
        _now = now;
        Input::BeginFrame(now);
    }
    // A finger that goes down at (500, 500), moves by `move` over `seconds`, and lifts.
    void Stroke(glm::vec2 move, double seconds) {
        // The frame between press and move gives the stroke its duration: move and lift both fall
        // `seconds` after the press. No frame begins after the lift, so the caller can still read
        // the swipe it made.
        Input::InjectFingerDown(1, {500, 500});
        Frame(_now + seconds);
        Input::InjectFingerMove(1, glm::vec2(500, 500) + move);
        Input::InjectFingerUp(1, glm::vec2(500, 500) + move);
    }
    double _now = 0.0;
};

TEST_F(InputTest, ThresholdsFollowTheShortSide) {
    EXPECT_FLOAT_EQ(Input::TapSlop(), 20.0f);
    EXPECT_FLOAT_EQ(Input::SwipeMinDistance(), 50.0f);
    EXPECT_FLOAT_EQ(Input::SwipeMinSpeed(), 400.0f);
    Input::SetWindowSize({100, 100});  // small windows keep usable minimums
    // A short side of 1000 gives 20 and 50 px, so in proportion 100 would give 2 and 5 px; the
    // floors of 8 and 24 px take over.
    EXPECT_FLOAT_EQ(Input::TapSlop(), 8.0f);
    EXPECT_FLOAT_EQ(Input::SwipeMinDistance(), 24.0f);
}

TEST_F(InputTest, TapOrDrag) {
    struct Case {
        // Both are offsets from the press point, not from one another: {19, 0} and then {0, 19} is
        // 19 px from the start each time.
        glm::vec2 path[2];  // two moves before the lift
        double seconds;
        bool tap;
        bool dragging;
    } cases[] = {
        {{{0, 0}, {0, 0}}, 0.1, true, false},
        {{{19, 0}, {0, 19}}, 0.1, true, false},    // within the slop on every move
        {{{21, 0}, {21, 0}}, 0.1, false, true},    // past it
        {{{0, 30}, {0, 0}}, 0.1, false, true},     // came back: still a drag
        {{{0, 0}, {0, 0}}, 0.6, false, false},     // held too long
        {{{14, 14}, {14, 14}}, 0.1, true, false},  // 19.8 px on the diagonal
        {{{15, 15}, {15, 15}}, 0.1, false, true},  // 21.2 px
    };
    for (const auto& c : cases) {
        SetUp();
        Input::InjectFingerDown(0, {500, 500});
        // Half the time passes before each move, so the lift comes `seconds` after the press. The
        // row of 0.6 s never moves and still makes no tap: a finger can end as neither tap nor
        // drag.
        Frame(_now + c.seconds / 2);
        Input::InjectFingerMove(0, glm::vec2(500, 500) + c.path[0]);
        Frame(_now + c.seconds / 2);
        Input::InjectFingerMove(0, glm::vec2(500, 500) + c.path[1]);
        EXPECT_EQ(Input::FindFinger(0)->dragging, c.dragging) << c.path[0].x << "," << c.path[0].y;
        Input::InjectFingerUp(0, glm::vec2(500, 500) + c.path[1]);
        EXPECT_EQ(Input::Taps().size(), c.tap ? 1u : 0u) << c.path[0].x << "," << c.path[0].y << " " << c.seconds;
    }
}

TEST_F(InputTest, SwipeDirections) {
    struct Case {
        glm::vec2 delta;  // window pixels, y down
        SwipeDirection direction;
    } cases[] = {
        {{100, 0}, SwipeDirection::Right},  {{-100, 0}, SwipeDirection::Left},   {{0, -100}, SwipeDirection::Up},
        {{0, 100}, SwipeDirection::Down},   {{100, -99}, SwipeDirection::Right}, {{99, -100}, SwipeDirection::Up},
        {{-100, 99}, SwipeDirection::Left}, {{-99, 100}, SwipeDirection::Down},  {{50, 50}, SwipeDirection::None},
        {{-50, 50}, SwipeDirection::None},  {{0, 0}, SwipeDirection::None},
    };
    // The longer axis decides: {100, -99} is Right and {99, -100} is Up. With equal axes, as in
    // {50, 50}, or no move at all, there is no direction.
    for (const auto& c : cases) EXPECT_EQ(DirectionOf(c.delta), c.direction) << c.delta.x << "," << c.delta.y;
}

TEST_F(InputTest, SwipeNeedsLengthAndSpeed) {
    struct Listener : Core::Object {
        int count = 0;
        Swipe last;
    };
    auto listener = std::make_shared<Listener>();
    // The first argument names the owner of the subscription. The lambda captures a raw pointer
    // and not the shared one; a shared capture would keep the listener alive and the reset below
    // would not end it.
    Input::OnSwipe().Add(listener.get(), [l = listener.get()](const Swipe& s) {
        ++l->count;
        l->last = s;
    });
    // 45 px in 0.02 s is 2250 px/s and fails on length alone. 900 px in 1.2 s is 750 px/s, above
    // the minimum speed, so that row is refused for the time it takes and not for being slow.
    struct Case {
        glm::vec2 move;
        double seconds;
        bool swipes;
    } cases[] = {
        {{0, -200}, 0.1, true},   // 2000 px/s
        {{0, -200}, 0.9, false},  // 222 px/s: too slow
        {{0, -45}, 0.02, false},  // too short however fast
        {{300, 0}, 0.5, true},    // 600 px/s
        {{900, 0}, 1.2, false},   // a long slow drag is no swipe
    };
    int expected = 0;
    for (const auto& c : cases) {
        // Starts a new frame, so that the list below holds this row's swipe alone; the listener's
        // count adds up over the rows instead.
        Frame(_now + 1);
        Stroke(c.move, c.seconds);
        expected += c.swipes;
        ASSERT_EQ(Input::Swipes().size(), c.swipes ? 1u : 0u) << c.move.x << "," << c.move.y << " " << c.seconds;
        EXPECT_EQ(listener->count, expected);
    }
    Frame(_now + 1);
    Stroke({0, -200}, 0.1);
    EXPECT_EQ(listener->last.direction, SwipeDirection::Up);
    EXPECT_NEAR(listener->last.speed, 2000.0f, 1.0f);
    EXPECT_EQ(listener->last.delta, glm::vec2(0, -200));
    // From here the lambda's pointer dangles, and calling it would write to freed memory. The next
    // stroke therefore relies on the event noticing that the owner is gone.
    listener.reset();  // a gone listener is skipped
    Frame(_now + 1);
    Stroke({0, -200}, 0.1);
    Input::OnSwipe().Clear();
}

TEST_F(InputTest, WheelAndTwoFingersPinch) {
    EXPECT_FLOAT_EQ(Input::PinchRatio(), 1.0f);
    Input::InjectWheel(1, {10, 20});
    EXPECT_FLOAT_EQ(Input::PinchRatio(), 1.1f);
    EXPECT_EQ(Input::PinchCentre(), glm::vec2(10, 20));
    // Wheel steps within a frame multiply: 1.1 x 1.1 = 1.21. A step back divides by 1.1, and a new
    // frame starts from 1 again.
    Input::InjectWheel(1, {10, 20});
    EXPECT_FLOAT_EQ(Input::PinchRatio(), 1.21f);
    Frame(1);
    Input::InjectWheel(-1, {0, 0});
    EXPECT_FLOAT_EQ(Input::PinchRatio(), 1.0f / 1.1f);
    Frame(2);
    EXPECT_FLOAT_EQ(Input::PinchRatio(), 1.0f);

    Input::InjectFingerDown(1, {400, 500});
    Input::InjectFingerDown(2, {500, 500});
    // The fingers are 100 px apart as this frame starts and 200 px after both moves, hence a ratio
    // of 2 around their midpoint (450, 500).
    Frame(3);
    Input::InjectFingerMove(1, {350, 500});
    Input::InjectFingerMove(2, {550, 500});
    EXPECT_FLOAT_EQ(Input::PinchRatio(), 2.0f);
    EXPECT_EQ(Input::PinchCentre(), glm::vec2(450, 500));
    Input::InjectFingerDown(3, {0, 0});
    Input::InjectFingerMove(3, {100, 100});  // a third finger does not pinch
    EXPECT_FLOAT_EQ(Input::PinchRatio(), 2.0f);
}

TEST_F(InputTest, WithMultiTouchOffASecondFingerIsNotSeenUntilTheFirstLifts) {
    Input::SetMultiTouchEnabled(false);
    Input::InjectFingerDown(1, {400, 500});
    Input::InjectFingerDown(2, {600, 500});
    Input::InjectFingerMove(2, {800, 500});
    EXPECT_EQ(Input::Fingers().size(), 1u);
    EXPECT_EQ(Input::FindFinger(2), nullptr);
    EXPECT_FLOAT_EQ(Input::PinchRatio(), 1.0f) << "no pinch of one finger";
    Input::InjectFingerUp(1, {400, 500});
    // A lifted finger stays listed until the next frame, so this empties the list before finger 2
    // presses again.
    Frame(0.1);
    Input::InjectFingerDown(2, {600, 500});
    ASSERT_NE(Input::FindFinger(2), nullptr) << "alone, a finger is followed again";
    Input::InjectFingerUp(2, {600, 500});
    Frame(0.2);
    Input::SetMultiTouchEnabled(true);
    Input::InjectFingerDown(1, {400, 500});
    Input::InjectFingerDown(2, {600, 500});
    EXPECT_EQ(Input::Fingers().size(), 2u);
}

TEST_F(InputTest, FingerLivesOneFrameAfterLifting) {
    EXPECT_FALSE(Input::AnyDown());
    Input::InjectFingerDown(0, {5, 6});
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_TRUE(Input::Fingers()[0].down);
    EXPECT_TRUE(Input::AnyDown());
    Frame(0.1);
    EXPECT_FALSE(Input::Fingers()[0].down);
    EXPECT_FALSE(Input::AnyDown());
    Input::InjectFingerMove(0, {8, 10});
    Input::InjectFingerMove(0, {9, 10});
    // Moves within one frame add up: (5, 6) to (8, 10) to (9, 10) is (4, 4), not just the last
    // step of (1, 0).
    EXPECT_EQ(Input::Fingers()[0].delta, glm::vec2(4, 4));
    EXPECT_EQ(Input::Fingers()[0].start, glm::vec2(5, 6));
    Input::InjectFingerUp(0, {9, 10});
    EXPECT_TRUE(Input::Fingers()[0].up);
    Input::InjectFingerMove(0, {50, 50});  // a lifted finger no longer moves
    EXPECT_EQ(Input::Fingers()[0].position, glm::vec2(9, 10));
    Frame(0.2);
    EXPECT_TRUE(Input::Fingers().empty());
    Input::InjectFingerUp(7, {0, 0});  // unknown fingers are ignored
    EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(InputTest, KeysTextAndWindowEventsLastOneFrame) {
    Input::InjectKey(Key::Back);
    Input::InjectText("П");
    Input::InjectText("a");
    Input::InjectAppEvent({AppEvent::Kind::Resize, 1920, 1080});
    Input::InjectAppEvent({AppEvent::Kind::Pause});
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_TRUE(Input::AnyDown());
    // The pieces of a frame are joined in the order they came; the first letter takes two bytes in
    // UTF-8, and both have to arrive.
    EXPECT_EQ(Input::Text(), "Пa");
    ASSERT_EQ(Input::AppEvents().size(), 2u);
    EXPECT_EQ(Input::AppEvents()[1].kind, AppEvent::Kind::Pause);
    // The resize event sets the window size itself, and the size stays when the event goes with
    // the next frame.
    EXPECT_EQ(Input::WindowSize(), glm::ivec2(1920, 1080));
    Frame(1);
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_TRUE(Input::Text().empty());
    EXPECT_TRUE(Input::AppEvents().empty());
    EXPECT_EQ(Input::WindowSize(), glm::ivec2(1920, 1080));
}

TEST_F(InputTest, AKeyIsHeldFromItsPressUntilItsReleaseOrTheWindowLosingFocus) {
    Input::InjectKey(Key::Shift);
    Input::InjectKey(Key::R);
    EXPECT_TRUE(Input::KeyDown(Key::Shift));
    EXPECT_TRUE(Input::KeyHeld(Key::Shift));
    Frame(1);
    EXPECT_FALSE(Input::KeyDown(Key::Shift)) << "pressed in the frame before";
    EXPECT_TRUE(Input::KeyHeld(Key::Shift)) << "still down";
    EXPECT_FALSE(Input::KeyHeld(Key::Ctrl));

    Input::InjectKeyUp(Key::R);
    EXPECT_FALSE(Input::KeyHeld(Key::R));
    EXPECT_TRUE(Input::KeyHeld(Key::Shift)) << "a release lets go of its own key only";
    Frame(2);
    EXPECT_TRUE(Input::KeyHeld(Key::Shift));

    // A press and its release within one frame still count as pressed in that frame.
    Input::InjectKey(Key::W);
    Input::InjectKeyUp(Key::W);
    EXPECT_TRUE(Input::KeyDown(Key::W));
    EXPECT_FALSE(Input::KeyHeld(Key::W));

    // The window never hears of a release while it is away: losing focus lets go of every key.
    Input::InjectAppEvent({AppEvent::Kind::FocusLost});
    EXPECT_FALSE(Input::KeyHeld(Key::Shift));

    Input::InjectKey(Key::Count);
    Input::InjectKeyUp(Key::Count);
    EXPECT_FALSE(Input::KeyHeld(Key::Count)) << "not a key";
    Input::InjectKey(Key::Alt);
    Input::Reset();
    EXPECT_FALSE(Input::KeyHeld(Key::Alt)) << "a restart starts with no key down";
}

TEST_F(InputTest, AQuitTheGameRequestsDuringAFrameIsAnEventOfTheNext) {
    Frame(1);
    Input::RequestQuit();  // a button's handler, after the frame's input was handed out
    EXPECT_TRUE(Input::AppEvents().empty());
    // The same time as before: the call starts a new frame, even when the clock has not moved.
    Frame(1);
    ASSERT_EQ(Input::AppEvents().size(), 1u);
    EXPECT_EQ(Input::AppEvents()[0].kind, AppEvent::Kind::Quit);
    Frame(1);
    EXPECT_TRUE(Input::AppEvents().empty());
}

TEST_F(InputTest, QuitSignalBecomesAnEvent) {
    Input::InstallQuitSignals();
    // raise returns only after the handler has run, so the empty list that follows shows that the
    // signal is merely noted and becomes an event in the next BeginFrame. Without the installed
    // handler, SIGTERM would end the test program here.
    std::raise(SIGTERM);
    EXPECT_TRUE(Input::AppEvents().empty());
    Frame(1);
    ASSERT_EQ(Input::AppEvents().size(), 1u);
    EXPECT_EQ(Input::AppEvents()[0].kind, AppEvent::Kind::Quit);
    // Signal handlers belong to the whole process, so the defaults are put back for the tests that
    // run after this one.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

}  // namespace
