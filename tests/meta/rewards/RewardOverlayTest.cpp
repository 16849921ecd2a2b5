/*
 * Checks the general reward overlay and the helpers it builds on: the prompt's blinking and the
 * paths the rewards fly along. A showing loads a set, optionally behind a present, waits until
 * taps are allowed, and closes after the tap that sends its rewards to their anchors. The load
 * decides the real credit and the landings move the shown counters, so tests compare the two
 * counts separately. Loads made during a showing are queued and follow one after another, each
 * with its own close callback.
 */
#include <gtest/gtest.h>

#include "library/rewards/DropItem.h"
#include "meta/rewards/RewardOverlay.h"
#include "meta/rewards/RewardOverlayFixture.h"
#include "meta/rewards/RewardPresenter.h"
#include "stage/canvas/graphics/Graphic.h"
#include "stage/canvas/graphics/Image.h"
#include "support/CountingTestMachine.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game::Testing {
namespace {

/// The game's reward overlay from its template, shown as the HUD hub shows it; taps reach it
/// through its dimming layer.
class RewardOverlayTest : public RewardOverlayFixture<RewardOverlay> {
protected:
    RewardOverlayTest() : RewardOverlayFixture("flights/RewardOverlay") {}

    // With `present` false the cells come at once and a single tap collects them; with true, one
    // tap unpacks and a second one collects.
    void Show(const Drops& drops, DropManagement mode, bool present = true) {
        overlay->Load(drops, CountClose(), mode, "Well done", true, true, present);
        ShowLoaded();
    }
    void Tap() { overlay->Hider()->OnHiderClick.Raise(); }
    /// Steps until the overlay takes taps again; false after `seconds`.
    bool WaitForTaps(float seconds = 3.0f) {
        return WaitFor([this] { return overlay->IsInteractionAllowed(); }, seconds);
    }
};

TEST_F(RewardOverlayTest, APresentOpensOnATapAndTheNextFliesTheRewardsWhileTheCountersRise) {
    // The starting value is taken from the shown count and used for the real one too, which relies
    // on the two being equal in a freshly started player.
    const int soft = Money()->GetFakeSoftCount();
    Show(Drops::CreateMoneyDrop(100, 0), DropManagement::All);
    EXPECT_EQ(Money()->GetSoftCount(), soft + 100) << "credited when it loads";
    // The shown counter holds back until the reward lands, although the real count already
    // includes it.
    EXPECT_EQ(Money()->GetFakeSoftCount(), soft);
    Tap();
    EXPECT_FALSE(overlay->IsUnpacked()) << "no tap before the transition has shown";

    ASSERT_TRUE(WaitForTaps());
    Tap();
    EXPECT_TRUE(overlay->IsUnpacked());
    EXPECT_FALSE(overlay->IsInteractionAllowed());
    ASSERT_TRUE(WaitForTaps());
    ASSERT_EQ(overlay->Drops_().size(), 1u);
    // Raw pointers are compared: the destination must be the soft counter's own anchor object, not
    // merely one with the same name.
    EXPECT_EQ(overlay->Drops_()[0].Destination.Get(), overlay->SoftPosition().Get());

    Tap();
    // The window ends two frames after the flight time, enough for the single landing. The one
    // change must carry the whole 100, so a lone reward is not split into parts.
    const auto changes = Watch(RewardPresenter::DropFlyDuration + 2 * Frame);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].soft, 100);
    EXPECT_NEAR(changes[0].at, RewardPresenter::DropFlyDuration, 1.5f * Frame);
    // One reward: the flights end 0.85 s after the tap, then the dimming layer leaves.
    const float closesAt = RewardPresenter::DropFlyDuration + 2 * Frame + SecondsUntilClosed();
    EXPECT_GE(closesAt, 0.85f - Frame);
    EXPECT_LE(closesAt, 0.85f + 0.25f);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(overlay->Drops_().empty());
}

TEST_F(RewardOverlayTest, TheRunningTestMachineHearsEachBlinkOfThePromptAndTheUnpacking) {
    CountingTestMachine::Running running;
    auto machine = CountingTestMachine::Run();
    Show(Drops::CreateMoneyDrop(100, 0), DropManagement::All);
    ASSERT_TRUE(WaitForTaps());
    EXPECT_EQ(machine->endChapter, 0) << "the prompt fades in first";
    // Frames are counted from the moment taps are allowed. The cast drops a fraction of a frame,
    // and the two extra frames carry the step past the end of the fade.
    Frames(static_cast<int>(PromptBlink::FirstFade / Frame) + 2, Frame);
    EXPECT_EQ(machine->endChapter, 1) << "its loop starts";
    // One loop is two fades, down and up again, hence twice LoopFade between two signals.
    Frames(static_cast<int>(2 * PromptBlink::LoopFade / Frame) + 2, Frame);
    EXPECT_EQ(machine->endChapter, 2) << "and each loop after it";
    EXPECT_EQ(machine->tryTakeReward, 0);
    Tap();
    ASSERT_TRUE(WaitForTaps());
    // The blinks raised only `endChapter`; the tap that unpacks raises `tryTakeReward`, and just
    // once.
    EXPECT_EQ(machine->tryTakeReward, 1);
}

