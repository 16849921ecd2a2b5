/*
 * Drives the loading bar with progress sources moved by hand and frames stepped by hand, then
 * reads the fill's width and the label. The fixture builds the bar from a small inline template.
 * Progress arrives either directly through SetProgress or from a tracked source that the bar
 * polls: a main one wrapping a process, and a special one that may be laid over it. The special
 * source can start only while the main one is tracked and must stop before it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/HubFixture.h"
#include "framework/process/Process.h"
#include "shell/loading/ILoadingScreenProgressProvider.h"
#include "shell/loading/LoadingScreenProgressBar.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game {
namespace {

/// A progress source the test moves by hand.
class ManualProgress : public ILoadingScreenProgressProvider {
public:
    float value = 0;
    // Counts the bar's polls, which shows on which frame it reads.
    int reads = 0;
    float GetCurrentProgressForLoadingScreen() override {
        ++reads;
        return value;
    }
    std::string GetCurrentProgressTextForLoadingScreen(float progress) override {
        // The value in thousandths, cut to a whole number, so 0.5 gives "500" and the label tells
        // which reading the bar accepted.
        return std::to_string(static_cast<int>(progress * 1000));
    }
};

/// A process that reports the progress it is told.
class StuckProcess : public Core::Process {
public:
    float ratio = 0;

protected:
    // Nothing here completes the process, so once executed it stays in progress until the test
    // kills it.
    void PerformExecute() override {}
    void PerformCleanup() override {}
    float PerformGetInProgressRatio() override { return ratio; }
};

class ProgressBarTest : public Core::Testing::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Stage::RectTransform::InstallTemplateAttributes();
        // The source knows the one template the tests need and answers nullopt for other names.
        // The bar's fill and label are bound by node name, and the same two nodes are looked up
        // below to observe it.
        Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
            if (name != "bar") return std::nullopt;
            return R"(<Node name="bar" size="880 72">
                        <LoadingScreenProgressBar fillerRectTransform="#fill" text="#label"/>
                        <Node name="fill" anchor="left" size="10 40"><RectTransform/></Node>
                        <Node name="label"><Text text="x"/></Node>
                      </Node>)";
        });
        bar = Stage::Templates::Instantiate<LoadingScreenProgressBar>("bar");
        ASSERT_TRUE(bar);
        root = bar->NodeRef();
        fill = root->Find("fill")->GetComponent<Stage::RectTransform>();
        label = root->Find("label")->GetComponent<Stage::Text>();
        bar->Init();
    }
    void TearDown() override {
        // The template source and cache are static, so both are emptied to keep this "bar" out of
        // later tests.
        Stage::Templates::SetSource({});
        Stage::Templates::ClearCache();
        HubTest::TearDown();
    }
    float Width() const { return fill->SizeDelta().x; }

    Core::Ref<Stage::Node> root;
    Core::Ref<Stage::RectTransform> fill;
    Core::Ref<Stage::Text> label;
    Core::Ref<LoadingScreenProgressBar> bar;
};

TEST_F(ProgressBarTest, WidthFollowsProgressWithinTheFillLimits) {
    struct Case {
        float progress;
        float width;
    };
    // The width is 850 times the progress, held between 146 and 850: 0.5 gives 425, 0.1 would give
    // 85 and is raised to 146, and 1.5 is cut to 850. The true argument applies the width at once,
    // with no frame stepped.
    for (auto [progress, width] : {Case{0, 146}, Case{0.1f, 146}, Case{0.5f, 425}, Case{1, 850}, Case{1.5f, 850}}) {
        bar->SetProgress(progress, true);
        EXPECT_FLOAT_EQ(Width(), width) << progress;
        EXPECT_FLOAT_EQ(fill->SizeDelta().y, 40) << "the fill keeps its height";
    }
}

TEST_F(ProgressBarTest, AnimatedWidthCallsTheWaitingCallbacksOnceWhenItEnds) {
    int done = 0;
    bar->WaitTillAnimationComplete(Core::Callback<void()>::Unowned([&] { ++done; }));
    EXPECT_EQ(done, 1) << "nothing runs: at once";
    // With false the width moves over the coming frames, so the callback added next has to wait.
    bar->SetProgress(1, false);
    bar->WaitTillAnimationComplete(Core::Callback<void()>::Unowned([&] { ++done; }));
    EXPECT_EQ(done, 1);
    // After 0.2 seconds the animation still runs; after 0.5 seconds in total it has ended. The
    // count then rises by one, so the first callback was not called a second time.
    Frames(2, 0.1f);
    EXPECT_EQ(done, 1);
    Frames(3, 0.1f);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(Width(), 850);
}

TEST_F(ProgressBarTest, MainLabelIsAWholePercentWithTiesToEven) {
    MainLoadingProgressProvider provider(Core::MakeShared<StuckProcess>());
    // 42.5 lies midway and goes to the even 42, where rounding halves up would give 43. 43.5 goes
    // to 44 under either rule.
    EXPECT_EQ(provider.GetCurrentProgressTextForLoadingScreen(0.425f), "42%");
    EXPECT_EQ(provider.GetCurrentProgressTextForLoadingScreen(0.435f), "44%");
    EXPECT_EQ(provider.GetCurrentProgressTextForLoadingScreen(1), "100%");
    EXPECT_EQ(provider.GetCurrentProgressTextForLoadingScreen(0), "0%");
}

TEST_F(ProgressBarTest, ReadsEveryFifthFrameAndMovesOnlyOnARise) {
    auto process = Core::MakeShared<StuckProcess>();
    process->Execute();
    bar->StartMainLoadingProgressTracking(process);
    auto special = Core::MakeShared<ManualProgress>();
    bar->StartSpecialProgressTracking(special);
    EXPECT_EQ(special->reads, 1) << "a forced read when tracking starts";
    special->value = 0.5f;
    Frames(4, 0.01f);
    EXPECT_EQ(special->reads, 1) << "four frames: not yet";
    Frames(1, 0.01f);
    EXPECT_EQ(special->reads, 2);
    // Three seconds of frames let the width animation finish, so the width is the final one, 850 *
    // 0.5.
    Frames(30, 0.1f);
    EXPECT_FLOAT_EQ(Width(), 425);
    EXPECT_EQ(label->GetText(), "500");
    special->value = 0.4f;
    // Ten frames hold two polls, so the lower value has been read and rejected, not merely missed.
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(Width(), 425) << "a fall is ignored";
    special->value = 0.501f;
    // The rise is 0.001 over the accepted 0.5; had it been taken, the label would have changed
    // along with the width.
    Frames(10, 0.1f);
    EXPECT_EQ(label->GetText(), "500") << "a rise under 0.002 is ignored";
    special->value = 0.6f;
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(Width(), 510);
    process->KillIfIncomplete();  // a running process owns itself
}

TEST_F(ProgressBarTest, TrackingOutOfOrderIsRefused) {
    auto special = Core::MakeShared<ManualProgress>();
    EXPECT_THROW(bar->StartSpecialProgressTracking(special), std::logic_error) << "no main tracking";
    EXPECT_THROW(bar->StopMainLoadingProgressTracking(), std::logic_error);
    EXPECT_THROW(bar->StopSpecialProgressTracking(), std::logic_error);
    auto process = Core::MakeShared<StuckProcess>();
    // Tracking may start on a process that was never executed. A second start is refused even for
    // the same process.
    bar->StartMainLoadingProgressTracking(process);
    EXPECT_THROW(bar->StartMainLoadingProgressTracking(process), std::logic_error);
    bar->StartSpecialProgressTracking(special);
    EXPECT_THROW(bar->StopMainLoadingProgressTracking(), std::logic_error) << "the special source is shown";
    try {
        bar->StartSpecialProgressTracking(special);
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "unexpected error!");
    }
    // Stopping in reverse order works after all the refused calls, and the main source can then
    // start again, so a refusal leaves the tracking state as it was.
    bar->StopSpecialProgressTracking();
    bar->StopMainLoadingProgressTracking();
    EXPECT_NO_THROW(bar->StartMainLoadingProgressTracking(process));
}

TEST_F(ProgressBarTest, RestartEmptiesTheBarAndForgetsItsSources) {
    auto process = Core::MakeShared<StuckProcess>();
    process->Execute();
    process->ratio = 0.8f;
    bar->StartMainLoadingProgressTracking(process);
    // The first reading is applied as tracking starts, with no frame stepped: 850 * 0.8 is 680.
    EXPECT_FLOAT_EQ(Width(), 680);
    EXPECT_EQ(label->GetText(), "80%");
    // The bar is hidden first so that the check below shows Restart making it active again.
    root->SetActive(false);
    bar->Restart();
    EXPECT_TRUE(root->ActiveSelf());
    // An emptied bar has the least width, 146, not 0.
    EXPECT_FLOAT_EQ(Width(), 146);
    EXPECT_EQ(label->GetText(), "");
    // This would throw if the earlier main source were still tracked.
    EXPECT_NO_THROW(bar->StartMainLoadingProgressTracking(process));
    process->KillIfIncomplete();
}

}  // namespace
}  // namespace Quorlin::Game
