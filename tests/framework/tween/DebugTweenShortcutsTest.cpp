/*
 * Checks tween shortcuts and delayed calls that carry a caller's label and report a failure as an
 * error instead of letting it break the frame. Tests start a tween, step the world by fixed
 * amounts and then compare the target's values, whether the tween is still active, and the
 * fixture's list of errors. Time only moves when a test steps it, so the frame counts decide what
 * has happened. The default ease and the time scale are global, so tests that change them set them
 * again at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "framework/tween/DOVirtualDbg.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/StageFixture.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/Camera.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "stage/tween/Tweens.h"

using namespace Quorlin;
using namespace Quorlin::Stage;
using Core::DebugTweenShortcutExtensions;
using Core::DOVirtualDbg;

namespace {

using D = DebugTweenShortcutExtensions;

class GuardedTweenTest : public Stage::Testing::StageTest {
protected:
    // Frames of 1/8 s: exact in binary, so times add up without drift.
    static void Run(int frames) { Frames(frames, 0.125f); }
    // The 1e-4 of slack keeps rounding in the running sum from adding a step: 2 s in steps of
    // 0.125 makes 16 steps, the last one starting at t = 1.875.
    static void RunSeconds(float seconds, float step) {
        for (float t = 0; t < seconds - 1e-4f; t += step) World::Instance().Step(step);
    }
};

TEST_F(GuardedTweenTest, DestroyingTheTargetMidTweenLogsTheCallerAndTheFrameGoesOn) {
    auto lid = Node::Create("lid");
    auto other = Node::Create("other");
    auto moving = D::DOLocalMoveDbg(lid, "ChestView::Open 1", {0, 40, 0}, 1.0f);
    // A second tween on an unrelated node, there to show that the failure of the first does not
    // stop the others.
    auto scaling = other->DOScale(2.0f, 1.0f).SetEase(Ease::Linear);

    // Two frames are 0.25 s, so the lid has started to move but is far from its end at 1 s.
    Run(2);
    EXPECT_GT(lid->LocalPosition().y, 0);
    lid->Destroy();
    Run(1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "DOLocalMove tween target fail! info: ChestView::Open 1");
    EXPECT_FALSE(moving.IsActive());

    // Nine frames in all make 1.125 s, enough for the other node's 1 s tween to finish.
    Run(6);
    EXPECT_EQ(errors.size(), 1u);  // dropped at the first failure, not reported every frame
    EXPECT_FLOAT_EQ(other->LocalScale().x, 2.0f);
    EXPECT_FALSE(scaling.IsActive());
}

TEST_F(GuardedTweenTest, EachShortcutNamesItselfWhenItsTargetIsGone) {
    // A target already destroyed when the tween is made: the call still gives a running tween,
    // and the failure comes with its first read.
    struct Case {
        // Takes the node after it has been destroyed, so the component lookups in the cases below
        // run on a destroyed node too.
        std::function<Tween(Ref<Node>)> start;
        std::string message;
    };
    const Case cases[] = {
        {[](Ref<Node> n) { return D::DOLocalMoveXDbg(n, "a", 1, 1); }, "DOLocalMoveX tween target fail! info: a"},
        {[](Ref<Node> n) {
             return D::DOMoveDbg(n, "b", {1, 1, 1}, 1);
         },
         "DOMove tween target fail! info: b"},
        {[](Ref<Node> n) { return D::DOScaleDbg(n, "c", 2.0f, 1); }, "DOScale tween target fail! info: c"},
        {[](Ref<Node> n) { return D::DOScaleZDbg(n, "d", 2.0f, 1); }, "DOScaleZ tween target fail! info: d"},
        {[](Ref<Node> n) {
             return D::DOLocalRotateDbg(n, "e", {0, 0, 90}, 1);
         },
         "DOLocalRotate tween target fail! info: e"},
        {[](Ref<Node> n) {
             return D::DOPathDbg(n, "f", std::vector<glm::vec3>{{1, 0, 0}}, 1);
         },
         "DOPath tween target fail! info: f"},
        {[](Ref<Node> n) {
             return D::DOPunchScaleDbg(n, "g", {1, 1, 1}, 1);
         },
         "DOPunchScale tween target fail! info: g"},
        {[](Ref<Node> n) { return D::DOFadeDbg(n->GetComponent<CanvasGroup>(), "h", 0, 1); },
         "DOFade tween target fail! info: h"},
        {[](Ref<Node> n) { return D::DOFadeDbg(n->GetComponent<Image>(), "i", 0, 1); },
         "DOFade tween target fail! info: i"},
        {[](Ref<Node> n) { return D::DOFadeDbg(n->GetComponent<SpriteRenderer>(), "j", 0, 1); },
         "DOFade tween target fail! info: j"},
        {[](Ref<Node> n) {
             return D::DOColorDbg(n->GetComponent<SpriteRenderer>(), "j2", Core::Color{0, 0, 0, 1}, 1);
         },
         "DOColor tween target fail! info: j2"},
        {[](Ref<Node> n) { return D::DOAnchorPosYDbg(n->GetComponent<RectTransform>(), "k", 5, 1); },
         "DOAnchorPosY tween target fail! info: k"},
        {[](Ref<Node> n) {
             return D::DOJumpAnchorPosDbg(n->GetComponent<RectTransform>(), "l", {5, 5}, 1, 1, 1);
         },
         "DOJumpAnchorPos tween target fail! info: l"},
        {[](Ref<Node> n) { return D::DOOrthoSizeDbg(n->GetComponent<Camera>(), "m", 3, 1); },
         "DOOrthoSize tween target fail! info: m"},
        {[](Ref<Node> n) { return D::DOMoveYDbg(n, "", 1, 1); }, "DOMoveY tween target fail! info: "},
        {[](Ref<Node>) {
             // A reference that was never set fails in the same way as one whose target has gone.
             return D::DOLocalMoveDbg({}, "never set", {1, 1, 1}, 1);
         },
         "DOLocalMove tween target fail! info: never set"},
    };
    for (const auto& c : cases) {
        errors.clear();
        auto node = Node::Create("target");
        // Carries every component type that a case looks up, so one loop body serves all cases.
        node->AddComponent<CanvasGroup>();
        node->AddComponent<RectTransform>();
        node->AddComponent<Image>();
        node->AddComponent<SpriteRenderer>();
        node->AddComponent<Camera>();
        node->Destroy();
        Tween tween = c.start(node);
        EXPECT_TRUE(tween.IsActive()) << c.message;
        // Making the tween reports nothing, as the target is first read in the frame that follows.
        EXPECT_TRUE(errors.empty()) << c.message;
        Run(1);
        ASSERT_EQ(errors.size(), 1u) << c.message;
        EXPECT_EQ(errors[0], c.message);
        EXPECT_FALSE(tween.IsActive()) << c.message;
    }
}

TEST_F(GuardedTweenTest, SpriteTintTweensReachTheirColourAndAFadeLeavesTheTintAlone) {
    auto tinted = Node::Create("tinted")->AddComponent<SpriteRenderer>();
    D::DOColorDbg(tinted, "tint", Core::Color{0.6f, 0.6f, 0.6f, 1.0f}, 0.35f);
    auto faded = Node::Create("faded")->AddComponent<SpriteRenderer>();
    faded->SetColor({0.2f, 0.3f, 0.4f, 1.0f});
    D::DOFadeDbg(faded, "fade", 0.0f, 0.2f);
    // Four frames are 0.5 s, past both the 0.35 s tint and the 0.2 s fade.
    Run(4);
    EXPECT_FLOAT_EQ(tinted->Color().r, 0.6f);
    EXPECT_FLOAT_EQ(tinted->Color().a, 1.0f);
    EXPECT_FLOAT_EQ(faded->Alpha(), 0.0f);
    // Green keeps the 0.3 set above, so the fade changed alpha alone.
    EXPECT_FLOAT_EQ(faded->Color().g, 0.3f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(GuardedTweenTest, ScaleShortcutsReachTheirEndAndAxisFormsLeaveTheOtherComponents) {
    auto node = Node::Create("n");
    D::DOScaleDbg(node, "uniform", 3.0f, 0.5f);
    Run(4);
    EXPECT_EQ(node->LocalScale(), glm::vec3(3.0f));

    D::DOScaleXDbg(node, "x only", 5.0f, 0.5f).SetEase(Ease::Linear);
    // Half of the 0.5 s: on the linear ease x is halfway from 3 to 5, at 4.
    Run(2);
    // Writes x back as it is and changes y and z under the running tween. The tween must take y
    // and z as they are at each write; values remembered from its start would put both back to 3.
    node->SetLocalScale({node->LocalScale().x, 7, 8});  // changed by someone else meanwhile
    Run(2);
    EXPECT_EQ(node->LocalScale(), glm::vec3(5, 7, 8));
    EXPECT_TRUE(errors.empty());
}

TEST_F(GuardedTweenTest, KillTargetEndsAGuardedTween) {
    auto node = Node::Create("n");
    auto tween = D::DOLocalMoveYDbg(node, "kill", 10, 1);
    // The guarded tween is still registered under its node, so ending the node's tweens finds it
    // and counts 1.
    EXPECT_EQ(Tweens::KillTarget(node), 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(GuardedTweenTest, PunchScaleWithoutDurationGivesNoTween) {
    auto node = Node::Create("n");
    // Zero and negative durations are treated alike: the returned handle is inactive, nothing is
    // left running and the scale is not touched.
    for (float duration : {0.0f, -1.0f}) {
        auto tween = D::DOPunchScaleDbg(node, "punch", {1, 1, 1}, duration);
        EXPECT_FALSE(tween.IsActive());
    }
    Run(2);
    EXPECT_EQ(node->LocalScale(), glm::vec3(1));
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(GuardedTweenTest, JumpHopsAndLandsOnTheEndValue) {
    // From (0, 0) to (120, 60) with hops 24 high over 1.2 s. On a linear time line x runs
    // linearly and y is the hop (out-quad half-jumps up and down) plus the out-quad share of
    // the 60 to climb.
    struct Case {
        int jumps;
        // Rises and falls together, two per hop. Counts below 1 are treated as one hop, so 0 and
        // -2 both expect 2.
        int halfJumps;
    };
    Tweens::SetDefaultEase(Ease::Linear);  // the jump's time line follows the default ease
    for (auto c : {Case{0, 2}, Case{-2, 2}, Case{1, 2}, Case{3, 6}}) {
        World::Instance().Reset();
        auto node = Node::Create("n");
        auto rect = node->AddComponent<RectTransform>();
        D::DOJumpAnchorPosDbg(rect, "jump", {120, 60}, 24, c.jumps, 1.2f);
        // The time of one rise or one fall. Three hops have six halves of 0.2 s, a single hop two
        // of 0.6 s.
        const float half = 1.2f / float(c.halfJumps);
        World::Instance().Step(half);  // at the top of the first hop
        const float p = half / 1.2f;
        // With one hop p is 0.5, so x is 60 and y is 24 + 45 = 69, since out-quad has covered
        // three quarters of the climb by half time. With three hops p is 1/6, so x is 20 and y is
        // about 24 + 18.33.
        EXPECT_NEAR(rect->AnchoredPosition().x, 120 * p, 1e-3f) << c.jumps;
        EXPECT_NEAR(rect->AnchoredPosition().y, 24 + EaseValue(Ease::OutQuad, 0, 60, p), 1e-3f) << c.jumps;
        World::Instance().Step(half);  // back down at the end of the first hop
        // The hop adds nothing at this point and only the climb remains: the full 60 for one hop,
        // about 33.33 for three, where 2p is 1/3.
        EXPECT_NEAR(rect->AnchoredPosition().y, EaseValue(Ease::OutQuad, 0, 60, 2 * p), 1e-3f) << c.jumps;
    }
    Tweens::SetDefaultEase(Ease::OutQuad);
    EXPECT_TRUE(errors.empty());
}

TEST_F(GuardedTweenTest, JumpLandsOnTheEndValueWhateverTheHopCount) {
    // With the default (out-quad) time line the last frames creep towards the end; the hop's
    // loops may end a hair before the sequence does, and the jump must still land on the end.
    for (int jumps : {1, 3, 5, 7}) {
        World::Instance().Reset();
        auto node = Node::Create("n");
        auto rect = node->AddComponent<RectTransform>();
        auto jump = D::DOJumpAnchorPosDbg(rect, "jump", {120, 60}, 24, jumps, 1.2f);
        // Runs 0.3 s beyond the jump's 1.2 s, in steps that do not divide evenly in binary, so
        // rounding has a chance to part the hops from the sequence.
        RunSeconds(1.5f, 1.0f / 60);
        EXPECT_NEAR(rect->AnchoredPosition().x, 120, 1e-3f) << jumps;
        EXPECT_NEAR(rect->AnchoredPosition().y, 60, 1e-3f) << jumps;
        EXPECT_FALSE(jump.IsActive());
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(GuardedTweenTest, JumpStartsFromWhereTheRectangleIsWhenItStarts) {
    auto node = Node::Create("n");
    auto rect = node->AddComponent<RectTransform>();
    rect->SetAnchoredPosition({10, 100});
    D::DOJumpAnchorPosDbg(rect, "jump", {50, 40}, 10, 2, 1.0f).SetDelay(0.25f);
    // The end is a position, not a distance. A distance fixed at the call, 50 - 10 = 40, would
    // carry x from 20 to 60; landing on 50 needs it worked out when the jump starts.
    rect->SetAnchoredPosition({20, 100});  // moved before the delay is over
    RunSeconds(2, 0.125f);
    EXPECT_NEAR(rect->AnchoredPosition().x, 50, 1e-3f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 40, 1e-3f);
}

// Delayed calls ------------------------------------------------------------------------------

struct GuardedOwner : Core::Object {};

TEST_F(GuardedTweenTest, DelayedCallsRunOnceAfterTheirDelayOnRealTime) {
    auto owner = Core::MakeShared<GuardedOwner>();
    // At scale 0 scaled time stands still, so a call that followed it would never come.
    Time::SetScale(0);  // time-scale independent by default
    int first = 0, second = 0;
    DOVirtualDbg::DelayedCall(owner.Get(), "one", 0.5f, [&] { ++first; });
    DOVirtualDbg::DelayedCall2(owner.Get(), "two", 0.5f, [&] { ++second; });
    // 0.375 s, still short of the delay. The five frames after it bring the total to 1 s, twice
    // the delay, so a call that repeated would be counted twice.
    Run(3);
    EXPECT_EQ(first + second, 0);
    Run(5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    Time::SetScale(1);
}

TEST_F(GuardedTweenTest, DelayedCallFailuresCarryTheCallerAndTheMessage) {
    auto owner = Core::MakeShared<GuardedOwner>();
    DOVirtualDbg::DelayedCall(owner.Get(), "Popup::Close", 0.1f, [] { throw std::runtime_error("boom"); });
    DOVirtualDbg::DelayedCall2(owner.Get(), "Hud::Fly 2", 0.1f, [] { throw std::logic_error("bad"); });
    auto empty = DOVirtualDbg::DelayedCall(owner.Get(), "nothing", 0.1f, {});
    // The first frame of 0.125 s already passes the 0.1 s delay; the second shows that a failed
    // call is not tried again.
    Run(2);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "DelayedCall callback fail! info:Popup::Close, msg=boom, stack= stackEnd");
    EXPECT_EQ(errors[1], "DelayedCall callback fail! info:Hud::Fly 2, msg=bad, stack= stackEnd");
    // The call without a function ran out without an error of its own, which is why just two were
    // logged.
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(GuardedTweenTest, DelayedCallEndsWithItsOwner) {
    auto owner = Core::MakeShared<GuardedOwner>();
    int calls = 0;
    DOVirtualDbg::DelayedCall(owner.Get(), "gone", 0.25f, [&] { ++calls; });
    // Gives up the only shared handle, so the owner is gone before the 0.25 s are over. The
    // callback touches only the local counter, so it could still run if the owner were not
    // watched.
    owner.Reset();
    Run(4);
    EXPECT_EQ(calls, 0);
}

}  // namespace
