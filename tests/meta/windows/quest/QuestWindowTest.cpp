/*
 * Drives the quest window through whole visits: opening, paying for quests, finishing ranges,
 * closing and opening again. The fixture writes a small library, starts the player and stands in
 * for the cutscenes by completing a paid quest as soon as its state changes. Open and Start
 * advance simulated time far enough for the animations to end, while Rows, Markers and Percent
 * read back what the window shows. Money, quest state and the range id kept by the window are
 * compared after those steps. Two subclasses alter the library, for a free quest and for one that
 * needs a download.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestLibrary.h"
#include "library/records/story/QuestRangeLibItem.h"
#include "library/rewards/DropItem.h"
#include "library/rewards/Drops.h"
#include "meta/windows/quest/PrizeBubble.h"
#include "meta/windows/quest/QuestItem.h"
#include "meta/windows/quest/QuestWindow.h"
#include "meta/windows/quest/RangeItem.h"
#include "net/assets/AssetsFixture.h"
#include "player/controllers/MoneyController.h"
#include "player/controllers/QuestController.h"
#include "player/save/story/QuestData.h"
#include "shell/CanvasPlayerFixture.h"
#include "shell/ReadyBundle.h"
#include "shell/flights/UIDrop.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/templates/Templates.h"
#include "support/CountingTestMachine.h"
#include "tutorial/MetaTutorialOverlay.h"
#include "tutorial/objects/TutorialObjectController.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::Testing {
namespace {

/// One chapter of three ranges of two quests each, every quest without decor, make-up or bundle,
/// so each completes inside the window: range 1 holds quests 1 and 2 (both open at once), range 2
/// quest 3 and quest 4 after it, range 3 quests 5 and 6. A new player has 1000 coins.
class QuestWindowTest : public CanvasPlayerTest {
protected:
    // Must agree with the 1000 coins of initialDrops in the library below, since the balance
    // checks are counted from here.
    static constexpr int StartSoft = 1000;
    static constexpr int Price = 100;

    // Lets a subclass change the price of one quest while the rest of the library stays the same.
    virtual int PriceOf(int /*questId*/) const { return Price; }
    std::string LibraryJson() override {
        std::string quests;
        // Titles run from "Task 1" to "Task 6"; the bundle fixture finds quest 1 by that text. The
        // comma goes before each entry except the first.
        for (int id = 1; id <= 6; ++id)
            quests += std::string(id > 1 ? "," : "") + R"({"id": )" + std::to_string(id) + R"(, "title": "Task )" +
                      std::to_string(id) +
                      R"(", "price": [{"id": 1, "data": {"currency": [{"currencyID": 1, "count": )" +
                      std::to_string(PriceOf(id)) + "}]}}]}";
        // Quest 4 requires quest 3, which is why range 2 starts with one row and range 1 with two.
        // Drop 9 is the chapter's prize and holds a boost; drop 7, with coins and gems, belongs to
        // no range and is there for the marker test.
        return R"({
  "control": {"client": {"lives": {"max": 5, "autoIncrementTime": 1800}, "lastChapter": 1,
                         "initialDrops": [{"id": 1, "data": {"currency": [{"currencyID": 1, "count": 1000}]}}]}},
  "locale": {"windows": {"quest": {"prizeTitle": "Prize"}}},
  "questChapter": [{"id": 1, "title": "The garden", "quest": [1, 2, 3], "priority": 1, "npc": 3, "drop": 9}],
  "questDrop": [{"id": 9, "title": "chapter", "drop": [{"id": 2, "data": {"boost": [{"boostID": 1, "count": 1}]}}]},
                {"id": 7, "title": "coins and gems", "drop": [{"id": 1, "data": {"currency": [
                    {"currencyID": 1, "count": 50}, {"currencyID": 2, "count": 5}]}}]}],
  "questRange": [{"id": 1, "type": "decorating", "quests": [{"questId": 1}, {"questId": 2}]},
                 {"id": 2, "type": "dressingUp", "quests": [{"questId": 3}, {"questId": 4, "requirements": [3]}]},
                 {"id": 3, "type": "makeup", "quests": [{"questId": 5}, {"questId": 6}]}],
  "quest": [)" +
               quests + R"(],
  "npc": [{"id": 3, "scenePath": "Npc/Anna"}],
  "level": [{"id": 101, "order": 1}]
})";
    }
    void SetUp() override {
        CanvasPlayerTest::SetUp();
        StartWindows(Core::MakeShared<ContentWindowTemplates>("quest-windows"));
        // As the location's quest cutscenes do for a paid quest with nothing to play: done at once.
        player->Quests()->OnQuestStateChanged.Add(owner.Get(), [this](int questId, Save::QuestState state) {
            // The quest is completed inside the event that reports it as paid, so the window sees
            // both changes in one go. With completeAtOnce off it stays paid and unfinished.
            if (state == Save::QuestState::After && completeAtOnce)
                player->Quests()->AddCompletedQuest(QuestLibrary::Instance()->GetItem(questId));
        });
    }

    // The result may be empty, so the wait for the show is skipped then. The extra tenth of a
    // second runs a few frames after the show before a test reads the window.
    Core::Ref<QuestWindow> Open() {
        auto window =
            GameWindowManager::OpenQuestWindow(Core::Callback<void()>(owner.Get(), [this] { ++closed; }), false);
        if (window) Shown(window);
        Seconds(0.1f);
        return window;
    }
    /// Presses a row's price button and lets its coins, its tick, the reload and a new range's
    /// animation run out.
    void Start(const Core::Ref<QuestWindow>& window, int questId) {
        // Looked up afresh at each call, because the window reloads its rows after a quest. A
        // missing row ends this helper but not the test that called it.
        auto row = window->FindQuestItem(questId);
        ASSERT_TRUE(row) << questId;
        row->GetButton()->Press();
        Seconds(6.0f);
    }
    static std::vector<int> Rows(const Core::Ref<QuestWindow>& window) {
        std::vector<int> ids;
        // Slots that are empty or carry no quest are passed over, so the result lists quest ids in
        // the order the window keeps its rows.
        for (const auto& row : window->Quests())
            if (row && row->CurrentQuest()) ids.push_back(row->CurrentQuest()->id);
        return ids;
    }
    static std::vector<RangeMarkerType> Markers(const Core::Ref<QuestWindow>& window) {
        std::vector<RangeMarkerType> types;
        for (const auto& marker : window->Ranges()) types.push_back(marker->Type());
        return types;
    }
    static std::string Percent(const Core::Ref<QuestWindow>& window) {
        return window->GetNode()
            .Find("WindowDummy/content/mainContent/prize/bar/label")
            ->GetComponent<Stage::Text>()
            ->GetText();
    }
    int Soft() const { return player->Money()->GetSoftCount(); }

    // The owner given to the fixture's callbacks and event handlers.
    Core::Shared<Core::Object> owner = Core::MakeShared<Core::Object>();
    int closed = 0;
    // Turn off before a quest is paid to leave it waiting for its story; the handler reads the
    // flag when the state changes.
    bool completeAtOnce = true;
};

