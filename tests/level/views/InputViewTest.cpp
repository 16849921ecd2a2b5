// Picking tiles by touch: the press and its scale, the release distance, the tutorial's allowed
// tiles, locks, and presses that the system cancels.
#include <gtest/gtest.h>

#include <functional>

#include "engine/rules/tiles/MjTile.h"
#include "level/core/LevelFixture.h"
#include "level/views/InputMechView.h"
#include "level/views/PlayFixture.h"
#include "level/views/tiles/BaseMjTileView.h"
#include "stage/input/Input.h"

namespace Quorlin::Game::Testing {
namespace {

// The shown page has nine tiles, six to a row, so ids 1 to 6 lie in the first row and 7 to 9 in
// the second. Marks run 1, 2, 3 and repeat, so tiles 1 to 3 all differ. Picks are read from the
// view's event in order, apart from the rules' own bar, so a test can check either side.
class InputViewTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Show(Rows({1, 2, 3, 1, 2, 3, 1, 2, 3}));
        // The listener can be added only after Show, which creates the input view and makes it the
        // current instance. SetUp does this for each test, so `picked` starts empty.
        InputMechView::CurrentInstance()->TilePickEvent.Add(input(), [this](int id) { picked.push_back(id); });
    }
    InputMechView* input() const { return InputMechView::CurrentInstance().Get(); }
    std::vector<int> picked;
};

TEST_F(InputViewTest, APressEnlargesTheTileAndAReleaseNearItPicksIt) {
    struct Case {
        float dRow, dCol;
        bool picks;
    };
    // Offsets are in cells from the tile's centre. The limit is taken per axis, not as a straight
    // distance: 0.6 down and 0.6 right is about 0.85 away and still picks, while 0.7 along one
    // axis does not. In the last case the row offset of 0.5 would pass and the column offset of
    // 0.75 refuses it.
    const Case cases[] = {{0.6f, 0, true},  {0, -0.6f, true}, {0.6f, 0.6f, true},
                          {0.7f, 0, false}, {0, 0.7f, false}, {-0.5f, 0.75f, false}};
    int tileId = 0;
    for (const auto& c : cases) {
        ++tileId;
        // Read again for each case, because the tiles picked by the first three cases stay in the
        // bar.
        const auto barBefore = Rules().BarIds().size();
        Down(PointOf(tileId));
        // About fifteen frames, enough for the press tween to reach its final scale.
        Run(0.25f);
        EXPECT_NEAR(Scale(tileId), InputMechView::PRESSED_SCALE, 1e-3) << "tile " << tileId;
        EXPECT_TRUE(input()->IsDown());
        Up(PointOf(tileId, c.dRow, c.dCol));
        Run(0.25f);
        EXPECT_FALSE(input()->IsDown());
        EXPECT_EQ(Rules().BarIds().size(), barBefore + (c.picks ? 1 : 0)) << "offset " << c.dRow << "," << c.dCol;
        // A refused tile has to shrink back to its normal size; the scale of a picked one is left
        // unchecked.
        if (!c.picks) {
            EXPECT_NEAR(Scale(tileId), 1.0f, 1e-3);
        }
    }
    EXPECT_EQ(picked, (std::vector<int>{1, 2, 3}));
}

TEST_F(InputViewTest, OnlyAllowedTilesArePickedWhileTheTutorialRestrictsThem) {
    auto allowed = Core::MakeShared<std::vector<int>>(std::vector<int>{4});
    input()->SetAllowedOnlyTileIds(allowed);
    // A tile outside the list is refused at the press itself, so the view never counts as down and
    // the release has nothing to act on.
    Down(PointOf(1));
    EXPECT_FALSE(input()->IsDown());
    Up(PointOf(1));
    Down(PointOf(4));
    Up(PointOf(4));
    EXPECT_EQ(picked, (std::vector<int>{4}));
    // The view reads the tutorial's own list: a tile the tutorial adds later is pickable at once.
    allowed->push_back(5);
    Down(PointOf(5));
    Up(PointOf(5));
    EXPECT_EQ(picked, (std::vector<int>{4, 5}));
    // With the list cleared, tile 1, refused at the start of this test, is pickable again.
    input()->ClearAllowedOnlyTileIds();
    Down(PointOf(1));
    Up(PointOf(1));
    EXPECT_EQ(picked, (std::vector<int>{4, 5, 1}));
}

TEST_F(InputViewTest, ALockAbandonsAHeldPressAndLiftingItLaterPicksNothing) {
    Down(PointOf(2));
    Run(0.25f);
    // The lock comes while the finger is down and the release falls inside the locked time. After
    // the unlock the view must not treat the old press as still waiting for its release.
    input()->AddLock();
    Up(PointOf(2));
    input()->RemoveLock();
    Run(0.25f);
    EXPECT_TRUE(picked.empty());
    EXPECT_NEAR(Scale(2), InputMechView::PRESSED_SCALE, 1e-3);  // until the next press
    // Tile 2 stays enlarged after the unlock; this press on another tile is what sends it back to
    // scale 1.
    Down(PointOf(5));
    Run(0.25f);
    EXPECT_NEAR(Scale(2), 1.0f, 1e-3);
    // Locks are counted and the only one is already gone, so one removal too many throws.
    EXPECT_THROW(input()->RemoveLock(), std::logic_error);
}

