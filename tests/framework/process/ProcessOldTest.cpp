/*
 * Checks the older process classes, which run without frames: Execute starts the work, and the
 * work hands its result back through a callback or OnExecuteDone. Tests keep that end in their own
 * hands, either by storing the callback a call target receives or through Request, whose Answer
 * delivers the result. Handlers, progress watchers and the Info text then show what the process
 * made of it. A process runs once, and an abort before the result bars it from running again.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "framework/process/old/ResAsyncProcessOld.h"

namespace Quorlin::Core::Testing {
namespace {

using Lines = std::vector<std::string>;

/// Watches progress announcements.
class ProgressWatcher : public Object {
public:
    // One watcher may follow several processes; their values all land in the same list.
    void Watch(IProcessOld& process) { process.OnProgress().Add(this, &ProgressWatcher::OnProgress); }
    void OnProgress(float progress) { seen.push_back(progress); }
    std::vector<float> seen;
};

/// A request-like process that reports progress and finishes when told.
class Request : public ResAsyncProcessOld<int> {
public:
    Request() { Type = "RequestSendProcess"; }
    void Report(float progress) { SetProgress(progress); }
    void Answer(int result) { OnExecuteDone(result); }

protected:
    // Left empty so that Execute only puts the process in progress. The test ends it later with
    // Answer.
    void PerformExecute() override {}
};

TEST(ProcessOldTest, IdsCountUpInCreationOrder) {
    auto first = MakeShared<SimpleAsyncProcessOld>();
    auto second = MakeShared<Request>();
    // The two objects differ in class, so the counter must be shared by all these processes and
    // not kept per type.
    EXPECT_EQ(second->Id(), first->Id() + 1);
}

TEST(ProcessOldTest, HandlersHearTheResultBeforeOrAfterCompletion) {
    Lines calls;
    Callback<void(int)> answer;
    // The target only stores the callback it is given, so the process stays in progress until the
    // test calls it with a number.
    auto process = MakeShared<ResAsyncProcessOld<int>>(
        ResAsyncProcessOld<int>::CallTarget::Unowned([&answer](Callback<void(int)> done) { answer = done; }));
    process->Handle(Callback<void()>::Unowned([&calls] { calls.push_back("untyped"); }));
    process->Handle(Callback<void(int)>::Unowned([&calls](int r) { calls.push_back("typed " + std::to_string(r)); }));
    process->Execute();
    EXPECT_TRUE(process->IsInProgress());
    answer(42);
    // The untyped handler was added first but is called second: typed handlers go first, whatever
    // the order of the Handle calls.
    EXPECT_EQ(calls, (Lines{"typed 42", "untyped"}));
    EXPECT_TRUE(process->IsDone());
    EXPECT_FALSE(process->IsInProgress());

    // The process keeps its result, so a handler added after the end is called with it right
    // inside Handle.
    process->Handle(Callback<void(int)>::Unowned([&calls](int r) { calls.push_back("late " + std::to_string(r)); }));
    EXPECT_EQ(calls.back(), "late 42");
    EXPECT_EQ(process->Result(), 42);
}

TEST(ProcessOldTest, ProgressOnlyGrowsAndCompletionRaisesItToOne) {
    auto watcher = MakeShared<ProgressWatcher>();
    auto request = MakeShared<Request>();
    watcher->Watch(*request);
    request->Execute();
    request->Report(0.5f);
    // A lower value is dropped without a word: Progress stays at 0.5 and the watcher hears nothing
    // of 0.3.
    request->Report(0.3f);
    EXPECT_EQ(request->Progress(), 0.5f);
    request->Answer(1);
    EXPECT_EQ(watcher->seen, (std::vector<float>{0.5f, 1.0f}));

    auto full = MakeShared<Request>();
    watcher->Watch(*full);
    full->Execute();
    full->Report(1);
    full->Answer(1);
    // Two entries came from the first request. This one adds a single 1.0 from Report, and Answer
    // must not announce the same value again, which makes three.
    EXPECT_EQ(watcher->seen.size(), 3u);
}

TEST(ProcessOldTest, ExecuteRunsOnceAndAnAbortEndsTheProcessForGood) {
    int calls = 0;
    // Ignores the completion callback, so the process stays in progress and the second Execute
    // meets it while it is running.
    auto count = SimpleAsyncProcessOld::CallTarget::Unowned([&calls](Callback<void()>) { ++calls; });
    auto process = MakeShared<SimpleAsyncProcessOld>(count);
    process->Execute();
    process->Execute();
    EXPECT_EQ(calls, 1);

    bool told = false;
    process->Handle(Callback<void()>::Unowned([&told] { told = true; }));
    process->Abort();
    EXPECT_FALSE(process->IsInProgress());
    // Caught by hand instead of with EXPECT_THROW, because the message is part of what is checked.
    try {
        process->Execute();
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "SimpleAsyncProcess -> Execute: Process has been destroyed!");
    }
    EXPECT_FALSE(told);

    auto done = MakeShared<Request>();
    done->Execute();
    done->Answer(5);
    // Aborting a finished process changes nothing that matters to callers: the next Execute does
    // not throw, and the result is still 5.
    done->Abort();
    done->Execute();
    EXPECT_EQ(done->Result(), 5);

    // An empty call target is accepted by the constructor and refused only when Execute needs it.
    auto empty = MakeShared<ResAsyncProcessOld<int>>(ResAsyncProcessOld<int>::CallTarget());
    try {
        empty->Execute();
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "ResAsyncProcess<TCallResultType> -> PerformExecute: Call target must be not null!");
    }
}

TEST(ProcessOldTest, InfoShowsIdTypeFlagsAndName) {
    auto process = MakeShared<SimpleAsyncProcessOld>(SimpleAsyncProcessOld::CallTarget());
    process->SetDebugName("x");
    // The id depends on how many processes were made before this test, so the expected text asks
    // the process for it.
    EXPECT_EQ(process->Info(), "Process id=" + std::to_string(process->Id()) +
                                   " type=SimpleAsyncProcess isInProgress=False isDone=False isDestroyed=False name=x");
    process->Abort();
    EXPECT_NE(process->Info().find("isDestroyed=True"), std::string::npos);
}

}  // namespace
}  // namespace Quorlin::Core::Testing
