/*
 * Checks the return gift overlay from its JSON record to the credited reward: item labels and
 * rows, the characters' walk in, the credit at the tap, and the icons that fly to the HUD. Each
 * showing begins with Load, which builds the items, then the hub's steps in Show; taps count only
 * after WaitForArrival. The tap credits the gift at once and launches the icons, and the `done`
 * counter rises when the overlay calls back. Real and shown currency counts are compared
 * separately, because the first moves at the tap and the second as the icons arrive.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "base/fields/Json.h"
#include "framework/game/TimeUtilPorts.h"
#include "library/records/prompts/RewardLibItem.h"
#include "meta/rewards/ReturnRewardOverlay.h"
#include "shell/flights/FlightsFixture.h"
#include "shell/flights/HudDrop.h"
#include "stage/canvas/RectTransform.h"
#include "stage/templates/Templates.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game::Testing {
namespace {

/// The return overlay from the game's template over a started player with the HUD flights, shown
/// as the hub shows it; taps reach it through its dimming layer.
class ReturnRewardOverlayTest : public FlightsTest {
protected:
    void SetUp() override {
        FlightsTest::SetUp();
        // The labels take their unit letters from this port, in the order seconds, minutes, hours,
        // days; "25h" and "45m" below depend on it. TearDown empties it again.
        Utils::TimeUtilPorts::Current().timeSuffixes =
            decltype(Utils::TimeUtilPorts::Current().timeSuffixes)::Unowned([] {
                return std::optional<Core::Utils::TimeUtil::Time>({"s", "m", "h", "d"});
            });
        overlay = Stage::Templates::Instantiate<ReturnRewardOverlay>("rewards/ReturnRewardOverlay", upper);
        ASSERT_TRUE(overlay);
        // The overlay stays inactive until Show activates it, after the load and the preparation.
        overlay->GetNode().SetActive(false);
    }
    void TearDown() override {
        // Whatever is still in flight lands, so nothing outlives the test.
        Frames(240, Frame);
        if (overlay) overlay->Dispose();
        Utils::TimeUtilPorts::Current().timeSuffixes = {};
        FlightsTest::TearDown();
    }

    /// A gift record whose drop records are `drops` (JSON list).
    static Shared<RewardLibItem> Gift(const std::string& drops) {
        auto record = MakeShared<RewardLibItem>();
        const std::string json =
            R"({"id": 2, "text1": "Welcome back!", "text2": "A gift", "type": "return", "drop": )" + drops + "}";
        EXPECT_TRUE(Core::Json::FromJson(json, *record));
        return record;
    }
    void Show(const Shared<RewardLibItem>& gift) {
        // The order is the hub's: contents first, then the preparation, then activation and Show.
        // The two frames let the overlay take its first steps before a test looks at it.
        overlay->Load(gift, Callback<void()>::Unowned([this] { ++done; }));
        overlay->PrepareForAnimation(0);
        overlay->GetNode().SetActive(true);
        overlay->Show();
        Frames(2, Frame);
    }
    void Tap() { overlay->Hider()->OnHiderClick.Raise(); }
    void WaitForArrival() {
        // Waits at most 120 frames and then asserts, so characters that never arrive fail the test
        // instead of hanging it.
        for (int i = 0; i < 120 && !overlay->IsInteractionAllowed(); ++i) Frames(1, Frame);
        ASSERT_TRUE(overlay->IsInteractionAllowed());
    }
    std::vector<std::string> Labels(const char* row) {
        std::vector<std::string> labels;
        // Items are told apart by the name of the node they hang under, and the labels keep the
        // order of Items().
        for (const auto& item : overlay->Items())
            if (item && item->GetNode().Parent() && item->GetNode().Parent()->Name() == row)
                labels.push_back(item->Label());
        return labels;
    }

    Ref<ReturnRewardOverlay> overlay;
    int done = 0;
};

// Three records give four items, because the boost record holds two boosts: infinite lives, two
// boosts and 35 hard. The three-item top row is thereby full and the hard currency goes to the
// bottom one.
const char* const kFourGifts = R"([{"id": 4, "data": {"unlLives": 1500}},
    {"id": 2, "data": {"boost": [{"boostID": 1, "count": 2}, {"boostID": 3, "count": 1}]}},
    {"id": 1, "data": {"currency": [{"currencyID": 2, "count": 35}]}}])";

TEST_F(ReturnRewardOverlayTest, GiftsStandThreeOnTopWithWholeDaysOfInfiniteLivesInHours) {
    // 1500 minutes are 25 x 60, shown as "25h".
    Show(Gift(kFourGifts));
    // A day and an hour of infinite lives is 25 hours, not the hour left after the day.
    EXPECT_EQ(Labels("top"), (std::vector<std::string>{"25h", "x2", "x1"}));
    EXPECT_EQ(Labels("bottom"), (std::vector<std::string>{"35"}));
    EXPECT_EQ(overlay->CoinsCount(), 35);

    // Loading into the overlay already on screen must replace the old items: the bottom row is
    // empty afterwards. 45 minutes stay in minutes, while 90 become "1h", with the half hour left
    // out.
    overlay->Load(Gift(R"([{"id": 4, "data": {"unlLives": 45}}])"), {});
    Frames(2, Frame);
    EXPECT_EQ(Labels("top"), (std::vector<std::string>{"45m"}));
    EXPECT_TRUE(Labels("bottom").empty());
    overlay->Load(Gift(R"([{"id": 4, "data": {"unlLives": 90}}])"), {});
    Frames(2, Frame);
    EXPECT_EQ(Labels("top"), (std::vector<std::string>{"1h"}));
}

TEST_F(ReturnRewardOverlayTest, TheCharactersWalkToTheirPlacesBeforeATapIsTaken) {
    const int hard = Money()->GetHardCount();
    Show(Gift(kFourGifts));
    Tap();
    EXPECT_EQ(Money()->GetHardCount(), hard) << "a tap before the characters are in is ignored";
    WaitForArrival();
    for (const char* pair : {"left", "right"}) {
        auto group = overlay->GetNode().Find(pair);
        ASSERT_TRUE(group);
        // The four figures are divided between the two groups, so a figure not found in a group is
        // skipped. One that is found must have its place marker beside it, since both anchored
        // positions are measured within the same group.
        for (const auto& [figure, place] : std::map<std::string, std::string>{
                 {"mira", "miraAt"}, {"dog", "dogAt"}, {"lena", "lenaAt"}, {"robot", "robotAt"}}) {
            auto node = group->Find(figure), at = group->Find(place);
            if (!node) continue;
            ASSERT_TRUE(at) << place;
            const glm::vec2 stands = node->GetComponent<Stage::RectTransform>()->AnchoredPosition();
            const glm::vec2 wanted = at->GetComponent<Stage::RectTransform>()->AnchoredPosition();
            EXPECT_NEAR(stands.x, wanted.x, 0.5f) << figure;
            EXPECT_NEAR(stands.y, wanted.y, 0.5f) << figure;
        }
    }
}

TEST_F(ReturnRewardOverlayTest, TheGiftIsCreditedOnceAtTheTapAndTheHardAmountFliesInTenths) {
    const int hard = Money()->GetHardCount(), shownHard = Money()->GetFakeHardCount();
    Show(Gift(kFourGifts));
    WaitForArrival();
    EXPECT_EQ(Money()->GetHardCount(), hard) << "nothing is credited before the tap";
    Tap();
    EXPECT_EQ(Money()->GetHardCount(), hard + 35);
    Frames(3, Frame);
    // This gift has no soft currency, so every currency icon counted is a hard one.
    int hardIcons = 0;
    for (const auto& icon : drops->ProcessingHudDrops())
        if (icon && icon->DropItem()->type == DropItem::CURRENCY_DROP) ++hardIcons;
    // A tenth of 35 is 3 in whole numbers; eleven icons carry 33 and a twelfth the remaining 2.
    EXPECT_EQ(hardIcons, 12) << "35 in parts of 3";
    Tap();
    EXPECT_EQ(Money()->GetHardCount(), hard + 35) << "a second tap gives nothing";
    for (int i = 0; i < 240 && !done; ++i) Frames(1, Frame);
    EXPECT_EQ(done, 1);
    // The shown count started from its own value, so it is compared with `shownHard` and not with
    // the real count.
    EXPECT_EQ(Money()->GetFakeHardCount(), shownHard + 35) << "the counter reaches the credit";
}

TEST_F(ReturnRewardOverlayTest, EachIconStartsAtTheItemOfItsGiftAndAGiftWithoutAnItemAtTheMiddle) {
    // Soft coins and lives have no item: they start at the middle of the rows. Every other entry
    // starts at the item that shows it, whatever order the items stand in.
    Show(Gift(R"([{"id": 1, "data": {"currency": [{"currencyID": 1, "count": 40}, {"currencyID": 2, "count": 5}]}},
        {"id": 2, "data": {"boost": [{"boostID": 3, "count": 2}]}}, {"id": 3, "data": {"lives": 2}},
        {"id": 4, "data": {"unlLives": 90}}])"));
    WaitForArrival();
    ASSERT_EQ(overlay->Items().size(), 3u);
    EXPECT_EQ(Labels("top"), (std::vector<std::string>{"1h", "x2", "5"}));
    auto xy = [](const Stage::Node& node) { return glm::vec2(node.Position()); };
    const glm::vec2 infinite = xy(overlay->Items()[0]->GetNode()), boost = xy(overlay->Items()[1]->GetNode()),
                    hard = xy(overlay->Items()[2]->GetNode());
    // The items must be more than 1 apart; otherwise the 0.5 tolerance below could accept an icon
    // that started at its neighbour.
    ASSERT_GT(glm::distance(infinite, boost), 1.0f);
    ASSERT_GT(glm::distance(boost, hard), 1.0f);
    const glm::vec2 middle = xy(*overlay->GetNode().FindDeep("gifts"));
    Tap();
    std::map<int, std::vector<glm::vec2>> starts;  // by drop type
    // No frame is stepped between the tap and this loop, so the icons are still where they were
    // created.
    for (const auto& icon : drops->ProcessingHudDrops()) {
        const auto& item = icon->DropItem();
        // Both currencies share one drop type, so they get keys of their own: 101 for soft and 102
        // for hard. Other drops keep their plain type.
        const int kind = item->type == DropItem::CURRENCY_DROP ? 100 + item->id : item->type;
        starts[kind].push_back(xy(icon->GetNode()));
    }
    const std::pair<int, glm::vec2> wanted[] = {{101, middle},
                                                {102, hard},
                                                {DropItem::BOOST_DROP, boost},
                                                {DropItem::LIVES_DROP, middle},
                                                {DropItem::INFINITE_LIVES_DROP, infinite}};
    for (const auto& [kind, at] : wanted) {
        SCOPED_TRACE(kind);
        // Indexing the map creates an empty list for a kind with no icons, and the loop below
        // would then pass without checking anything.
        ASSERT_FALSE(starts[kind].empty());
        for (const auto& start : starts[kind]) EXPECT_LT(glm::distance(start, at), 0.5f);
    }
}

TEST_F(ReturnRewardOverlayTest, EachIconCarriesATenthOfTheHardAmountButAtLeastOne) {
    // Whole-number tenths: 35 gives 3 and 250 gives 25. 7 and 0 would give 0, so they are raised
    // to 1, as an icon carrying nothing could never use up an amount.
    const std::pair<int, int> cases[] = {{35, 3}, {7, 1}, {10, 1}, {0, 1}, {250, 25}};
    for (const auto& [amount, perIcon] : cases)
        EXPECT_EQ(ReturnRewardOverlay::HardDropsPerIcon(amount), perIcon) << amount;
}

TEST_F(ReturnRewardOverlayTest, AGiftWithoutHardCurrencyLeavesTheGemCounterDown) {
    Show(Gift(R"([{"id": 2, "data": {"boost": [{"boostID": 2, "count": 3}]}}])"));
    WaitForArrival();
    auto gems = overlay->GetNode().Find("hard");
    ASSERT_TRUE(gems);
    EXPECT_FALSE(gems->ActiveSelf());
    EXPECT_EQ(Labels("top"), (std::vector<std::string>{"x3"}));
    Tap();
    for (int i = 0; i < 240 && !done; ++i) Frames(1, Frame);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
