/*
 * Runs the two daily bonus windows and the door against a made-up library whose gem and boost days
 * make each payment predictable. A test first writes record and day into the player's save with
 * OnDay, then Open loads the window from its template, hands it a close callback and gives it time
 * to open. Presses follow, and more time, before money, day index, cell states and logged errors
 * are read. The order matters: a window reads the running day when it loads, so OnDay has to come
 * before Open.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "events/timed/ui/daily/BaseDropItem.h"
#include "events/timed/ui/daily/DailyBonusDoor.h"
#include "events/timed/ui/daily/DailyBonusDoorTable.h"
#include "events/timed/ui/daily/DailyBonusWindow.h"
#include "events/timed/ui/daily/DailyBonusWindowScrollable.h"
#include "events/timed/ui/daily/UiDailyBonusItem.h"
#include "events/timed/ui/daily/UiDailyBonusItemScrollable.h"
#include "meta/windows/MetaWindowsFixture.h"
#include "monetization/ads/AdTypes.h"
#include "player/Player.h"
#include "player/controllers/DailyBonusController.h"
#include "player/save/events/DailyBonusData.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game::Testing {
namespace {

/// A day of `boosts` boosts, each of its own kind.
std::string BoostDay(int boosts) {
    // The ids run from 1, so BoostDay(3) lists boosts 1, 2 and 3 with a count of 1 each. The comma
    // goes before entries after the first, which keeps the JSON valid.
    std::string list;
    for (int id = 1; id <= boosts; ++id)
        list += std::string(id > 1 ? "," : "") + R"({"boostID": )" + std::to_string(id) + R"(, "count": 1})";
    return R"({"dayDrop": [{"id": 2, "data": {"boost": [)" + list + "]}}]}";
}

std::string Days(int count) {
    // Day i gives i + 1 gems.
    std::string days;
    // The amount differs from day to day so that a payment tells which day was paid: index 4 gives
    // 5 gems, index 6 gives 7.
    for (int i = 0; i < count; ++i)
        days += std::string(i ? "," : "") +
                R"({"dayDrop": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": )" + std::to_string(i + 1) +
                "}]}}]}";
    return days;
}

/// A player on a 15-day calendar (record 1) and a 7-day one (record 2), with the two windows made
/// from the content's templates.
class DailyBonusWindowsTest : public MetaWindowsTest {
protected:
    std::string LibraryJson() override {
        std::string json = EconomyLibraryJson();
        // Text inserted at index 1 lands just after the opening brace, and its trailing comma
        // joins it to the economy's own keys. Record 3 starts with days of 1, 3 and 5 boosts;
        // record 4 has 1 gem, 1 boost and 3 boosts, then gems. Both reach 15 days with Days(12),
        // the number of cells the windows have.
        json.insert(1, R"("daily": [{"id": 1, "typeId": 1, "priority": 1, "days": [)" + Days(15) +
                           R"(]}, {"id": 2, "typeId": 1, "priority": 0, "days": [)" + Days(7) +
                           R"(]}, {"id": 3, "typeId": 1, "priority": -1, "days": [)" + BoostDay(1) + "," + BoostDay(3) +
                           "," + BoostDay(5) + "," + Days(12) +
                           R"(]}, {"id": 4, "typeId": 1, "priority": -2, "days": [)" + Days(1) + "," + BoostDay(1) +
                           "," + BoostDay(3) + "," + Days(12) + "]}],\n");
        json.insert(1, R"("boost": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}, {"id": 5}],)");
        return json;
    }
    Core::Ref<DailyBonusController> Bonus() { return Player::Instance()->DailyBonus(); }
    // Writes the save directly, with no check that the record or day exists, which lets tests
    // start from states such as record 9 or day 7 of a 7-day calendar. Days count from 0.
    void OnDay(int record, int day) {
        Bonus()->DailyBonusData()->libItemId = record;
        Bonus()->DailyBonusData()->currentDayIndex = day;
    }
    template <class W>
    Core::Ref<W> Open(const char* name) {
        auto window = GameWindowManager::LoadMainUiWindow<W>(name);
        EXPECT_TRUE(window);
        if (!window) return {};
        EXPECT_TRUE(window->Load(Count(closed)));
        windows->Open(window, false);
        Seconds(1.5f);
        return window;
    }
    static glm::vec2 SizeOf(const Core::Ref<UiDailyBonusItemScrollable>& cell) {
        return cell->GetNode().GetComponent<Stage::RectTransform>()->SizeDelta();
    }

    /// The errors logged about the daily bonus; the HUD's own templates are not all linked here.
    std::vector<std::string> DailyErrors() const {
        std::vector<std::string> found;
        for (const auto& error : errors)
            if (error.find("unknown component type") == std::string::npos) found.push_back(error);
        return found;
    }

    int closed = 0;
};

TEST_F(DailyBonusWindowsTest, EachWindowIgnoresTheBackKeyAndPaysTheDayOnceBeforeItMovesOn) {
    for (const char* name : {"DailyBonusWindow", "DailyBonusWindowScrollable"}) {
        SCOPED_TRACE(name);
        OnDay(1, 4);
        closed = 0;
        const int hard = Money()->GetHardCount();
        auto window = Open<DailyBonusWindowHelper>(name);
        ASSERT_TRUE(window);
        window->OnCloseTriggered();  // the back key and the dimmer
        Seconds(1.0f);
        EXPECT_EQ(window->State(), BaseWindow::WindowState::Open);

        window->TakeButton()->Press();
        window->TakeButton()->Press();  // locked by the first tap
        Press(window, "close");
        Seconds(4.0f);
        // The day at index 4 is worth 5 gems. Two presses on take and one on close in quick
        // succession must still give 5, not 10, and move the day from 4 to 5 with a single close
        // callback.
        EXPECT_EQ(Money()->GetHardCount(), hard + 5);
        EXPECT_EQ(Bonus()->CurrentDayIndex(), 5);
        EXPECT_EQ(closed, 1);
        EXPECT_NE(window->State(), BaseWindow::WindowState::Open);
    }
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(DailyErrors().empty()) << DailyErrors().front();
}

TEST_F(DailyBonusWindowsTest, TheFixedGridShowsTheDaysBeforeTodayCollectedAndTodaysAnimation) {
    OnDay(1, 13);
    auto window = Open<DailyBonusWindow>("DailyBonusWindow");
    ASSERT_TRUE(window);
    const auto& cells = window->Items();
    ASSERT_EQ(cells.size(), 15u);
    EXPECT_EQ(cells[0]->State(), UiDailyBonusItem::EState::Passed);
    EXPECT_TRUE(cells[12]->CheckIcon()->ActiveSelf());
    EXPECT_EQ(cells[13]->State(), UiDailyBonusItem::EState::Current);
    // The animation is named after the day counted from 1, so index 13 plays open14.
    EXPECT_EQ(cells[13]->AnimationName(), "open14");
    EXPECT_FALSE(cells[13]->CheckIcon()->ActiveSelf());
    EXPECT_EQ(cells[14]->State(), UiDailyBonusItem::EState::Closed);
    EXPECT_TRUE(cells[14]->Cover()->GetNode().ActiveSelf());
    EXPECT_TRUE(cells[14]->PresentImage()->Enabled());
}

TEST_F(DailyBonusWindowsTest, TheRowNamesTodayAndTomorrowAndCountsDownOnTomorrowOnly) {
    struct Case {
        int today;
        int tomorrow;  // -1: none
    };
    // The last cell's state gives way to the nearer roles: with today at 13 it is Next, with today
    // at 14 it is Current, and with today at 0 it is Last. On the last day no cell counts down,
    // because no day follows in the calendar.
    for (const Case c : {Case{13, 14}, Case{14, -1}, Case{0, 1}}) {
        SCOPED_TRACE(c.today);
        OnDay(1, c.today);
        auto window = Open<DailyBonusWindowScrollable>("DailyBonusWindowScrollable");
        ASSERT_TRUE(window);
        const auto& cells = window->Items();
        ASSERT_EQ(cells.size(), 15u);
        EXPECT_EQ(cells[c.today]->State(), UiDailyBonusItemScrollable::EState::Current);
        for (int day = 0; day < 15; ++day)
            EXPECT_EQ(cells[day]->NextBonusTime()->GetNode().ActiveSelf(), day == c.tomorrow) << day;
        if (c.tomorrow >= 0) {
            EXPECT_EQ(cells[c.tomorrow]->State(), UiDailyBonusItemScrollable::EState::Next);
        }
        if (c.today < 13) {
            EXPECT_EQ(cells[14]->State(), UiDailyBonusItemScrollable::EState::Last);
        }
        Press(window, "take");
        Seconds(4.0f);
    }
}

TEST_F(DailyBonusWindowsTest, AReusedWindowForgetsTheWatchedAdvertAndTodaysCellGrowsOnlyOnce) {
    OnDay(1, 2);
    auto window = Open<DailyBonusWindowScrollable>("DailyBonusWindowScrollable");
    ASSERT_TRUE(window);
    const glm::vec2 size = SizeOf(window->Items()[0]);
    EXPECT_EQ(SizeOf(window->Items()[2]), size * 1.2f);
    // A watched rewarded advert collects the day without a press on take: the window closes and
    // the running day goes from index 2 to 3, which the loads below rely on.
    window->OnCompletedShowAd({EAdType::Rewarded, EAdStatus::Watched});
    EXPECT_TRUE(window->AdsShowed());
    Seconds(4.0f);
    EXPECT_EQ(closed, 1);

    // The same window on the next day, and again on that day.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(window->Load(Count(closed)));
        EXPECT_FALSE(window->AdsShowed()) << "an ad reward without an ad";
        // Today's cell must be scaled from its original size. Scaling what the previous load left
        // would give 1.44 times on the second visit, and cell 2 would keep the 1.2 it had as
        // today.
        EXPECT_EQ(SizeOf(window->Items()[3]), size * 1.2f) << visit;
        EXPECT_EQ(SizeOf(window->Items()[2]), size) << visit;
    }
}

// Boost cells in two rows of two: one boost fills the first cell at full size, more than two open
// the second row, and more than four show four and say so.
TEST_F(DailyBonusWindowsTest, ADaysBoostsFillTheBoostCellsRowByRowAndNeverPastThem) {
    OnDay(3, 0);
    auto window = Open<DailyBonusWindowScrollable>("DailyBonusWindowScrollable");
    ASSERT_TRUE(window);
    struct Case {
        int day;
        int shown;
        bool secondRow;
    };
    for (const Case c : {Case{0, 1, false}, Case{1, 3, true}, Case{2, 4, true}}) {
        SCOPED_TRACE(c.day);
        const auto& boosts = window->Items()[c.day]->BoostItems();
        ASSERT_EQ(boosts.size(), 4u);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(boosts[k]->GetNode().ActiveSelf(), k < c.shown) << k;
        EXPECT_EQ(boosts[2]->GetNode().Parent()->ActiveSelf(), c.secondRow);
    }
    EXPECT_EQ(window->Items()[0]->BoostItems()[0]->RectTransform()->SizeDelta(), glm::vec2(200, 200));
    const auto logged = DailyErrors();
    // Only the day of five boosts exceeds the four cells, so exactly one error is expected from
    // the whole load.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged.front().find("5 boosts for 4 boost cells"), std::string::npos) << logged.front();
}

// Tomorrow's cell shows its reward between the header and the countdown, above the footer: one
// boost at its full cell size, boosts in two rows, or gems, each clear of the texts around it.
TEST_F(DailyBonusWindowsTest, TomorrowsRewardLeavesTheHeaderTheCountdownAndTheFooterClear) {
    struct Box {
        // Starts inside out so that the first corner replaces both bounds.
        glm::vec2 min{1e9f}, max{-1e9f};
    };
    auto boxOf = [](const Stage::Node& node) {
        Box box;
        for (const auto& corner : node.GetComponent<Stage::RectTransform>()->WorldCorners()) {
            box.min = glm::min(box.min, glm::vec2(corner));
            box.max = glm::max(box.max, glm::vec2(corner));
        }
        return box;
    };
    auto overlap = [](const Box& a, const Box& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    struct Case {
        int today;
        const char* reward;
    };
    for (const Case c : {Case{0, "one boost"}, Case{1, "three boosts"}, Case{2, "gems"}}) {
        SCOPED_TRACE(c.reward);
        OnDay(4, c.today);
        auto window = Open<DailyBonusWindowScrollable>("DailyBonusWindowScrollable");
        ASSERT_TRUE(window);
        // Record 4 puts the reward under test on the day after today: index 1 has one boost, index
        // 2 three, index 3 gems.
        const auto& cell = window->Items()[c.today + 1];
        ASSERT_EQ(cell->State(), UiDailyBonusItemScrollable::EState::Next);
        ASSERT_TRUE(cell->NextBonusTime()->GetNode().ActiveInHierarchy());
        std::vector<Core::Ref<Stage::Node>> pictures;
        for (const auto& boost : cell->BoostItems())
            if (boost->GetNode().ActiveInHierarchy()) pictures.push_back(boost->NodeRef());
        if (cell->PresentImage()->GetNode().ActiveInHierarchy() && cell->PresentImage()->Enabled())
            pictures.push_back(cell->PresentImage()->NodeRef());
        // Without a picture the loop below would check nothing and the test would pass.
        ASSERT_FALSE(pictures.empty());
        const Box whole = boxOf(cell->GetNode());
        for (const auto& picture : pictures) {
            const Box box = boxOf(*picture);
            EXPECT_TRUE(box.min.y >= whole.min.y && box.max.y <= whole.max.y) << picture->Name() << " leaves the cell";
            for (const char* text : {"header", "timer", "footer"})
                EXPECT_FALSE(overlap(box, boxOf(*cell->GetNode().Find(text))))
                    << picture->Name() << " touches the " << text;
        }
        Press(window, "take");
        Seconds(4.0f);
    }
}

TEST_F(DailyBonusWindowsTest, ACalendarShorterThanTheCellsIsLoggedAndItsDaysStillPay) {
    OnDay(2, 6);
    const int hard = Money()->GetHardCount();
    auto window = Open<DailyBonusWindow>("DailyBonusWindow");
    ASSERT_TRUE(window);
    const auto logged = DailyErrors();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged.front().find("7 days in record 2"), std::string::npos) << logged.front();
    // The grid holds more cells than the record has days, yet index 6, the seventh and last day,
    // is still today and pays 7 gems.
    EXPECT_EQ(window->Items()[6]->State(), UiDailyBonusItem::EState::Current);
    Press(window, "take");
    Seconds(4.0f);
    EXPECT_EQ(Money()->GetHardCount(), hard + 7);
    EXPECT_EQ(closed, 1);
}

TEST_F(DailyBonusWindowsTest, WithoutARecordForTheRunningCycleNothingIsSetUp) {
    OnDay(9, 0);
    // Open is not used here because it expects Load to return true. Record 9 is not in the
    // library, so Load refuses and the first cell gets no animation.
    auto window = GameWindowManager::LoadMainUiWindow<DailyBonusWindow>("DailyBonusWindow");
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->Load(Count(closed)));
    EXPECT_TRUE(window->Items()[0]->AnimationName().empty());
}

TEST_F(DailyBonusWindowsTest, ASilentCollectionStartsTheCycleOfHighestPriorityAndPaysItsDayAtOnce) {
    // Record 0 is not in the library, so a new cycle is chosen: record 1, whose priority 1 beats
    // 0, -1 and -2. Its first day pays 1 gem with no waiting in between.
    OnDay(0, 0);
    const int hard = Money()->GetHardCount();
    DailyBonusWindowScrollable::PickupDailyBonusSilent();
    EXPECT_EQ(Bonus()->CurrentLibItem(), 1);
    EXPECT_EQ(Bonus()->CurrentDayIndex(), 1);
    EXPECT_EQ(Money()->GetHardCount(), hard + 1);

    // Valid indexes of record 2 are 0 to 6, so 7 throws, and the exception must come before any
    // payment.
    OnDay(2, 7);  // past the end of its calendar
    EXPECT_THROW(DailyBonusWindowScrollable::PickupDailyBonusSilent(), std::runtime_error);
    EXPECT_EQ(Money()->GetHardCount(), hard + 1);
}

TEST_F(DailyBonusWindowsTest, ADoorShowsItsDayAndSaysOnceThatItHasOpened) {
    auto node = Stage::Templates::Instantiate("windows/DailyBonusDoor", Layer("Doors"));
    ASSERT_TRUE(node);
    auto door = node->GetComponent<DailyBonusDoor>();
    ASSERT_TRUE(door);
    int opened = 0;
    door->OnOpenAnimationDone.Add(door.Get(), [&opened] { ++opened; });
    door->SetDayCount(7);
    door->SetClosedState();
    Seconds(0.5f);
    EXPECT_EQ(node->Find("table/count")->GetComponent<Stage::Text>()->GetText(), "7");
    EXPECT_EQ(opened, 0);

    door->SetOpenState();
    Seconds(1.5f);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(node->Find("table")->ActiveSelf()) << "the plate went with the door";
    door->SetClosedState();
    Seconds(0.5f);
    door->SetOpenState();  // listens once, however often the door opens
    Seconds(1.5f);
    // A listener added again at each opening would bring the count to 3 here instead of 2.
    EXPECT_EQ(opened, 2);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
