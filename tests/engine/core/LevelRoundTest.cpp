/*
 * Drives a whole level round through load, start, update, input, replay and clear, using probe
 * mechs that write what happens to them into a shared journal. Each test installs a hook that
 * configures the probes during loading, then updates the round by a number of milliseconds and
 * compares the journal. Order is the main subject: loads before starts, and tasks before steps
 * before played-back input. The later tests cover failed loads, exceptions inside an update and
 * calls the round must refuse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/core/CoreTestKit.h"
#include "engine/core/replay/BaseLevelReplay.h"

namespace Quorlin::Engines::CoreTest {
namespace {

using Journal = std::vector<std::string>;

// Gives each test a new round and a 2 by 2 level. Loading is left to the test, because probe hooks
// and replays have to be in place before it.
class LevelRoundTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        round = BaseLevelRound::Create<Round>();
        level = MakeLevel(2, 2);
    }

    /// Loads with every probe passed through `setUp` once it knows its id.
    int LoadWith(std::function<void(Probe&)> setUp) {
        // The hook is static and stays until replaced. Passing nullptr therefore also removes the
        // hook of an earlier load in the same test.
        Probe::setUp = std::move(setUp);
        return round->Load(*level);
    }

    /// The journal lines of one probe, without its name.
    static Journal Of(const std::string& name) {
        Journal lines;
        for (const auto& line : Probe::Journal())
            if (line.starts_with(name + " ")) lines.push_back(line.substr(name.size() + 1));
        return lines;
    }

    // The action has no owner to check, so whatever it captures by reference, usually the probe,
    // must still exist when it runs.
    static void Schedule(Probe& probe, int delay, std::function<void()> action) {
        probe.GetApi().ScheduleAction(delay, LevelRoundTimeLine::Action::Unowned(std::move(action)));
    }

    Core::Shared<Round> round;
    Core::Shared<BaseLevel> level;
};

TEST_F(LevelRoundTest, CreatesLoadsAndStartsTheMechsInRegistrationOrder) {
    ASSERT_EQ(LoadWith(nullptr), 0);
    std::vector<int> ids;
    for (const auto& mech : round->Mechs()) ids.push_back(mech->Id());
    EXPECT_EQ(ids, (std::vector<int>{1, 10, 20, 21}));
    // Both loads come before the first start, so a mech can rely on the others being loaded when
    // it starts.
    EXPECT_EQ(Probe::Journal(), (Journal{"probe-a load", "probe-b load", "probe-a start", "probe-b start"}));
    EXPECT_TRUE(round->HasMech(20));
    EXPECT_TRUE(round->FindMech<Board>());
    EXPECT_EQ(round->FindMech<Probe>(21)->Name(), "probe-b");
    EXPECT_EQ(round->EnumerateMechsOfType<Probe>().size(), 2u);
    EXPECT_EQ(round->RandomSeed(), 1);
}

TEST_F(LevelRoundTest, LowerStartOrdersStartFirst) {
    // Start order changes the starts alone. The two load lines keep registration order, which is
    // why the first start is at journal index 2.
    ASSERT_EQ(LoadWith([](Probe& probe) { probe.startOrder = probe.Id() == 21 ? -1 : 0; }), 0);
    EXPECT_EQ(Of("probe-b")[1], "start");
    EXPECT_EQ(Probe::Journal()[2], "probe-b start");
}

TEST_F(LevelRoundTest, RegularStepsFallEveryTenMillisecondsOfWholeUpdates) {
    ASSERT_EQ(LoadWith(nullptr), 0);
    // Zero and negative updates are ignored and do not move the time.
    round->Update(0);
    round->Update(-4);
    EXPECT_EQ(round->PassedTime(), 0);
    // 25 ms give steps at 10 and 20 and leave 5 over. The next 5 complete the step at 30, so the
    // remainder is carried between updates.
    round->Update(25);
    EXPECT_EQ(round->PassedTime(), 25);
    round->Update(5);
    EXPECT_EQ(Of("probe-a"), (Journal{"load", "start", "step 10+10", "step 20+10", "step 30+10"}));
    EXPECT_EQ(round->PassedTime(), 30);
}

TEST_F(LevelRoundTest, TasksRunBeforeTheStepOfTheSameMillisecondAndChainWithinOneUpdate) {
    ASSERT_EQ(LoadWith([](Probe& probe) {
                  if (probe.Id() != 20) return;
                  probe.onStart = [](Probe& self) {
                      Schedule(self, 10, [&self] { self.Record("task"); });
                      // This task runs at 30 and adds another 10 ms later. Since 40 is still
                      // within the update of 50, the new task must run in that same update, ahead
                      // of the step at 40.
                      Schedule(self, 30, [&self] {
                          self.Record("task at 30");
                          Schedule(self, 10, [&self] { self.Record("task at 40"); });
                      });
                  };
              }),
              0);
    round->Update(50);
    const Journal lines = Of("probe-a");
    const Journal expected{"load",       "start",      "task",       "step 10+10", "step 20+10",
                           "task at 30", "step 30+10", "task at 40", "step 40+10", "step 50+10"};
    EXPECT_EQ(lines, expected);
}

TEST_F(LevelRoundTest, PlaybackActionsRunAfterTheTasksAndTheStepOfTheirMillisecond) {
    auto replay = Core::MakeShared<TestReplay>();
    replay->randomSeed = 9;
    replay->inputActionLogItems.push_back({10, Core::MakeShared<CallAction>([] {
                                               Probe::Journal().push_back("played");
                                               return true;
                                           })});
    // The replay has to be set before loading: the loaded round then reports its seed 9 instead of
    // the usual 1.
    level->Replay().LoadForPlayback(replay);
    ASSERT_EQ(LoadWith([](Probe& probe) {
                  if (probe.Id() == 20)
                      probe.onStart = [](Probe& self) { Schedule(self, 10, [&self] { self.Record("task"); }); };
              }),
              0);
    EXPECT_EQ(round->RandomSeed(), 9);
    EXPECT_TRUE(round->IsReplayPlaybackMode());
    // Drops the load and start lines, so that the comparison covers the update alone.
    Probe::Journal().clear();
    round->Update(10);
    EXPECT_EQ(Probe::Journal(), (Journal{"probe-a task", "probe-a step 10+10", "probe-b step 10+10", "played"}));
    // The single recorded action has been played, which ends playback mode.
    EXPECT_FALSE(round->IsReplayPlaybackMode());
}

TEST_F(LevelRoundTest, PostLoadPassesRepeatUntilEveryMechIsReady) {
    int asked = 0;
    ASSERT_EQ(LoadWith([&asked](Probe& probe) {
                  // Result 1 asks for another pass and 0 means ready. The counter yields 1, 1, 0,
                  // so three passes are needed.
                  if (probe.Id() == 21) probe.postLoadResult = [&asked] { return ++asked < 3 ? 1 : 0; };
              }),
              0);
    EXPECT_EQ(asked, 3);
}

TEST_F(LevelRoundTest, AMechNeverReadyEndsTheLoadAfterAHundredPasses) {
    int passes = 0;
    // Passes are counted through the log message that opens each one, so changing that text in the
    // engine would make the count 0.
    auto previous = Core::Log::SetListener([&passes](std::string_view message, std::string_view, Core::LogType) {
        if (message == "Post Load Loop start...") ++passes;
    });
    Core::Log::SetEcho(false);
    const int result = LoadWith([](Probe& probe) { probe.postLoadResult = [] { return 1; }; });
    // The listener refers to the local counter, so it must be replaced before this test returns.
    // That happens ahead of the checks.
    Core::Log::SetListener(std::move(previous));
    Core::Log::SetEcho(true);
    EXPECT_EQ(result, BaseLevelLoadingResultCode::INFINITE_POST_LOAD_LOOP_DETECTED);
    EXPECT_EQ(passes, 100);
    // A round whose load failed takes no input, even from an action that would succeed.
    EXPECT_FALSE(round->TryTriggerInputAction(Core::MakeShared<CallAction>([] { return true; })));
}

TEST_F(LevelRoundTest, AFailingPostLoadCodeIsReturnedAtOnceAndClearMakesTheRoundReusable) {
    // Any code other than 0 or 1 would be an outright failure here: 104 comes back unchanged
    // instead of leading to another pass.
    EXPECT_EQ(LoadWith([](Probe& probe) { probe.postLoadResult = [] { return 104; }; }), 104);
    try {
        round->Load(*level);
        FAIL() << "loaded twice";
    } catch (const M3Exception& error) {
        // Compares just the end of the text, because engine errors carry a prefix.
        EXPECT_TRUE(std::string(error.what()).ends_with("loading failed because round is not clear!"));
    }
    Probe::Journal().clear();
    // A failed load leaves the mechs in the round. Clear disposes them in registration order and
    // empties the list, after which loading works again.
    round->Clear();
    EXPECT_EQ(Probe::Journal(), (Journal{"probe-a dispose", "probe-b dispose"}));
    EXPECT_TRUE(round->Mechs().empty());
    EXPECT_EQ(LoadWith(nullptr), 0);
}

TEST_F(LevelRoundTest, InputActionsRunThroughTheInputMechAndOnlyExecutedOnesAreLogged) {
    // Before loading there is no input mech to run the action, so it is refused.
    EXPECT_FALSE(round->TryTriggerInputAction(Core::MakeShared<CallAction>([] { return true; })));
    ASSERT_EQ(LoadWith(nullptr), 0);
    round->Update(1000);
    EXPECT_TRUE(round->TryTriggerInputAction(Core::MakeShared<CallAction>([] { return true; })));
    // An action returning false was not executed, so it must leave no entry in the replay.
    EXPECT_FALSE(round->TryTriggerInputAction(Core::MakeShared<CallAction>([] { return false; })));
    round->Update(1500);
    EXPECT_TRUE(round->TryTriggerInputAction(Core::MakeShared<CallAction>([] { return true; })));
    const auto replay = round->GetReplay();
    ASSERT_EQ(replay->inputActionLogItems.size(), 2u);
    EXPECT_EQ(replay->inputActionLogItems[0].time, 1000);
    // Entries carry the round's total time: 1000 + 1500 = 2500.
    EXPECT_EQ(replay->inputActionLogItems[1].time, 2500);
    EXPECT_EQ(replay->randomSeed, 1);
    EXPECT_EQ(round->GetEncodedReplay(), "1:2");
    round->Clear();
    // After Clear there is still a replay object, but without entries.
    EXPECT_TRUE(round->GetReplay()->inputActionLogItems.empty());
}

TEST_F(LevelRoundTest, AnExceptionInsideAnUpdateLeavesTheRoundClearableAndLoadable) {
    ASSERT_EQ(LoadWith([](Probe& probe) {
                  if (probe.Id() == 20)
                      probe.onStart = [](Probe& self) {
                          Schedule(self, 15, [] { throw std::runtime_error("broken task"); });
                      };
              }),
              0);
    EXPECT_THROW(round->Update(100), std::runtime_error);
    // The in-progress mark has to be lifted even when a task throws; otherwise the Clear below
    // would be refused.
    EXPECT_FALSE(round->IsUpdateInProgress());
    EXPECT_NO_THROW(round->Clear());
    EXPECT_EQ(LoadWith(nullptr), 0);
    round->Update(20);
    // Time starts from zero again after the reload, with nothing left of the broken update.
    EXPECT_EQ(round->PassedTime(), 20);
}

TEST_F(LevelRoundTest, UpdateClearAndLoadFromInsideAnUpdateAreRefused) {
    std::vector<std::string> errors;
    ASSERT_EQ(LoadWith([this, &errors](Probe& probe) {
                  if (probe.Id() != 20) return;
                  // The update of 10 ms makes one step, so the three forbidden calls run once
                  // each. Their exceptions are caught inside the step and the outer update can
                  // finish.
                  probe.onStep = [this, &errors](Probe&) {
                      const std::vector<std::function<void()>> calls{
                          [this] { round->Update(10); }, [this] { round->Clear(); }, [this] { round->Load(*level); }};
                      for (const auto& call : calls) {
                          // Each call needs its own reset, so that every message belongs to the
                          // call that raised it.
                          M3Exception::ResetFirstErrorForTesting();
                          try {
                              call();
                          } catch (const M3Exception& error) {
                              errors.emplace_back(error.what());
                          }
                      }
                  };
              }),
              0);
    const auto mechCount = round->Mechs().size();
    round->Update(10);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_TRUE(errors[0].ends_with("can't update while update in progress!"));
    EXPECT_TRUE(errors[1].ends_with("can't clear while update in progress!"));
    // Refused before the round's own state is looked at: the mechs are still there.
    EXPECT_TRUE(errors[2].ends_with("can't load while update in progress!"));
    EXPECT_EQ(round->Mechs().size(), mechCount);
}

/// A game that forgot its input mech.
class InputlessRegistry : public Registry {
public:
    // Registers one probe and nothing else, so loading finds no mech that can take input.
    std::vector<Core::Shared<BaseMechDescriptor>> EnumerateMechDescriptors() const override {
        return {Core::MakeShared<ProbeDescriptor>(20, "probe-a")};
    }
};

TEST_F(LevelRoundTest, ARoundWithoutAnInputMechIsRefused) {
    // The fixture has already created the engine instance. It is dropped before the new registry
    // is installed, and the round is created after that.
    BaseM3::ResetInstanceForTesting();
    BaseM3::Create<InputlessRegistry>();
    auto inputless = BaseLevelRound::Create<Round>();
    try {
        inputless->Load(*level);
        FAIL() << "loaded without input";
    } catch (const M3Exception& error) {
        EXPECT_TRUE(std::string(error.what()).ends_with("mech of IBaseInputMech type required!"));
    }
}

TEST_F(LevelRoundTest, StatesAreRefusedWhereTheRegistryDoesNotSupportThem) {
    ASSERT_EQ(LoadWith(nullptr), 0);
    try {
        round->CreateState();
        FAIL() << "state made";
    } catch (const M3Exception&) {
        FAIL() << "an engine error instead of the plain one";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "States are not supported by this engine!");
    }
}

}  // namespace
}  // namespace Quorlin::Engines::CoreTest
