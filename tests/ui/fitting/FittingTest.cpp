/*
 * Checks how panels, groups and grids adapt to the screen: safe-area insets, scaling to a design
 * size, line counts that follow the orientation, and letterbox rectangles, along with a
 * press-and-release handler and the root canvas's corners. The tests build boxes on the stage's
 * canvas fixture, change the screen metrics or a box's size, and read the result either at once or
 * after stepping the world, depending on when the component reacts. Screen metrics and the wall
 * clock are shared static state, so tests that alter them for their own ends mostly put them back.
 */
#include <gtest/gtest.h>

#include "stage/canvas/layout/GridLayoutGroup.h"
#include "stage/canvas_Fixture.h"
#include "stage/render/Camera.h"
#include "stage/scene/TextFields.h"
#include "stage/scene/Time.h"
#include "ui/fitting/ChildrenFitter.h"
#include "ui/fitting/ClickDragHandler.h"
#include "ui/fitting/ISafeAreaMoveHandler.h"
#include "ui/fitting/OrientationGrid.h"
#include "ui/fitting/RootCanvasController.h"
#include "ui/fitting/ScreenAspectRatioController.h"
#include "ui/widgets/small/QuestTopImagePanel.h"
#include "ui/widgets/small/TopBankPanel.h"

namespace Quorlin::Game {
namespace {

using Stage::Testing::CanvasFixture;
using Fitting = CanvasFixture;

/// Takes safe-area offsets as a panel does.
class OffsetTaker : public Stage::Component, public Stage::SafeAreaMoveHandler {
    STAGE_COMPONENT(OffsetTaker)

public:
    std::vector<glm::vec3> offsets;
    // Keeps each offset in order instead of the last one, so a test can also see how often it was
    // called.
    void SetOffset(glm::vec3 offset) override { offsets.push_back(offset); }
};

TEST_F(Fitting, AHandlerThatArrivesAfterTheSafeAreaTakesTheOffsetAtOnce) {
    // Panels register in their own creation, after the safe area listed before them has applied.
    Stage::ScreenMetrics::SetSafeInsets(0, 90, 0, 0);
    auto rect = Box("LivesPanel", {260, 104}, {0, 860});
    auto area = rect->GetNode().AddComponent<Stage::SafeArea>();
    area->SetSide(Stage::SafeArea::ESide::Top);
    area->Apply();
    // 860 - 90 = 770: without a handler the safe area shifts its own rectangle down by the top
    // inset.
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0, 770)) << "alone it moves itself";
    auto taker = rect->GetNode().AddComponent<OffsetTaker>();
    // Handing over the movement does two things at once: the rectangle returns from 770 to 860,
    // and the handler is told the offset already in force.
    area->SetMoveHandler(Core::Ref<Stage::Component>(taker));
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0, 860)) << "the handler moves it instead";
    EXPECT_EQ(taker->offsets, std::vector<glm::vec3>{glm::vec3(0, -90, 0)}) << "heard at once, not at the next change";
}

TEST_F(Fitting, TopBarsGrowByTheNotchAndFollowItsChanges) {
    Stage::ScreenMetrics::SetSafeInsets(0, 40, 0, 0);
    auto rect = Box("TopBankPanel", {1080, 200}, {0, 860});
    auto image = rect->GetNode().AddComponent<Stage::Image>();
    image->SetType(Stage::Image::Type::Sliced);
    rect->GetNode().AddComponent<Stage::SafeArea>()->SetSide(Stage::SafeArea::ESide::Top);
    // Added after the safe area, which already knows the inset of 40, so the panel has to pick
    // that up while it is being created: 200 + 40 = 240 in height.
    auto panel = rect->GetNode().AddComponent<TopBankPanel>();
    // A panel made before the notch is known still grows when the host reports it.
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(1080, 240));
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0, 860)) << "the bar grows instead of moving";
    // The image type switches with the inset: simple while the bar is grown, sliced again once the
    // inset is back to 0.
    EXPECT_EQ(image->GetType(), Stage::Image::Type::Simple);
    EXPECT_EQ(panel->Offset(), glm::vec3(0, -40, 0));

    // No frame is stepped between the change of insets and the checks, so the panel must react
    // within this call.
    Stage::ScreenMetrics::SetSafeInsets(0, 0, 0, 0);
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(1080, 200));
    EXPECT_EQ(image->GetType(), Stage::Image::Type::Sliced);

    auto quest = Box("QuestTopImagePanel", {1080, 150});
    quest->GetNode().AddComponent<Stage::SafeArea>()->SetSide(Stage::SafeArea::ESide::Top);
    quest->GetNode().AddComponent<QuestTopImagePanel>();
    // Here the panel exists first and the inset comes later, the reverse of the bank panel above:
    // 150 + 90 = 240.
    Stage::ScreenMetrics::SetSafeInsets(0, 90, 0, 0);
    EXPECT_EQ(quest->SizeDelta(), glm::vec2(1080, 240)) << "the inset counts in pixels, unscaled";
}

