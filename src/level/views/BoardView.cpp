#include "level/views/BoardView.h"

#include "engine/rules/board/MjBoardMechDescriptor.h"
#include "framework/app/AppContent.h"
#include "level/hud/TilesLayout.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

/// Canvas units per world unit.
constexpr float CANVAS_UNITS_PER_UNIT = 100.0f;
/// Canvas units per grid cell.
constexpr float CELL_CANVAS_SIZE = BoardView::CELL_SIZE * CANVAS_UNITS_PER_UNIT;

BoardView*& CurrentBoard() {
    static BoardView* board = nullptr;
    return board;
}

constexpr float RowCount() { return static_cast<float>(Engines::MjBoardMechDescriptor::BOARD_AREA.rowCount); }
constexpr float ColCount() { return static_cast<float>(Engines::MjBoardMechDescriptor::BOARD_AREA.colCount); }

float UiCanvasHeight() {
    auto* content = Core::AppContent::Instance();
    auto canvas = content ? content->UiCanvas : Core::Ref<Stage::Canvas>();
    if (!canvas) return 0.0f;
    auto rect = canvas->GetNode().GetComponent<Stage::RectTransform>();
    return rect ? rect->Size().y : 0.0f;
}

}  // namespace

BoardView::BoardView() { CurrentBoard() = this; }

BoardView::~BoardView() {
    if (CurrentBoard() == this) CurrentBoard() = nullptr;
}

Core::Ref<BoardView> BoardView::Instance() { return Core::Ref<BoardView>(CurrentBoard()); }

void BoardView::SetupAppearFxDelta() {
    float a = 0.0f;
    float b = 0.0f;
    if (rotatedMode) {
        b = ColCount() * CELL_CANVAS_SIZE;
        a = (UiCanvasHeight() - b) * 0.5f;
    } else {
        b = RowCount() * CELL_CANVAS_SIZE;
        // Without the HUD's layout the board counts as centred on the screen.
        auto layout = TilesLayout::Instance();
        auto area = layout ? layout->BoardArea() : Core::Ref<Stage::RectTransform>();
        a = area ? -area->AnchoredPosition().y : (UiCanvasHeight() - b) * 0.5f;
    }
    // One cell above the top of the screen.
    _appearFxDelta = glm::vec3(0.0f, (a + b + CELL_CANVAS_SIZE) / CANVAS_UNITS_PER_UNIT, 0.0f);
}

Engines::GridPoint BoardView::TranslateGridPoint(Engines::GridPoint point) {
    if (!rotatedMode) return point;
    return {ColCount() - point.col, point.row};
}

Engines::GridPoint BoardView::TranslateBackGridPoint(Engines::GridPoint point) {
    if (!rotatedMode) return point;
    return {point.col, ColCount() - point.row};
}

glm::vec3 BoardView::GetLocalPosition(Engines::GridPoint point, float deltaRow, float deltaCol, float z) {
    const auto q = TranslateGridPoint({point.row + deltaRow, point.col + deltaCol});
    return {q.col * CELL_SIZE, -q.row * CELL_SIZE, z};
}

glm::vec3 BoardView::GetLocalPosition(float deltaRow, float deltaCol, float z) {
    return GetLocalPosition(Engines::GridPoint(0, 0), deltaRow, deltaCol, z);
}

}  // namespace Quorlin::Game