using T = RangeMarkerType;

TEST_F(QuestWindowTest, OpensOnTheChapterWithItsMarkersBarAndOneRowPerStartableQuest) {
    auto window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(QuestWindow::CurrentInstance().Get(), window.Get());
    EXPECT_TRUE(window->IsReadyForInteraction());
    // Both quests of range 1 can start at once, and the ranges after it have no rows yet.
    EXPECT_EQ(Rows(window), (std::vector<int>{1, 2}));
    EXPECT_EQ(Markers(window), (std::vector<T>{T::Current, T::Inactive, T::Inactive}));
    EXPECT_EQ(Percent(window), "0%");
    auto quests = window->GetNode().Find("WindowDummy/content/mainContent/questsScroll/mask/quests");
    ASSERT_TRUE(quests);
    EXPECT_FALSE(quests->Child(0)->ActiveSelf()) << "the row template stays first and hidden";
    // With the template at index 0, the row of quest 1 is the second child.
    EXPECT_EQ(quests->Child(1)->GetComponent<QuestItem>().Get(), window->FindQuestItem(1).Get());
    auto bubble = window->GetNode().Find("WindowDummy/content/mainContent/bubble");
    EXPECT_FALSE(bubble->ActiveSelf());
    // The bubble was hidden a moment ago, so its becoming active is the button's doing.
    window->GetNode().Find("WindowDummy/content/mainContent/prize/button")->GetComponent<BaseButton>()->Press();
    EXPECT_TRUE(bubble->ActiveSelf()) << "the prize button shows the chapter's prize";
}

