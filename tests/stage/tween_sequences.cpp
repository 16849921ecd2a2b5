/*
 * Runs sequences of tweens in fixed frames and compares two animated floats and a call log with
 * values worked out by hand. The fixture makes a new shared owner for each test; its helpers build
 * linear tweens on that owner's floats and callbacks that append to its log, so the log's order is
 * the order of the calls. Later fixtures reuse these helpers for endings by Kill and Complete, and
 * for owners or tweens that end inside their own callbacks. A handle only describes or controls a
 * tween here; values move when frames are run or when a call jumps to a time or an end.
 */
#include <gtest/gtest.h>

#include "stage/StageFixture.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tweens.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

/// An owner with two animated numbers and a log of what happened when.
struct Owner : Core::Object {
    float a = 0, b = 0;
    std::vector<std::string> log;
};

class Sequences : public Stage::Testing::StageTest {
protected:
    // The base set-up runs first, then a new owner replaces the old one, so numbers and log
    // entries can't leak from one test into the next.
    void SetUp() override {
        StageTest::SetUp();
        owner = Core::MakeShared<Owner>();
    }
    // The closures hold a raw pointer, which doesn't keep the owner alive; the fixture's Shared
    // does that. No start value is passed: it comes from the getter, which is how a later A(20,
    // ...) can go on from 10.
    Tween A(float end, float duration) {
        auto* o = owner.Get();
        return Tween::To(
                   o, [o] { return o->a; }, [o](float v) { o->a = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    Tween B(float end, float duration) {
        auto* o = owner.Get();
        return Tween::To(
                   o, [o] { return o->b; }, [o](float v) { o->b = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Copies the text into the callback, because the string passed in is usually a temporary that
    // is gone before the callback runs.
    std::function<void()> Mark(const std::string& what) {
        return [o = owner.Get(), what] { o->log.push_back(what); };
    }
    // Eight frames make one second, so Run(4) is half a second of tween time.
    static void Run(int frames) { Frames(frames, 0.125f); }

    Shared<Owner> owner;
};

using Log = std::vector<std::string>;

TEST_F(Sequences, AppendJoinInsertIntervalsAndCallbacksShareOneTimeLine) {
    // PrependInterval shifts what is already placed, including the inserted callback: "begin"
    // moves to 0.25, "quarter" from 0.25 to 0.5, and the last tween to 1.75 .. 2.25. The length is
    // 0.25 + 1 + 0.5 + 0.5 = 2.25, as the joined tween runs beside the first and adds nothing.
    auto s = Sequence(owner.Get())
                 .AppendCallback(Mark("begin"))
                 .Append(A(10, 1))      // 0 .. 1
                 .Join(B(4, 0.5f))      // 0 .. 0.5
                 .AppendInterval(0.5f)  // 1 .. 1.5
                 .AppendCallback(Mark("after interval"))
                 .Append(A(20, 0.5f))  // 1.5 .. 2, starts from 10
                 .InsertCallback(0.25f, Mark("quarter"))
                 .PrependInterval(0.25f)  // everything a quarter later
                 .OnComplete(Mark("complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.25f);
    Run(1);
    EXPECT_EQ(owner->log, Log{});
    Run(1);
    EXPECT_EQ(owner->log, Log{"begin"});
    // Now at 0.5 s, both tweens have run for 0.25 s: a is a quarter of 10, and b is half of 4
    // because its tween lasts half as long.
    Run(2);
    EXPECT_EQ(owner->log, (Log{"begin", "quarter"}));
    EXPECT_FLOAT_EQ(owner->a, 2.5f);
    EXPECT_FLOAT_EQ(owner->b, 2);
    Run(6);  // 1.25
    EXPECT_FLOAT_EQ(owner->a, 10);
    EXPECT_FLOAT_EQ(owner->b, 4);
    Run(4);  // 1.75: the interval is over
    EXPECT_EQ(owner->log.back(), "after interval");
    EXPECT_FLOAT_EQ(owner->a, 10);
    // At 2 s the second tween is half way from 10 to 20, so 15 also proves that it started from
    // where the first one ended.
    Run(2);
    EXPECT_FLOAT_EQ(owner->a, 15);
    Run(2);
    EXPECT_FLOAT_EQ(owner->a, 20);
    EXPECT_EQ(owner->log, (Log{"begin", "quarter", "after interval", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

// One pass of the outer sequence takes 0.25 + 0.25 s, so three passes fill exactly 12 frames. The
// inner callback sits at the very end of a pass and must still come before that pass's step
// callback, the last pass included.
TEST_F(Sequences, NestedSequencesAndLoopsReplayTheirCallbacks) {
    auto inner = Sequence(owner.Get()).Append(B(1, 0.25f)).AppendCallback(Mark("inner"));
    auto outer = Sequence(owner.Get()).Append(A(1, 0.25f)).Append(inner).SetLoops(3).OnStepComplete(Mark("step"));
    Run(12);
    EXPECT_EQ(owner->log, (Log{"inner", "step", "inner", "step", "inner", "step"}));
    EXPECT_FLOAT_EQ(owner->a, 1);
    EXPECT_FLOAT_EQ(owner->b, 1);
}

// Two passes of 1 s: at 0.5 s the value is 4 on the way out, at 1.25 s it has come a quarter of
// the way back to 6, and at 2 s it is at the start value 0 again.
TEST_F(Sequences, AYoyoSequencePlaysItsTweensBackwards) {
    Sequence(owner.Get()).Append(A(8, 1)).SetLoops(2, LoopType::Yoyo);
    Run(4);
    EXPECT_FLOAT_EQ(owner->a, 4);
    Run(6);
    EXPECT_FLOAT_EQ(owner->a, 6);
    Run(6);
    EXPECT_FLOAT_EQ(owner->a, 0);
}

// A single frame must finish both sequences. The zero-length tween still writes its end value, and
// the callback behind it still runs before the completion.
TEST_F(Sequences, ZeroLengthPartsAndEmptySequencesComplete) {
    auto empty = Sequence(owner.Get()).OnComplete(Mark("empty"));
    auto zero = Sequence(owner.Get()).Append(A(5, 0)).AppendCallback(Mark("zero")).OnComplete(Mark("done"));
    Run(1);
    EXPECT_EQ(owner->log, (Log{"empty", "zero", "done"}));
    EXPECT_FLOAT_EQ(owner->a, 5);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(zero.IsActive());
}

TEST_F(Sequences, GotoMovesWithoutCallbacks) {
    auto s = Sequence(owner.Get()).Append(A(10, 1)).InsertCallback(0.5f, Mark("half")).Append(B(10, 1));
    // 1.5 s lies past the first tween and half way into the second, hence 10 and 5. The jump
    // crosses "half" at 0.5 s without calling it; the log at the end would hold two entries
    // otherwise.
    s.Goto(1.5f);
    EXPECT_FLOAT_EQ(owner->a, 10);
    EXPECT_FLOAT_EQ(owner->b, 5);
    EXPECT_FALSE(s.IsPlaying());
    Run(4);
    EXPECT_FLOAT_EQ(owner->b, 5);  // paused
    // Jumping back also undoes the second tween, which hasn't begun at 0.25 s. With true the
    // sequence plays on, and two frames bring it exactly to 0.5 s.
    s.Goto(0.25f, true);
    EXPECT_FLOAT_EQ(owner->a, 2.5f);
    EXPECT_FLOAT_EQ(owner->b, 0);
    Run(2);
    EXPECT_EQ(owner->log, Log{"half"});  // played over the callback after the jump
    EXPECT_TRUE(owner->log.size() == 1);
}

// The three endings, called from outside, from the sequence's own callbacks, and again on a dead tween.
struct EndingCase {
    const char* name;
    int ending;  // 0 = Kill, 1 = Kill(complete), 2 = Complete(withCallbacks)
    bool fromInside;
    float a;
    Log log;
};

class SequenceEndings : public Sequences, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(SequenceEndings, EndAsTheyShould) {
    auto& param = GetParam();
    Sequence s;
    // Captures s by reference, because the sequence is assigned further down and the same closure
    // is also called from that sequence's own update callback.
    auto end = [&] {
        if (param.ending == 0) s.Kill();
        if (param.ending == 1) s.Kill(true);
        if (param.ending == 2) s.Complete(true);
    };
    s = Sequence(owner.Get())
            .AppendCallback(Mark("first"))
            .Append(A(10, 1))
            .InsertCallback(0.75f, Mark("inserted"))
            .Append(B(10, 1))
            .OnComplete(Mark("complete"))
            .OnKill(Mark("kill"));
    if (param.fromInside)
        s.OnUpdate([&, done = false]() mutable {
            if (!std::exchange(done, true)) end();
        });
    // One frame is 0.125 s: "first" has been called and a stands at 1.25. Kill leaves it there,
    // while both completing endings take it to 10.
    Run(1);
    if (!param.fromInside) end();
    end();  // a second ending on a dead tween is harmless
    Run(20);
    EXPECT_FLOAT_EQ(owner->a, param.a);
    EXPECT_EQ(owner->log, param.log);
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(errors.empty());
}

// Killing with completion skips the callback inserted at 0.75 s but still calls complete and kill;
// Complete(true) calls that one too. Ending from inside must give the same log as from outside.
// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Tweens, SequenceEndings,
    ::testing::Values(EndingCase{"Kill", 0, false, 1.25f, {"first", "kill"}},
                      EndingCase{"KillCompleting", 1, false, 10, {"first", "complete", "kill"}},
                      EndingCase{"Complete", 2, false, 10, {"first", "inserted", "complete", "kill"}},
                      EndingCase{"KillInside", 0, true, 1.25f, {"first", "kill"}},
                      EndingCase{"KillCompletingInside", 1, true, 10, {"first", "complete", "kill"}},
                      EndingCase{"CompleteInside", 2, true, 10, {"first", "inserted", "complete", "kill"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Owners that go away, or destroy themselves, inside their own tweens.
class TweenOwners : public Sequences {};

TEST_F(TweenOwners, ATweenWhoseOwnerIsGoneIsSkippedAndCallsNothing) {
    int calls = 0;
    {
        // The only Shared goes away at the end of this block, leaving the raw pointer in the
        // closures dangling. The getter and setter must therefore not run afterwards, and not even
        // OnKill is called.
        auto gone = Core::MakeShared<Owner>();
        auto* o = gone.Get();
        Tween::To(
            o, [o] { return o->a; }, [o](float v) { o->a = v; }, 1.0f, 1)
            .OnUpdate([&] { ++calls; })
            .OnComplete([&] { ++calls; })
            .OnKill([&] { ++calls; });
        Tween::DelayedCall(o, 0.1f, [&] { ++calls; });
    }
    Run(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenOwners, NodesThatDestroyThemselvesInTheirTweens) {
    struct Case {
        const char* name;
        int where;  // 0 on start, 1 on update, 2 on complete, 3 in a sequence callback, 4 in a setter
    };
    for (auto c : {Case{"start", 0}, Case{"update", 1}, Case{"complete", 2}, Case{"callback", 3}, Case{"setter", 4}}) {
        auto node = Node::Create(c.name);
        auto child = Node::Create("child", node);
        auto* n = node.Get();
        auto destroy = [n] { n->Destroy(); };
        int after = 0;
        auto scale = node->DOScale(2, 0.5f);
        if (c.where == 0) scale.OnStart(destroy);
        if (c.where == 1) scale.OnUpdate(destroy);
        if (c.where == 2) scale.OnComplete(destroy);
        Sequence seq(n);
        // The scale takes 0 .. 0.5 s and the child's move 0.5 .. 1 s, so the last callback would
        // come at 1 s, within the 12 frames. It must stay uncalled, since the node that owns the
        // sequence is destroyed before then in all five cases.
        seq.Append(scale).Append(child->DOLocalMoveX(5, 0.5f)).AppendCallback([&] { ++after; });
        if (c.where == 3) seq.InsertCallback(0.25f, destroy);
        if (c.where == 4)
            Tween::To(
                n, [n] { return n->LocalPosition().y; },
                [n](float y) {
                    // The write after Destroy is deliberate: it has to pass without an error being
                    // reported.
                    n->Destroy();
                    n->SetLocalPosition({0, y, 0});
                },
                3.0f, 1);
        Run(12);
        EXPECT_FALSE(node) << c.name;
        EXPECT_EQ(after, 0) << c.name;
        EXPECT_EQ(Tweens::ActiveCount(), 0u) << c.name;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(TweenOwners, ATweenKillsItselfOrOthersFromItsCallbacks) {
    Tween a, b;
    // Both handles are captured by reference, as neither has its final value yet when this
    // callback is made. Killing b with completion logs its entry once; the KillTarget that follows
    // must not log it again.
    a = A(1, 1).OnUpdate([&] {
        a.Kill();
        b.Kill(true);
        Tweens::KillTarget(*owner);
    });
    b = B(1, 1).OnComplete(Mark("b complete"));
    Run(2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_FLOAT_EQ(owner->b, 1);
    EXPECT_EQ(owner->log, Log{"b complete"});
}

TEST_F(TweenOwners, FreshTweensOnlyGoIntoOneSequence) {
    auto t = A(1, 1);
    auto first = Sequence(owner.Get()).Append(t);
    // The second Append is refused with one reported error, and the refused tween adds no length
    // to that sequence.
    auto second = Sequence(owner.Get()).Append(t);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FLOAT_EQ(second.Duration(), 0);
    t.Kill();  // controlled through the sequence: ignored
    Run(8);
    EXPECT_FLOAT_EQ(owner->a, 1);
}

}  // namespace

namespace {

// A nested sequence that starts late ends with its last callback and its completion, however the
// start and the length add up in floating point, whether the outer one plays out or is completed.
TEST_F(Sequences, ANestedSequenceStartedLateCallsItsLastCallbackAndCompletion) {
    struct Case {
        float start, length;
    };
    // In floating point, start + length - start need not give length back, so a callback placed
    // exactly at the inner end could be missed by a rounding error.
    for (bool completed : {false, true}) {
        for (const Case& c : {Case{0.1f, 1.19f}, Case{0.2f, 1.19f}, Case{0.3f, 0.85f}, Case{0.7f, 0.6f},
                              Case{0.1f, 0.7f}, Case{0.4f, 1.1f}, Case{0.9f, 0.3f}}) {
            SCOPED_TRACE(::testing::Message() << c.start << " + " << c.length << (completed ? " completed" : ""));
            owner->log.clear();
            auto inner = Sequence(owner.Get()).Append(A(1, c.length)).InsertCallback(c.length, Mark("end"));
            inner.OnComplete(Mark("inner done"));
            auto outer = Sequence(owner.Get()).Insert(c.start, inner).OnComplete(Mark("outer done"));
            if (completed) {
                // After 0.125 s the inner sequences that start at 0.1 have begun and the others
                // have not, so completing is tried from both states.
                Run(1);
                outer.Complete();
            } else {
                // 40 frames are 5 s, well past the longest case of 0.4 + 1.1 = 1.5 s.
                Run(40);
            }
            EXPECT_EQ(owner->log, (Log{"end", "inner done", "outer done"}));
            EXPECT_FLOAT_EQ(owner->a, 1);
            // Without this the next case would start at its end value, and the check for 1 would
            // prove nothing.
            owner->a = 0;
        }
    }
}

}  // namespace
