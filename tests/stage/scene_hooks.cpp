/*
 * Tests when components receive their hooks, by comparing text traces. Recorder components append
 * "name:hook" to one shared trace, and a test takes and empties it after a stretch of work, so an
 * expected list tells both which hooks ran and in what order. A recorder can also run a callback
 * from inside a hook, through which tests throw, destroy or switch nodes in the middle of a pass.
 * Further tests cover lookup by type and name, scene unloading, time scaling, and subscriptions
 * whose owner is destroyed.
 */
#include <gtest/gtest.h>

#include "base/Callback.h"
#include "base/Event.h"
#include "stage/StageFixture.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "stage/scene/World.h"
#include "stage/tween/Tween.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

// Lives outside the recorders, so entries of a destroyed one can still be read. SetUp empties it,
// since it outlasts each test.
std::vector<std::string> trace;

/// Writes every hook it receives into the trace as "name:hook".
class Recorder : public Component {
    STAGE_COMPONENT(Recorder)
public:
    // Runs inside the hook, after the entry is written, so a hook that throws or destroys its node
    // still shows in the trace.
    std::function<void(Recorder&, const std::string&)> onHook;

    void OnCreated() override { Log("created"); }
    void OnStart() override { Log("start"); }
    void OnEnable() override { Log("enable"); }
    void OnDisable() override { Log("disable"); }
    void OnUpdate() override { Log("update"); }
    void OnLateUpdate() override { Log("late"); }
    void OnEndOfFrame() override { Log("end"); }
    void OnRectChanged() override { Log("rect"); }
    void OnDestroy() override { Log("destroy"); }
    void OnPause(bool paused) override { Log(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { Log(focused ? "focus" : "blur"); }
    void OnQuit() override { Log("quit"); }

private:
    void Log(const std::string& hook) {
        trace.push_back(Name() + ":" + hook);
        if (onHook) onHook(*this, hook);
    }
};
STAGE_REGISTER(Recorder);

/// Overrides nothing but Bind.
class Quiet : public Component {
    STAGE_COMPONENT(Quiet)
};
STAGE_REGISTER(Quiet);

/// A quiet component of a more particular kind.
class QuietButton : public Quiet {};

class SceneHooks : public Stage::Testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        trace.clear();
    }
    static std::vector<std::string> Take() { return std::exchange(trace, {}); }
};

using Trace = std::vector<std::string>;

// Created and enable come inside AddComponent, start with the first step. Switching off and on
// again brings disable and enable but no second created.
TEST_F(SceneHooks, LifeOfAComponentOnAnActiveNode) {
    auto node = Node::Create("a");
    auto recorder = node->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Trace{"a:created", "a:enable"}));

    World::Instance().Step(0.1f);
    EXPECT_EQ(Take(), (Trace{"a:start", "a:update", "a:late", "a:end"}));
    World::Instance().Step(0.1f);
    EXPECT_EQ(Take(), (Trace{"a:update", "a:late", "a:end"}));

    node->SetActive(false);
    World::Instance().Step(0.1f);
    node->SetActive(true);
    EXPECT_EQ(Take(), (Trace{"a:disable", "a:enable"}));

    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    EXPECT_EQ(Take(), (Trace{"a:disable", "a:enable"}));

    node->Destroy();
    node->Destroy();
    EXPECT_EQ(Take(), (Trace{"a:disable", "a:destroy"}));
    EXPECT_TRUE(node);  // memory goes at the end of the frame, not before
    World::Instance().Update();
    EXPECT_TRUE(Take().empty());
    World::Instance().EndFrame();
    EXPECT_FALSE(node);
    EXPECT_FALSE(recorder);
}

// While the parent is inactive the child's recorders receive no hook, not even created, though the
// child's own flag stays on: ActiveSelf is true and ActiveInHierarchy false.
TEST_F(SceneHooks, NodeCreatedInactiveIsCreatedAtFirstActivation) {
    auto parent = Node::Create("p");
    parent->SetActive(false);
    auto child = Node::Create("c", parent);
    child->AddComponent<Recorder>();
    auto disabled = child->AddComponent<Recorder>();
    disabled->SetEnabled(false);
    World::Instance().Step(0.1f);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());

    parent->SetActive(true);
    // both are created; only the enabled one is enabled; start waits for the next update
    EXPECT_EQ(Take(), (Trace{"c:created", "c:enable", "c:created"}));
    World::Instance().Step(0.1f);
    EXPECT_EQ(Take(), (Trace{"c:start", "c:update", "c:late", "c:end"}));
}

