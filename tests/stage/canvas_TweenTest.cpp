/*
 * Steps the world by hand until the canvas tween shortcuts are over, then compares the end values
 * exactly, and destroys a node in mid-tween.
 */
#include "canvas_Fixture.h"

#include "stage/canvas/CanvasGroup.h"
#include "stage/scene/World.h"

using namespace Quorlin::Stage;
using Quorlin::Stage::Testing::CanvasFixture;

using CanvasTweens = CanvasFixture;

TEST_F(CanvasTweens, ShortcutsReachTheirValuesAndEndWithTheirNode) {
    auto rect = Box("panel", {100, 100}, {0, 0});
    auto group = rect->GetNode().AddComponent<CanvasGroup>();
    auto image = rect->GetNode().AddComponent<Image>();
    rect->DOAnchorPosY(300, 0.5f);
    rect->DOSizeDelta({200, 50}, 0.5f);
    group->DOFade(0, 0.5f);
    image->DOColor({1, 0, 0, 1}, 0.5f);
    image->DOFillAmount(0.25f, 0.5f);
    // Forty steps of 1/60 s make about 0.67 s, past the 0.5 s the tweens take, so the checks below
    // read end values and not a frame in between.
    for (int frame = 0; frame < 40; ++frame) World::Instance().Step(1.0f / 60);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0, 300));  // x kept: one axis only
    EXPECT_EQ(rect->Size(), glm::vec2(200, 50));
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(image->Color(), (Quorlin::Core::Color{1, 0, 0, 1}));
    EXPECT_EQ(image->FillAmount(), 0.25f);

    // A running tween on a node that goes away does no harm.
    image->DOFade(0, 1.0f);
    // One step gets the fade under way, with most of its second still to run when the node goes.
    World::Instance().Step(1.0f / 60);
    rect->GetNode().Destroy();
    for (int frame = 0; frame < 10; ++frame) World::Instance().Step(1.0f / 60);
    EXPECT_FALSE(image);
}
