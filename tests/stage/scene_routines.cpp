/*
 * Tests when routines start, wait, resume and end. A host component on an active node starts them;
 * each runs to its first wait inside StartRoutine and is then resumed by the frames the test steps
 * through. Routines write to vectors and counters that belong to the test, so what has run can be
 * compared afterwards. RoutineCount tells whether ended routines have also left the world.
 */
#include <gtest/gtest.h>

#include "stage/StageFixture.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"

using namespace Quorlin;
using namespace Quorlin::Stage;
using Core::WaitEndOfFrame;
using Core::WaitFrame;
using Core::WaitRealSeconds;
using Core::WaitSeconds;
using Core::WaitUntil;

namespace {

/// A component that only hosts routines.
class Host : public Component {
    STAGE_COMPONENT(Host)
};

class Routines : public Stage::Testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        node = Node::Create("host");
        host = node->AddComponent<Host>();
    }
    Ref<Node> node;
    Ref<Host> host;
    std::vector<std::string> steps;
};

// Writes "name:0" when started and "name:1@frame" after the wait; a kind without a case does not
// wait at all. The name is a copy because the routine outlives the call that starts it, while
// `steps` is a reference and must outlive the routine.
Routine Record(std::vector<std::string>& steps, std::string name, Core::Wait::Kind kind, float seconds = 0) {
    steps.push_back(name + ":0");
    switch (kind) {
        case Core::Wait::Kind::Frame:
            co_await WaitFrame{};
            break;
        case Core::Wait::Kind::EndOfFrame:
            co_await WaitEndOfFrame{};
            break;
        case Core::Wait::Kind::Seconds:
            co_await WaitSeconds{seconds};
            break;
        case Core::Wait::Kind::RealSeconds:
            co_await WaitRealSeconds{seconds};
            break;
        default:
            break;
    }
    steps.push_back(name + ":1@" + std::to_string(Time::Frame()));
}

TEST_F(Routines, FirstStepRunsInsideStartAndWaitsResumeInTheirFrame) {
    using Kind = Core::Wait::Kind;
    struct Case {
        const char* name;
        Kind kind;
        float seconds;
        float timeScale;
        int resumesAtFrame;  // frames are 0.1 s of real time
    };
    // With 0.1 s a frame, 0.25 s is reached at frame 3. At scale 0.5 a frame brings 0.05 s of game
    // time, so it takes until frame 5, and at scale 0 real seconds still pass. Zero seconds waits
    // for the next frame all the same.
    const Case cases[] = {
        {"frame", Kind::Frame, 0, 1, 1},
        {"end", Kind::EndOfFrame, 0, 1, 0},
        {"zeroSeconds", Kind::Seconds, 0, 1, 1},
        {"seconds", Kind::Seconds, 0.25f, 1, 3},
        {"slowSeconds", Kind::Seconds, 0.25f, 0.5f, 5},
        {"pausedRealSeconds", Kind::RealSeconds, 0.25f, 0, 3},
    };
    for (auto& c : cases) {
        // Each case counts its frames from 0, so the world is reset and the node and host are made
        // anew.
        World::Instance().Reset();
        node = Node::Create("host");
        host = node->AddComponent<Host>();
        steps.clear();
        Time::SetScale(c.timeScale);
        host->StartRoutine(Record(steps, c.name, c.kind, c.seconds));
        ASSERT_EQ(steps.size(), 1u) << c.name;
        EXPECT_EQ(steps[0], std::string(c.name) + ":0");
        // The end case resumes in frame 0, so that frame is ended without stepping to another.
        if (c.kind == Kind::EndOfFrame)
            World::Instance().EndFrame();
        else
            Frames(6);
        ASSERT_EQ(steps.size(), 2u) << c.name;
        EXPECT_EQ(steps[1], std::string(c.name) + ":1@" + std::to_string(c.resumesAtFrame)) << c.name;
        EXPECT_EQ(World::Instance().RoutineCount(), 0u);
    }
}

Routine Child(std::vector<std::string>& steps, bool fail) {
    steps.push_back("child:0");
    co_await WaitFrame{};
    if (fail) throw std::runtime_error("child failed");
    steps.push_back("child:1");
}

// The co_await goes on when the child has ended, and an exception from the child comes out of it.
// Without the try that exception ends the parent too, and "parent:1" is not written.
Routine Parent(std::vector<std::string>& steps, bool fail, bool catchIt) {
    steps.push_back("parent:0");
    if (catchIt) {
        try {
            co_await Child(steps, fail);
        } catch (const std::exception& e) {
            steps.push_back(std::string("caught:") + e.what());
        }
    } else {
        co_await Child(steps, fail);
    }
    steps.push_back("parent:1");
}