TEST_F(SceneHooks, ApplicationEventsAndRectangleNotices) {
    auto node = Node::Create("a");
    node->AddComponent<Recorder>();
    Node::Create("q")->AddComponent<Quiet>();
    Take();
    World::Instance().Pause(true);
    World::Instance().Pause(false);
    World::Instance().Focus(false);
    node->NotifyRectChanged();
    World::Instance().Quit();
    EXPECT_EQ(Take(), (Trace{"a:pause", "a:resume", "a:blur", "a:rect", "a:quit"}));
    EXPECT_TRUE(World::Instance().IsQuitting());
}

TEST_F(SceneHooks, HooksOfListsOnlyOverriddenHooks) {
    EXPECT_EQ(HooksOf<Quiet>(), 0u);
    // Recorder overrides the created, enable, disable and destroy hooks too, but they have no bit
    // in the expected mask.
    EXPECT_EQ(HooksOf<Recorder>(), HookUpdate | HookLateUpdate | HookEndOfFrame | HookRectChanged | HookPause |
                                       HookFocus | HookQuit | HookStart);
    auto* entry = ComponentRegistry::Instance().Find("Recorder");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->hooks, HooksOf<Recorder>());
    EXPECT_EQ(ComponentRegistry::Instance().Find("Nope"), nullptr);
}

TEST_F(SceneHooks, ComponentsByTypeAndByRegisteredName) {
    auto node = Node::Create("a");
    auto quiet = node->AddComponent("Quiet");
    ASSERT_TRUE(quiet);
    EXPECT_EQ(quiet->TypeName(), "Quiet");
    EXPECT_TRUE(node->GetComponent<Quiet>());
    EXPECT_EQ(node->GetComponent("Quiet"), quiet);
    EXPECT_FALSE(node->GetComponent<Recorder>());
    EXPECT_FALSE(node->AddComponent("Unknown"));
    EXPECT_EQ(errors.size(), 1u);
    quiet->Destroy();
    EXPECT_FALSE(node->GetComponent<Quiet>());  // a destroyed component is no longer found
}

// QuietButton derives from Quiet, so a lookup for Quiet finds it, while a lookup for QuietButton
// must pass over a plain Quiet.
TEST_F(SceneHooks, ComponentsAreFoundByTheirOwnTypeOrABaseAndNeverByADerivedType) {
    // Asked twice, so the second answers come from what the first lookups learnt of each type.
    auto plain = Node::Create("plain");
    plain->AddComponent<Recorder>();
    auto quiet = plain->AddComponent<Quiet>();
    auto other = Node::Create("other");
    other->AddComponent<Recorder>();
    auto button = other->AddComponent<QuietButton>();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(plain->GetComponent<Quiet>().Get(), quiet.Get());
        EXPECT_FALSE(plain->GetComponent<QuietButton>());
        EXPECT_EQ(plain->GetComponents<Component>().size(), 2u);
        EXPECT_EQ(other->GetComponent<Quiet>().Get(), button.Get());
        EXPECT_EQ(other->GetComponent<QuietButton>().Get(), button.Get());
        EXPECT_EQ(other->GetComponents<Quiet>().size(), 1u);
    }
}