TEST_F(InputViewTest, RemovingTheLastLockSeesAPressOfThatVeryFrame) {
    input()->AddLock();
    Frame([&] {
        // The finger goes down while the lock still holds, and both calls fall in the input step
        // of one frame. The next frame clears this input, so a press overlooked now would be lost
        // although the finger stays down.
        Stage::Input::InjectFingerDown(1, PointOf(3));
        input()->RemoveLock();
    });
    EXPECT_TRUE(input()->IsDown());
    EXPECT_EQ(input()->SelectedTile()->Id(), 3);
}

TEST_F(InputViewTest, ACancelledPressIsDroppedAndNoLaterTouchPicksItsTile) {
    // A finger the system forgets without lifting, then another touch that starts beside the
    // board and ends on the old tile.
    Down(PointOf(1));
    // Reset forgets the finger without a release, so the view can learn of it only by finding the
    // touch gone in the next frame.
    Stage::Input::Reset();
    Frame();
    EXPECT_FALSE(input()->IsDown());
    EXPECT_NEAR(Scale(1), 1.0f, 0.2f);  // scaling back
    Down(PointOf(1, 0, -3), 2);
    Up(PointOf(1), 2);
    Run(0.25f);
    EXPECT_TRUE(picked.empty());
    EXPECT_TRUE(Rules().BarIds().empty());

    // The system pauses the game while the finger is down: lifting it afterwards picks nothing.
    Down(PointOf(2));
    // Finger 1 is still down when the pause arrives, and its later release must find no press to
    // complete.
    Frame([] { Stage::Input::InjectAppEvent({Stage::AppEvent::Kind::Pause}); });
    Up(PointOf(2));
    Run(0.25f);
    EXPECT_TRUE(picked.empty());
    EXPECT_NEAR(Scale(2), 1.0f, 1e-3);
}

TEST_F(InputViewTest, AClearedLevelEndsThePressTweenWithItsTiles) {
    Down(PointOf(1));
    // Down has run one frame and this is the second, so the tween is caught between normal and
    // pressed scale.
    Frame();
    const float early = Scale(1);
    EXPECT_GT(early, 1.0f);
    EXPECT_LT(early, InputMechView::PRESSED_SCALE);
    tweens->ClearAndDeactivate();
    // 0.3 seconds would be enough to finish the press, as 0.25 is above; an unchanged scale shows
    // that the tween was dropped and not merely slowed.
    Run(0.3f);
    EXPECT_NEAR(Scale(1), early, 1e-4);
    tweens->Activate();
}

TEST_F(InputViewTest, InteractionsOffDropsThePressAndIgnoresTouches) {
    Down(PointOf(1));
    // The press is dropped inside the call, before another frame runs.
    input()->DisallowInteractions();
    EXPECT_FALSE(input()->IsDown());
    Up(PointOf(1));
    Down(PointOf(2));
    Up(PointOf(2));
    EXPECT_TRUE(picked.empty());
    input()->AllowInteractions();
    Down(PointOf(2));
    Up(PointOf(2));
    EXPECT_EQ(picked, (std::vector<int>{2}));
}

TEST_F(InputViewTest, InputOpenSaysWhetherATapIsTakenNow) {
    // Each gate shut alone, then all open again: the accessor and a real tap must agree.
    struct Case {
        const char* name;
        std::function<void()> shut, open;
    };
    // Each `open` must undo its `shut` completely, because the next case starts by asserting that
    // input is open. The last pair adds two locks and lifts one, which leaves one holding; its
    // `open` lifts that one.
    const Case cases[] = {
        {"interactions off (the page switch)", [&] { input()->DisallowInteractions(); },
         [&] { input()->AllowInteractions(); }},
        {"one lock", [&] { input()->AddLock(); }, [&] { input()->RemoveLock(); }},
        {"two locks, one lifted",
         [&] {
             input()->AddLock();
             input()->AddLock();
             input()->RemoveLock();
         },
         [&] { input()->RemoveLock(); }},
    };
    int tileId = 0;
    for (const auto& c : cases) {
        ASSERT_TRUE(input()->InputOpen()) << c.name;
        c.shut();
        EXPECT_FALSE(input()->InputOpen()) << c.name;
        // Case n taps tile n twice. For the third, the tap at the shut gate leaves two picks and
        // the same tap after opening makes three, so a refused tap leaves the tile pickable.
        Down(PointOf(++tileId));
        Up(PointOf(tileId));
        EXPECT_EQ(picked.size(), static_cast<std::size_t>(tileId - 1)) << c.name << ": a shut gate takes no tap";
        c.open();
        EXPECT_TRUE(input()->InputOpen()) << c.name;
        Down(PointOf(tileId));
        Up(PointOf(tileId));
        EXPECT_EQ(picked.size(), static_cast<std::size_t>(tileId)) << c.name << ": the first tap once open picks";
    }
}

}  // namespace
}  // namespace Quorlin::Game::Testing