TEST_F(Routines, NestedRoutinesRunToTheirEndBeforeTheParentGoesOn) {
    host->StartRoutine(Parent(steps, false, false));
    EXPECT_EQ(steps, (std::vector<std::string>{"parent:0", "child:0"}));
    Frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"parent:0", "child:0", "child:1", "parent:1"}));
}

TEST_F(Routines, AnExceptionEndsOnlyItsRoutineAndReachesTheParent) {
    host->StartRoutine(Parent(steps, true, true));
    std::vector<std::string> others;
    host->StartRoutine(Record(others, "other", Core::Wait::Kind::Seconds, 0.15f));
    Frames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"parent:0", "child:0", "caught:child failed", "parent:1"}));
    EXPECT_EQ(others.size(), 2u);
    EXPECT_TRUE(errors.empty());

    steps.clear();
    host->StartRoutine(Parent(steps, true, false));
    Frames(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"parent:0", "child:0"}));
    // The exception passed through two routines but is logged once.
    EXPECT_EQ(errors, (std::vector<std::string>{"child failed"}));
    EXPECT_EQ(World::Instance().RoutineCount(), 0u);
}

// Counts before it waits, so the start gives 1 and two frames make 3.
Routine Forever(int& ticks) {
    while (true) {
        ++ticks;
        co_await WaitFrame{};
    }
}

TEST_F(Routines, StoppedByHandleByDeactivationAndByDestruction) {
    int byHandle = 0, byDeactivation = 0, byDestroy = 0, disabled = 0;
    auto handle = host->StartRoutine(Forever(byHandle));
    host->StartRoutine(Forever(byDeactivation));
    auto other = Node::Create("other")->AddComponent<Host>();
    other->StartRoutine(Forever(byDestroy));
    host->SetEnabled(false);  // disabling the component alone keeps routines going
    auto third = Node::Create("third")->AddComponent<Host>();
    third->StartRoutine(Forever(disabled));
    third->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(byHandle, 3);
    EXPECT_EQ(disabled, 3);

    host->StopRoutine(handle);
    host->StopRoutine(handle);  // harmless twice
    node->SetActive(false);
    other->GetNode().Destroy();
    Frames(2);
    EXPECT_EQ(byHandle, 3);
    EXPECT_EQ(byDeactivation, 3);
    EXPECT_EQ(byDestroy, 3);
    // The one left belongs to `third`, whose component is disabled but whose node is still active.
    EXPECT_EQ(World::Instance().RoutineCount(), 1u);

    // an inactive node starts nothing
    auto empty = host->StartRoutine(Forever(byHandle));
    EXPECT_FALSE(empty);
    EXPECT_EQ(byHandle, 3);
}

// The first resume finds ticks at 1 and goes round again; the second finds 2 and stops. Returning
// leaves 2, while the other ways add one after the stop and one at the head of the loop, which
// makes 4. `self` is read after a wait, when the caller has already assigned the handle to it.
Routine StopsItself(Ref<Host> host, RoutineHandle& self, int& ticks, int how) {
    while (true) {
        ++ticks;
        co_await WaitFrame{};
        if (ticks < 2) continue;
        if (how == 0) co_return;
        if (how == 1) host->StopRoutine(self);
        if (how == 2) host->GetNode().Destroy();
        if (how == 3) host->Destroy();
        if (how == 4) host->GetNode().SetActive(false);
        ++ticks;  // still runs to the next wait: stopping takes effect at it
    }
}

TEST_F(Routines, StopFromInsideDoesNoHarm) {
    for (int how = 0; how < 5; ++how) {
        World::Instance().Reset();
        auto n = Node::Create("n");
        auto h = n->AddComponent<Host>();
        RoutineHandle self;
        int ticks = 0;
        self = h->StartRoutine(StopsItself(h, self, ticks, how));
        Frames(5);
        EXPECT_EQ(ticks, how == 0 ? 2 : 4) << how;
        EXPECT_EQ(World::Instance().RoutineCount(), 0u) << how;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(Routines, WaitUntilIsTestedOncePerFrame) {
    int tests = 0;
    bool open = false;
    // The lambda captures nothing and gets its state as arguments: the lambda object is gone after
    // this statement, while the arguments are kept with the routine.
    host->StartRoutine([](std::vector<std::string>& steps, int& tests, bool& open) -> Routine {
        co_await WaitUntil{[&] {
            ++tests;
            return open;
        }};
        steps.push_back("opened");
    }(steps, tests, open));
    Frames(3);
    // The start itself does not test the condition, and once it has held it is not tested again:
    // three closed frames and one open one make 4.
    EXPECT_EQ(tests, 3);
    open = true;
    Frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"opened"}));
    Frames(1);
    EXPECT_EQ(tests, 4);
}

}  // namespace