// The player pays 100 per quest, from 1000 down to 400 after six. The bar moves only with finished
// ranges: "0%" after one quest, "33%" after two and "66%" after four.
TEST_F(QuestWindowTest, QuestsCompletedInPlacePayOnceAndMoveTheStripAndTheBarRangeByRange) {
    auto window = Open();
    Start(window, 1);
    EXPECT_EQ(Soft(), StartSoft - Price);
    EXPECT_EQ(Rows(window), (std::vector<int>{2})) << "reloaded in place";
    EXPECT_EQ(Percent(window), "0%") << "the bar waits for the whole range";

    // Finishes range 1. Quest 2 is its last open quest, so this reload also moves the strip to
    // range 2.
    Start(window, 2);
    EXPECT_EQ(Rows(window), (std::vector<int>{3})) << "the next range's rows flew in; quest 4 waits for 3";
    EXPECT_EQ(Markers(window), (std::vector<T>{T::Completed, T::Current, T::Inactive}));
    EXPECT_EQ(Percent(window), "33%");

    // A second range finished in the same opening animates the markers that follow.
    Start(window, 3);
    Start(window, 4);
    EXPECT_EQ(Markers(window), (std::vector<T>{T::Completed, T::Completed, T::Current}));
    EXPECT_EQ(Percent(window), "66%");
    // Four quests paid once each: 1000 - 400 = 600.
    EXPECT_EQ(Soft(), StartSoft - 4 * Price);

    Start(window, 5);
    Start(window, 6);
    EXPECT_EQ(Soft(), StartSoft - 6 * Price);
    EXPECT_TRUE(player->Quests()->IsQuestComplete(6));
    // The last quest of the chapter keeps its row; pressing it again starts and pays nothing.
    ASSERT_TRUE(window->FindQuestItem(6));
    // The row is still there to press, but quest 6 is complete, so the balance stays at 400.
    Start(window, 6);
    EXPECT_EQ(Soft(), StartSoft - 6 * Price);
}

TEST_F(QuestWindowTest, ARangeCompletedInPlaceIsShownOnceAndTheNextOpeningStartsFromIt) {
    auto window = Open();
    Start(window, 1);
    Start(window, 2);
    EXPECT_EQ(window->CompletedRangeId(), std::nullopt) << "the new-range animation used it";
    // Closed and waited for, so the next Open is a new showing whose markers come from the saved
    // progress.
    windows->Close(window);
    Hidden(window);
    window = Open();
    EXPECT_EQ(Markers(window), (std::vector<T>{T::Completed, T::Current, T::Inactive}));
    EXPECT_EQ(Rows(window), (std::vector<int>{3}));
    EXPECT_EQ(Percent(window), "33%");
}

TEST_F(QuestWindowTest, ARangeFinishingQuestLeftUnfinishedKeepsItsCompletionForLater) {
    auto window = Open();
    Start(window, 1);
    // Quest 1 is already done, so range 1 now lacks just quest 2.
    completeAtOnce = false;  // paid, but its story has not ended, as when the player leaves its screen
    Start(window, 2);
    // The window set this id when the range's last quest was started. It cannot be shown as
    // completed yet, so it is kept and range 1 stays Current.
    EXPECT_EQ(window->CompletedRangeId(), 1) << "kept while its range is in progress";
    EXPECT_EQ(Markers(window), (std::vector<T>{T::Current, T::Inactive, T::Inactive}));
    windows->Close(window);
    Hidden(window);
    window = Open();
    EXPECT_EQ(Markers(window), (std::vector<T>{T::Current, T::Inactive, T::Inactive})) << "one marker per range";
    // The id survives the closing and the new opening, which is what lets the completion be shown
    // later.
    EXPECT_EQ(window->CompletedRangeId(), 1);
    windows->Close(window);
    Hidden(window);

    // Completed with no window open, as when the story ends elsewhere; the next opening has to
    // notice it.
    player->Quests()->AddCompletedQuest(QuestLibrary::Instance()->GetItem(2));
    window = Open();
    // Time for the delayed new-range animation, which uses up the kept id and moves the strip on
    // to range 2.
    Seconds(3.0f);
    EXPECT_EQ(window->CompletedRangeId(), std::nullopt) << "shown at the opening after its range was done";
    EXPECT_EQ(Markers(window), (std::vector<T>{T::Completed, T::Current, T::Inactive}));
    EXPECT_EQ(Rows(window), (std::vector<int>{3}));
    EXPECT_EQ(Percent(window), "33%");
}

