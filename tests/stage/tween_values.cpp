/*
 * Checks single tweens: the easing curves, then how values, loops, delays, rotations, paths, time
 * scale, errors, owners and targets behave as frames pass. Most tests start a tween on a shared
 * box or a node, run frames of 1/8 s and compare the result with a value worked out from elapsed
 * time and ease. The box is new for each test, while the time scale and default ease are global,
 * so tests that change them set them back themselves. Several tests run one tween to its end
 * before starting the next on the same value, since two live tweens would both write it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "stage/StageFixture.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "stage/tween/Tweens.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

/// A plain owner with a few animated values.
struct Box : Core::Object {
    float value = 0;
    glm::vec3 position{0.0f};
    Core::Color color{1, 1, 1, 1};
};

class TweenTest : public Stage::Testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        box = Core::MakeShared<Box>();
    }
    // Sets no ease, so the tween takes the global default unless the caller chains SetEase. Tests
    // that expect proportional values have to ask for Linear.
    Tween Value(float end, float duration) {
        auto* b = box.Get();
        return Tween::To(
            b, [b] { return b->value; }, [b](float v) { b->value = v; }, end, duration);
    }
    // Frames of 1/8 s: exact in binary, so times add up without drift.
    static void Run(int frames) { Frames(frames, 0.125f); }

    Shared<Box> box;
};

TEST(Eases, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum's own name table, so an ease added there is checked without touching this
    // test.
    for (auto [value, name] : Core::EnumTable<Ease>::Names().Entries()) {
        auto ease = static_cast<Ease>(value);
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5f) << name;
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5f) << name;
    }
}

TEST(Eases, ShapesAtTheMiddle) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The expected values follow from the curves: OutQuad at 0.5 is 1 - 0.5² = 0.75, and
    // InOutCubic at 0.25 is 4 × 0.25³ = 0.0625.
    for (auto c : {Case{Ease::Linear, 0.5f, 0.5f}, Case{Ease::OutQuad, 0.5f, 0.75f}, Case{Ease::InQuad, 0.5f, 0.25f},
                   Case{Ease::InOutCubic, 0.25f, 0.0625f}, Case{Ease::InCubic, 0.5f, 0.125f},
                   Case{Ease::OutBounce, 0.5f, 0.765625f}, Case{Ease::InOutSine, 0.5f, 0.5f}}) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << Core::EnumName(c.ease);
    }
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);  // back eases overshoot
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f, {.overshoot = 3}), Evaluate(Ease::OutBack, 0.8f));
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f, {.amplitude = 1.2f, .period = 0.4f}), 1);
    // EaseValue applies the eased fraction between two ends: 10 + 0.75 × 10 = 17.5.
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 10, 20, 0.5f), 17.5f);
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheTweenStartsAfterItsDelay) {
    int starts = 0;
    Value(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    Run(2);
    // The delay ends after four frames, so this change comes in time to be the start value. Half
    // way the tween must then stand at 6 + 0.5 × 4 = 8; a start read at creation would give 5.
    box->value = 6;  // changed during the delay
    Run(2);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(box->value, 6);
    Run(4);
    EXPECT_FLOAT_EQ(box->value, 8);
    Run(4);
    EXPECT_FLOAT_EQ(box->value, 10);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndIsTakenWhenATweenIsMade) {
    Value(1, 1);
    Run(4);
    EXPECT_FLOAT_EQ(box->value, 0.75f);
    // The first tween is only half done and would keep writing the same value, so it has to go
    // before the second part.
    Tweens::KillAll();
    box->value = 0;
    Tweens::SetDefaultEase(Ease::Linear);
    Value(1, 1);
    // Restoring the default before a frame has run shows that the tween kept the ease it was made
    // with: half way it is at 0.5, not at OutQuad's 0.75.
    Tweens::SetDefaultEase(Ease::OutQuad);
    Run(4);
    EXPECT_FLOAT_EQ(box->value, 0.5f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        int loops;
        float afterOneAndAHalf, atEnd;
        int steps;
    };
    // The loop count is the total number of passes, not the number of repeats. At 1.5 s, Restart
    // and Yoyo are both half way at 5, while Incremental adds to the 10 of its first pass. An even
    // Yoyo count ends at the start value, an odd one at the end value.
    for (auto c : {Case{LoopType::Restart, 2, 5, 10, 2}, Case{LoopType::Yoyo, 2, 5, 0, 2},
                   Case{LoopType::Incremental, 2, 15, 20, 2}, Case{LoopType::Yoyo, 3, 5, 10, 3}}) {
        box->value = 0;
        int steps = 0, completes = 0;
        Value(10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
        Run(12);
        EXPECT_FLOAT_EQ(box->value, c.afterOneAndAHalf) << int(c.type);
        // This makes 4 s in all, past the longest case of 3 s, so the step and completion counts
        // are final. The last pass counts as a step too.
        Run(20);
        EXPECT_FLOAT_EQ(box->value, c.atEnd) << int(c.type);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsKeepGoingAndDirectionalPercentageTurnsInTheYoyo) {
    auto tween = Value(10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Run(2);
    EXPECT_FLOAT_EQ(tween.ElapsedDirectionalPercentage(), 0.25f);
    Run(8);
    EXPECT_FLOAT_EQ(tween.ElapsedDirectionalPercentage(), 0.75f);  // 1.25 s: on the way back
    EXPECT_FLOAT_EQ(box->value, 7.5f);
    // 90 frames are 11.25 s, so 11 passes are complete and the twelfth is running. With endless
    // loops the duration is infinite.
    Run(80);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(tween.CompletedLoops(), 11);
    EXPECT_TRUE(std::isinf(tween.Duration()));
}

TEST_F(TweenTest, RelativeSnappingAndOneAxis) {
    box->value = 5;
    // A relative end is added to the start value: 5 + 10 = 15.
    Value(10, 1).SetRelative().SetEase(Ease::Linear);
    Run(8);
    EXPECT_FLOAT_EQ(box->value, 15);

    box->value = 0;
    Value(10, 1).SetEase(Ease::Linear).SetSnapping();
    Run(3);
    EXPECT_FLOAT_EQ(box->value, 4);  // 3.75 rounded

    auto node = Node::Create("n");
    node->SetLocalScale({1, 1, 1});
    node->DOScaleX(3, 1).SetEase(Ease::Linear);
    Run(4);
    // The x scale is passed back unchanged at its half-way value. The y and z values survive only
    // if the tween writes its own axis and reads the others afresh.
    node->SetLocalScale({node->LocalScale().x, 7, 7});  // other axes changed while it runs
    Run(4);
    EXPECT_EQ(node->LocalScale(), glm::vec3(3, 7, 7));
}

TEST_F(TweenTest, ColoursVectorsAndAlphaOnly) {
    auto* b = box.Get();
    Tween::To(
        b, [b] { return b->color; }, [b](Core::Color c) { b->color = c; }, Core::Color{0, 0.5f, 0, 0}, 1)
        .SetEase(Ease::Linear);
    // Half way from white with full alpha: green goes from 1 towards 0.5 and is at 0.75, the other
    // three go towards 0 and are at 0.5.
    Run(4);
    EXPECT_EQ(box->color, (Core::Color{0.5f, 0.75f, 0.5f, 0.5f}));
    Run(4);
    // The first colour tween has ended by now, so just the alpha tween writes from here on, and
    // the red must come through untouched.
    box->color = {1, 0, 0, 1};
    Tween::ToAlpha(
        b, [b] { return b->color; }, [b](Core::Color c) { b->color = c; }, 0, 1)
        .SetEase(Ease::Linear);
    Run(8);
    EXPECT_EQ(box->color, (Core::Color{1, 0, 0, 0}));

    Tween::To(
        b, [b] { return b->position; }, [b](glm::vec3 p) { b->position = p; }, glm::vec3(8, 4, 2), 1)
        .SetEase(Ease::Linear);
    Run(2);
    EXPECT_EQ(box->position, glm::vec3(2, 1, 0.5f));
}

TEST_F(TweenTest, TheShortWayRoundCorrectsOnceOnly) {
    struct Case {
        float start, end, change;
        RotateMode mode;
    };
    // Fast first reduces an end above 360 (450 becomes 90). If the change is then more than half a
    // turn, one full turn is added or taken away, once: 10 to 350 is 340, which becomes -20. A
    // large negative end keeps its many turns: -5765.5 + 360 = -5405.5. Beyond360 leaves the
    // change as given.
    const Case cases[] = {
        {0, 90, 90, RotateMode::Fast},
        {10, 350, -20, RotateMode::Fast},
        {350, 10, 20, RotateMode::Fast},
        {0, -5765.5f, -5405.5f, RotateMode::Fast},  // a wheel spin: more than fifteen turns
        {0, -5630, -5270, RotateMode::Fast},        // still more than fourteen turns
        {0, 720, 0, RotateMode::Fast},              // above 360: reduced first
        {0, 450, 90, RotateMode::Fast},
        {10, 350, 340, RotateMode::Beyond360},
    };
    for (auto c : cases) {
        // The angle is a plain local that isn't wrapped, so full turns stay visible. The lowest
        // value shows that a downward spin really reached its end and went no further.
        float angle = c.start, lowest = c.start;
        auto* b = box.Get();
        Tween::Rotate(
            b, [&] { return glm::vec3(0, 0, angle); },
            [&](glm::vec3 v) {
                angle = v.z;
                lowest = std::min(lowest, angle);
            },
            glm::vec3(0, 0, c.end), 1, c.mode)
            .SetEase(Ease::Linear);
        Run(8);
        EXPECT_FLOAT_EQ(angle, c.start + c.change) << c.end;
        if (c.change < 0) {
            EXPECT_FLOAT_EQ(lowest, c.start + c.change) << c.end;
        }
    }
    auto wheel = Node::Create("wheel");
    wheel->DOLocalRotate({0, 0, -5765.5f}, 8).SetEase(Ease::InOutQuart);
    Run(64);
    // The node's angle is read within one turn: -5405.5 + 16 × 360 = 354.5. It can't tell how many
    // turns were made, which is why the cases above count them.
    EXPECT_NEAR(wheel->LocalEulerAngles().z, 354.5f, 1e-2f);  // 5.5 degrees short of a full turn
}

TEST_F(TweenTest, PunchReturnsJumpLandsAndPathsPassTheirPoints) {
    auto node = Node::Create("n");
    float highest = 1;
    // The highest scale is recorded on the way, because a punch ends exactly where it began and
    // the final value alone would look like no movement.
    node->DOPunchScale({0.5f, 0.5f, 0}, 1, 6, 0.5f).OnUpdate([&] {
        highest = std::max(highest, node->LocalScale().x);
    });
    Run(8);
    EXPECT_EQ(node->LocalScale(), glm::vec3(1, 1, 1));
    EXPECT_GT(highest, 1.2f);

    float top = 0;
    node->DOLocalJump({10, 0, 0}, 2, 2, 1).OnUpdate([&] { top = std::max(top, node->LocalPosition().y); });
    Run(2);
    EXPECT_NEAR(node->LocalPosition().y, 2, 1e-4f);  // a quarter: the top of the first hop
    Run(6);
    EXPECT_EQ(node->LocalPosition(), glm::vec3(10, 0, 0));
    EXPECT_FLOAT_EQ(top, 2);

    node->SetLocalPosition({0, 0, 0});
    // The path starts at the node's current position, hence the reset before it. Both legs are 10
    // long, so half the time leads exactly to the corner at (10, 0, 0).
    node->DOLocalPath({{10, 0, 0}, {10, 10, 0}}, 1, PathType::Linear).SetEase(Ease::Linear);
    Run(4);
    EXPECT_NEAR(node->LocalPosition().x, 10, 1e-4f);
    EXPECT_NEAR(node->LocalPosition().y, 0, 1e-4f);
    Run(4);
    EXPECT_NEAR(node->LocalPosition().y, 10, 1e-4f);

    node->SetLocalPosition({0, 0, 0});
    bool passed = false;
    node->DOPath({{5, 5, 0}, {10, 0, 0}}, 1, PathType::CatmullRom, 0).SetEase(Ease::Linear).OnUpdate([&] {
        // Once true it stays true; the curve is seen only at frame ends, so coming within 0.5 of
        // the point counts as passing it.
        passed = passed || glm::length(node->Position() - glm::vec3(5, 5, 0)) < 0.5f;
    });
    Run(8);
    EXPECT_TRUE(passed);
    EXPECT_NEAR(node->Position().x, 10, 1e-4f);
}

TEST_F(TweenTest, UnscaledTweensAndDelayedCallsIgnoreTheTimeScale) {
    Time::SetScale(0);
    Value(10, 1).SetEase(Ease::Linear).SetIgnoreTimeScale();
    int calls = 0;
    Tween::DelayedCall(box.Get(), 0.5f, [&] { ++calls; });
    // A delayed call ignores the time scale unless false is passed. Adding 10 instead of 1 lets
    // the one counter tell which call ran: 1 while time stands still, 11 after it moves again.
    auto scaled = Tween::DelayedCall(
        box.Get(), 0.5f, [&] { calls += 10; }, false);
    Run(4);
    EXPECT_FLOAT_EQ(box->value, 5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(scaled.IsActive());
    Time::SetScale(1);
    Run(4);
    EXPECT_EQ(calls, 11);
}

TEST_F(TweenTest, ZeroLengthTweensCompleteAtTheirFirstUpdate) {
    int completes = 0;
    auto tween = Value(3, 0).OnComplete([&] { ++completes; });
    // Creating the tween writes nothing, even with no duration; the value changes with the first
    // frame.
    EXPECT_FLOAT_EQ(box->value, 0);
    Run(1);
    EXPECT_FLOAT_EQ(box->value, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive());
    Run(2);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, AThrowingSetterEndsOnlyItsTween) {
    auto* b = box.Get();
    Tween::To(
        b, [] { return 0.0f; }, [](float) { throw std::runtime_error("setter failed"); }, 1.0f, 1);
    Value(10, 1).SetEase(Ease::Linear);
    Run(8);
    EXPECT_FLOAT_EQ(box->value, 10);
    // Just one message after eight frames shows that the failing tween was ended at its first
    // throw rather than tried again.
    EXPECT_EQ(errors, (std::vector<std::string>{"setter failed"}));
}

TEST_F(TweenTest, AMissingOrUnsharedOwnerIsRefusedAndUnownedIsSpelledOut) {
    // A box on the stack isn't held by a Shared, so it is refused as an owner just like null. The
    // count below confirms that refused tweens leave nothing behind.
    Box onTheStack;
    auto set = [](float) {};
    EXPECT_THROW(Tween::To(
                     nullptr, [] { return 0.0f; }, set, 1.0f, 1),
                 std::invalid_argument);
    EXPECT_THROW(Tween::To(
                     &onTheStack, [] { return 0.0f; }, set, 1.0f, 1),
                 std::invalid_argument);
    EXPECT_THROW(Sequence(nullptr), std::invalid_argument);
    EXPECT_THROW(Tween::DelayedCall(nullptr, 1, [] {}), std::invalid_argument);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    float value = 0;
    // Nothing watches over an unowned tween, so the captured local must outlive it. Here it does:
    // the tween is over after the two frames run below.
    Tween::To(
        Tween::Unowned, [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.25f);
    Run(2);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, KillByTarget) {
    auto a = Node::Create("a");
    auto b = Node::Create("b");
    a->DOScale(2, 1);
    a->DOLocalMoveX(2, 1);
    b->DOScale(2, 1);
    int killed = 0;
    // The target is separate from the owner: this tween still animates the box, but is now found
    // through node a. That makes three for a, and b's tween runs on to its end.
    Value(1, 1).SetTarget(a).OnKill([&] { ++killed; });
    EXPECT_EQ(Tweens::KillTarget(a), 3);
    EXPECT_EQ(killed, 1);
    Run(8);
    EXPECT_EQ(a->LocalScale(), glm::vec3(1));
    EXPECT_EQ(b->LocalScale(), glm::vec3(2));
    EXPECT_EQ(Tweens::KillTarget(*a), 0);
    b->Destroy();
    Run(1);
    EXPECT_EQ(Tweens::KillTarget(b), 0);  // gone: nothing to find
    // The target is an object, never any address: these do not compile.
    static_assert(
        !std::is_invocable_v<decltype([](auto p) -> decltype(Tweens::KillTarget(p)) { return 0; }), const void*>);
}

}  // namespace