// Here each hook reaches both a and b before the next hook begins, so the throw in a's update
// could cost b its update and a its late and end hooks. The trace shows none of them lost.
TEST_F(SceneHooks, AnExceptionFromAHookIsLoggedAndTheFrameGoesOn) {
    auto a = Node::Create("a");
    a->AddComponent<Recorder>()->onHook = [](Recorder&, const std::string& hook) {
        if (hook == "update") throw std::runtime_error("update failed");
    };
    Node::Create("b")->AddComponent<Recorder>();
    Take();
    World::Instance().Step(0.1f);
    EXPECT_EQ(Take(), (Trace{"a:start", "b:start", "a:update", "b:update", "a:late", "b:late", "a:end", "b:end"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "update failed");
}

// Destroying inside a hook: the caller's own node, the next one in the pass, the parent.
struct DestroyCase {
    const char* name;
    const char* hook;
    int victim;  // 0 = self, 1 = the next component, 2 = the parent
};

class SceneSelfDestroy : public SceneHooks, public ::testing::WithParamInterface<DestroyCase> {};

// Destroys the victim from inside a's hook, then runs enough frames for the release. With victim 2
// the parent takes both children with it, so a is gone unless the victim is b, and b is gone
// unless the victim is a.
TEST_P(SceneSelfDestroy, DoesNoHarm) {
    auto param = GetParam();
    auto parent = Node::Create("parent");
    auto a = Node::Create("a", parent);
    auto b = Node::Create("b", parent);
    auto recorder = a->AddComponent<Recorder>();
    b->AddComponent<Recorder>();
    Ref<Node> victim = param.victim == 0 ? a : param.victim == 1 ? b : parent;
    // The captured reference does not keep the node alive. It turns empty once the node is
    // released, and the test for that keeps later hooks from using it.
    recorder->onHook = [param, victim](Recorder&, const std::string& hook) {
        if (hook != param.hook || !victim) return;
        victim->Destroy();
        victim->Destroy();
    };
    Frames(1);
    std::string hook = param.hook;
    // AddComponent sent enable before onHook was set, so the enable and disable cases need the
    // node switched off and on. In the disable case the first call already destroys the parent,
    // and the second acts on a node whose parent is destroyed.
    if ((hook == "disable" || hook == "enable") && a) {
        a->SetActive(false);
        a->SetActive(true);
    }
    Frames(2);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(victim);
    EXPECT_EQ(a.Get() == nullptr, param.victim != 1);
    EXPECT_EQ(b.Get() == nullptr, param.victim != 0);
    // nothing runs on a destroyed node after its destroy hook
    auto t = Take();
    std::string name = param.victim == 1 ? "b" : "a";
    auto destroyed = std::find(t.begin(), t.end(), name + ":destroy");
    ASSERT_NE(destroyed, t.end());
    // In NextInUpdate, a's update destroys b before b's turn in the same pass, so no b:update may
    // follow b:destroy.
    EXPECT_EQ(std::find(destroyed + 1, t.end(), name + ":update"), t.end());
}

INSTANTIATE_TEST_SUITE_P(
    Hooks, SceneSelfDestroy,
    ::testing::Values(DestroyCase{"SelfInStart", "start", 0}, DestroyCase{"SelfInUpdate", "update", 0},
                      DestroyCase{"SelfInLate", "late", 0}, DestroyCase{"SelfInEnd", "end", 0},
                      DestroyCase{"SelfInEnable", "enable", 0}, DestroyCase{"NextInUpdate", "update", 1},
                      DestroyCase{"ParentInUpdate", "update", 2}, DestroyCase{"ParentInDisable", "disable", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The hook turns the parent off while the parent's SetActive(true) is still running. Disable
// follows the one enable, and the outer call leaves the child inactive.
TEST_F(SceneHooks, DeactivatingInsideEnableStopsTheWalk) {
    auto parent = Node::Create("p");
    parent->SetActive(false);
    auto child = Node::Create("c", parent);
    child->AddComponent<Recorder>()->onHook = [parent](Recorder&, const std::string& hook) {
        if (hook == "enable") parent->SetActive(false);
    };
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Trace{"c:created", "c:enable", "c:disable"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(SceneHooks, AdditiveSceneUnloadReleasesItsNodesAtTheEndOfTheFrame) {
    auto extra = World::Instance().AddScene("Extra");
    auto node = Node::Create("x", *extra);
    node->AddComponent<Recorder>();
    EXPECT_EQ(World::Instance().Scenes().size(), 2u);
    EXPECT_EQ(extra->Find("x"), node);
    // The scene leaves the list at once, but its node lasts until the step ends.
    World::Instance().UnloadScene(extra);
    EXPECT_EQ(World::Instance().Scenes().size(), 1u);
    EXPECT_TRUE(node);
    World::Instance().Step(0.1f);
    EXPECT_FALSE(node);
    EXPECT_FALSE(extra);
}

// Four frames of 0.25 s make 1.0 s of real time and, at scale 0.5, 0.5 s of game time with a delta
// of 0.125 s. A negative scale becomes 0.
TEST_F(SceneHooks, TimeScalesGameTimeButNotRealTime) {
    Time::SetScale(0.5f);
    Frames(4, 0.25f);
    EXPECT_DOUBLE_EQ(Time::Now(), 0.5);
    EXPECT_DOUBLE_EQ(Time::RealNow(), 1.0);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.125f);
    EXPECT_EQ(Time::Frame(), 4u);
    Time::SetScale(-1);
    EXPECT_EQ(Time::Scale(), 0.0f);
    Time::SetWallClock([] { return std::int64_t(1234); });
    EXPECT_EQ(Time::UtcMilliseconds(), 1234);
    // An empty function brings back the built-in clock; the bound tells its answer from the 1234
    // set before.
    Time::SetWallClock({});
    EXPECT_GT(Time::UtcMilliseconds(), 1600000000000);
}

}  // namespace

namespace {

/// Hosts subscriptions, callbacks, tweens and routines.
class HookListener : public Component {
    STAGE_COMPONENT(HookListener)
};

// Waits before it counts, so starting the routine adds nothing to `heard`.
Core::Routine CountEveryFrame(int& heard) {
    for (;;) {
        co_await Core::WaitFrame{};
        ++heard;
    }
}

}  // namespace

// An event, a callback, a tween and a routine share one destroyed owner and one counter, which
// must stay 0. The raw pointer given to them still points to live memory during Raise and the
// call, because the release waits for the end of the step.
TEST_F(SceneHooks, AComponentDestroyedEarlierInTheFrameHearsNothingMore) {
    auto node = Node::Create("window");
    auto listener = node->AddComponent<HookListener>();
    auto* raw = listener.Get();
    int heard = 0;
    Core::Event<> event;
    event.Add(raw, [&heard] { ++heard; });
    Core::Callback<void()> answer(raw, [&heard] { ++heard; });
    Tween::DelayedCall(raw, 0, [&heard] { ++heard; });
    raw->StartRoutine(CountEveryFrame(heard));
    node->Destroy();
    EXPECT_TRUE(listener);  // the memory goes at the end of the frame
    event.Raise();
    answer();
    EXPECT_FALSE(answer);
    World::Instance().Step(0.1f);  // the tween and the routine would run here, before the release
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(listener);
}

namespace {
/// The update hooks of the trace since the last take, by name.
Trace TakeUpdates() {
    Trace updates;
    // The trace is emptied before the loop starts, and the range keeps the old vector alive.
    // "a:update" gives "a", cut at the first colon, so node names here must hold none.
    for (const auto& entry : std::exchange(trace, {}))
        if (entry.ends_with(":update")) updates.push_back(entry.substr(0, entry.find(':')));
    return updates;
}
}  // namespace

// b was added before c, and once its parent is activated it updates before c, in the place it was
// added and not at the end of the pass.
TEST_F(SceneHooks, UpdatesFollowActivationAndTheReleaseOfOthersFromFrameToFrame) {
    auto a = Node::Create("a");
    a->AddComponent<Recorder>();
    auto parent = Node::Create("p");
    parent->SetActive(false);
    Node::Create("b", parent)->AddComponent<Recorder>();
    Node::Create("c")->AddComponent<Recorder>();
    Node::Create("d")->AddComponent<Recorder>();
    World::Instance().Step(0.1f);
    EXPECT_EQ(TakeUpdates(), (Trace{"a", "c", "d"}));

    // The release at the end of the frame moves the others up their lists, past the inactive one.
    a->Destroy();
    World::Instance().Step(0.1f);
    World::Instance().Step(0.1f);
    EXPECT_EQ(TakeUpdates(), (Trace{"c", "d", "c", "d"}));

    parent->SetActive(true);
    World::Instance().Step(0.1f);
    EXPECT_EQ(TakeUpdates(), (Trace{"b", "c", "d"}));

    parent->SetActive(false);
    World::Instance().Step(0.1f);
    EXPECT_EQ(TakeUpdates(), (Trace{"c", "d"}));
}

// The pass runs in the order early, switch, late, last. When switch updates, early's turn has
// passed, late's is still to come and last is disabled before its own, so this pass gives switch
// and late, and the next gives early, switch and late.
TEST_F(SceneHooks, AnUpdateThatActivatesOrDisablesOthersCountsLaterInTheSamePass) {
    auto early = Node::Create("early");
    auto earlyRecorder = early->AddComponent<Recorder>();
    auto switcher = Node::Create("switch")->AddComponent<Recorder>();
    auto late = Node::Create("late");
    late->AddComponent<Recorder>();
    auto last = Node::Create("last")->AddComponent<Recorder>();
    World::Instance().Step(0.1f);  // all started
    TakeUpdates();
    late->SetActive(false);
    early->SetActive(false);
    Node::Create("q")->AddComponent<Quiet>();  // the lists are looked over again, without the inactive two
    World::Instance().Step(0.1f);
    EXPECT_EQ(TakeUpdates(), (Trace{"switch", "last"}));

    bool once = true;
    switcher->onHook = [&](Recorder&, const std::string& hook) {
        // The hook name is tested first, so other hooks do not use up `once`; after the first
        // update the callback does nothing more.
        if (hook != "update" || !std::exchange(once, false)) return;
        early->SetActive(true);  // before it in the list: from the next pass on
        late->SetActive(true);   // after it: in this pass
        last->SetEnabled(false);
    };
    World::Instance().Step(0.1f);
    EXPECT_EQ(TakeUpdates(), (Trace{"switch", "late"}));
    World::Instance().Step(0.1f);
    EXPECT_EQ(TakeUpdates(), (Trace{"early", "switch", "late"}));
    EXPECT_TRUE(earlyRecorder);
}