// The scale is the box's size divided by the base size. A base of 0 leaves that side out, and with
// both sides set the smaller quotient counts. Results above 1 are held at 1 unless scaling upwards
// is on: 3000 / 2000 gives 1.5 with it and 1 without it, and 2000 by 2000 over 1000 by 1000 gives
// 2, held at 1.
TEST_F(Fitting, ChildrenFitterScalesByItsDesignSize) {
    struct Case {
        const char* name;
        float baseWidth, baseHeight;
        bool upwards;
        glm::vec2 size;
        float scale;
    };
    for (const Case& c : {Case{"narrower than the width", 2000, 0, false, {1000, 500}, 0.5f},
                          Case{"wider stays", 2000, 0, false, {3000, 500}, 1.0f},
                          Case{"wider grows upwards", 2000, 0, true, {3000, 500}, 1.5f},
                          Case{"lower than the height", 0, 800, false, {100, 400}, 0.5f},
                          Case{"aspect: too wide follows the height", 1000, 1000, false, {3000, 500}, 0.5f},
                          Case{"aspect: too tall follows the width", 1000, 1000, false, {500, 3000}, 0.5f},
                          Case{"aspect grows too", 1000, 1000, false, {2000, 2000}, 1.0f}}) {
        SCOPED_TRACE(c.name);
        auto rect = Box("group", c.size);
        auto fitter = rect->GetNode().AddComponent<ChildrenFitter>();
        // The bases go in before the first step, as the fitter's start refuses to run without a
        // usable size.
        fitter->BASE_WIDTH = c.baseWidth;
        fitter->BASE_HEIGHT = c.baseHeight;
        fitter->SCALE_UPWARDS = c.upwards;
        Stage::World::Instance().Step(0.1f);
        EXPECT_FLOAT_EQ(rect->GetNode().LocalScale().x, c.scale);
        // Something else changing the scale is undone on the next frame.
        rect->GetNode().SetLocalScale(glm::vec3(3.0f));
        Stage::World::Instance().Step(0.1f);
        // Reads y where the first check read x: the scale is the same along both axes.
        EXPECT_FLOAT_EQ(rect->GetNode().LocalScale().y, c.scale);
        rect->GetNode().Destroy();
    }
    // The room it has changes (the screen turns): the next frame scales to the new room.
    auto turning = Box("turning", {1000, 2000});
    auto turned = turning->GetNode().AddComponent<ChildrenFitter>();
    turned->BASE_WIDTH = 1000;
    turned->BASE_HEIGHT = 1000;
    Stage::World::Instance().Step(0.1f);
    // The quotients are 1000 / 1000 = 1 and 2000 / 1000 = 2, and the smaller one wins.
    EXPECT_FLOAT_EQ(turning->GetNode().LocalScale().x, 1.0f);
    turning->SetSizeDelta({2000, 500});
    Stage::World::Instance().Step(0.1f);
    // Now 2000 / 1000 = 2 and 500 / 1000 = 0.5, so the height decides.
    EXPECT_FLOAT_EQ(turning->GetNode().LocalScale().x, 0.5f);
    turning->GetNode().Destroy();

    auto rect = Box("unsized", {100, 100});
    auto fitter = rect->GetNode().AddComponent<ChildrenFitter>();
    fitter->BASE_WIDTH = 0;
    // Start is called directly, so the exception arrives in the test itself and not in the middle
    // of a world step.
    EXPECT_THROW(fitter->OnStart(), std::invalid_argument);
}