TEST_F(QuestWindowTest, APaidQuestWhoseStoryIsStillToPlayIsNotPaidAgain) {
    // Set before the first payment, so quest 1 is paid but not complete when its row is pressed
    // again.
    completeAtOnce = false;
    auto window = Open();
    Start(window, 1);
    EXPECT_EQ(Soft(), StartSoft - Price);
    ASSERT_TRUE(window->FindQuestItem(1)) << "not complete yet: its row is back after the reload";
    Start(window, 1);
    // Paid once: still 900 after the second press, though the row is back and can be pressed.
    EXPECT_EQ(Soft(), StartSoft - Price);
}

TEST_F(QuestWindowTest, NoQuestStartsWhileTheGameCycleIsUp) {
    auto node = Stage::Templates::Instantiate("screens/MetaTutorialOverlay", canvas);
    ASSERT_TRUE(node);
    auto overlay = node->GetComponent<MetaTutorialOverlay>();
    // While this overlay's node is active, a press on a price button must not start anything.
    overlay->Load(true);
    auto window = Open();
    Start(window, 1);
    EXPECT_EQ(Soft(), StartSoft);
    // Hiding the node is enough to lift the block; the same press in the same window now costs
    // 100.
    node->SetActive(false);
    Start(window, 1);
    EXPECT_EQ(Soft(), StartSoft - Price);
    overlay->Dispose();
}

TEST_F(QuestWindowTest, TooPoorAQuestStartsNothing) {
    // Leaves 1000 - 901 = 99 coins, one short of the price, the closest balance that must still be
    // refused.
    player->Money()->ChangeMoneyDatas(MoneyController::SOFT_ID, -(StartSoft - Price + 1));
    auto window = Open();
    Start(window, 1);
    EXPECT_EQ(Soft(), Price - 1);
    EXPECT_FALSE(player->Quests()->IsQuestComplete(1));
    // Both rows remain, so the refused press did not remove or reload quest 1 away.
    EXPECT_EQ(Rows(window), (std::vector<int>{1, 2}));
}

TEST_F(QuestWindowTest, APriceThatCannotBePaidWhenTheQuestCompletesClosesTheWindowUnpaid) {
    auto window = Open();
    Start(window, 1);
    // Pressed directly instead of through Start, which would run the animation to its end before
    // the coins could be taken.
    window->FindQuestItem(2)->GetButton()->Press();  // the last open quest of its range
    // Two frames put the test inside the start animation: the press was accepted, but the price
    // has not been charged yet.
    Frames(2, Frame);
    // The coins spent elsewhere while the start animation runs.
    player->Money()->ChangeMoneyDatas(MoneyController::SOFT_ID, -(StartSoft - Price - 1));
    // After quest 1 the player had 900 coins and 899 were just taken, so 1 is left when the price
    // falls due.
    Seconds(6.0f);
    EXPECT_EQ(closed, 1);
    // The range did not finish, so no completion may be kept for a later opening.
    EXPECT_EQ(window->CompletedRangeId(), std::nullopt);
    EXPECT_FALSE(player->Quests()->IsQuestComplete(2));
    // The last coin is untouched: a price that cannot be met in full takes nothing.
    EXPECT_EQ(Soft(), 1);
}

