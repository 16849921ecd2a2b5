/*
 * Drives the frame hub through simulated frames and compares what ran, and in which order, with an
 * expected call log. Recorders register with the static Juggler interface, the hub component on
 * its node passes each frame on to them, and they append their names to the log the fixture owns.
 * Delayed calls and work queued from other threads go the same way, with their callbacks writing
 * the entries. The fixture's hub is already started, so tests of the time before the start or
 * after the hub's end first restart or destroy it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/HubFixture.h"
#include "stage/scene/Time.h"

namespace Quorlin::Core::Testing {
namespace {

using CallLog = std::vector<std::string>;

/// Records its calls; `onUpdate` runs inside its Update.
class Recorder : public Object,
                 public IUpdateHandler,
                 public IAnimateHandler,
                 public ILateUpdateHandler,
                 public IPauseHandler,
                 public IFocusHandler,
                 public IQuitHandler {
public:
    // The log is held by reference, so it has to outlive the recorder.
    Recorder(std::string name, CallLog& log) : _name(std::move(name)), _log(log) {}
    void Update() override {
        _log.push_back(_name);
        // A copy: the call may replace it.
        if (auto call = onUpdate) call();
    }
    void AdvanceTime(float deltaTime) override { _log.push_back(_name + ".animate " + std::to_string(deltaTime)); }
    void LateUpdate() override { _log.push_back(_name + ".late"); }
    void OnApplicationPause(bool paused) override { _log.push_back(_name + ".pause " + (paused ? "1" : "0")); }
    void OnApplicationFocus(bool focused) override { _log.push_back(_name + ".focus " + (focused ? "1" : "0")); }
    void OnApplicationQuit() override { _log.push_back(_name + ".quit"); }

    std::function<void()> onUpdate;

private:
    std::string _name;
    CallLog& _log;
};

class JugglerTest : public HubTest {
public:
    // The fixture keeps one owner of each recorder, because registering a handler does not keep it
    // alive. A test that wants a recorder gone must drop this entry as well as its own handle.
    Shared<Recorder> Make(const std::string& name) {
        auto recorder = MakeShared<Recorder>(name, log);
        recorders.push_back(recorder);
        return recorder;
    }
    static Ref<IUpdateHandler> U(const Shared<Recorder>& r) { return Ref<IUpdateHandler>(r); }
    static Ref<IUpdateHandler> U(Recorder* r) { return Ref<IUpdateHandler>(r); }
    // Hands over the entries and leaves the log empty, so that each check sees only what ran since
    // the last one.
    CallLog TakeLog() { return std::exchange(log, {}); }

    CallLog log;
    std::vector<Shared<Recorder>> recorders;
};

// Each case changes the handler list from inside an update pass. The first frame shows the effect
// on the running pass, the second the settled list. A removal holds at once for handlers not yet
// reached, while an added handler waits for the next frame, even when the last handler adds it.
TEST_F(JugglerTest, HandlersChangingTheListDuringAPass) {
    struct Case {
        const char* name;
        std::function<void(JugglerTest&, Shared<Recorder>&, Shared<Recorder>&, Shared<Recorder>&)> arrange;
        CallLog firstFrame;
        CallLog secondFrame;
    };
    const std::vector<Case> cases = {
        {"a removes itself",
         [](JugglerTest&, auto& a, auto&, auto&) {
             // The lambda is stored in the recorder it refers to, so it captures a plain pointer;
             // a Shared there would make the recorder own itself and never be freed.
             a->onUpdate = [a = a.Get()] { Juggler::RemoveUpdateHandler(U(a)); };
         },
         {"a", "b", "c"},
         {"b", "c"}},
        {"a removes the next one",
         [](JugglerTest&, auto& a, auto& b, auto&) {
             a->onUpdate = [b = b.Get()] { Juggler::RemoveUpdateHandler(U(b)); };
         },
         {"a", "c"},
         {"a", "c"}},
        {"b removes the one before it",
         [](JugglerTest&, auto& a, auto& b, auto&) {
             b->onUpdate = [a = a.Get()] { Juggler::RemoveUpdateHandler(U(a)); };
         },
         {"a", "b", "c"},
         {"b", "c"}},
        {"a adds d during the pass",
         [](JugglerTest& t, auto& a, auto&, auto&) {
             auto d = t.Make("d");
             a->onUpdate = [a = a.Get(), d = d.Get()] {
                 Juggler::AddUpdateHandler(U(d));
                 // Clearing the callback makes the change happen once only. The running lambda
                 // survives this because Update calls a copy.
                 a->onUpdate = nullptr;
             };
         },
         {"a", "b", "c"},
         {"a", "b", "c", "d"}},
        {"the last one adds d",
         [](JugglerTest& t, auto&, auto&, auto& c) {
             auto d = t.Make("d");
             c->onUpdate = [c = c.Get(), d = d.Get()] {
                 Juggler::AddUpdateHandler(U(d));
                 c->onUpdate = nullptr;
             };
         },
         {"a", "b", "c"},
         {"a", "b", "c", "d"}},
        {"b registered twice, one removal takes one",
         [](JugglerTest&, auto& a, auto& b, auto&) {
             // The list is now a, b, c, b. The removal takes the earliest b, which leaves a, c, b,
             // and the pass goes on without skipping c or the second b.
             Juggler::AddUpdateHandler(U(b));
             a->onUpdate = [a = a.Get(), b = b.Get()] {
                 Juggler::RemoveUpdateHandler(U(b));
                 a->onUpdate = nullptr;
             };
         },
         {"a", "c", "b"},
         {"a", "c", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The restart drops the previous case's registrations before their recorders are released.
        RestartHub();
        recorders.clear();
        auto a = Make("a"), b = Make("b"), cc = Make("c");
        for (auto& r : {a, b, cc}) Juggler::AddUpdateHandler(U(r));
        c.arrange(*this, a, b, cc);
        TakeLog();
        Frames(1);
        EXPECT_EQ(TakeLog(), c.firstFrame);
        Frames(1);
        EXPECT_EQ(TakeLog(), c.secondFrame);
    }
}

TEST_F(JugglerTest, OneFrameRunsUpdatesThenAnimationThenTheQueueAndLateUpdates) {
    auto a = Make("a");
    Juggler::AddUpdateHandler(U(a));
    Juggler::AddAnimateHandler(Ref<IAnimateHandler>(a));
    Juggler::AddLateUpdateHandler(Ref<ILateUpdateHandler>(a));
    // Queued before the frame begins, yet it runs after the animation step, which shows that the
    // queue has a fixed place in the frame.
    Juggler::EnqueueInMainThread(Callback<void()>::Unowned([this] { log.push_back("queued"); }));
    Frames(1, 0.25f);
    EXPECT_EQ(TakeLog(), (CallLog{"a", "a.animate 0.250000", "queued", "a.late"}));

    Juggler::AddPauseHandler(Ref<IPauseHandler>(a));
    Juggler::AddFocusHandler(Ref<IFocusHandler>(a));
    Juggler::AddQuitHandler(Ref<IQuitHandler>(a));
    // These three events reach their handlers directly, without a frame being run.
    Stage::World::Instance().Pause(true);
    Stage::World::Instance().Focus(false);
    Stage::World::Instance().Quit();
    EXPECT_EQ(TakeLog(), (CallLog{"a.pause 1", "a.focus 0", "a.quit"}));
}

TEST_F(JugglerTest, HandlersRegisteredBeforeTheHubExistsRunFromItsFirstFrame) {
    // Clears away the fixture's hub: a frame passes after the destroy, then the reset drops the
    // static state, so that a registers while no hub exists.
    hubNode->Destroy();
    Frames(1);
    Juggler::Reset();
    auto a = Make("a");
    Juggler::AddUpdateHandler(U(a));
    auto node = Stage::Node::Create("Juggler");
    node->AddComponent<JugglerComponent>();
    // Juggler::Execute has not been called on this hub, and its updates run all the same.
    Frames(1);
    EXPECT_EQ(TakeLog(), CallLog{"a"});
}

TEST_F(JugglerTest, AGoneHandlerIsSkippedAndAThrowingOneEndsOnlyThatFrame) {
    auto a = Make("a"), b = Make("b"), c = Make("c");
    for (auto& r : {a, b, c}) Juggler::AddUpdateHandler(U(r));
    Juggler::AddAnimateHandler(Ref<IAnimateHandler>(c));
    // The recorder has two owners, this vector and the local handle; both must let go before the
    // object is gone.
    recorders.erase(recorders.begin());  // a's owner lets it go
    a.Reset();
    bool thrown = false;
    b->onUpdate = [&thrown] {
        // The exchange returns the old value, false on the first call and true afterwards, so b
        // throws in the first frame only.
        if (!std::exchange(thrown, true)) throw std::runtime_error("boom");
    };
    Frames(1, 0.5f);
    // b logs its name before it throws. The exception then ends the update pass before c and also
    // skips that frame's animation step, but the next frame runs in full.
    EXPECT_EQ(TakeLog(), CallLog{"b"});
    EXPECT_EQ(errors.size(), 1u);
    Frames(1, 0.5f);
    EXPECT_EQ(TakeLog(), (CallLog{"b", "c", "c.animate 0.500000"}));
}

/// An update handler whose object part comes second in its layout, and which can be marked gone
/// while it is still held, as a destroyed component is until the end of the frame.
class Destroyable : public IUpdateHandler, public Object {
public:
    explicit Destroyable(CallLog& log) : _log(log) {}
    // The entry would read "gone" if the hub called a handler already marked, so the check would
    // show it.
    void Update() override { _log.push_back(IsGone() ? "gone" : "live"); }
    void Destroy() { MarkGone(); }

private:
    CallLog& _log;
};

/// An update handler that is no Object at all.
class PlainHandler : public IUpdateHandler {
public:
    explicit PlainHandler(CallLog& log) : _log(log) {}
    void Update() override { _log.push_back("plain"); }

private:
    CallLog& _log;
};

// Being held is not enough to be called: the hub also asks whether the handler's object is gone. A
// handler that is no Object has nothing to ask and keeps running.
TEST_F(JugglerTest, AHandlerWhoseObjectIsGoneIsSkippedWhileStillHeld) {
    auto destroyable = MakeShared<Destroyable>(log);
    auto plain = MakeShared<PlainHandler>(log);
    Juggler::AddUpdateHandler(Ref<IUpdateHandler>(destroyable));
    Juggler::AddUpdateHandler(Ref<IUpdateHandler>(plain));
    Frames(1, 0.5f);
    EXPECT_EQ(TakeLog(), (CallLog{"live", "plain"}));
    destroyable->Destroy();
    // Two frames give one "plain" each and nothing from the destroyed handler.
    Frames(2, 0.5f);
    EXPECT_EQ(TakeLog(), (CallLog{"plain", "plain"}));
}

// The type of the wait picks its unit: a float counts seconds of game time, an int counts frames.
TEST_F(JugglerTest, DelayedCallsWaitGameTimeAndEndOfFramePoints) {
    CallLog calls;
    auto note = [&calls](const std::string& text) {
        return Callback<void()>::Unowned([&calls, text] { calls.push_back(text); });
    };
    Juggler::Invoke(0.0f, note("delay 0"));
    Juggler::Invoke(0.15f, note("delay 0.15"));
    // A count of -1 here, and a count of 0 in the form with a scene object, run the callback on
    // the spot, before any frame.
    Juggler::InvokeAfterWaitFrame(note("after -1"), -1);
    Juggler::Invoke(HubComponent(), 0, note("frames 0"));
    EXPECT_EQ(calls, (CallLog{"after -1", "frames 0"}));
    calls.clear();

    auto a = Make("a");
    // These calls are made in the middle of an update, so their waits are counted from within a
    // running frame.
    a->onUpdate = [&] {
        Juggler::InvokeAfterWaitFrame(note("after 0"), 0);
        Juggler::InvokeAfterWaitFrame(note("after 2"), 2);
        Juggler::Invoke(HubComponent(), 2, note("frames 2"));
        Juggler::Invoke(0.1f, Callback<void(int, std::string)>::Unowned([&calls](int n, const std::string& s) {
                            calls.push_back(s + std::to_string(n));
                        }),
                        7, std::string("args "));
        Juggler::Invoke(
            HubComponent(), 0.1f,
            Callback<void(int)>::Unowned([&calls](int n) { calls.push_back("owner " + std::to_string(n)); }), 3);
        // Without this, each later frame would schedule the whole set again.
        a->onUpdate = nullptr;
    };
    Juggler::AddUpdateHandler(U(a));
    // The frame is stepped by hand so that the calls can be checked between the update and the end
    // of the frame.
    Stage::World::Instance().BeginFrame(0.1f);
    Stage::World::Instance().Update();
    EXPECT_EQ(calls, CallLog{"delay 0"});  // the zero delay resumes in the next frame, never inside Invoke
    Stage::World::Instance().LateUpdate();
    Stage::World::Instance().EndFrame();
    // "after 0" has waited for the end of the same frame. The 0.15 s delay is still pending, as
    // only 0.1 s has passed.
    EXPECT_EQ(calls, (CallLog{"delay 0", "after 0"}));
    calls.clear();
    Frames(1);
    // Asked for in the first frame, "frames 2" arrives in the second and "after 2" in the third:
    // InvokeAfterWaitFrame waits for one frame end more than its count says, the form with a scene
    // object for exactly its count.
    EXPECT_EQ(calls, (CallLog{"delay 0.15", "args 7", "owner 3", "frames 2"}));
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, CallLog{"after 2"});
}

TEST_F(JugglerTest, GuardedCallsThrowBeforeTheStartAndDoNothingOnceTheHubIsGone) {
    int ran = 0;
    auto count = Callback<void()>::Unowned([&ran] { ++ran; });
    // Calling this only creates the coroutine. The count is raised when a scheduler runs the body,
    // so it also tells whether a refused routine was started.
    auto routine = [&ran]() -> Routine {
        ++ran;
        co_return;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"StartCoroutine", [&] { Juggler::StartCoroutine(routine()); }},
        {"StopCoroutine", [&] { Juggler::StopCoroutine(JugglerRoutine(1)); }},
        {"Invoke", [&] { Juggler::Invoke(0.1f, count); }},
        {"Invoke with arguments", [&] { Juggler::Invoke(0.1f, Callback<void(int)>::Unowned([](int) {}), 1); }},
        {"InvokeAfterWaitFrame", [&] { Juggler::InvokeAfterWaitFrame(count, -1); }},
    };
    // The hub component exists here but has not been started, which is the state the guard throws
    // in.
    RestartHub(false);
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Juggler is not started yet!");
        }
    }
    // The forms with a scene object skip the guard.
    Juggler::Invoke(HubComponent(), 0, count);
    EXPECT_EQ(ran, 1);

    Juggler::Execute();
    hubNode->Destroy();
    EXPECT_TRUE(Juggler::IsDestroyed());
    // The same calls that threw before the start now return quietly, and StartCoroutine gives back
    // no routine.
    for (const auto& [name, call] : calls) call();
    EXPECT_FALSE(Juggler::StartCoroutine(routine()).has_value());
    // Two frames give anything scheduled by mistake the chance to run; the count stays at the 1
    // from the unguarded call.
    Frames(2);
    EXPECT_EQ(ran, 1);
}

// The refusal is a logged error, and the second component stays without effect: a runs once in the
// frame, where two working hubs would run it twice.
TEST_F(JugglerTest, ASecondLiveHubIsRefused) {
    auto a = Make("a");
    Juggler::AddUpdateHandler(U(a));
    auto second = Stage::Node::Create("Juggler2");
    second->AddComponent<JugglerComponent>();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("There must be only one Juggler!"), std::string::npos);
    Frames(1);
    EXPECT_EQ(TakeLog(), CallLog{"a"});

    // Once the first hub's object is gone, a new one may take over.
    hubNode->Destroy();
    second->Destroy();
    Frames(1);
    auto third = Stage::Node::Create("Juggler3");
    third->AddComponent<JugglerComponent>();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(Juggler::Hub());
}

TEST_F(JugglerTest, WorkPostedFromAnotherThreadRunsInOrderInTheNextFrame) {
    auto a = Make("a");
    Juggler::AddAnimateHandler(Ref<IAnimateHandler>(a));
    // Work whose owner is gone by the time of the drain is skipped.
    auto leaving = Make("leaving");
    // The thread holds only a plain pointer to the owner, so the owner may be released only after
    // the join.
    std::thread worker([this, owner = leaving.Get()] {
        Juggler::EnqueueInMainThread(Callback<void()>::Unowned([this] { log.push_back("first"); }));
        Juggler::EnqueueInMainThread(Callback<Routine()>::Unowned([this]() -> Routine {
            log.push_back("routine");
            co_await WaitFrame{};
            log.push_back("routine again");
        }));
        Juggler::EnqueueInMainThread(Callback<Routine()>(owner, [this]() -> Routine {
            log.push_back("orphan routine");
            co_return;
        }));
        Juggler::EnqueueInMainThread(Callback<void()>(owner, [this] { log.push_back("orphan action"); }));
        Juggler::EnqueueInMainThread(Callback<void()>::Unowned([this] {
            log.push_back("second");
            // Work posted by queued work runs in the same drain.
            Juggler::EnqueueInMainThread(Callback<void()>::Unowned([this] { log.push_back("third"); }));
        }));
    });
    worker.join();
    // The recorder "leaving" was made last, so it is the last entry; with the local handle reset
    // too, no owner is left.
    recorders.pop_back();
    leaving.Reset();
    EXPECT_TRUE(log.empty());
    Frames(1, 0.5f);
    // The drain comes after the animation step and keeps the posting order. The routine runs there
    // up to its first wait, "third" joins at the end, and both orphans are missing.
    EXPECT_EQ(TakeLog(), (CallLog{"a.animate 0.500000", "first", "routine", "second", "third"}));
    Frames(1, 0.5f);
    EXPECT_EQ(TakeLog(), (CallLog{"a.animate 0.500000", "routine again"}));
}

TEST_F(JugglerTest, AFailingDrainReleasesTheLockAndLeavesTheRestForTheNextFrame) {
    // A throwing action is a routine step, which the scheduler logs; the drain goes on.
    Juggler::EnqueueInMainThread(Callback<void()>::Unowned([] { throw std::runtime_error("queued failure"); }));
    Juggler::EnqueueInMainThread(Callback<void()>::Unowned([this] { log.push_back("same drain"); }));
    Frames(1);
    EXPECT_EQ(TakeLog(), CallLog{"same drain"});
    EXPECT_EQ(errors.size(), 1u);

    // Starting queued work before the hub has started throws out of the drain itself.
    RestartHub(false);
    Juggler::EnqueueInMainThread(Callback<void()>::Unowned([this] { log.push_back("first"); }));
    Juggler::EnqueueInMainThread(Callback<void()>::Unowned([this] { log.push_back("second"); }));
    Frames(1);
    EXPECT_TRUE(log.empty());
    // "first" had already left the queue when its start threw, so it is lost, while "second" is
    // still waiting.
    EXPECT_EQ(errors.size(), 2u);
    // The post comes from another thread so that a lock still held after the throw would show: the
    // post could not finish and the join would wait for it.
    std::thread([this] {
        Juggler::EnqueueInMainThread(Callback<void()>::Unowned([this] { log.push_back("posted after"); }));
    }).join();
    Juggler::Execute();
    Frames(1);
    EXPECT_EQ(TakeLog(), (CallLog{"second", "posted after"}));
}

}  // namespace
}  // namespace Quorlin::Core::Testing
