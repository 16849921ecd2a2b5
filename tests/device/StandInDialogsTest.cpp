/*
 * Drives the static StandInDialogs queue: Show opens a dialog, Script or Choose settles its
 * answer, and Pump delivers settled answers to their callbacks. The fixture collects these as
 * "sdk:choice" in one list, so a test can check both their order and that none came early.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/desktop/StandInDialogs.h"

namespace Quorlin::Device {
namespace {

class StandInDialogsTest : public ::testing::Test {
protected:
    // The dialogs are static state shared by the whole program, so they are cleared on both sides
    // of each test.
    void SetUp() override { StandInDialogs::Reset(); }
    void TearDown() override { StandInDialogs::Reset(); }

    /// Opens a dialog of `sdk` whose answer lands in `answers`.
    void Show(const std::string& sdk) {
        // The callback runs in a later Pump, when the parameter is gone, so it holds its own copy
        // of the name.
        StandInDialogs::Show({sdk, "Pay", "", {"pay", "cancel"}},
                             [this, sdk](const std::string& choice) { answers.push_back(sdk + ":" + choice); });
    }
    std::vector<std::string> answers;
};

TEST_F(StandInDialogsTest, ScriptedAnswersArriveAtTheNextPumpInOrderPerStandIn) {
    StandInDialogs::Script("store", "cancel");
    StandInDialogs::Script("store", "pay");
    Show("store");
    Show("ads");
    Show("store");
    EXPECT_TRUE(answers.empty()) << "never inside Show";
    ASSERT_EQ(StandInDialogs::Open().size(), 3u);
    EXPECT_EQ(StandInDialogs::Open()[0].title.rfind(StandInDialogs::TEST_MARK, 0), 0u) << "marked as a test";

    StandInDialogs::Pump();
    // The advert opened between the two store dialogs uses up neither of the store's scripted
    // answers.
    EXPECT_EQ(answers, (std::vector<std::string>{"store:cancel", "store:pay"}));
    ASSERT_EQ(StandInDialogs::Open().size(), 1u) << "the advert waits: nothing was scripted for it";
    EXPECT_TRUE(StandInDialogs::Choose("ads", "watch"));
    EXPECT_FALSE(StandInDialogs::Choose("ads", "skip")) << "already answered";
    StandInDialogs::Pump();
    EXPECT_EQ(answers.back(), "ads:watch");
    EXPECT_TRUE(StandInDialogs::Open().empty());
}

TEST_F(StandInDialogsTest, ThePresenterDrawsEachDialogOnceAndALateTapChangesNothing) {
    std::vector<StandInDialogs::Answer> taps;
    StandInDialogs::SetPresenter(
        [&](const StandInDialog&, const StandInDialogs::Answer& choose) { taps.push_back(choose); });
    Show("store");
    StandInDialogs::Pump();
    StandInDialogs::Pump();
    ASSERT_EQ(taps.size(), 1u);
    StandInDialogs::Choose("store", "cancel");
    // Tapped twice, before and after the delivery: the first choice stands and the callback runs
    // once.
    taps[0]("pay");  // the window was still on screen
    StandInDialogs::Pump();
    taps[0]("pay");
    StandInDialogs::Pump();
    EXPECT_EQ(answers, std::vector<std::string>{"store:cancel"});
}

TEST_F(StandInDialogsTest, AnAnswerMayOpenTheNextDialog) {
    StandInDialogs::Script("store", "pay");
    StandInDialogs::Script("store", "pay");
    StandInDialogs::Show({"store", "One", "", {"pay"}}, [this](const std::string&) {
        answers.push_back("first");
        Show("store");
    });
    StandInDialogs::Pump();
    // One Pump delivers both, the second from a dialog opened inside the first one's callback.
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "store:pay"}));
}

}  // namespace
}  // namespace Quorlin::Device
