/*
 * Checks the static side of showing rewards: how the overlay sizes, sorts and lays out its cells
 * in rows, how the currency group pops in and floats away, and when the reward box reports its
 * opening. The cell tests go through Lay, which hands records to the instantiator and reads back
 * the rows it filled. The group is built from a small inline template and driven by frames, while
 * the box is a bare component driven by direct calls.
 */
#include <gtest/gtest.h>

#include "shell/flights/DropGroup.h"
#include "shell/flights/DropInstantiator.h"
#include "shell/flights/FlightsFixture.h"
#include "shell/flights/RewardOverlayPresent.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutGroup.h"

namespace Quorlin::Game::Testing {
namespace {

/// The reward overlay's cell list from the game's own template, laid out by its instantiator.
class RewardViewsTest : public FlightsTest {
protected:
    void SetUp() override {
        FlightsTest::SetUp();
        overlayRoot = Stage::Templates::Instantiate("flights/RewardOverlay", upper);
        // The cell tests use the parts looked up below without further checks, so a missing
        // template or component has to stop the test here.
        ASSERT_TRUE(overlayRoot);
        instantiator = overlayRoot->Find("cells")->GetComponent<DropInstantiator>();
        layout = overlayRoot->Find("drops")->GetComponent<Stage::VerticalLayoutGroup>();
        ASSERT_TRUE(instantiator && layout);
    }

    // Hides the Money() without arguments that other flight tests call. The last field is 1 here
    // and 2 for boosts, which matches money being placed before boosts.
    static UIDrop::Data Money(int currency, int amount) {
        return {MakeShared<MoneyDropItem>(currency, amount), std::to_string(amount), {}, false, 1};
    }
    // The label is "x1" whatever the amount; the layout tests do not read it.
    static UIDrop::Data Boost(int amount) { return {MakeShared<BoostDropItem>(1, amount), "x1", {}, false, 2}; }

    /// Cells per row, in placing order.
    std::vector<int> Lay(const std::vector<UIDrop::Data>& data, int perRowOrColumn, bool constrain, bool keep = false) {
        // The row list is a member that the instantiator fills, so rows of an earlier call must go
        // first.
        rows.clear();
        cells = instantiator->InstantiateDrops(data, layout, perRowOrColumn, rows, 1.0f, false, constrain);
        std::vector<int> counts;
        for (const auto& row : rows) counts.push_back(static_cast<int>(row->GetNode().ChildCount()));
        // Rows are destroyed only after counting, so that the next call starts with an empty
        // layout. After that the cells are gone too; a test that looks into them has to pass keep.
        if (!keep)
            for (const auto& row : rows) row->GetNode().Destroy();
        return counts;
    }

