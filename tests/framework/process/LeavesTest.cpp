/*
 * Runs the processes that ProcessFactory builds around one piece of work: plain and asynchronous
 * actions, operations, coroutines, sequences and lazily built processes. A test makes such a leaf,
 * calls Execute with a Note callback, drives the work by hand or by frames, and checks the state
 * and the order of entries in one shared log. Take reads that log and empties it, so entries left
 * untaken show up in the next comparison. Kills are checked at several stages, because a killed
 * leaf must let go of its work and must not call back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/HubFixture.h"
#include "framework/process/AssetLoadOperation.h"
#include "framework/process/Probe.h"
#include "framework/process/ProcessFactory.h"
#include "framework/process/SerialProcess.h"
#include "stage/render/textures/Texture.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Core::Testing {
namespace {

using State = Process::State;

/// An operation the test finishes by hand.
class ManualOperation : public AsyncOperation {
public:
    void Advance(float progress) { SetProgress(progress); }
    void Done() { Finish(); }
};

class LeavesTest : public HubTest {
public:
    // The callback has no owner to keep alive or to watch, so the fixture must outlive every
    // process that holds it. The text is copied into the lambda, which lets callers pass a
    // temporary.
    Callback<void()> Note(const std::string& text) {
        return Callback<void()>::Unowned([this, text] { log.push_back(text); });
    }
    // Swaps in an empty log, so a comparison with Take also clears the way for the next step.
    ProbeLog Take() { return std::exchange(log, {}); }

    // Declared before the listener, which keeps a reference to it, so the log is built first and
    // destroyed last.
    ProbeLog log;
    Shared<Listener> listener = MakeShared<Listener>(log);
};

TEST_F(LeavesTest, SynchronousLeavesCompleteInsideExecuteWithTheirArguments) {
    // Each row pairs a process with what its own action should log. The "done" entry is left out
    // here because the loop adds it to every row.
    const std::vector<std::pair<Shared<Process>, ProbeLog>> rows = {
        {ProcessFactory::FromSyncAction(Note("plain")), {"plain"}},
        {ProcessFactory::FromSyncAction<int>(
             Callback<void(int)>::Unowned([this](int n) { log.push_back(std::to_string(n)); }), 7),
         {"7"}},
        {ProcessFactory::FromSyncAction<std::string, bool>(
             Callback<void(std::string, bool)>::Unowned(
                 [this](const std::string& s, bool b) { log.push_back(s + (b ? " yes" : " no")); }),
             "two", true),
         {"two yes"}},
        {ProcessFactory::CreateEmpty(), {}},
    };
    for (const auto& [process, expected] : rows) {
        // No frame is run between Execute and the checks, so a leaf that put off its action or its
        // completion would fail.
        process->Execute(Note("done"));
        EXPECT_EQ(process->CurrentState(), State::Complete);
        // The row is const, so its expectation is copied before "done" goes on the end. For the
        // empty process the whole log is then just "done".
        auto withDone = expected;
        withDone.push_back("done");
        EXPECT_EQ(Take(), withDone);
    }
}

TEST_F(LeavesTest, AnAsynchronousActionCompletesWhenItCallsBackAndNotAfterAKill) {
    auto now =
        ProcessFactory::FromAsyncAction<int>(Callback<void(int, ProcessDone)>::Unowned([this](int n, ProcessDone done) {
                                                 log.push_back("action " + std::to_string(n));
                                                 // Calling back from within the action completes the
                                                 // process while Execute is still on the stack, so
                                                 // "done" is logged before Execute returns.
                                                 done();
                                             }),
                                             3);
    now->Execute(Note("done"));
    EXPECT_EQ(now->CurrentState(), State::Complete);
    EXPECT_EQ(Take(), (ProbeLog{"action 3", "done"}));

    ProcessDone later;
    // Stores the completion handle instead of calling it, which leaves the process in progress
    // until the test decides.
    auto keep = [&later](ProcessDone done) { later = std::move(done); };
    auto waiting = ProcessFactory::FromAsyncAction(Callback<void(ProcessDone)>::Unowned(keep));
    waiting->Execute(Note("waiting done"));
    EXPECT_EQ(waiting->CurrentState(), State::InProgress);
    later();
    // The second call must be ignored: the log below holds "waiting done" once, not twice.
    later();
    EXPECT_EQ(Take(), ProbeLog{"waiting done"});

    auto killed = ProcessFactory::FromAsyncAction<int, int>(
        Callback<void(int, int, ProcessDone)>::Unowned([&later](int, int, ProcessDone done) { later = done; }), 1, 2);
    killed->Execute(Note("killed done"));
    killed->KillIfIncomplete();
    // The handle outlives the kill, as it would with work that cannot be recalled. Calling it then
    // must neither turn Aborted into Complete nor log "killed done".
    later();
    EXPECT_EQ(killed->CurrentState(), State::Aborted);
    EXPECT_TRUE(log.empty());
}

TEST_F(LeavesTest, AnAsyncOperationIsFollowedUntilItFinishes) {
    auto done = MakeShared<ManualOperation>();
    // The operation has finished before the process sees it, so no later event could announce the
    // end. The process has to notice this itself and complete inside Execute.
    done->Done();
    auto instant = ProcessFactory::FromAsyncOperation(
        AsyncOperationProcess::CreationMethod::Unowned([done] { return Shared<AsyncOperation>(done); }));
    instant->Execute(Note("instant"));
    EXPECT_EQ(instant->CurrentState(), State::Complete);
    // No handler may be left on an operation that had already finished.
    EXPECT_EQ(done->Completed.Count(), 0u);

    auto running = MakeShared<ManualOperation>();
    auto follow = ProcessFactory::FromAsyncOperation(
        AsyncOperationProcess::CreationMethod::Unowned([running] { return Shared<AsyncOperation>(running); }));
    follow->Execute(Note("followed"));
    // Progress passes straight through: 0.3 set on the operation is 0.3 read from the process,
    // with no frame in between.
    running->Advance(0.3f);
    EXPECT_FLOAT_EQ(follow->GetProgress(), 0.3f);
    running->Done();
    EXPECT_EQ(follow->CurrentState(), State::Complete);
    // The operation can still be reached after completion, so a caller can fetch its result then.
    EXPECT_EQ(follow->GetAsyncOperation().Get(), running.Get());

    auto dropped = MakeShared<ManualOperation>();
    auto killed = ProcessFactory::FromAsyncOperation(
        AsyncOperationProcess::CreationMethod::Unowned([dropped] { return Shared<AsyncOperation>(dropped); }));
    killed->Execute(Note("killed"));
    killed->KillIfIncomplete();
    // The kill has to unsubscribe at once. Otherwise the operation, which goes on living, would
    // report its end to a process that was aborted.
    EXPECT_EQ(dropped->Completed.Count(), 0u);
    dropped->Done();
    // The log was not taken since the start of the test, so this one comparison covers all three
    // processes and shows that "killed" never arrived.
    EXPECT_EQ(Take(), (ProbeLog{"instant", "followed"}));
}

TEST_F(LeavesTest, AnAssetLoadCompletesOnceItsAnswerReachesTheMainThread) {
    // Kept outside the creation method so that the asset and the error can be read once the
    // process has completed.
    Shared<AssetLoadOperation<Stage::Texture>> operation;
    auto load = ProcessFactory::FromAsyncOperation(AsyncOperationProcess::CreationMethod::Unowned([&operation] {
        operation = AssetLoadOperation<Stage::Texture>::Start("no-such-texture");
        return Shared<AsyncOperation>(operation);
    }));
    load->Execute(Note("loaded"));
    // Even a name that cannot be loaded is not reported inside Execute; the answer comes later.
    EXPECT_EQ(load->CurrentState(), State::InProgress);
    Stage::Assets::WaitIdle();
    // A failed load completes like a good one, with no asset and a filled error. Complete
    // therefore means only that the answer is in, and callers must look at the operation to learn
    // whether it succeeded.
    EXPECT_EQ(load->CurrentState(), State::Complete);
    EXPECT_FALSE(operation->Asset());
    EXPECT_FALSE(operation->Error().empty());
    EXPECT_EQ(Take(), ProbeLog{"loaded"});
}

TEST_F(LeavesTest, ARoutineRunsOnTheHubAndCompletesAfterItEnds) {
    // A coroutine lambda reaches its captures through the lambda object, not through its own
    // frame, so that object has to live as long as the coroutine runs.
    auto steps = [this]() -> Routine {
        log.push_back("step 1");
        co_await WaitFrame{};
        log.push_back("step 2");
    };
    auto routine = ProcessFactory::FromCoroutine(CoroutineProcess::CoroutineMethod::Unowned(steps));
    routine->Execute(Note("done"));
    // The body runs inside Execute up to its first co_await, so "step 1" needs no frame.
    EXPECT_EQ(Take(), ProbeLog{"step 1"});
    Frames(1);
    // One frame resumes the body, and the process completes in that same frame, not one later.
    EXPECT_EQ(Take(), (ProbeLog{"step 2", "done"}));
    EXPECT_EQ(routine->CurrentState(), State::Complete);

    auto stopped = ProcessFactory::FromCoroutine(CoroutineProcess::CoroutineMethod::Unowned(steps));
    stopped->Execute(Note("stopped done"));
    stopped->KillIfIncomplete();
    Frames(2);
    // The kill drops the coroutine at its wait: two more frames bring neither "step 2" nor the
    // callback.
    EXPECT_EQ(Take(), ProbeLog{"step 1"});

    // With the hub gone there is nothing to run a routine on. Execute then does not throw, but not
    // even "step 1" happens and the process stays in progress.
    hubNode->Destroy();
    auto orphan = ProcessFactory::FromCoroutine(CoroutineProcess::CoroutineMethod::Unowned(steps));
    orphan->Execute(Note("orphan done"));
    Frames(2);
    EXPECT_EQ(orphan->CurrentState(), State::InProgress);
    EXPECT_TRUE(log.empty());
    // Nothing else would end this process, and a running process keeps itself alive.
    orphan->KillIfIncomplete();
}

TEST_F(LeavesTest, ASequenceWaitsForItsProcessAndAKillStopsIt) {
    auto make = [] { return Stage::Sequence(Stage::Tween::Unowned).AppendInterval(0.25f); };
    auto sequence = make();
    auto played = ProcessFactory::FromSequence(sequence);
    // Five frames are more than the four that finish the sequence below, so one that played
    // without Execute would be complete by now.
    Frames(5);
    EXPECT_FALSE(sequence.IsComplete());
    played->Execute(Note("played"));
    Frames(4);
    EXPECT_EQ(played->CurrentState(), State::Complete);
    EXPECT_EQ(Take(), ProbeLog{"played"});

    auto waiting = make();
    auto neverRun = ProcessFactory::FromSequence(waiting);
    neverRun->KillIfIncomplete();
    Frames(5);
    // A kill before Execute leaves the sequence as it was: still active and not playing, for its
    // maker to deal with.
    EXPECT_TRUE(waiting.IsActive());
    EXPECT_FALSE(waiting.IsPlaying());

    auto running = make();
    auto killed = ProcessFactory::FromSequence(running);
    killed->Execute(Note("killed"));
    Frames(1);
    killed->KillIfIncomplete();
    // Once the process has started the sequence, a kill takes the sequence down too, at once and
    // without waiting for a frame.
    EXPECT_FALSE(running.IsActive());
    Frames(5);
    EXPECT_EQ(killed->CurrentState(), State::Aborted);

    auto finished = make();
    // Completed before the process gets it, so there is no end left to wait for and Execute must
    // complete on the spot.
    finished.Complete();
    auto instant = ProcessFactory::FromSequence(finished);
    instant->Execute(Note("instant"));
    EXPECT_EQ(instant->CurrentState(), State::Complete);
    EXPECT_EQ(Take(), ProbeLog{"instant"});
}

TEST_F(LeavesTest, ALazyProcessBuildsItsInnerProcessOnlyWhenItRuns) {
    Shared<Probe> inner;
    int built = 0;
    auto build = LazyProcess::CreationMethod::Unowned([&] {
        ++built;
        // Handing the probe out through a captured variable lets the test steer the inner process
        // after the lazy one has built it.
        inner = MakeShared<Probe>("inner", log);
        return Shared<Process>(inner);
    });
    // Killed in standby, the process must not call its creation method just to have something to
    // kill.
    ProcessFactory::CreateLazy(build)->KillIfIncomplete();
    EXPECT_EQ(built, 0);

    auto lazy = ProcessFactory::CreateLazy(build);
    listener->WatchKill(*lazy, "lazy killed");
    lazy->Execute(Note("done"));
    EXPECT_EQ(built, 1);
    inner->ratio = 0.6f;
    EXPECT_FLOAT_EQ(lazy->GetProgress(), 0.6f);
    // The inner process appears as a child, indented by four spaces. Both names are empty, hence
    // the bare quotes.
    EXPECT_EQ(lazy->GetDebugInfo(), "InProgress > Process \"\"\n    InProgress > Process \"\"");
    Take();
    lazy->KillIfIncomplete();
    // The inner process is aborted and cleaned up before the lazy one announces its own kill, and
    // "done" is never logged.
    EXPECT_EQ(Take(), (ProbeLog{"inner.abort", "inner.cleanup", "lazy killed"}));

    auto sync = ProcessFactory::CreateLazy(
        LazyProcess::CreationMethod::Unowned([] { return Shared<Process>(ProcessFactory::CreateEmpty()); }));
    // An inner process that completes at once must complete the lazy one inside Execute as well.
    // Only then can the serial process reach its next item without a frame passing.
    auto serial = MakeShared<SerialProcess>();
    serial->AddItem(sync);
    serial->AddSyncAction(Note("next in the same pass"));
    serial->Execute();
    EXPECT_EQ(serial->CurrentState(), State::Complete);
    EXPECT_EQ(Take(), ProbeLog{"next in the same pass"});
}

// Processes are used once; running one again after it ended must not touch what its cleanup
// dropped. What is left behaves like a leaf whose work is gone.
TEST_F(LeavesTest, ALeafRunAgainAfterItEndedUsesNothingItDropped) {
    const std::string text(64, 'x');  // on the heap, so a dropped copy is noticed
    struct Row {
        const char* name;
        Shared<Process> process;
        bool kill;
        State again;
    };
    // Holds on to the completion handle of the asynchronous row and is declared before the rows,
    // so it outlives their processes.
    ProcessDone keep;
    const Row rows[] = {
        {"one argument",
         ProcessFactory::FromSyncAction<std::string>(
             Callback<void(std::string)>::Unowned([this](const std::string& s) { log.push_back(s.substr(0, 1)); }),
             text),
         false, State::Complete},
        {"two arguments",
         ProcessFactory::FromSyncAction<std::string, int>(
             Callback<void(std::string, int)>::Unowned(
                 [this](const std::string& s, int) { log.push_back(s.substr(0, 1)); }),
             text, 2),
         false, State::Complete},
        {"asynchronous, killed",
         ProcessFactory::FromAsyncAction<std::string>(
             Callback<void(std::string, ProcessDone)>::Unowned(
                 [&keep](const std::string&, ProcessDone done) { keep = done; }),
             text),
         true, State::InProgress},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.process->Execute();
        if (row.kill) row.process->KillIfIncomplete();
        Take();
        row.process->Execute(Note("again"));
        EXPECT_EQ(row.process->CurrentState(), row.again);
        // The second run logs "again" at most. An "x" here would mean that the action ran again
        // with an argument its cleanup had dropped.
        EXPECT_EQ(Take(), row.again == State::Complete ? ProbeLog{"again"} : ProbeLog{});
        // The asynchronous row is in progress again with nobody left to call back, so it has to be
        // killed to end.
        row.process->KillIfIncomplete();
    }

    auto sequence = ProcessFactory::FromSequence(Stage::Sequence(Stage::Tween::Unowned).AppendInterval(0.1f));
    sequence->Execute();
    Frames(3);
    ASSERT_EQ(sequence->CurrentState(), State::Complete);
    // A sequence leaf differs from the rows above: its second run throws, because the sequence it
    // would play is gone.
    EXPECT_THROW(sequence->Execute(), NullRefError);
    sequence->KillIfIncomplete();
}

}  // namespace
}  // namespace Quorlin::Core::Testing
