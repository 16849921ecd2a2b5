/*
 * Checks the two battle pass icons of the side panel and the hub's steps for flying tickets and
 * opening the pass window, over passes made by the real player. An icon takes its pass when the
 * pass starts, shows it once activated, and refreshes its timer and reminder mark from it. The hub
 * steps decide from the pass's tickets, stages and shown flags whether to act, and call back once
 * whether they acted or not. Tests therefore set the pass's state first, run a step, and then read
 * what changed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "events/battlepass/BattlePassFixture.h"
#include "events/battlepass/ui/side/BattlePassSidePanelItem.h"
#include "library/records/events/BattlePassLibrary.h"
#include "shell/hud/GameUIController.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game::Testing {
namespace {

// Both icons share one layout and differ only in the component tag, so the name selects the
// component. An unknown name gives no template.
std::optional<std::string> PassIconTemplate(std::string_view name) {
    const std::string kind = name == "test/RegularIcon" ? "BattlePassRegularSidePanelItem"
                             : name == "test/ShortIcon" ? "BattlePassShortSidePanelItem"
                                                        : "";
    if (kind.empty()) return std::nullopt;
    return "<Node name=\"Icon\" size=\"156 176\"><" + kind +
           " timerText=\"#timer\" reminder=\"#reminder\"/>"
           "<Node name=\"ring\"><DummyButton/></Node><Node name=\"reminder\" active=\"false\"/>"
           "<Node name=\"timer\"><Text/></Node></Node>";
}

/// The two pass icons and the hub's ticket step over the real player's passes.
class BattlePassHudTest : public BattlePassTest {
protected:
    void SetUp() override {
        BattlePassTest::SetUp();
        // Set after the base set-up so that the icon names resolve to the template above; TearDown
        // takes it away again before the base cleans up.
        Stage::Templates::SetSource(&PassIconTemplate);
    }
    void TearDown() override {
        // Icons and hub go before the base fixture because they work on the player's passes that
        // it provides. Entries can be null, as Icon records a node before checking it.
        for (auto& node : nodes)
            if (node) node->Destroy();
        if (hub) hub->Dispose();
        hub.Reset();
        Stage::Templates::SetSource({});
        BattlePassTest::TearDown();
    }

    // Returns null when the template or the component is missing, so callers assert on the result.
    // The node is recorded in either case, which lets TearDown destroy it.
    template <class Item>
    Ref<Item> Icon(const char* templateName) {
        auto node = Stage::Templates::Instantiate(templateName);
        nodes.push_back(node);
        auto item = node ? node->GetComponent<Item>() : Ref<Item>();
        if (item) item->Init();
        return item;
    }
    // Reads the mark's own switch, whether or not its parents are active.
    static bool Reminder(const BattlePassSidePanelItem& item) { return item.Reminder()->ActiveSelf(); }

    std::vector<Ref<Stage::Node>> nodes;
    Shared<GameUIController> hub;
};

TEST_F(BattlePassHudTest, EachIconShowsItsOwnPassOnceItIsActivatedWithItsTimeLeftAndMark) {
    StartAndFinalize();
    // Made before any pass exists, so the icons have to pick up their passes later, when these
    // start.
    auto regular = Icon<BattlePassRegularSidePanelItem>("test/RegularIcon");
    auto shortIcon = Icon<BattlePassShortSidePanelItem>("test/ShortIcon");
    ASSERT_TRUE(regular && shortIcon);
    regular->ActivateAndUpdateVisibilityAtPanel();
    EXPECT_FALSE(regular->IsVisibleAtPanel()) << "no pass yet";

    // The passes start when their bundles arrive; the icons take the passes handed to them.
    Ticks();
    DeliverBundles();
    ASSERT_TRUE(player->RegularBattlePass() && player->ShortBattlePass());
    EXPECT_EQ(regular->Pass().Get(), player->RegularBattlePass().Get());
    EXPECT_EQ(shortIcon->Pass().Get(), player->ShortBattlePass().Get());
    // The casts give both list entries one type; the loop could not deduce a list of two different
    // pointer types.
    for (BattlePassSidePanelItem* item : {static_cast<BattlePassSidePanelItem*>(regular.Get()),
                                          static_cast<BattlePassSidePanelItem*>(shortIcon.Get())}) {
        item->ActivateAndUpdateVisibilityAtPanel();
        EXPECT_TRUE(item->IsVisibleAtPanel());
        EXPECT_TRUE(item->IconLoadedSuccessfully());
        EXPECT_EQ(item->TimerText()->GetText(), BattlePass::UpdateTimer(item->Pass()->GetLeftTime()));
        // Showing is what refreshes the mark, so it is read only after this call.
        item->PlayShowAnimation();
        EXPECT_TRUE(Reminder(*item)) << "nothing taken yet";
        // The ticket flight waits for an icon that is not yet shown: shown again after an
        // earlier show, an icon counts as shown only once its clip has ended.
        EXPECT_EQ(item->State(), SidePanelItem::SidePanelState::Showing);
        // Submits the end of the show clip by hand, as the clip itself is not played to its end
        // here. Without it the icon would stay in Showing and the second show would not start from
        // a shown icon.
        item->ShowAnimationFinishedSubmit();
        item->PlayHideAnimation();
        EXPECT_EQ(item->State(), SidePanelItem::SidePanelState::Hiding);
        item->PlayShowAnimation();
        EXPECT_EQ(item->State(), SidePanelItem::SidePanelState::Showing);
        item->ShowAnimationFinishedSubmit();
        EXPECT_EQ(item->State(), SidePanelItem::SidePanelState::Shown);
    }

    // The countdown follows the pass's ticks.
    AdvanceServerTime(3600);
    Ticks();
    EXPECT_EQ(regular->TimerText()->GetText(), BattlePass::UpdateTimer(player->RegularBattlePass()->GetLeftTime()));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BattlePassHudTest, TheMarkStaysOffWhenEverythingWithinReachIsTakenEvenWithoutBigPrizes) {
    // The weekend pass without big prizes: a prize counted by its price would divide by zero.
    auto record = BattlePassLibrary::Instance()->GetItem(WeekendPass);
    // Leaves the weekend pass without a main prize, the state in which the mark must rest on the
    // stage rewards alone.
    record->mainPrize.clear();
    StartWithPasses();
    auto weekend = player->ShortBattlePass();
    ASSERT_TRUE(weekend);
    auto icon = Icon<BattlePassShortSidePanelItem>("test/ShortIcon");
    icon->ActivateAndUpdateVisibilityAtPanel();

    struct Case {
        const char* name;
        bool takeFree, takePaid, bought, mark;
    };
    // Cases build on each other, since a reward once taken stays taken: the free ones go in the
    // second case, the paid ones in the last. With the same rewards taken, the second and third
    // differ only in the purchase, which alone brings the mark back.
    const Case cases[] = {
        {"nothing taken", false, false, false, true},
        {"the free rewards taken, the paid ones not bought", true, false, false, false},
        {"bought: the paid rewards count", true, false, true, true},
        {"everything taken", true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        weekend->SetIsPurchased(c.bought);
        // The last stage is included. Free rewards are collected again in the later cases, which
        // must change nothing.
        for (std::int32_t stage = 0; stage <= weekend->LastStage(); ++stage) {
            if (c.takeFree) weekend->CollectItem(stage, true);
            if (c.takePaid) weekend->CollectItem(stage, false);
        }
        // Shows the icon anew in each case, because taking a reward does not by itself update the
        // mark here.
        icon->PlayShowAnimation();
        EXPECT_EQ(Reminder(*icon), c.mark);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BattlePassHudTest, EarnedTicketsFlyOnlyForAPassThatCanStillUseThem) {
    StartWithPasses();
    auto regular = player->RegularBattlePass();
    auto weekend = player->ShortBattlePass();
    ASSERT_TRUE(regular && weekend);
    // All five arguments are null: the step must reach its decision and its callback without them.
    hub = MakeShared<GameUIController>(nullptr, nullptr, nullptr, nullptr, nullptr);

    // Returns whether the tickets flew (the flight clears every pass's earned tickets).
    auto flies = [&](int regularEarned, int shortEarned) {
        // Both counts are set on each call, so tickets left by a case that did not fly cannot leak
        // into the next.
        regular->SetEarnedTicketsCount(regularEarned);
        weekend->SetEarnedTicketsCount(shortEarned);
        int calls = 0;
        hub->TryShowBattlePassAddCrystals(Core::Callback<void()>::Unowned([&calls] { ++calls; }));
        // The callback must come exactly once whether the tickets flew or not, or the steps that
        // wait for it would stall or run twice.
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(hub->BattlePassCrystalsShowing());
        // A count given as 0 passes by itself, so the result rests on the pass that was given
        // tickets: for (3, 0) the regular count must have been cleared.
        return regular->EarnedTicketsCount() == 0 && weekend->EarnedTicketsCount() == 0;
    };
    EXPECT_TRUE(flies(3, 0));
    EXPECT_TRUE(flies(0, 2));

    // All tickets collected, no big prize and no new stage: nothing to fly to.
    auto record = BattlePassLibrary::Instance()->GetItem(WeekendPass);
    record->mainPrize.clear();
    // With the maximum reached and the last seen stage equal to the current one, the two tickets
    // stay where they are. Setting the seen stage one lower, without touching the tickets, is
    // enough to make them fly.
    weekend->SetTicketsCount(weekend->MaxTicketsCount());
    weekend->SetLastWindowStage(weekend->CurrentStage());
    EXPECT_FALSE(flies(0, 2));
    weekend->SetLastWindowStage(weekend->CurrentStage() - 1);
    EXPECT_TRUE(flies(0, 2)) << "a new stage reached";
}

TEST_F(BattlePassHudTest, ThePassWindowOpensByItselfOnceAGameAndThenOnlyForANewStage) {
    StartWithPasses();
    auto regular = player->RegularBattlePass();
    ASSERT_TRUE(regular);
    hub = MakeShared<GameUIController>(nullptr, nullptr, nullptr, nullptr, nullptr);
    regular->SetTicketsCount(regular->MaxTicketsCount());
    // The cases set the last seen stage to the current one minus 1, which has to stay at 0 or
    // above.
    ASSERT_GE(regular->CurrentStage(), 1);

    struct Case {
        const char* name;
        float scroll;  // the list's place kept over a decor preview, below 0 when none
        bool shownBefore, shownThisGame, newStage, forbidden;
        bool opens;
    };
    // The window's own opening marks it shown in this game, for good: those cases come last.
    const Case cases[] = {
        {"never shown", -1, false, false, false, false, true},
        {"shown in an earlier game only", -1, true, false, false, false, true},
        {"being closed by the player", -1, false, false, true, true, false},
        {"shown in this game too", -1, true, true, false, false, false},
        {"shown in this game, a new stage since", -1, true, true, true, false, true},
        {"back from a decor preview", 0.5f, true, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        regular->SetBeforePreviewScrollPosition(c.scroll);
        regular->SetShowedMainWindow(c.shownBefore);
        // This flag is only ever set, not cleared, which is why the order of the cases matters.
        if (c.shownThisGame) regular->SetShowedMainWindowOnStartIsTrue();
        regular->SetLastWindowStage(c.newStage ? regular->CurrentStage() - 1 : regular->CurrentStage());
        hub->BattlePassMainWindowShowIsForbidden = c.forbidden;
        // Cleared for each case, since it is the sign that the window opened and would otherwise
        // carry over.
        hub->ShowedSpecialWindowInMainScreen = false;
        int calls = 0;
        hub->TryShowBattlePassMainWindow(regular, Core::Callback<void()>::Unowned([&calls] { ++calls; }));
        // The chain of steps goes on through this callback even when the window stays closed.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(hub->ShowedSpecialWindowInMainScreen, c.opens);
    }
}

}  // namespace
}  // namespace Quorlin::Game::Testing
