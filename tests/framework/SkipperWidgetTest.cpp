// The skip registry runs the latest handler, removes by owner and method, and stops taking
// handlers once more than ten are registered at the same time.
#include <gtest/gtest.h>

#include "base/Ref.h"
#include "framework/LogCapture.h"
#include "framework/log/SkipperWidget.h"

namespace Quorlin::Core {
namespace {

using Tag = SkipperWidget::SkipHandlerTagType;

/// A step that can be skipped, counting its skips.
class SkippableStep : public Object {
public:
    int skipped = 0;
    int aborted = 0;
    void Skip() { ++skipped; }
    void Abort() { ++aborted; }
};

// The registry is static and outlives a test, including its closed state, so it is reset on both
// sides.
class SkipperWidgetTest : public ::testing::Test {
protected:
    void SetUp() override { SkipperWidget::Reset(); }
    void TearDown() override { SkipperWidget::Reset(); }
};

// Handlers and tag letters are kept as two lists that can differ in length: NotDefined adds a
// handler without a letter, so three registrations show only W and S.
TEST_F(SkipperWidgetTest, SkipRunsTheLatestAndRemovalTakesTheSameOwnerAndMethod) {
    auto first = MakeShared<SkippableStep>();
    auto second = MakeShared<SkippableStep>();
    SkipperWidget::AddSkipHandler(first.Get(), &SkippableStep::Skip, Tag::WidgetSkip);
    SkipperWidget::AddSkipHandler(second.Get(), &SkippableStep::Skip, Tag::NotDefined);
    SkipperWidget::AddSkipHandler(first.Get(), &SkippableStep::Abort, Tag::SkipTutorial);
    EXPECT_EQ(SkipperWidget::SkipHandlersTags(), (std::vector<std::string>{"W", "S"}));

    // The latest registration is the first step's Abort. Running it does not remove it, as the
    // count of 3 below shows; its owner has to do that.
    ASSERT_TRUE(SkipperWidget::SkipLatest());
    EXPECT_EQ(first->aborted, 1);
    EXPECT_EQ(first->skipped, 0);

    // Another owner's or another method's pair removes nothing.
    SkipperWidget::RemoveSkipHandler(second.Get(), &SkippableStep::Abort, Tag::NotDefined);
    EXPECT_EQ(SkipperWidget::SkipHandlerCount(), 3u);
    SkipperWidget::RemoveSkipHandler(first.Get(), &SkippableStep::Abort, Tag::SkipTutorial);
    EXPECT_EQ(SkipperWidget::SkipHandlersTags(), (std::vector<std::string>{"W"}));
    // With Abort removed, the second step's Skip is the latest, although it has no letter.
    ASSERT_TRUE(SkipperWidget::SkipLatest());
    EXPECT_EQ(second->skipped, 1);

    SkipperWidget::RemoveSkipHandler(second.Get(), &SkippableStep::Skip, Tag::NotDefined);
    SkipperWidget::RemoveSkipHandler(first.Get(), &SkippableStep::Skip, Tag::WidgetSkip);
    EXPECT_EQ(SkipperWidget::SkipHandlerCount(), 0u);
    EXPECT_TRUE(SkipperWidget::SkipHandlersTags().empty());
    // With nothing registered the call returns false, which tells the caller that no skip took
    // place.
    EXPECT_FALSE(SkipperWidget::SkipLatest());

    // The same pair twice is two registrations; one removal takes one. Removing what is not
    // registered still takes the first letter of its tag.
    SkipperWidget::AddSkipHandler(first.Get(), &SkippableStep::Skip, Tag::SkipBtn);
    SkipperWidget::AddSkipHandler(first.Get(), &SkippableStep::Skip, Tag::SkipBtn);
    SkipperWidget::RemoveSkipHandler(first.Get(), &SkippableStep::Skip, Tag::SkipBtn);
    EXPECT_EQ(SkipperWidget::SkipHandlerCount(), 1u);
    EXPECT_EQ(SkipperWidget::SkipHandlersTags(), std::vector<std::string>{"B"});
    // The second step was never registered, so the handler count stays at 1 while the letter B
    // goes.
    SkipperWidget::RemoveSkipHandler(second.Get(), &SkippableStep::Skip, Tag::SkipBtn);
    EXPECT_EQ(SkipperWidget::SkipHandlerCount(), 1u);
    EXPECT_TRUE(SkipperWidget::SkipHandlersTags().empty());
}

// An owner's end does not touch the registry by itself. The next registration first drops the dead
// handler and its B, then adds its own C.
TEST_F(SkipperWidgetTest, HandlersOfGoneOwnersLeaveWithTheirLetterAtTheNextRegistration) {
    auto gone = MakeShared<SkippableStep>();
    auto staying = MakeShared<SkippableStep>();
    SkipperWidget::AddSkipHandler(gone.Get(), &SkippableStep::Skip, Tag::SkipBtn);
    gone.Reset();
    SkipperWidget::AddSkipHandler(staying.Get(), &SkippableStep::Skip, Tag::Continue);
    EXPECT_EQ(SkipperWidget::SkipHandlerCount(), 1u);
    EXPECT_EQ(SkipperWidget::SkipHandlersTags(), std::vector<std::string>{"C"});
}

TEST_F(SkipperWidgetTest, MoreThanTenAtOnceLogsTheTagsAndTakesNoMore) {
    Quorlin::Testing::LogCapture log;
    // The steps are held here because handlers of gone owners would be dropped at the next
    // registration and the count would never reach the limit.
    std::vector<Shared<SkippableStep>> steps;
    for (std::size_t i = 0; i < SkipperWidget::kMaxSkipHandlers; ++i) {
        steps.push_back(MakeShared<SkippableStep>());
        // Odd indexes get a letter and even ones none, so ten handlers leave five B's, the ones
        // the error text lists before the T.
        SkipperWidget::AddSkipHandler(steps.back().Get(), &SkippableStep::Skip, i % 2 ? Tag::SkipBtn : Tag::NotDefined);
    }
    // Exactly kMaxSkipHandlers, which is ten, is still allowed; the eleventh closes the registry.
    EXPECT_FALSE(SkipperWidget::SkipperCorrupted());
    EXPECT_TRUE(log.Of(LogType::Error).empty());

    steps.push_back(MakeShared<SkippableStep>());
    SkipperWidget::AddSkipHandler(steps.back().Get(), &SkippableStep::Skip, Tag::TryWin);
    EXPECT_TRUE(SkipperWidget::SkipperCorrupted());
    EXPECT_TRUE(log.Has(LogType::Error, "SkipperWidget::AddSkipperHandler failed! B B B B B T"));
    EXPECT_EQ(SkipperWidget::SkipHandlerCount(), 11u);  // the one that overflowed stays

    steps.push_back(MakeShared<SkippableStep>());
    SkipperWidget::AddSkipHandler(steps.back().Get(), &SkippableStep::Skip, Tag::Continue);
    // The twelfth is refused without being stored, unlike the eleventh.
    EXPECT_EQ(SkipperWidget::SkipHandlerCount(), 11u);

    // Removing still works, and the registry stays closed for the run.
    SkipperWidget::RemoveSkipHandler(steps[10].Get(), &SkippableStep::Skip, Tag::TryWin);
    EXPECT_EQ(SkipperWidget::SkipHandlerCount(), 10u);
    SkipperWidget::AddSkipHandler(steps[10].Get(), &SkippableStep::Skip, Tag::TryWin);
    // There are ten handlers again, so the refusal comes from the closed state and not from the
    // count.
    EXPECT_EQ(SkipperWidget::SkipHandlerCount(), 10u);
}

}  // namespace
}  // namespace Quorlin::Core