    Ref<Stage::Node> overlayRoot;
    Ref<DropInstantiator> instantiator;
    Ref<Stage::VerticalLayoutGroup> layout;
    std::vector<Ref<Stage::HorizontalLayoutGroup>> rows;
    std::vector<Ref<UIDrop>> cells;
};

TEST_F(RewardViewsTest, TheSizeClassFollowsTheCountAndWhetherMoneyComesFirst) {
    using T = DropInstantiator::DropType;
    // Four money records already drop to Middle while four boosts stay Big, and seven give Small
    // against Middle. The battle pass flag overrides the count: a single record becomes Bp.
    const auto money = Money(1, 5), boost = Boost(1);
    struct Case {
        std::vector<UIDrop::Data> data;
        bool fromBp;
        T expected;
    } cases[] = {
        {{money, money, money}, false, T::Big},
        {{money, money, money, money}, false, T::Middle},
        {{boost, boost, boost, boost}, false, T::Big},
        {std::vector<UIDrop::Data>(7, money), false, T::Small},
        {std::vector<UIDrop::Data>(7, boost), false, T::Middle},
        {{money}, true, T::Bp},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DropInstantiator::GetDropType(c.data, c.fromBp), c.expected) << c.data.size() << " records";
}

TEST_F(RewardViewsTest, ACrystalStandsAloneInItsRowAndAFullLastRowLeavesAnEmptyOne) {
    // With constrain set, the number asks for rows instead of cells per row. In the second case
    // the crystal takes a row of its own, the other four cells fill two rows of two, and as the
    // last row is full an empty one follows: 1, 2, 2, 0. In the first case the last row holds two
    // of three cells, so nothing follows.
    struct Case {
        const char* name;
        std::vector<UIDrop::Data> data;
        int perRowOrColumn;
        bool constrain;
        std::vector<int> rowCells;
    } cases[] = {
        {"crystal first", {Money(2, 20), Boost(1), Boost(2)}, 3, false, {1, 2}},
        {"two rows asked", {Money(2, 20), Money(1, 5), Boost(1), Boost(2), Boost(3)}, 2, true, {1, 2, 2, 0}},
        {"four boosts, four a row", {Boost(1), Boost(2), Boost(3), Boost(4)}, 4, false, {4, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(Lay(c.data, c.perRowOrColumn, c.constrain), c.rowCells) << c.name;
}

TEST_F(RewardViewsTest, CellsComeSortedByWeightAndTheCrystalKeepsItsPicture) {
    // The boost is given first on purpose: only sorting can move it to the end.
    Lay({Boost(3), Money(2, 20), Money(1, 7)}, 2, false, true);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->DropItem()->type, DropItem::CURRENCY_DROP);
    EXPECT_EQ(cells[2]->DropItem()->type, DropItem::BOOST_DROP);
    EXPECT_EQ(cells[0]->Label()->GetText(), "20");
    const auto crystalImage = cells[0]->ImageTransform()->GetComponent<Stage::Image>();
    EXPECT_EQ(crystalImage->Sprite(), "flights/hard_money_01");
}

TEST_F(RewardViewsTest, TheCurrencyGroupPopsInAndFloatsAway) {
    Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
        if (name != "test/Group") return std::nullopt;
        return R"(<Node name="Group" size="200 100">
  <DropGroup icon="#icon" count="#count"/>
  <Node name="icon" size="80 80"><Image/></Node>
  <Node name="count" size="100 60"><Text/></Node>
</Node>)";
    });
    auto group = Stage::Templates::Instantiate<DropGroup>("test/Group", upper);
    ASSERT_TRUE(group);
    int shown = 0, hidden = 0;
    group->OnShow.Add(group.Get(), [&shown] { ++shown; });
    group->OnHide.Add(group.Get(), [&hidden] { ++hidden; });
    group->SetDropCount(25, "+");
    EXPECT_EQ(group->GetNode().Find("count")->GetComponent<Stage::Text>()->GetText(), "+25");
    // The icon must be at scale 0 before Show, otherwise there would be nothing to pop in from.
    group->PrepareForAnimation(0);
    EXPECT_EQ(group->GetNode().Find("icon")->LocalScale(), glm::vec3(0.0f));
    group->Show();
    // The two extra frames cover the fraction lost in the cast and the frame that raises the
    // event.
    Frames(static_cast<int>(2 * DropGroup::ANIM_DURATION / Frame) + 2, Frame);
    EXPECT_EQ(shown, 1);
    // Read before Hide, since the rise is measured from where the group stood when shown.
    const float startY = group->GetNode().Position().y;
    group->Hide();
    Frames(static_cast<int>(5 * DropGroup::ANIM_DURATION / Frame) + 2, Frame);
    EXPECT_EQ(hidden, 1);
    EXPECT_NEAR(group->GetNode().Position().y, startY + DropGroup::HIDE_RISE, 1.0f);
}

TEST(RewardOverlayPresentTest, OpenRaisesOnlyAfterTheBoxStartedOpening) {
    // This test has no fixture, so it resets the shared world itself, before and after.
    Stage::World::Instance().Reset();
    auto node = Stage::Node::Create("present");
    auto present = node->AddComponent<RewardOverlayPresent>();
    int opened = 0, started = 0;
    present->OnOpened.Add(present.Get(), [&opened] { ++opened; });
    present->OnStartOpening.Add(present.Get(), [&started] { ++started; });
    // Too early: the box has not started opening, so this call raises nothing. After StartOpening
    // the next Open raises once and a repeated one is ignored.
    present->Open();
    EXPECT_EQ(opened, 0);
    present->StartOpening();
    present->Open();
    present->Open();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(opened, 1);
    Stage::World::Instance().Reset();
}

}  // namespace
}  // namespace Quorlin::Game::Testing
