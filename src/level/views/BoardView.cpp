#include "level/views/BoardView.h"

#include <tuple>

#include "engine/rules/board/MjBoardMechDescriptor.h"
#include "framework/app/AppContent.h"
#include "level/Match3Screen.h"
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

/// The UI canvas's rectangle, or none before the canvas exists.
Core::Ref<Stage::RectTransform> UiCanvasRect() {
    auto* content = Core::AppContent::Instance();
    auto canvas = content ? content->UiCanvas : Core::Ref<Stage::Canvas>();
    return canvas ? canvas->GetNode().GetComponent<Stage::RectTransform>() : Core::Ref<Stage::RectTransform>();
}

/// The screen as the level screen fits its board camera to it: the canvas's size and the HUD's
/// board area hung from the canvas's top left (the whole canvas without a layout).
struct ScreenRoom {
    glm::vec2 canvas{0.0f};
    glm::vec2 areaHung{0.0f};
    glm::vec2 areaSize{0.0f};
};

ScreenRoom MeasureScreen() {
    ScreenRoom room;
    auto canvas = UiCanvasRect();
    if (!canvas) return room;
    room.canvas = canvas->Size();
    std::tie(room.areaHung, room.areaSize) = Match3Screen::BoardAreaRect();
    return room;
}

}  // namespace

BoardView::BoardView() { CurrentBoard() = this; }

BoardView::~BoardView() {
    if (CurrentBoard() == this) CurrentBoard() = nullptr;
}

Core::Ref<BoardView> BoardView::Instance() { return Core::Ref<BoardView>(CurrentBoard()); }

void BoardView::SetupAppearFxDelta() {
    // The board camera draws the board at the fit's scale: a canvas unit of the screen holds
    // `scale` canvas units of the board, so the screen's measures are read at that scale.
    const auto room = MeasureScreen();
    const auto fit = Match3Screen::FitBoardCamera(room.canvas, room.areaHung, room.areaSize, rotatedMode);
    float a = 0.0f;
    float b = 0.0f;
    if (rotatedMode) {
        b = ColCount() * CELL_CANVAS_SIZE;
        a = (room.canvas.y * fit.scale - b) * 0.5f;
    } else {
        b = RowCount() * CELL_CANVAS_SIZE;
        // The board with its bar is centred in the area: its top row lies as far below the
        // screen's top as the camera's top edge lies above the board's origin.
        a = (fit.position.y + fit.orthographicSize) * CANVAS_UNITS_PER_UNIT;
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