TEST_F(QuestWindowTest, TheTutorialsRowTargetWaitsForTheWindowAndEndsItsStepWhenTheRowIsMissing) {
    using Target = TutorialObject;
    // Counts the two events of one tutorial target, so the test can tell a single signal from a
    // repeated one.
    struct Watched {
        Core::Shared<TutorialObjectController> target;
        int ready = 0;
        int unavailable = 0;
    };
    auto watch = [this](const char* questId) {
        auto watched = std::make_shared<Watched>();
        watched->target = TutorialObjectControllerFactory::CreateController(Target::QuestItemOfQuestsWindow);
        // The target's events hold the counters by pointer: holding `watched` would keep it alive.
        Watched* counts = watched.get();
        // Both handlers are added before Load, so an event raised while the target loads is
        // counted too.
        watched->target->ReadyForInteractionEvent.Add(owner.Get(), [counts] { ++counts->ready; });
        watched->target->UnavailableEvent.Add(owner.Get(), [counts] { ++counts->unavailable; });
        watched->target->Load(Target::QuestItemOfQuestsWindow, questId);
        return watched;
    };
    // Created before the window exists, so this target has to wait for the opening.
    auto first = watch("1");
    auto later = watch("3");  // its range has not begun: no row
    EXPECT_FALSE(first->target->IsReadyForInteraction) << "no window yet";
    auto window = Open();
    ASSERT_TRUE(window->IsReadyForInteraction());
    EXPECT_EQ(first->ready, 1) << "ready once the window has opened";
    // One hole is cut in the hider for the row, while two objects, named below, take part in the
    // action.
    EXPECT_EQ(first->target->EnumerateHolesForHider().size(), 1u);
    EXPECT_EQ(dynamic_cast<TutorialActionObjectController&>(*first->target).EnumerateNeededGuiObjectsForAction().size(),
              2u)
        << "the price button and the row's background";
    // The window is open but shows no row for quest 3, so the target reports that once and the
    // tutorial step can end.
    EXPECT_EQ(later->unavailable, 1);
    EXPECT_FALSE(later->target->IsReadyForInteraction);
    // Made while the window is already up, so it must be ready from Load itself and not from a
    // later opening.
    auto open = watch("2");
    EXPECT_TRUE(open->target->IsReadyForInteraction) << "the window is up: ready at once";
    // The targets are disposed while the window is still open, so they do not outlive what they
    // watch.
    for (const auto& watched : {first, later, open}) watched->target->Dispose();
}

/// The same chapter with quest 1 free.
class QuestWindowFreeQuestTest : public QuestWindowTest {
protected:
    // Quest 2 keeps the normal price and serves as the comparison in the test below.
    int PriceOf(int questId) const override { return questId == 1 ? 0 : Price; }
};

// Both quests run in the same window, so the two ways of starting differ by price alone.
TEST_F(QuestWindowFreeQuestTest, AFreeQuestStartsWithoutTheCoinFlight) {
    auto window = Open();
    struct Case {
        int quest;
        bool coinsFly;
    };
    for (auto [quest, coinsFly] : {Case{1, false}, Case{2, true}}) {
        // Flying coins are added as children of the window's node, so a growing child count shows
        // a flight.
        const std::size_t before = window->GetNode().ChildCount();
        window->FindQuestItem(quest)->GetButton()->Press();
        // Three frames are enough for a flight to have begun, and few enough to read the count
        // before it ends.
        Frames(3, Frame);
        EXPECT_EQ(window->GetNode().ChildCount() > before, coinsFly) << quest;
        Seconds(6.0f);
        EXPECT_TRUE(player->Quests()->IsQuestComplete(quest)) << quest;
    }
    // Of the two completed quests just quest 2 cost anything: 1000 - 100 = 900.
    EXPECT_EQ(Soft(), StartSoft - Price);
}

/// The same chapter with quest 1 in an art bundle that is neither cached nor shipped.
class QuestWindowBundleTest : public QuestWindowTest {
protected:
    void SetUp() override {
        // Set up before the base fixture, so the bundle stage is in place when the player and its
        // library start.
        bundles = std::make_unique<WebBundleStage>();
        ASSERT_EQ(bundles->initError, "");
        QuestWindowTest::SetUp();
    }
    std::string LibraryJson() override {
        auto json = QuestWindowTest::LibraryJson();
        const std::string first = R"("title": "Task 1")";
        // The closing quote is part of the searched text, so it matches the title of quest 1 and
        // no longer title. The bundle id goes in right after it.
        json.replace(json.find(first), first.size(), first + R"(, "bundle": 5)");
        // The last closing brace ends the whole library. It is replaced by the bundle section and
        // a new brace, which makes the section the final key.
        json.replace(json.rfind('}'), 1,
                     R"(, "bundle": [{"id": 5, "file": {"binary": "android/quest-5", "crc": "01"}}]})");
        return json;
    }
    void TearDown() override {
        // The base fixture is torn down first, while the bundle stage it ran on still exists.
        QuestWindowTest::TearDown();
        bundles.reset();
    }

    std::unique_ptr<WebBundleStage> bundles;
};