// Just the boxes change size here, not the screen, so it is the fitter's own room that decides
// which design applies.
TEST_F(Fitting, ChildrenFitterFollowsTheLandscapeDesignWhenTheRoomTurns) {
    // A window laid out 1080 x 1600 standing, and 1680 x 1080 lying with a layout of its own.
    auto turning = Box("turning", {1080, 1920});
    auto fitter = turning->GetNode().AddComponent<ChildrenFitter>();
    fitter->BASE_WIDTH = 1080;
    fitter->BASE_HEIGHT = 1600;
    fitter->LANDSCAPE_BASE_WIDTH = 1680;
    fitter->LANDSCAPE_BASE_HEIGHT = 1080;
    auto plain = Box("plain", {1080, 1920});
    auto unturned = plain->GetNode().AddComponent<ChildrenFitter>();
    unturned->BASE_WIDTH = 1080;
    unturned->BASE_HEIGHT = 1600;
    struct Case {
        const char* name;
        glm::vec2 room;
        float scale, plainScale;
    };
    // The wide tablet shows both rules: with the landscape design 1440 / 1680 = 0.857 is less than
    // 1080 / 1080 = 1, while the plain fitter takes 1080 / 1600 = 0.675 over 1440 / 1080.
    // Standing, both use the same bases, so the tall tablet gives 1440 / 1600 = 0.9 twice.
    for (const Case& c :
         {Case{"tall phone", {1080, 1920}, 1.0f, 1.0f}, Case{"wide phone", {1920, 1080}, 1.0f, 1080.0f / 1600},
          Case{"wide tablet", {1440, 1080}, 1440.0f / 1680, 1080.0f / 1600},
          Case{"tall tablet", {1080, 1440}, 1440.0f / 1600, 1440.0f / 1600}}) {
        SCOPED_TRACE(c.name);
        turning->SetSizeDelta(c.room);
        plain->SetSizeDelta(c.room);
        Stage::World::Instance().Step(0.1f);
        EXPECT_FLOAT_EQ(turning->GetNode().LocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(plain->GetNode().LocalScale().x, c.plainScale) << "no landscape design: one rule for both";
    }
}

TEST_F(Fitting, OrientationGridTakesItsLandscapeCountWhileTheScreenIsWide) {
    // Six cards in two lines of three standing, in one line of six lying.
    Stage::ScreenMetrics::SetSize({1080, 1920});
    // Two lines fill this height exactly: 240 + 16 + 240 = 496.
    auto row = Box("row", {984, 496});
    auto grid = row->GetNode().AddComponent<Stage::GridLayoutGroup>();
    grid->SetCellSize({220, 240});
    grid->SetSpacing({16, 16});
    grid->SetConstraint(Stage::GridLayoutGroup::Constraint::FixedRowCount, 2);
    std::vector<Core::Ref<Stage::RectTransform>> cards;
    for (int i = 0; i < 6; ++i) {
        cards.push_back(Box(("card" + std::to_string(i)).c_str(), {220, 240}));
        cards.back()->GetNode().SetParent(row->NodeRef());
    }
    Stage::TextFields::Values values{{"landscapeCount", "1"}};
    Stage::TextFields reader(values);
    auto orientation = row->GetNode().AddComponent<OrientationGrid>();
    // The fields are read before OnEnable runs, so the grid is handled with the landscape count
    // already known.
    orientation->Bind(reader);
    orientation->OnEnable();
    struct Case {
        const char* name;
        glm::vec2 screen;
        int count;
        bool oneLine;
    };
    for (const Case& c : {Case{"standing", {1080, 1920}, 2, false}, Case{"lying", {1920, 1080}, 1, true},
                          Case{"standing again", {1080, 1920}, 2, false}}) {
        SCOPED_TRACE(c.name);
        Stage::ScreenMetrics::SetSize(c.screen);
        // Steps twice so that the layout has had a frame to place the cards before their positions
        // are compared.
        Stage::World::Instance().Step(0.1f);
        Stage::World::Instance().Step(0.1f);
        EXPECT_EQ(grid->ConstraintCount(), c.count);
        // The first and the sixth card share a height only when all six stand in one line; with
        // two lines the sixth is in the other one.
        EXPECT_EQ(cards[0]->GetNode().Position().y == cards[5]->GetNode().Position().y, c.oneLine);
    }
    // The screen size outlives the test, so the standing size is put back for whatever runs next.
    Stage::ScreenMetrics::SetSize({1080, 1920});
}

TEST_F(Fitting, OrientationGridLaysAFewChildrenInOneLine) {
    // Two lines standing for four cards or more; up to three stand side by side, not one over another.
    Stage::ScreenMetrics::SetSize({1080, 1920});
    auto row = Box("row", {984, 496});
    auto grid = row->GetNode().AddComponent<Stage::GridLayoutGroup>();
    grid->SetConstraint(Stage::GridLayoutGroup::Constraint::FixedRowCount, 2);
    std::vector<Core::Ref<Stage::RectTransform>> cards;
    for (int i = 0; i < 5; ++i) {
        cards.push_back(Box(("card" + std::to_string(i)).c_str(), {220, 240}));
        cards.back()->GetNode().SetParent(row->NodeRef());
    }
    Stage::TextFields::Values values{{"landscapeCount", "1"}, {"oneLineUpTo", "3"}};
    Stage::TextFields reader(values);
    auto orientation = row->GetNode().AddComponent<OrientationGrid>();
    orientation->Bind(reader);
    // Starts and ends with five shown, so the grid must also find its way back to two lines after
    // having been in one. The limit itself counts as few: three shown give one line, four give
    // two.
    for (const auto& [shown, count] :
         {std::pair{5, 2}, std::pair{4, 2}, std::pair{3, 1}, std::pair{1, 1}, std::pair{5, 2}}) {
        SCOPED_TRACE(shown);
        // The cards stay children of the row and are merely switched off, so the count has to go
        // by the active ones.
        for (int i = 0; i < 5; ++i) cards[static_cast<std::size_t>(i)]->GetNode().SetActive(i < shown);
        // Applied by hand, without enabling the component or stepping a frame, which keeps the
        // screen out of this test.
        orientation->Apply();
        EXPECT_EQ(grid->ConstraintCount(), count);
    }
}

TEST_F(Fitting, OrientationGridMadeAStripKeepsOneLineThroughTurnsUntilItsOwnerLetsGo) {
    // Seven cards in a row of two lines standing: made a strip, they stand in one line, and a turn of
    // the screen (which applies the grid again) neither standing nor lying breaks it into lines again.
    Stage::ScreenMetrics::SetSize({1080, 1920});
    auto row = Box("row", {984, 496});
    auto grid = row->GetNode().AddComponent<Stage::GridLayoutGroup>();
    grid->SetConstraint(Stage::GridLayoutGroup::Constraint::FixedRowCount, 2);
    for (int i = 0; i < 7; ++i)
        Box(("card" + std::to_string(i)).c_str(), {250, 240})->GetNode().SetParent(row->NodeRef());
    // Seven cards are above the limit of three, so it can't be this rule that keeps them in one
    // line below.
    Stage::TextFields::Values values{{"landscapeCount", "1"}, {"oneLineUpTo", "3"}};
    Stage::TextFields reader(values);
    auto orientation = row->GetNode().AddComponent<OrientationGrid>();
    orientation->Bind(reader);
    orientation->OnEnable();
    // Stops here unless the grid starts with two lines, as the checks for a single line would
    // otherwise prove nothing.
    ASSERT_EQ(grid->ConstraintCount(), 2);
    orientation->SetOneLine(true);
    EXPECT_EQ(grid->ConstraintCount(), 1) << "at once";
    // The last size stands like the one before it but is smaller, so a change of size without a
    // turn is covered as well.
    for (const glm::vec2 screen : {glm::vec2{1920, 1080}, glm::vec2{1080, 1920}, glm::vec2{720, 1280}}) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        Stage::ScreenMetrics::SetSize(screen);
        Stage::World::Instance().Step(0.1f);
        EXPECT_EQ(grid->ConstraintCount(), 1);
    }
    orientation->SetOneLine(false);
    // The screen is 720 x 1280 at this point, so the usual rule for a standing screen applies
    // again, and within the call.
    EXPECT_EQ(grid->ConstraintCount(), 2) << "standing, seven cards go back to two lines";
    Stage::ScreenMetrics::SetSize({1080, 1920});
}

