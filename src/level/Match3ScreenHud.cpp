// What the level screen shows through the level HUD, its windows and overlays.
#include "framework/app/AppContent.h"
#include "level/Match3Screen.h"
#include "level/hud/LevelBoostsPanel.h"
#include "level/hud/LevelGoldenPanel.h"
#include "level/hud/LevelPagePanel.h"
#include "level/hud/LevelTitlePanel.h"
#include "level/hud/TilesLayout.h"
#include "level/overlays/LevelWinOverlay.h"
#include "level/windows/LevelEndWindow.h"
#include "library/records/level/LevelLibItem.h"
#include "shell/hud/GameUIController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/WorldRect.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

void Match3Screen::HudPrepareLevelWinOverlay() {
    if (auto hud = GameUIController::Instance()) hud->PrepareLevelWinOverlay();
}

void Match3Screen::LoadBoosts() {
    if (auto boosts = LevelBoostsPanel::Instance()) boosts->Load();
}

void Match3Screen::HudShowLevelNumber() {
    if (auto title = LevelTitlePanel::Instance(); title && _targetLevelLibItem)
        title->SetLevelNum(_targetLevelLibItem->order);
}

void Match3Screen::HudShowPage() {
    auto page = LevelPagePanel::Instance();
    if (!page || !_levelRound) return;
    page->SetPageCount(_levelRound->CurrentPageCount());
    page->SetPageIndex(_levelRound->CurrentPageIndex());
}

void Match3Screen::HudLoadGolden(int totalCount) {
    if (auto golden = LevelGoldenPanel::Instance()) golden->Load(totalCount);
}

void Match3Screen::AddGoldenShellsForDebug(int count) {
    if (auto golden = LevelGoldenPanel::Instance()) golden->AddCurrentCountForDebug(count);
}

std::pair<glm::vec2, glm::vec2> Match3Screen::BoardAreaRect() {
    // The camera's placement reads the area as a rectangle hung from the canvas's top left: its
    // left edge's distance from the canvas's left, minus its top edge's distance from the top,
    // and its size. The layout may anchor the area any way it likes, so both come from the
    // world corners of the area and of the canvas.
    auto layout = TilesLayout::Instance();
    auto area = layout ? layout->BoardArea() : Core::Ref<Stage::RectTransform>();
    auto* content = Core::AppContent::Instance();
    auto canvas = content && content->UiCanvas ? content->UiCanvas->GetNode().GetComponent<Stage::RectTransform>()
                                               : Core::Ref<Stage::RectTransform>();
    const glm::vec2 size = UiCanvasSize();
    if (!area || !canvas || size.x <= 0) return {glm::vec2(0.0f), size};
    const auto world = Stage::WorldRectOf(*canvas);
    const auto board = Stage::WorldRectOf(*area);
    const float worldPerUnit = world.width / size.x;
    if (worldPerUnit <= 0) return {glm::vec2(0.0f), size};
    const glm::vec2 hung((board.x - world.x) / worldPerUnit, -(world.YMax() - board.YMax()) / worldPerUnit);
    return {hung, board.Size() / worldPerUnit};
}

void Match3Screen::HudOpenQuitWindow(Core::Callback<void(bool)> onDecision) {
    _quitWindow = GameWindowManager::OpenLevelQuitWindow(std::move(onDecision), false);
}

void Match3Screen::HudCloseQuitWindow() {
    if (auto window = _quitWindow.Get()) window->Close();
    _quitWindow.Reset();
}

void Match3Screen::HudShowLevelWinOverlay(Core::Callback<void(bool)> onDone) {
    auto hud = GameUIController::Instance();
    if (!hud) {
        onDone(false);
        return;
    }
    hud->ShowLevelWinOverlay(std::move(onDone));
}

}  // namespace Quorlin::Game
