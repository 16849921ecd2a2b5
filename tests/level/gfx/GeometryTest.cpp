// The board's grid-to-scene mapping, the flight curves and the mech-view table.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include <glm/geometric.hpp>

#include "engine/rules/MechId.h"
#include "framework/app/AppContent.h"
#include "level/hud/TilesLayout.h"
#include "level/views/AnimationCalculateHelper.h"
#include "level/views/BoardView.h"
#include "level/views/MechView.h"
#include "level/views/MechViewFactory.h"
#include "level/views/MjBoardMechView.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "stage/templates/Templates.h"
#include "ui/ContentTemplates.h"

namespace Quorlin::Game::Testing {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_LT(glm::length(actual - expected), 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

struct RotationReset {
    ~RotationReset() { BoardView::rotatedMode = false; }
};

TEST(BoardGeometryTest, GridPointsMapToTheBoardAndTurnWithLandscape) {
    RotationReset reset;
    BoardView::rotatedMode = false;
    ExpectNear(BoardView::GetLocalPosition({2, 3}, 0, 0, 7), {3.78f, -2.52f, 7});
    ExpectNear(BoardView::GetLocalPosition(2, 3, 0), {3.78f, -2.52f, 0});

    BoardView::rotatedMode = true;
    ExpectNear(BoardView::GetLocalPosition({0, 0}, 0, 0, 0), {0, -8 * 1.26f, 0});
    for (const Engines::GridPoint p : {Engines::GridPoint{0, 0}, {2.5f, 3}, {9.5f, 7.5f}}) {
        const auto back = BoardView::TranslateBackGridPoint(BoardView::TranslateGridPoint(p));
        EXPECT_FLOAT_EQ(back.row, p.row);
        EXPECT_FLOAT_EQ(back.col, p.col);
    }
}

/// The board with its bar along the board's rows at scale 1, in canvas units.
constexpr float BOARD_AND_BAR = (10 + 2.714f) * 126;

TEST(BoardGeometryTest, TheDropInStartsOneCellAboveTheBoardsHeightWithoutAScreenLayout) {
    RotationReset reset;
    // No HUD layout and no canvas: the board and its bar count as centred on a screen of no height.
    BoardView::rotatedMode = false;
    BoardView::SetupAppearFxDelta();
    ExpectNear(BoardView::AppearFxDelta(), {0, (-BOARD_AND_BAR * 0.5f + 10 * 126 + 126) / 100.0f, 0});
    BoardView::rotatedMode = true;
    BoardView::SetupAppearFxDelta();
    ExpectNear(BoardView::AppearFxDelta(), {0, (8 * 126 * 0.5f + 126) / 100.0f, 0});
}

TEST(BoardGeometryTest, ATurnedBoardDropsInFromOneCellAboveTheUiCanvas) {
    RotationReset reset;
    Stage::World::Instance().Reset();
    auto node = Stage::Node::Create("ui");
    auto canvas = node->AddComponent<Stage::Canvas>();
    auto rect = node->GetComponent<Stage::RectTransform>();
    if (!rect) rect = node->AddComponent<Stage::RectTransform>();
    rect->SetSizeDelta({1920, 1080});
    Core::AppContent content;
    content.UiCanvas = canvas;
    Core::AppContent::InitSingleton(content);
    BoardView::rotatedMode = true;
    BoardView::SetupAppearFxDelta();
    Core::AppContent::Reset(&content);
    // Eight columns of 126 across the 1080 high canvas: 36 above them, then the board and a cell.
    ExpectNear(BoardView::AppearFxDelta(), {0, ((1080 - 8 * 126) * 0.5f + 8 * 126 + 126) / 100.0f, 0});
}

// The drop-in must start above what the board camera shows, in each of the HUD's arrangements,
// also where the board is shrunk to fit its area (the camera then sees `scale` canvas units of
// the board per canvas unit of the screen).
TEST(BoardGeometryTest, TheDropInStartsOneCellAboveTheScreenInEveryLayout) {
    struct Case {
        const char* name;
        glm::vec2 canvas;
        bool rotated;
        float scale;      // the board's fit in its area, worked out from the layout's numbers
        float topOfArea;  // the area's top below the canvas's top, in canvas units at scale 1
        float areaLength;
    };
    const Case cases[] = {
        // Portrait: 1920 less 504, 20 above the middle; the board and bar are longer than that.
        {"portrait", {1080, 1920}, false, BOARD_AND_BAR / 1416, (1920 - 1416) * 0.5f - 20, 1416},
        // Tall portrait: 2400 less 638, 31 above the middle; the board fits at scale 1.
        {"wide", {1080, 2400}, false, 1, (2400 - 1762) * 0.5f - 31, 1762},
        // Landscape: the area is 1920 less 700 wide, shorter than the board and bar.
        {"landscape", {1920, 1080}, true, BOARD_AND_BAR / 1220, 24, 1220},
    };
    RotationReset reset;
    const auto screen = Stage::Camera::ScreenSize();
    const auto metrics = Stage::ScreenMetrics::Size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage::World::Instance().Reset();
        Stage::Camera::SetScreenSize(glm::ivec2(c.canvas));
        Stage::ScreenMetrics::SetSize(c.canvas);
        Quorlin::Testing::UseContentTemplates();
        auto root = Stage::Node::Create("Canvas");
        auto rect = root->AddComponent<Stage::RectTransform>();
        auto canvas = root->AddComponent<Stage::Canvas>();
        rect->SetSizeDelta(c.canvas);
        Core::AppContent content;
        content.UiCanvas = canvas;
        Core::AppContent::InitSingleton(content);
        auto node = Stage::Templates::Instantiate("hud/TilesLayout", root);
        Stage::Templates::SetSource({});
        ASSERT_TRUE(node);
        auto layout = TilesLayout::Instance();
        ASSERT_TRUE(layout);
        layout->Init();
        BoardView::rotatedMode = c.rotated;
        BoardView::SetupAppearFxDelta();
        Core::AppContent::Reset(&content);

        // The screen's top edge above the board's top edge, in canvas units of the board.
        float above = 0;
        if (c.rotated)
            above = (c.canvas.y * c.scale - 8 * 126) * 0.5f;
        else
            above = c.topOfArea * c.scale + (c.areaLength * c.scale - BOARD_AND_BAR) * 0.5f;
        const float board = (c.rotated ? 8.0f : 10.0f) * 126.0f;
        // Its last row ends a whole cell above the screen's top.
        ExpectNear(BoardView::AppearFxDelta(), {0, (above + board + 126) / 100.0f, 0});
    }
    Stage::World::Instance().Reset();
    Stage::Camera::SetScreenSize(screen);
    Stage::ScreenMetrics::SetSize(metrics);
    EXPECT_FALSE(TilesLayout::Instance()) << "no layout left for later tests";
}

TEST(BoardGeometryTest, TheBoardViewIsReachableOnlyWhileItLives) {
    {
        auto board = Core::MakeShared<BoardView>();
        EXPECT_EQ(BoardView::Instance().Get(), board.Get());
    }
    EXPECT_FALSE(BoardView::Instance());
}

TEST(FlightCurveTest, BezierPointsSupportPointsAndPointsOnALine) {
    const glm::vec3 p0{0, 0, 0}, p1{4, 8, 0}, p2{10, 2, 0};
    ExpectNear(AnimationCalculateHelper::CalculateBezierPoint(0, p0, p1, p2), p0);
    ExpectNear(AnimationCalculateHelper::CalculateBezierPoint(1, p0, p1, p2), p2);
    ExpectNear(AnimationCalculateHelper::CalculateBezierPoint(0.5f, p0, p1, p2), (p0 + 2.0f * p1 + p2) / 4.0f);

    struct Case {
        glm::vec3 from, to, support, expected;
    };
    const Case supports[] = {
        {{0, 0, 0}, {10, 0, 0}, {5, 0, 0}, {5, -4, 0}},
        {{10, 0, 0}, {0, 0, 0}, {5, 0, 0}, {5, 4, 0}},
        // A rising flight bulges to the right of its support point, at 0.4 of its length.
        {{0, 0, 0}, {0, 10, 0}, {0, 5, 0}, {4, 5, 0}},
        {{0, 10, 0}, {0, 0, 0}, {0, 5, 0}, {-4, 5, 0}},
    };
    for (const auto& c : supports)
        ExpectNear(AnimationCalculateHelper::GetBezierSupportPoint(c.from, c.to, c.support), c.expected);

    ExpectNear(AnimationCalculateHelper::CalculatePointOnLine({0, 0, 1}, {0, 10, 0}, 2, true), {0, 2, 1});
    ExpectNear(AnimationCalculateHelper::CalculatePointOnLine({0, 0, 0}, {0, 10, 0}, 2, false), {0, -2, 0});
    ExpectNear(AnimationCalculateHelper::CalculatePointOnLine({0, 0, 0}, {3, 4, 0}, 10, true), {6, 8, 0});
    ExpectNear(AnimationCalculateHelper::CalculatePointOnLine({0, 0, 0}, {3, 4, 0}, 5, false), {-3, -4, 0});
    ExpectNear(AnimationCalculateHelper::CalculatePointOnLine({1, 1, 0}, {1, 1, 0}, 2, true), {1, -1, 0});
}

TEST(MechViewFactoryTest, TheBoardAndFinishHaveNoViewAndUnknownIdsStopTheLoad) {
    EXPECT_FALSE(MechViewFactory::CreateMechView(1));
    EXPECT_FALSE(MechViewFactory::CreateMechView(Engines::MechId::FINISH));
    auto board = MechViewFactory::CreateMechView(Engines::MechId::MJ_BOARD);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->LoadingOrder(), -1000);
    try {
        MechViewFactory::CreateMechView(99);
        FAIL() << "unknown mech id";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Unknown mechId: 99");
    }
}

}  // namespace
}  // namespace Quorlin::Game::Testing