TEST_F(Fitting, ClickDragHandlerReportsDurationAndMovement) {
    // Wall time in milliseconds, moved by hand, so the measured duration doesn't depend on how
    // fast the test runs.
    std::int64_t now = 1'700'000'000'000;
    Stage::Time::SetWallClock([&now] { return now; });
    auto target = Target("pad", {400, 400});
    auto handler = target->GetNode().AddComponent<ClickDragHandler>();
    auto owner = Core::MakeShared<Core::Object>();
    std::vector<ClickDragHandler::ClickEventData> clicks;
    int starts = 0;
    handler->OnClickStart = Core::Callback<void(Stage::PointerEventData&)>(owner.Get(), [&](auto&) { ++starts; });
    handler->OnClicked = Core::Callback<void(const ClickDragHandler::ClickEventData&)>(
        owner.Get(), [&](const auto& d) { clicks.push_back(d); });

    auto& events = Stage::EventSystem::Instance();
    events.PointerDown(0, Screen({0, 0}));
    // The press is processed before the clock moves on, so it is stamped with the earlier time.
    events.Process();
    now += 1500;
    events.PointerUp(0, Screen({40, 0}));
    events.Process();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(starts, 1);
    // The clock moved by 1500 ms, which the handler reports as 1.5 seconds.
    EXPECT_FLOAT_EQ(clicks[0].clickDuration, 1.5f);
    // Release point minus press point: (40, 0) - (0, 0).
    EXPECT_EQ(clicks[0].clickMovement, glm::vec2(40, 0));

    events.PointerDown(0, Screen({0, 0}));
    events.Process();
    // Clear comes between press and release and makes the handler forget the press, so the release
    // finds nothing to finish.
    handler->Clear();
    events.PointerUp(0, Screen({0, 0}));
    events.Process();
    EXPECT_EQ(clicks.size(), 1u) << "a release after Clear reports nothing";
    // The clock function refers to the local variable above, so it must not stay installed once
    // that is gone.
    Stage::Time::SetWallClock({});
}