TEST_F(QuestWindowBundleTest, TheRunningTestMachineHearsOfTheOpeningAndOfAQuestThatWaitsForItsBundle) {
    // Declared first, so it is destroyed last and spans the whole time the machine counts.
    CountingTestMachine::Running running;
    auto machine = CountingTestMachine::Run();
    auto window = Open();
    // Counted at the opening, before a row is pressed. The final check finds it still 1, so
    // purchases do not add to it.
    EXPECT_EQ(machine->tryBuyQuest, 1);
    EXPECT_EQ(machine->downloadBundles, 0);
    window->FindQuestItem(1)->GetButton()->Press();
    Seconds(1.0f);
    // Pressing quest 1 reports a download and stops there: the quest is not complete and no coins
    // are taken while its bundle is missing.
    EXPECT_EQ(machine->downloadBundles, 1);
    EXPECT_FALSE(player->Quests()->IsQuestComplete(1)) << "the quest waits for its download";
    EXPECT_EQ(Soft(), StartSoft);
    // A waiting quest must not block its neighbour; quest 2 has no bundle and completes in the
    // usual time.
    window->FindQuestItem(2)->GetButton()->Press();
    Seconds(6.0f);
    EXPECT_EQ(machine->downloadBundles, 1) << "a quest with nothing to download starts at once";
    EXPECT_TRUE(player->Quests()->IsQuestComplete(2));
    EXPECT_EQ(machine->tryBuyQuest, 1);
}

TEST_F(QuestWindowTest, ClosingTwiceRunsTheCloseCallbackOnce) {
    auto window = Open();
    window->Close();
    // Comes while the first close is still hiding the window, so it must not queue a second
    // callback.
    window->Close();
    Hidden(window);
    EXPECT_EQ(closed, 1);
    // The static reference must be empty once the window has hidden, or other code would take it
    // for open.
    EXPECT_FALSE(QuestWindow::CurrentInstance());
}

TEST_F(QuestWindowTest, OpenedAgainDuringItsHideItShowsAgainFilled) {
    // As the game-cycle overlay's tasks button does after a quest the player could not pay.
    auto window = Open();
    window->Close();
    // One frame into the hide: the window is closing but has not gone yet.
    Frames(1, Frame);
    auto again = GameWindowManager::OpenQuestWindow({}, false);
    // The same window object is reused, so the fresh content has to survive the end of the running
    // hide.
    EXPECT_EQ(again.Get(), window.Get());
    // The hide runs to its end first and the window then shows again, so both are waited for in
    // this order.
    Hidden(window);
    Shown(window);
    Seconds(0.1f);
    EXPECT_EQ(QuestWindow::CurrentInstance().Get(), window.Get());
    EXPECT_EQ(Rows(window), (std::vector<int>{1, 2}));
    EXPECT_EQ(Markers(window), (std::vector<T>{T::Current, T::Inactive, T::Inactive}));
    // Proves that the refilled rows are connected as well as visible: the press pays and takes 100
    // coins.
    Start(window, 1);
    EXPECT_EQ(Soft(), StartSoft - Price) << "its rows answer";
}

TEST_F(QuestWindowTest, AMarkerShowsTheCurrenciesOfItsRewardUntilItsRangeIsDone) {
    auto window = Open();
    auto strip = window->GetNode().Find("WindowDummy/content/mainContent/ranges/viewport/strip");
    // A copy of the window's own marker template, so the test can load it freely without touching
    // the markers of the strip.
    auto marker = window->GetNode().Find("WindowDummy/content/mainContent/rangeMarker")->Clone(strip);
    auto item = marker->GetComponent<RangeItem>();
    struct Case {
        int drop;
        T type;
        bool soft, hard;
    };
    // Drop 7 has coins and gems, so both icons show while the range is open and neither once it is
    // completed. Drop 9 holds a boost alone, so there is no currency to show.
    for (auto [drop, type, soft, hard] :
         {Case{7, T::Current, true, true}, Case{9, T::Inactive, false, false}, Case{7, T::Completed, false, false}}) {
        QuestRangeLibItem range;
        range.type = "makeup";
        range.drop = drop;
        // The same marker is loaded three times, so each load must also switch off what the one
        // before it had shown.
        item->Load(range, type);
        EXPECT_EQ(marker->Find("coin")->ActiveSelf(), soft) << drop << " " << static_cast<int>(type);
        EXPECT_EQ(marker->Find("gem")->ActiveSelf(), hard) << drop << " " << static_cast<int>(type);
        EXPECT_EQ(marker->Find("tick")->ActiveSelf(), type == T::Completed);
        EXPECT_TRUE(marker->Find("kinds/makeup")->ActiveSelf());
        EXPECT_FALSE(marker->Find("kinds/decorating")->ActiveSelf());
    }
    // The last case left the marker Completed, so going to Current is a change backwards, which is
    // refused with an exception.
    EXPECT_THROW(item->TransitionTo(T::Current), std::out_of_range) << "Completed to Current is no change it knows";
}