TEST_F(RewardOverlayTest, TheModeSaysWhoCreditsAndWhetherTheCountersMove) {
    struct Case {
        DropManagement mode;
        int realRise, shownRise;
    } cases[] = {{DropManagement::All, 40, 40}, {DropManagement::Fake, 0, 40}, {DropManagement::None, 0, 0}};
    // All raises the real and the shown count by 40, Fake only the shown one, None neither. After
    // the Fake case the two counts no longer agree, so each case measures both from fresh starting
    // values.
    for (const auto& c : cases) {
        const int real = Money()->GetSoftCount(), shown = Money()->GetFakeSoftCount();
        Show(Drops::CreateMoneyDrop(40, 0), c.mode, false);
        // Read before the tap, so a real credit must already have happened at the load.
        EXPECT_EQ(Money()->GetSoftCount() - real, c.realRise) << Core::EnumName(c.mode);
        ASSERT_TRUE(WaitForTaps()) << Core::EnumName(c.mode);
        Tap();
        ASSERT_GE(SecondsUntilClosed(), 0) << Core::EnumName(c.mode);
        EXPECT_EQ(Money()->GetFakeSoftCount() - shown, c.shownRise) << Core::EnumName(c.mode);
        Frames(2, Frame);
    }
}

TEST_F(RewardOverlayTest, ASecondLoadDuringAShowingIsCreditedAtOnceAndShownAfterIt) {
    const int soft = Money()->GetSoftCount();
    Show(Drops::CreateMoneyDrop(10, 0), DropManagement::All, false);
    int secondClosed = 0;
    // The second showing counts in its own variable and leaves `closed` alone, which proves that
    // each showing calls its own callback.
    overlay->Load(Drops::CreateMoneyDrop(25, 0), Callback<void()>::Unowned([&secondClosed] { ++secondClosed; }),
                  DropManagement::All, "", true, true, false);
    overlay->Show();  // the hub shows it again; the overlay keeps its current showing
    // 10 + 25: the queued set is credited while the first is still on screen, so its reward does
    // not depend on the showing ever being reached.
    EXPECT_EQ(Money()->GetSoftCount(), soft + 35);
    EXPECT_EQ(overlay->QueuedShowings(), 1u);

    ASSERT_TRUE(WaitForTaps());
    Tap();
    ASSERT_GE(SecondsUntilClosed(), 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(secondClosed, 0);
    // The queued showing does not start within the close callback's check above; two frames are
    // given for it to begin.
    Frames(2, Frame);
    EXPECT_TRUE(overlay->IsShowing()) << "the queued showing follows";
    ASSERT_TRUE(WaitForTaps());
    Tap();
    // SecondsUntilClosed watches `closed`, which this showing does not raise, so the wait is
    // written out here for `secondClosed`.
    for (int i = 0; i < 240 && !secondClosed; ++i) Frames(1, Frame);
    EXPECT_EQ(secondClosed, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Money()->GetFakeSoftCount(), Money()->GetSoftCount());
}

TEST_F(RewardOverlayTest, EveryShowingQueuedDuringAShowingLeavesTheCurrentOneAlone) {
    Show(Drops::CreateMoneyDrop(10, 0), DropManagement::All);
    ASSERT_TRUE(WaitForTaps());
    Tap();
    ASSERT_TRUE(WaitForTaps());
    // The present's node tells whether the current showing was started over: unpacking has hidden
    // it, and a restart would bring it back.
    auto present = overlay->GetNode().Find("presentContainer/present");
    ASSERT_TRUE(present);
    EXPECT_FALSE(present->ActiveSelf()) << "the opened present has gone";
    int queuedClosed = 0;
    for (int i = 0; i < 2; ++i) {
        overlay->Load(Drops::CreateMoneyDrop(5, 0), Callback<void()>::Unowned([this, &queuedClosed] {
                          // Both counters rise, so SecondsUntilClosed can wait for queued showings
                          // as well, while `queuedClosed` still separates them from the first.
                          ++queuedClosed;
                          ++closed;
                      }),
                      DropManagement::All, "", true, true, false);
        overlay->Show();  // each followed by the hub's showing
    }
    EXPECT_EQ(overlay->QueuedShowings(), 2u);
    EXPECT_FALSE(present->ActiveSelf()) << "the current showing was shown again";
    // Three rounds with one tap each: the first showing is already unpacked and waits for its
    // collecting tap, and the two queued ones have no present.
    for (int showing = 0; showing < 3; ++showing) {
        ASSERT_TRUE(WaitForTaps()) << showing;
        Tap();
        ASSERT_GE(SecondsUntilClosed(), 0) << showing;
        Frames(2, Frame);
    }
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(queuedClosed, 2);
}

TEST_F(RewardOverlayTest, ACurrencyWithoutACounterFliesToThePlayAnchor) {
    Drops reward;
    reward.money.push_back(MakeShared<MoneyDropItem>(3, 5));
    Show(reward, DropManagement::Fake, false);
    ASSERT_TRUE(WaitForTaps());
    ASSERT_EQ(overlay->Drops_().size(), 1u);
    EXPECT_EQ(overlay->Drops_()[0].Destination->Name(), "playAnchor");
    EXPECT_FALSE(errors.empty()) << "the broken reward is logged";
}

TEST_F(RewardOverlayTest, AnEmptySetShowsNoCellsAndClosesAfterTheShortWait) {
    // Even an empty set goes through the present, so it takes the usual two taps: one to unpack
    // nothing and one to close.
    Show(Drops(), DropManagement::All);
    ASSERT_TRUE(WaitForTaps());
    Tap();
    ASSERT_TRUE(WaitForTaps());
    EXPECT_TRUE(overlay->Drops_().empty());
    Tap();
    EXPECT_GE(SecondsUntilClosed(), 0.0f);
    EXPECT_EQ(closed, 1);
}

TEST_F(RewardOverlayTest, CellDataThatNeverComesDoesNotHoldTheOverlay) {
    // This skin withholds its cell data until Arrive is called, which makes the overlay run into
    // its timeout.
    auto skin = MakeShared<SilentSkin>(31);
    Drops reward;
    reward.wardrobeSkins.push_back(skin);
    Show(reward, DropManagement::Fake, false);
    EXPECT_FALSE(WaitForTaps(1.0f)) << "it waits for its cells";
    ASSERT_TRUE(WaitForTaps(RewardOverlay::CellDataTimeout + 0.5f)) << "then goes on without them";
    EXPECT_TRUE(overlay->Drops_().empty());
    // The showing is still open here, so the late data has a place it could go; a cell added now
    // would turn up after the overlay had settled without it.
    skin->Arrive();  // late data of this showing is dropped
    EXPECT_TRUE(overlay->Drops_().empty());
    Tap();
    EXPECT_GE(SecondsUntilClosed(), 0.0f);
    EXPECT_EQ(closed, 1);
}

TEST_F(RewardOverlayTest, AGameKilledDuringThePresentationKeepsTheReward) {
    const int soft = Money()->GetSoftCount();
    Show(Drops::CreateMoneyDrop(70, 0), DropManagement::All);
    ASSERT_TRUE(WaitForTaps());
    overlay->Dispose();
    // The reference is emptied so that TearDown, which disposes of the overlay when there is one,
    // does not do it a second time.
    overlay = {};
    KillGame();
    StartPlayer();
    // The count is read from the newly started player, so it shows what was saved. No reward had
    // flown yet, which leaves the credit at the load as the only source of the 70.
    EXPECT_EQ(player->Money()->GetSoftCount(), soft + 70);
}

TEST_F(RewardOverlayTest, CellsFlyLastFirstToTheirAnchorsAndTheQuestWindowTakesTheMoney) {
    Drops reward = Drops::CreateMoneyDrop(30, 20);
    reward.lives = MakeShared<LivesDropItem>(2);
    for (bool questOpen : {false, true}) {
        SCOPED_TRACE(questOpen ? "quest window open" : "no quest window");
        // The flag is captured by value, so the hook does not depend on the loop variable. It is
        // set before Show because the destinations are picked while the cells are made.
        RewardOverlay::IsQuestWindowOpen = [questOpen] { return questOpen; };
        Show(reward, DropManagement::Fake, false);
        ASSERT_TRUE(WaitForTaps());
        const auto& drops = overlay->Drops_();
        ASSERT_EQ(drops.size(), 3u);
        // The layout places soft, hard, lives (by weight); the last cell moves first.
        EXPECT_EQ(drops[0].DropItem->type, DropItem::LIVES_DROP);
        // Id 1 is the soft currency: placed first, it moves last. That leaves hard at index 1.
        EXPECT_EQ(drops[2].DropItem->id, 1);
        const char* health = "healthAnchor";
        EXPECT_EQ(drops[0].Destination->Name(), health);
        // With the quest window open both currencies go to the health anchor; the lives go there
        // in either case.
        EXPECT_EQ(drops[1].Destination->Name(), questOpen ? health : "hardAnchor");
        EXPECT_EQ(drops[2].Destination->Name(), questOpen ? health : "softAnchor");
        Tap();
        // n rewards: (n - 1) x 0.1 s of starts, 0.6 s of flight and 0.25 s of wait; then the
        // dimming layer leaves (0.15 s).
        const float flightsEnd = 2 * RewardPresenter::DropFlyDelay + 0.85f;
        const float closesAt = SecondsUntilClosed();
        EXPECT_GE(closesAt, flightsEnd - Frame);
        EXPECT_LE(closesAt, flightsEnd + 0.15f + 2 * Frame);
    }
    RewardOverlay::IsQuestWindowOpen = {};
}

TEST_F(FlightsTest, ThePromptBlinkEndsWithItsRunAndAToggleInItsFadeOutLeavesItDark) {
    auto prompt = Box("prompt", {0, 0, 0})->AddComponent<Stage::Image>();
    auto alpha = [&] { return prompt->Color().a; };
    PromptBlink blink;
    int loops = 0;
    blink.onLoopStart = [&] { ++loops; };
    blink.Toggle(prompt, prompt.Get());
    // 18 frames make 0.3 s, so a frame is 1/60 s. This stretch is the first fade, from dark to
    // FirstAlpha, and its end starts the first loop.
    Frames(18, Frame);  // 0.3 s
    EXPECT_NEAR(alpha(), PromptBlink::FirstAlpha, 0.02f);
    EXPECT_EQ(loops, 1);
    Frames(27, Frame);  // 0.75 s: up to 1
    EXPECT_NEAR(alpha(), 1.0f, 0.02f);

    // Toggling a running blink only asks it to stop, so it still counts as running until the
    // current loop has come down.
    blink.Toggle(prompt, prompt.Get());  // stop: the run goes on down to 0.4, then fades
    EXPECT_TRUE(blink.IsRunning());
    Frames(27, Frame);  // 1.2 s: the run has ended
    EXPECT_NEAR(alpha(), PromptBlink::FirstAlpha, 0.02f);
    EXPECT_EQ(loops, 1) << "no new run";
    // Nine frames are 0.15 s of a 0.3 s fade-out, so the alpha must lie strictly between dark and
    // FirstAlpha. The next toggle then surely falls inside the fade.
    Frames(9, Frame);  // half of the fade-out
    EXPECT_GT(alpha(), 0.05f);
    EXPECT_LT(alpha(), PromptBlink::FirstAlpha);

    blink.Toggle(prompt, prompt.Get());  // during the fade-out: ends it dark
    EXPECT_FALSE(blink.IsRunning());
    EXPECT_EQ(alpha(), 0.0f);
    // A full second passes, longer than the first fade, so a blink wrongly started by the last
    // toggle would show in the alpha.
    Frames(60, Frame);
    EXPECT_EQ(alpha(), 0.0f) << "no blink started";

    blink.Toggle(prompt, prompt.Get());  // still: a new blink starts
    EXPECT_TRUE(blink.IsRunning());
    // The blink is still running, and its callback refers to the local `loops`, so it is ended
    // before the test's locals go.
    blink.Kill();
}

TEST(RewardPathsTest, TheFlyPathBendsToTheRightOfTheWay) {
    struct Case {
        glm::vec3 from, to;
        glm::vec3 bend;
    } cases[] = {
        {{0, 0, 5}, {100, 100, 0}, {50 + 50 * 0.70710677f, 50 - 50 * 0.70710677f, 5}},
        {{0, 0, 0}, {100, 0, 0}, {50, 0, 0}},
        {{10, 10, 0}, {10, 10, 0}, {10, 10, 0}},
    };
    for (const auto& c : cases) {
        const auto path = RewardPresenter::FlyPath(c.from, c.to);
        ASSERT_EQ(path.size(), 2u);
        EXPECT_NEAR(path[0].x, c.bend.x, 1e-3f);
        EXPECT_NEAR(path[0].y, c.bend.y, 1e-3f);
        // Both points keep the start's depth: in the first case z stays 5 although the target has
        // 0.
        EXPECT_EQ(path[0].z, c.from.z);
        EXPECT_EQ(path[1], glm::vec3(c.to.x, c.to.y, c.from.z));
    }
    // The bend takes its x halfway between 200 and 0 and its y from the third point, 400. The path
    // ends at the first argument, whose depth of 3 both points keep.
    const auto appear = RewardPresenter::AppearPath({200, 100, 3}, {0, 0, 0}, {0, 400, 0});
    EXPECT_EQ(appear[0], glm::vec3(100, 400, 3));
    EXPECT_EQ(appear[1], glm::vec3(200, 100, 3));
}

}  // namespace
}  // namespace Quorlin::Game::Testing
