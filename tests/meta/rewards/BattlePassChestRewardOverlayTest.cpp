/*
 * Plays the battle pass chest overlay through a whole showing: the flight in, the bob, the opening
 * tap, the flight of the rewards and the close. The fixture loads drops with a stage cell as the
 * chest's starting point, then moves time on in the chest's keyframe units or by waiting for a
 * state. The tests watch how taps count at each stage, which sprites a free or paid chest wears,
 * and how the money counters rise. The last test checks the flight path alone, without an overlay.
 */
#include <gtest/gtest.h>

#include "library/rewards/DropItem.h"
#include "meta/rewards/BattlePassChestRewardOverlay.h"
#include "meta/rewards/OpenedChest.h"
#include "meta/rewards/RewardOverlayFixture.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game::Testing {
namespace {

using Chest = BattlePassChestRewardOverlay;

/// The chest overlay from its template, shown as the HUD hub shows it, its chest flying in from a
/// stage cell at the bottom of the screen; taps reach the overlay itself.
class BattlePassChestRewardOverlayTest : public RewardOverlayFixture<Chest> {
protected:
    BattlePassChestRewardOverlayTest() : RewardOverlayFixture("battlepass/BattlePassChestRewardOverlay") {}

    void SetUp() override {
        RewardOverlayFixture::SetUp();
        // The cell has to exist before Show, which hands it to Load as the place the chest starts
        // from.
        stageCell = Box("stageCell", {0, -700, 0});
    }

    void Show(const Drops& drops, bool isFree = true) {
        overlay->Load(drops, CountClose(), DropManagement::Fake, stageCell, isFree);
        ShowLoaded();
    }
    void Tap() {
        // A default event goes straight to the handler with no hit test, so what is tested is the
        // overlay's own gate on taps.
        Stage::PointerEventData event;
        overlay->OnPointerClick(event);
    }
    /// Steps whole units of the chest's keyframe time.
    void Units(int units) {
        // Dur is the length of one unit in seconds. The result is rounded to the nearest whole
        // frame, so a step can miss a keyframe by half a frame; callers aim a unit or two beside
        // the moment they check.
        Frames(static_cast<int>(std::lround(static_cast<float>(units) * Chest::Dur / Frame)), Frame);
    }
    bool WaitForTaps(float seconds = 3.0f) {
        return WaitFor([this] { return overlay->IsListeningForClicks(); }, seconds);
    }
    static Drops FourRewards() {
        // Soft money, hard money, a life and a boost make the four cells counted later.
        Drops drops = Drops::CreateMoneyDrop(30, 5);
        drops.lives = MakeShared<LivesDropItem>(1);
        drops.boosts.push_back(MakeShared<BoostDropItem>(1, 2));
        return drops;
    }