TEST_F(Fitting, LetterboxStaysOffAndComputesCentredRectangles) {
    struct Case {
        float w, h, ratio;
        Stage::Rect rect;
    };
    const float r = 9.0f / 16.0f;
    // Rectangles are fractions of the screen. At 1080 x 2400 the ratio 9:16 wants a height of 1080
    // / 0.5625 = 1920, which is 0.8 of the screen and leaves 0.1 above and below. At 1200 x 1920
    // it wants a width of 1920 x 0.5625 = 1080, so 0.9 with 0.05 on either side.
    for (const Case& c : {Case{1080, 1920, r, {0, 0, 1, 1}}, Case{1080, 2400, r, {0, 0.1f, 1, 0.8f}},
                          Case{1200, 1920, r, {0.05f, 0, 0.9f, 1}}, Case{1920, 1080, 16.0f / 9, {0, 0, 1, 1}},
                          Case{2400, 1080, 16.0f / 9, {0.1f, 0, 0.8f, 1}}}) {
        const auto rect = ScreenAspectRatioController::ComputeDrawRect(c.w, c.h, c.ratio);
        EXPECT_NEAR(rect.x, c.rect.x, 1e-5f);
        EXPECT_NEAR(rect.y, c.rect.y, 1e-5f);
        EXPECT_NEAR(rect.width, c.rect.width, 1e-5f);
        EXPECT_NEAR(rect.height, c.rect.height, 1e-5f);
    }
    EXPECT_FALSE(ScreenAspectRatioController::Enabled());
    auto controller = root->AddComponent<ScreenAspectRatioController>();
    auto camera = Stage::Node::Create("camera")->AddComponent<Stage::Camera>();
    // An off-centre viewport that no letterbox case yields, so any overwriting by the controller
    // would show.
    camera->SetViewport({0.2f, 0.2f, 0.5f, 0.5f});
    controller->AddCamera(camera);
    // With the letterbox off, adding a camera leaves its viewport as it was.
    EXPECT_EQ(camera->Viewport(), (Stage::Rect{0.2f, 0.2f, 0.5f, 0.5f}));
}

TEST_F(Fitting, RootCanvasKeepsItsWorldCorners) {
    auto controller = root->AddComponent<RootCanvasController>();
    // The checks fix the order of the corners: 0 is at the left below 1, 2 is across from 1 at the
    // same height, and 3 is on the right. Code that indexes them relies on this order.
    const auto& corners = controller->Corners();
    EXPECT_LT(corners[0].x, corners[2].x);
    EXPECT_LT(corners[0].y, corners[1].y);
    EXPECT_EQ(corners[1].y, corners[2].y);
    EXPECT_EQ(corners[0].x, corners[1].x);
    // The width in world units equals the canvas's 1080 units, as the canvas has scale 1.
    EXPECT_FLOAT_EQ(corners[3].x - corners[0].x, 1080.0f);
    EXPECT_TRUE(controller->CanvasScaler());
}

}  // namespace
}  // namespace Quorlin::Game
