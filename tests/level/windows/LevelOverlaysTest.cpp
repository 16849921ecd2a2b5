/*
 * Plays the overlays that end a level: the offer to continue after a fail, and the win with its
 * reward and advert roulette. The tests press real buttons and then compare three things: the
 * answers given to the callback, the real balance, and the fake balance that the counters show. An
 * overlay is loaded, prepared and shown in that order, and time passes only through the frame
 * helpers. Overlays passed through Made are disposed before the base fixture is torn down. Where
 * an alert opens over an overlay, a hub with two layers is created so the overlay can step down
 * and come back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "level/overlays/AdvRoulette.h"
#include "level/overlays/LevelFailOverlay.h"
#include "level/overlays/LevelFailOverlayContent.h"
#include "level/overlays/LevelWinOverlay.h"
#include "level/windows/LevelEndWindow.h"
#include "level/windows/LevelWindowsFixture.h"
#include "monetization/ads/AdTypes.h"
#include "player/controllers/LevelController.h"
#include "shell/hud/GameUIController.h"
#include "stage/canvas/graphics/Text.h"
#include "ui/windows/WindowsHider.h"
#include "ui/windows/dialogs/InternetAlertWindow.h"

namespace Quorlin::Game {
namespace {

class LevelOverlaysTest : public Testing::LevelWindowsTest {
protected:
    /// Loads and shows the continue offer; `decisions` collects its answers.
    Core::Ref<LevelFailOverlay> ShowFail() {
        auto overlay = Make<LevelFailOverlay>("LevelFailOverlay");
        // The callback writes into the fixture's `decisions`, so the overlay has to be disposed
        // while the fixture still exists; wrapping it in Made takes care of that.
        overlay->Load(Core::Callback<void(bool)>::Unowned([this](bool goOn) { decisions.push_back(goOn); }));
        overlay->PrepareForAnimation(0);
        overlay->Show();
        return overlay;
    }
    /// Past the pop-in of the title and both buttons (41 time units).
    void PoppedIn(const Core::Ref<LevelFailOverlay>& overlay) {
        // Dur is the length of one time unit, so 42 units leave one to spare after the 41 of the
        // pop-in.
        Seconds(overlay->CurrentContent()->Dur() * 42);
        ASSERT_FALSE(overlay->IsAnimating());
    }
    void TearDown() override {
        for (auto& overlay : made)
            if (overlay) overlay->Dispose();
        LevelWindowsTest::TearDown();
    }
    // Registers the overlay for disposal in TearDown and hands it back with its own type, so the
    // call can wrap the creation.
    template <class T>
    Core::Ref<T> Made(Core::Ref<T> overlay) {
        made.push_back(overlay);
        return overlay;
    }

    std::vector<bool> decisions;
    std::vector<Core::Ref<Overlay>> made;
};

TEST_F(LevelOverlaysTest, GoingOnPaysMarket17OnceAndASecondTapBeforeTheHidePaysNothing) {
    // Gems for two continues are needed to make the double tap meaningful: with only one price in
    // hand, a second charge could fail for lack of money and hide the error.
    Money()->ChangeMoneyDatas(2, 2 * ContinuePrice);  // enough for two continues
    const int start = Hard();
    auto overlay = Made(ShowFail());
    EXPECT_EQ(overlay->NodeRef()->Find("content/playContent/play/price/count")->GetComponent<Stage::Text>()->GetText(),
              "60");
    Press(overlay->NodeRef(), "content/playContent/play");
    EXPECT_TRUE(decisions.empty()) << "the buttons are deaf while they pop in";
    EXPECT_EQ(Hard(), start);

    PoppedIn(overlay);
    Press(overlay->NodeRef(), "content/playContent/play");
    // The first press has paid and answered; this one comes before the hide and must do neither.
    Press(overlay->NodeRef(), "content/playContent/play");
    EXPECT_EQ(decisions, std::vector<bool>{true});
    EXPECT_EQ(Hard(), start - ContinuePrice);

    // The next fail asks again at the same price; without the gems nothing is paid or answered.
    Money()->ChangeMoneyDatas(2, -Hard() + ContinuePrice - 1);
    // The same overlay is used again. Load has to clear the earlier answer, or the buttons would
    // stay deaf in this round.
    overlay->Load(Core::Callback<void(bool)>::Unowned([this](bool goOn) { decisions.push_back(goOn); }));
    overlay->PrepareForAnimation(0);
    overlay->Show();
    PoppedIn(overlay);
    Core::InternetChecker::DebugInternetIsOn = false;  // the bank cannot open: the internet alert does
    // The overlay is moved between the hub's two layers, so the hub must exist before the press
    // and stay until the last check.
    auto hub = Core::MakeShared<GameUIController>(nullptr, nullptr, nullptr, Layer("UiLower"), upper);
    Press(overlay->NodeRef(), "content/playContent/play");
    EXPECT_EQ(decisions, std::vector<bool>{true});
    // At a price of 60 the balance was set to 59, and the refused press leaves all of it.
    EXPECT_EQ(Hard(), ContinuePrice - 1);
    EXPECT_EQ(overlay->NodeRef()->Parent(), hub->UILowerLayer()) << "the alert stands above the offer";
    auto alert = Core::RefCast<InternetAlertWindow>(windows->TopmostWindow());
    ASSERT_TRUE(alert);
    Shown(Core::Ref<BaseWindow>(alert));
    // Closing the alert only starts its hide. The overlay is checked on the upper layer after
    // Hidden has run that through.
    alert->OnCloseTriggered();
    Hidden(Core::Ref<BaseWindow>(alert));
    EXPECT_EQ(overlay->NodeRef()->Parent(), hub->UIUpperLayer()) << "the offer waits above the HUD again";

    Money()->ChangeMoneyDatas(2, 1);  // exactly the price
    // 59 + 1 = 60, so a balance equal to the price is enough and ends at 0. The overlay was not
    // loaded again, which shows that the refused press left the button working.
    Press(overlay->NodeRef(), "content/playContent/play");
    EXPECT_EQ(decisions, (std::vector<bool>{true, true}));
    EXPECT_EQ(Hard(), 0);
}

TEST_F(LevelOverlaysTest, GivingUpAnswersOnlyWhenTheQuitWindowSaysQuit) {
    auto overlay = Made(ShowFail());
    PoppedIn(overlay);
    int hides = 0;
    overlay->OnHideStarted.Add(overlay.Get(), [&hides](Core::Ref<Overlay>) { ++hides; });
    // Neither the back key nor the background may start a hide, since a hide without an answer
    // would leave the level waiting for a decision.
    overlay->OnHideTriggered();  // the back key
    ASSERT_TRUE(overlay->Hider());
    overlay->Hider()->OnHiderClick.Raise();  // a tap on the dimmed background
    EXPECT_EQ(hides, 0) << "only the two buttons answer";
    Press(overlay->NodeRef(), "content/loseContent/lose");
    // Returns the window that the press has just opened, not a second one, so its state can be
    // read here.
    auto quit = GameWindowManager::LoadMainUiWindow<LevelEndWindow>("LevelEndWindow");
    ASSERT_TRUE(quit);
    Shown(quit);
    EXPECT_EQ(quit->State(), BaseWindow::WindowState::Open);
    quit->OnCloseTriggered();  // stay
    EXPECT_TRUE(decisions.empty());
    EXPECT_EQ(quit->State(), BaseWindow::WindowState::Closing) << "the offer closes the window on any answer";
    Hidden(quit);

    // The offer is still unanswered after the player chose to stay, so the same button opens the
    // quit window again.
    Press(overlay->NodeRef(), "content/loseContent/lose");
    Shown(quit);
    Press(quit->NodeRef(), "paper/body/quit");
    // A second press on quit while the window is closing must not add another answer.
    Press(quit->NodeRef(), "paper/body/quit");
    EXPECT_EQ(decisions, std::vector<bool>{false});
    // Giving up costs nothing.
    EXPECT_EQ(Hard(), StartHard);
}

// Halves go to the even neighbour: 1.5 x 5 = 7.5 becomes 8, 2.5 stays at 2 and 3.5 becomes 4.
// Rounding halves up would give 3 for the second, so that case tells the two rules apart. The
// label drops a zero fraction, as in "x2".
TEST(AdvRouletteTest, TheRateTimesTheGemsRoundsHalvesToTheEvenNeighbour) {
    struct Case {
        float rate;
        int gems;
        int expected;
    };
    for (const auto& c :
         {Case{1.5f, 10, 15}, Case{1.5f, 5, 8}, Case{2.5f, 1, 2}, Case{3.5f, 1, 4}, Case{3, 10, 30}, Case{0, 10, 0}})
        EXPECT_EQ(AdvRoulette::Multiply(c.rate, c.gems), c.expected) << c.rate << " x " << c.gems;
    EXPECT_EQ(AdvRoulette::RateText(1.5f), "x1.5");
    EXPECT_EQ(AdvRoulette::RateText(2.0f), "x2");
}

TEST_F(LevelOverlaysTest, AWinCreditsTheRewardAtOnceAndTheCountersWhenTheFlightsLand) {
    auto overlay = Made(Make<LevelWinOverlay>("LevelWinOverlay"));
    ASSERT_TRUE(overlay);
    // Order and balances are read before Load, because Load itself credits the win.
    const auto order = player->Levels()->CurrentLevelOrder();
    const int soft = Money()->GetSoftCount(), fakeSoft = Money()->GetFakeSoftCount();
    std::vector<bool> done;
    overlay->Load(Core::Callback<void(bool)>::Unowned([&done](bool result) { done.push_back(result); }));
    // Load pays 10 gems and 25 coins and moves the player to the next level, all before the
    // overlay is shown. Closing the game during the animation therefore cannot lose the reward.
    EXPECT_EQ(Hard(), StartHard + 10);
    EXPECT_EQ(Money()->GetSoftCount(), soft + 25);
    EXPECT_EQ(Money()->GetFakeSoftCount(), fakeSoft) << "the counters wait for the flights";
    EXPECT_EQ(player->Levels()->CurrentLevelOrder(), order + 1);
    EXPECT_FALSE(overlay->CanShowAds()) << "no advert can be shown here: no multiplier";
    EXPECT_FALSE(overlay->Roulette()->GetNode().ActiveSelf());

    overlay->GetNode().SetActive(true);
    overlay->PrepareForAnimation(0);
    overlay->Show();
    int hides = 0;
    overlay->OnHideStarted.Add(overlay.Get(), [&hides](Core::Ref<Overlay>) { ++hides; });
    // The first Hide starts the close although flights are still on their way. Their amounts must
    // reach the counters all the same, which the checks after one second confirm.
    overlay->Hide();             // a tap before the flights have landed completes them
    overlay->OnHideTriggered();  // and the back key while it goes changes nothing
    EXPECT_EQ(hides, 1);
    Seconds(1);
    EXPECT_EQ(Money()->GetFakeSoftCount(), fakeSoft + 25);
    // The shown gems have caught up with the real balance credited by Load.
    EXPECT_EQ(Money()->GetFakeHardCount(), StartHard + 10);
}

TEST_F(LevelOverlaysTest, AWatchedAdvertMultipliesTheGemsByTheFrozenRateAndTheFinishCannotBeTappedAway) {
    auto overlay = Made(Make<LevelWinOverlay>("LevelWinOverlay"));
    overlay->Load({});
    auto roulette = overlay->Roulette();
    // The roulette is loaded by hand, because without an available advert the overlay leaves it
    // inactive.
    roulette->Load(overlay, overlay->FinalHard());
    roulette->SetMiniGameRate("first");
    // The button shows the product, not the rate: 10 gems at x1.5 make 15.
    EXPECT_EQ(roulette->NodeRef()->Find("watch/label")->GetComponent<Stage::Text>()->GetText(), "15");
    EXPECT_EQ(roulette->NodeRef()->Find("tray/slot3/rate")->GetComponent<Stage::Text>()->GetText(), "x1.5");
    EXPECT_EQ(roulette->NodeRef()->Find("tray/slot1/rate")->GetComponent<Stage::Text>()->GetText(), "x3");

    overlay->GetNode().SetActive(true);
    overlay->PrepareForAnimation(0);
    overlay->Show();
    int hides = 0;
    overlay->OnHideStarted.Add(overlay.Get(), [&hides](Core::Ref<Overlay>) { ++hides; });
    // Read before the roulette stops, when the counter does not yet show the 10 gems from Load.
    const int fakeHard = Money()->GetFakeHardCount();
    roulette->OnRouletteStop();
    // Load had already credited 10, so the stop adds the missing 5 and not another 15.
    EXPECT_EQ(Hard(), StartHard + 15);
    EXPECT_EQ(overlay->FinalHard(), 15);
    EXPECT_EQ(overlay->NodeRef()->Find("vertical/rewards/hardDrop/count")->GetComponent<Stage::Text>()->GetText(),
              "x15");
    EXPECT_FALSE(overlay->CanHide()) << "the finish plays first";
    overlay->Hide();
    EXPECT_EQ(hides, 0) << "a tap during the finish is ignored";
    // Long enough for the finish to play, after which the same tap closes the overlay.
    Seconds(1.5f);
    EXPECT_TRUE(overlay->CanHide());
    overlay->Hide();
    EXPECT_EQ(hides, 1);
    Seconds(1);
    // The counter rises by the full 15, since none of the reward had been shown at the earlier
    // reading.
    EXPECT_EQ(Money()->GetFakeHardCount(), fakeHard + 15) << "the counter shows the multiplied gems";
}

TEST_F(LevelOverlaysTest, TheRouletteAnswersEachAdvertResultAndPaysOnlyForAWatchedOne) {
    auto overlay = Made(Make<LevelWinOverlay>("LevelWinOverlay"));
    overlay->Load({});
    auto roulette = overlay->Roulette();
    roulette->Load(overlay, overlay->FinalHard());
    roulette->SetMiniGameRate("first");
    auto button = roulette->NodeRef()->Find("watch")->GetComponent<BaseButton>();
    ASSERT_TRUE(button);
    // Taken after Load, so it already holds the plain reward and later differences come from the
    // advert alone.
    const int credited = Hard();

    for (auto status : {EAdStatus::Failed, EAdStatus::Skipped}) {
        // Locked by hand as if an advert were running, so the unlock can be seen.
        button->Lock();
        roulette->OnCompletedShowAd({EAdType::Rewarded, status});
        EXPECT_FALSE(button->IsLocked()) << "the player may try again";
    }
    for (auto status : {EAdStatus::Started, EAdStatus::Available, EAdStatus::NotAvailable}) {
        // These states report progress or availability and are no final result, so the button has
        // to stay locked until one arrives.
        button->Lock();
        roulette->OnCompletedShowAd({EAdType::Rewarded, status});
        EXPECT_TRUE(button->IsLocked()) << "not an answer";
        EXPECT_TRUE(button->GetNode().ActiveSelf());
    }
    EXPECT_EQ(Hard(), credited);

    // A video that ends after the close began pays nothing.
    roulette->LockOnHide();
    // Watched would normally pay; the lock set for the hide makes the roulette ignore it. The
    // button staying visible is the sign that the result was not taken.
    roulette->OnCompletedShowAd({EAdType::Rewarded, EAdStatus::Watched});
    EXPECT_TRUE(button->GetNode().ActiveSelf());
    EXPECT_EQ(Hard(), credited);

    // Loading again lifts that lock. The rate is still 1.5, so the watched advert brings 15 - 10 =
    // 5 more gems.
    roulette->Load(overlay, overlay->FinalHard());
    roulette->OnCompletedShowAd({EAdType::Rewarded, EAdStatus::Watched});
    EXPECT_FALSE(button->GetNode().ActiveSelf());
    EXPECT_EQ(Hard(), credited + 5);
}

TEST_F(LevelOverlaysTest, OfflineTheAdvertButtonFreezesTheRateAndStepsTheOverlayUnderTheAlert) {
    auto overlay = Made(Make<LevelWinOverlay>("LevelWinOverlay"));
    overlay->Load({});
    auto roulette = overlay->Roulette();
    roulette->Load(overlay, overlay->FinalHard());
    auto button = roulette->NodeRef()->Find("watch")->GetComponent<BaseButton>();
    // The hub's two layers are all the roulette moves the overlay between.
    auto hub = Core::MakeShared<GameUIController>(nullptr, nullptr, nullptr, Layer("UiLower"), upper);
    Core::InternetChecker::DebugInternetIsOn = false;

    // The rate is frozen before the connection is found missing, so the player cannot reopen the
    // offer to wait for a better slot.
    roulette->OnAdvButtonClick(button);
    EXPECT_TRUE(roulette->IsFrozen());
    EXPECT_FALSE(button->IsLocked()) << "nothing runs: the button may be tapped again";
    EXPECT_EQ(overlay->NodeRef()->Parent(), hub->UILowerLayer());
    auto alert = Core::RefCast<InternetAlertWindow>(windows->TopmostWindow());
    ASSERT_TRUE(alert);
    Shown(Core::Ref<BaseWindow>(alert));
    alert->OnCloseTriggered();
    // The overlay comes back to the upper layer once the alert has hidden.
    Hidden(Core::Ref<BaseWindow>(alert));
    EXPECT_EQ(overlay->NodeRef()->Parent(), hub->UIUpperLayer());
    EXPECT_TRUE(roulette->IsFrozen()) << "the rate of the first tap holds";
}

TEST_F(LevelOverlaysTest, ATweenWhoseTargetIsGoneNamesItsMethodAndItsPlaceAmongTheMethodsTweens) {
    std::vector<std::string> errors;
    // Collects warnings and errors but not plain log lines. The listener refers to the local
    // vector, so the previous one must be put back before the test ends.
    auto previous = Core::Log::SetListener([&errors](std::string_view message, std::string_view, Core::LogType type) {
        if (type != Core::LogType::Log) errors.emplace_back(message);
    });
    const auto named = [&errors](const std::string& info) {
        // Looks for part of a line, because the message holds more than the method and place.
        // Places count from 1.
        for (const auto& line : errors)
            if (line.find("info: " + info) != std::string::npos) return true;
        return false;
    };

    // The idle loops: three turn steps of the rays, three of the colour, then two pulse steps each.
    auto win = Made(Make<LevelWinOverlay>("LevelWinOverlay"));
    win->Load({});
    win->GetNode().SetActive(true);
    win->PrepareForAnimation(0);
    win->Show();
    // Destroyed right after Show, so the loops' tweens are already set up and find their target
    // gone.
    win->NodeRef()->Find("vertical/color")->Destroy();
    Seconds(0.1f);
    // The rays' turn steps take places 1 to 3, so the colour's first turn is 4. Its turns end at
    // 6, the rays pulse at 7 and 8, and the colour's first pulse is 9.
    EXPECT_TRUE(named("LevelWinOverlay::AnimateIdle(4)")) << "the colour's first turn step";
    EXPECT_TRUE(named("LevelWinOverlay::AnimateIdle(9)")) << "the colour's first pulse step";

    // The continue offer's pop-in: the title's two steps, then the give-up button's.
    auto fail = Made(ShowFail());
    fail->NodeRef()->Find("content/loseContent")->Destroy();
    // Twenty units are enough for the third tween to come up; the title holds places 1 and 2.
    Seconds(fail->CurrentContent()->Dur() * 20);
    EXPECT_TRUE(named("LevelFailOverlayContent::AnimateShowChildren(3)"));
    Core::Log::SetListener(previous);
}

}  // namespace
}  // namespace Quorlin::Game