    Ref<Stage::Node> stageCell;
};

TEST_F(BattlePassChestRewardOverlayTest, AFreeChestIsSilverAndAPaidOneGold) {
    for (bool isFree : {true, false}) {
        SCOPED_TRACE(isFree ? "free" : "paid");
        Show(Drops::CreateMoneyDrop(10, 0), isFree);
        auto chest = overlay->Chest();
        ASSERT_TRUE(chest);
        const std::string metal = isFree ? "silver" : "gold";
        EXPECT_EQ(chest->BoxImage()->Sprite(), "battlepass/chest_box_" + metal);
        EXPECT_EQ(chest->BackImage()->Sprite(), "battlepass/chest_back_" + metal);
        EXPECT_EQ(chest->CupImage()->Sprite(), "battlepass/chest_lid_" + metal);
        ASSERT_TRUE(WaitForTaps());
        Tap();
        // The overlay was already listening before the opening tap, so it is IsOpen that tells
        // this wait the rewards are out.
        ASSERT_TRUE(WaitFor([this] { return overlay->IsOpen() && overlay->IsListeningForClicks(); }));
        Tap();
        ASSERT_GE(SecondsUntilClosed(), 0);
        // The next round loads the same overlay again, so it gets two frames after its close.
        Frames(2, Frame);
    }
}

TEST_F(BattlePassChestRewardOverlayTest, TheChestFliesInBobsOpensOnATapAndTheNextTapFliesTheRewards) {
    const int soft = Money()->GetFakeSoftCount();
    Show(FourRewards());
    auto chest = overlay->Chest()->NodeRef();
    EXPECT_NEAR(chest->LocalScale().x, Chest::ChestScaleOnStart, 1e-4f);
    EXPECT_NEAR(chest->Position().y, stageCell->Position().y, 1.0f) << "it starts at its stage cell";
    // This tap must be dropped, unlike the one during the bob. Were it kept, the chest could open
    // on landing and the bob expected below would not play.
    Tap();
    EXPECT_FALSE(overlay->IsListeningForClicks()) << "no tap while it flies in";

    Units(Chest::FlightLength + 1);
    EXPECT_TRUE(overlay->IsListeningForClicks());
    EXPECT_NEAR(chest->LocalScale().x, 1.0f, 1e-3f);
    Units(Chest::FirstBobWait + 2);
    EXPECT_TRUE(overlay->IsIdlePlaying()) << "the first bob comes after the short wait";

    Tap();  // during the bob: remembered
    // Either flag may be set here, but not both: the chest must not be open while it still bobs.
    EXPECT_FALSE(overlay->IsIdlePlaying() && overlay->IsOpen());
    ASSERT_TRUE(WaitFor([this] { return !overlay->IsIdlePlaying(); }));
    EXPECT_EQ(overlay->BobsPlayed(), 1);
    // The chest's part ends at 59 units; the last of the four cells comes to rest later.
    Units(Chest::OpeningLength - 2);
    // Counted from the end of the bob, this is two units short of OpeningLength, so the chest must
    // still exist.
    EXPECT_TRUE(overlay->Chest());
    ASSERT_TRUE(WaitFor([this] { return overlay->IsOpen(); }));
    EXPECT_FALSE(overlay->Chest()) << "the opened chest has gone";
    EXPECT_EQ(overlay->BobsPlayed(), 1);

    // Four rewards fill one row, and every one flies to the one anchor.
    std::vector<std::size_t> rowCells;
    // Rows without children are skipped, so the check asks for one filled row of four, however
    // many rows there are.
    for (const auto& row : overlay->GetNode().Find("drops")->Children())
        if (row->ChildCount() > 0) rowCells.push_back(row->ChildCount());
    EXPECT_EQ(rowCells, std::vector<std::size_t>{4});
    ASSERT_EQ(overlay->Drops_().size(), 4u);
    for (const auto& info : overlay->Drops_()) {
        EXPECT_EQ(info.Destination->Name(), "dropAnchor");
        EXPECT_NEAR(info.Drop->LocalScale().x, 1.0f, 1e-3f);
    }

    overlay->Hider()->OnHiderClick.Raise();  // the dimming layer takes no taps
    overlay->OnHideTriggered();              // nor does the back key
    EXPECT_TRUE(overlay->IsListeningForClicks());
    EXPECT_EQ(Money()->GetFakeSoftCount(), soft) << "nothing has landed";
    Tap();
    const float closesAt = SecondsUntilClosed();
    ASSERT_GE(closesAt, 0);
    // Fake: the overlay credits nothing; the counters rise as the icons land.
    EXPECT_EQ(Money()->GetFakeSoftCount(), soft + 30);
    // The floor is 0.3 + 0.85 = 1.15 s less one frame, so an overlay closing right at the tap
    // would fail.
    EXPECT_GE(closesAt, 3 * 0.1f + 0.85f - Frame);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

TEST_F(BattlePassChestRewardOverlayTest, ATapBeforeTheFirstBobOpensAtOnceAndTheBobNeverPlays) {
    Show(Drops::CreateMoneyDrop(10, 0));
    Units(Chest::FlightLength + 1);
    ASSERT_TRUE(overlay->IsListeningForClicks());
    Units(Chest::FirstBobWait / 2);
    Tap();
    // With the half wait before the tap, this passes the moment at which the first bob would have
    // begun.
    Units(Chest::FirstBobWait);
    EXPECT_EQ(overlay->BobsPlayed(), 0);
    EXPECT_FALSE(overlay->IsIdlePlaying());
    // Opened at the tap: its one reward comes out at 30 units and rests 0.8 s later.
    Units(Chest::UnpackAt + 40 - Chest::FirstBobWait + 2);
    // FirstBobWait is taken off because it was already spent after the tap: in all UnpackAt + 42
    // units have gone by since then.
    EXPECT_TRUE(overlay->IsOpen());
    EXPECT_EQ(overlay->BobsPlayed(), 0);
    Tap();
    EXPECT_GE(SecondsUntilClosed(), 0);
    EXPECT_EQ(closed, 1);
}

TEST_F(BattlePassChestRewardOverlayTest, AChestHoldingASkinStillRaisesTheCountersByItsCurrency) {
    const int hard = Money()->GetFakeHardCount();
    Drops drops = Drops::CreateMoneyDrop(0, 7);
    drops.AddDecorSkin(1001);
    drops.AddWardrobeSkin(1);
    Show(drops, false);
    ASSERT_TRUE(WaitForTaps());
    Tap();
    ASSERT_TRUE(WaitFor([this] { return overlay->IsOpen() && overlay->IsListeningForClicks(); }));
    Tap();
    ASSERT_GE(SecondsUntilClosed(), 0);
    EXPECT_EQ(Money()->GetFakeHardCount(), hard + 7);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

TEST(ChestPathTest, TheChestDipsOnItsWayUpAndRisesOnItsWayDown) {
    // The first point has its x halfway, (0 + 100) / 2 = 50, and the start's y pushed away from
    // the target: lower when the chest goes up, higher when it goes down. The second point is the
    // target itself.
    const auto up = Chest::ChestPath({0, -700, 0}, {100, 250, 0});
    EXPECT_EQ(up[0], glm::vec3(50, -700 - Chest::PathDip, 0));
    EXPECT_EQ(up[1], glm::vec3(100, 250, 0));
    const auto down = Chest::ChestPath({0, 700, 0}, {0, 250, 0});
    EXPECT_EQ(down[0], glm::vec3(0, 700 + Chest::PathRise, 0));
}

}  // namespace
}  // namespace Quorlin::Game::Testing
