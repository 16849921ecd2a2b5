// The first level's tile target over a small board played headless.
#include <gtest/gtest.h>

#include "framework/app/AppContent.h"
#include "level/views/InputMechView.h"
#include "level/views/PlayFixture.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/Node.h"
#include "tutorial/objects/SpecialTileGroupInLevel1Controller.h"
#include "tutorial/tools/TutorialArrowTool.h"
#include "ui/ContentTemplates.h"

namespace Quorlin::Game::Testing {
namespace {

/// Tiles 2, 3 and 4 carry one picture; the others two more.
const std::vector<int> kBoard{5, 1, 1, 1, 5, 5, 7, 7, 7};

// Plays a real board and loads the target straight onto it, without a tutorial runner; the test
// itself takes the runner's part and calls load, show and track in turn. The counters add up over
// several loads within one test.
class TutorialLevelTargetTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Quorlin::Testing::UseContentTemplates();
        content.Tutorial.ContentLayer = Stage::Node::Create("TutorialContent");
        content.Tutorial.ContentLayer->AddComponent<Stage::RectTransform>();
        Core::AppContent::InitSingleton(content);
        arrows = Core::MakeShared<TutorialArrowTool>();
    }
    void TearDown() override {
        // The target goes before the arrow tool, as it may still have arrows standing there.
        if (target) target->Dispose();
        arrows->Dispose();
        Core::AppContent::Reset(&content);
        Quorlin::Testing::ForgetContentTemplates();
        PlayTest::TearDown();
    }
    void Load() {
        target = Core::MakeShared<SpecialTileGroupInLevel1Controller>();
        // The listeners are added before Load, because Load can report a missing board before it
        // returns.
        target->ReadyForInteractionEvent.Add(target.Get(), [this] { ++ready; });
        target->UnavailableEvent.Add(target.Get(), [this] { ++unavailable; });
        // The bar tells of each of the three matched tiles; the step stops listening at the first.
        target->ActionDoneEvent.Add(target.Get(), [this] {
            ++done;
            target->TryStopActionTracking();
        });
        target->Load(TutorialObject::SpecialTileGroupInLevel1, "");
    }
    // A press and release on the same tile, then enough time for the board to act on it. A refused
    // tile simply leaves the bar as it was.
    void Pick(int tileId) {
        Down(PointOf(tileId));
        Up(PointOf(tileId));
        Run(0.4f);
    }
    std::vector<int> Arrowed() const { return target->TileIdsWithArrows(); }

    Core::AppContent content;
    Core::Shared<TutorialArrowTool> arrows;
    Core::Shared<SpecialTileGroupInLevel1Controller> target;
    int ready = 0;
    int unavailable = 0;
    int done = 0;
};

TEST_F(TutorialLevelTargetTest, OnlyTheThreeTilesArePickedEachPickTakesItsArrowAndTheMatchIsTheAction) {
    Show(Rows(kBoard));
    Load();
    EXPECT_TRUE(target->IsReadyForInteraction) << "the board had appeared already: ready at once";
    // Being ready at once shows in the flag and not in the event, so a caller has to look at the
    // flag after Load instead of waiting for the event alone.
    EXPECT_EQ(ready, 0);
    target->ShowArrow({});
    EXPECT_EQ(Arrowed(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(arrows->ArrowCount(), 3);
    target->StartActionTracking();

    Pick(1);
    EXPECT_TRUE(Rules().BarIds().empty()) << "a tile outside the three is refused";
    Pick(3);
    EXPECT_EQ(Arrowed(), (std::vector<int>{2, 4})) << "the picked tile's arrow goes, and only it";
    EXPECT_EQ(arrows->ArrowCount(), 2);
    Pick(2);
    // Two of the three tiles are in the bar by now; picking them is not the action, completing the
    // match is.
    EXPECT_EQ(done, 0);
    Pick(4);
    Run(1);
    EXPECT_EQ(done, 1) << "the match of three in the bar";

    // Disposing lifts the limit on tiles. The match has emptied the bar, so tile 1, refused
    // earlier, is now alone in it.
    target->Dispose();
    target.Reset();
    Pick(1);
    EXPECT_EQ(Rules().BarIds(), std::vector<int>{1}) << "the board takes any tile again";
}

TEST_F(TutorialLevelTargetTest, ABoardStillDroppingInIsReadyOnceItsTilesHaveLanded) {
    Show(Rows(kBoard), true);
    Load();
    EXPECT_FALSE(target->IsReadyForInteraction);
    // Long enough for the tiles to land; the event then comes once.
    Run(4);
    EXPECT_TRUE(target->IsReadyForInteraction);
    EXPECT_EQ(ready, 1);
}

TEST_F(TutorialLevelTargetTest, ABoardWithoutTheThreeTilesEndsTheStepAndRestrictsNothing) {
    Load();
    EXPECT_EQ(unavailable, 1) << "no board at all";
    target->Dispose();
    // Tiles are numbered from 1, so this board has 1, 2 and 3 and lacks the 4 that the target
    // needs.
    Show(Rows({1, 1, 1}));
    Load();
    EXPECT_EQ(unavailable, 2) << "tile 4 is missing";
    EXPECT_TRUE(target->IsUnavailable);
    EXPECT_FALSE(target->IsReadyForInteraction);
    // The target is still loaded here, so the pick shows that a failed load has put no limit on
    // the board.
    Pick(1);
    EXPECT_EQ(Rules().BarIds(), std::vector<int>{1});
}

}  // namespace
}  // namespace Quorlin::Game::Testing
