/*
 * Checks that reward letters pay once per showing and run their close callback once. The library
 * gets two letters, one of each type, and Open shows one by id with a callback that counts into
 * closed. Pressing pick-up hands the reward to the hub's overlay, which FinishOverlay taps until
 * it is gone. Balances are compared with values read before the press, so the tests do not depend
 * on what the player starts with.
 */
#include <gtest/gtest.h>

#include "library/records/prompts/RewardLibItem.h"
#include "library/records/prompts/RewardLibrary.h"
#include "meta/rewards/RewardOverlay.h"
#include "meta/windows/MetaWindowsFixture.h"
#include "meta/windows/letters/BaseRewardWindow.h"
#include "meta/windows/letters/LetterWindows.h"
#include "player/controllers/LiveController.h"
#include "stage/canvas/graphics/Text.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game::Testing {
namespace {

/// The e-mail letter (id 3: 90 minutes of unlimited lives and 150 coins) and the group letter
/// (id 1: 20 gems), shown over the HUD hub whose reward overlay credits what a letter gives.
class LetterWindowsTest : public MetaWindowsTest {
protected:
    std::string LibraryJson() override {
        std::string json = EconomyLibraryJson();
        Replace(json, R"("locale": {})",
                R"("locale": {"windows": {"reward": {"buyBtn": "Get", "pickUpWithBonusBtn": "Collect"},
            "rewardGroup": {"getFreeCoins": "Free coins", "fbGroupDescription": "Join us", "news": "News"}},
            "shared": {"time": {"hours": "h", "minutes": "m"}}})");
        // Position 1 is just after the opening brace, so the section becomes the first key; its
        // trailing comma joins it to the keys that follow.
        json.insert(1, R"("reward": [
    {"id": 1, "title": "Our group", "text1": "Join", "type": "group",
     "drop": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 20}]}}]},
    {"id": 3, "title": "A letter", "text1": "Thanks", "text2": "For you", "type": "email",
     "drop": [{"id": 4, "data": {"unlLives": 90}}, {"id": 1, "data": {"currency": [{"currencyID": 1, "count": 150}]}}]}],
)");
        return json;
    }
    // The second of simulated time lets the letter finish appearing before a test presses its
    // buttons.
    Core::Ref<BaseRewardWindow> Open(int id) {
        auto letter = LetterWindows::OpenRewardLetter(RewardLibrary::Instance()->GetItem(id), Count(closed), false);
        Seconds(1.0f);
        return letter;
    }
    /// Taps the reward overlay through its present and its flights until it has gone.
    void FinishOverlay() {
        auto overlay = Core::RefCast<RewardOverlay>(hub->CurrentOpenedOverlay());
        ASSERT_TRUE(overlay);
        // The limit of six taps ends the loop even if the overlay stays open. The hub is asked
        // again before each tap, since the overlay may have closed during the wait.
        for (int tap = 0; tap < 6 && hub->CurrentOpenedOverlay(); ++tap) {
            Seconds(1.5f);
            overlay->Hider()->OnHiderClick.Raise();
        }
        Seconds(2.0f);
    }
    static std::string Label(const Core::Ref<Stage::Node>& cell) {
        return cell->Find("label")->GetComponent<Stage::Text>()->GetText();
    }

    // Set back to 0 by the tests before a letter is shown again, so each showing is counted by
    // itself.
    int closed = 0;
};

TEST_F(LetterWindowsTest, TheEmailLetterShowsItsCellsAndCreditsItsRewardOnceWithOneCloseCallback) {
    auto letter = Core::RefCast<RewardEmailWindow>(Open(3));
    ASSERT_TRUE(letter);
    ASSERT_EQ(letter->Cells().size(), 2u);
    // The cells follow the order of the drops: 90 minutes of lives is labelled with whole hours,
    // "1h", and then come the 150 coins.
    EXPECT_EQ(Label(letter->Cells()[0]), "1h");
    EXPECT_EQ(Label(letter->Cells()[1]), "150");
    const int soft = Money()->GetSoftCount();
    const int unlimited = player->Lives()->InfiniteLivesTimeLeft();

    // The second press and the Close must add nothing: the balance rises by 150, not by 300 or
    // 450.
    Press(letter, "pickup");
    Press(letter, "pickup");
    letter->Close();
    EXPECT_EQ(Money()->GetSoftCount(), soft + 150) << "the overlay credits as it shows";
    // The reward is given in minutes and the balance kept in seconds: 90 * 60 = 5400. The
    // tolerance of 5 allows for time passing between the two readings.
    EXPECT_NEAR(player->Lives()->InfiniteLivesTimeLeft(), unlimited + 90 * 60, 5) << "the lives as well";
    EXPECT_EQ(closed, 0) << "the letter's callback waits for the overlay";
    FinishOverlay();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Money()->GetSoftCount(), soft + 150);
    EXPECT_TRUE(letter->Cells().empty()) << "the cells go once the letter has hidden";

    // The kept letter shows again with its reward, credited once more for this showing only.
    closed = 0;
    letter = Core::RefCast<RewardEmailWindow>(Open(3));
    ASSERT_TRUE(letter);
    // Closing the e-mail letter without its pick-up button still pays, so the total reaches soft +
    // 2 * 150.
    letter->OnCloseTriggered();
    FinishOverlay();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Money()->GetSoftCount(), soft + 300);
}

TEST_F(LetterWindowsTest, TheGroupLetterPaysOnItsPickUpOnlyAndRunsItsCallbackOnce) {
    auto letter = Open(1);
    ASSERT_TRUE(letter);
    EXPECT_EQ(letter->GetNode().FindDeep("bonus")->FindDeep("count")->GetComponent<Stage::Text>()->GetText(), "20");
    // Currency 2 is the hard one, so the 20 gems are looked for in this balance.
    const int hard = Money()->GetHardCount();
    Press(letter, "pickup");
    Press(letter, "pickup");
    EXPECT_EQ(Money()->GetHardCount(), hard + 20);
    FinishOverlay();
    EXPECT_EQ(closed, 1);

    // Closed by its frame, the group letter pays nothing and still calls back once.
    closed = 0;
    letter = Open(1);
    letter->OnCloseTriggered();
    Seconds(1.0f);
    // No overlay opens because nothing is paid; the balance stays at the 20 gems from the first
    // showing.
    EXPECT_FALSE(hub->CurrentOpenedOverlay());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Money()->GetHardCount(), hard + 20);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