TEST_F(QuestWindowTest, ThePrizeBubbleLaysItsRewardsOutInLinesOfTheLimit) {
    auto window = Open();
    auto bubble = window->GetNode().Find("WindowDummy/content/mainContent/bubble")->GetComponent<PrizeBubble>();
    DropItemList items;
    // Three boosts and two currencies make five rewards, an odd number that leaves a last line
    // partly filled.
    for (int boost = 1; boost <= 3; ++boost) items.push_back(Core::MakeShared<BoostDropItem>(boost, 1));
    items.push_back(Core::MakeShared<MoneyDropItem>(1, 10));
    items.push_back(Core::MakeShared<MoneyDropItem>(2, 10));
    const Drops five(items);
    struct Case {
        std::optional<int> limit;
        std::size_t lines;
    };
    // With at most two per line, five rewards need 2 + 2 + 1, three lines. Without a limit they
    // share one.
    for (auto [limit, lines] : {Case{2, 3}, Case{std::nullopt, 1}}) {
        // The bubble may hold rewards from an earlier setup, so it is emptied before the lines are
        // counted.
        bubble->Clear();
        bubble->Setup(&five, "", limit, false);
        EXPECT_EQ(bubble->LineCount(), lines);
        EXPECT_FALSE(bubble->State()) << "set up hidden";
        EXPECT_FALSE(bubble->GetNode().Find("title")->ActiveSelf()) << "an empty title hides";
    }
}

// The window sets the bubble up without a row limit, so a chapter's prize stands on one line: the
// four rewards a chapter gives at most lie inside the bubble, none past its edge.
TEST_F(QuestWindowTest, ThePrizeBubbleHoldsAChaptersFourRewardsOnItsOneLine) {
    auto window = Open();
    auto bubble = window->GetNode().Find("WindowDummy/content/mainContent/bubble")->GetComponent<PrizeBubble>();
    DropItemList items;
    // Two currencies and two boosts make the four rewards.
    items.push_back(Core::MakeShared<MoneyDropItem>(1, 150));
    items.push_back(Core::MakeShared<MoneyDropItem>(2, 10));
    for (int boost = 1; boost <= 2; ++boost) items.push_back(Core::MakeShared<BoostDropItem>(boost, 1));
    const Drops four(items);
    bubble->Clear();
    bubble->Setup(&four, "Prize", std::nullopt, false);
    // Setup leaves the bubble hidden, so it is shown, and given a few frames, before its corners
    // are measured.
    bubble->ToggleState(true);
    Seconds(0.1f);
    // Folds a node's world corners into an upright box. The starting values lie far outside the
    // canvas, so the first corner replaces both.
    auto boxOf = [](const Stage::Node& node) {
        glm::vec2 min{1e9f}, max{-1e9f};
        for (const auto& corner : node.GetComponent<Stage::RectTransform>()->WorldCorners()) {
            min = glm::min(min, glm::vec2(corner));
            max = glm::max(max, glm::vec2(corner));
        }
        return std::pair{min, max};
    };
    const auto [bubbleMin, bubbleMax] = boxOf(bubble->GetNode());
    const auto cells = bubble->GetNode().Find("lines")->GetComponentsInChildren<UIDrop>();
    // Checked before the loop, which would pass without testing anything if no reward had been
    // found.
    ASSERT_EQ(cells.size(), 4u);
    for (const auto& cell : cells) {
        const auto [min, max] = boxOf(cell->GetNode());
        // The whole box of a reward must lie within the bubble on both axes; touching the edge is
        // allowed.
        EXPECT_TRUE(min.x >= bubbleMin.x && max.x <= bubbleMax.x && min.y >= bubbleMin.y && max.y <= bubbleMax.y)
            << "a reward from x " << min.x << " to " << max.x << " leaves the bubble (" << bubbleMin.x << " to "
            << bubbleMax.x << ")";
    }
}

}  // namespace
}  // namespace Quorlin::Game::Testing
