// What the level screen shows through the level HUD, its windows and overlays.
#include "level/Match3Screen.h"
#include "level/hud/LevelBoostsPanel.h"
#include "level/hud/LevelGoldenPanel.h"
#include "level/hud/LevelPagePanel.h"
#include "level/hud/LevelTitlePanel.h"
#include "level/hud/TilesLayout.h"
#include "level/overlays/LevelWinOverlay.h"
#include "level/windows/LevelEndWindow.h"
#include "library/records/LevelLibItem.h"
#include "shell/hud/GameUIController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/RectTransform.h"

namespace Quorlin::Game {

void Match3Screen::HudPrepareLevelWinOverlay() {
    if (auto hud = GameUIController::Instance()) hud->PrepareLevelWinOverlay();
}

void Match3Screen::HudLoadBoosts() {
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
    auto layout = TilesLayout::Instance();
    auto area = layout ? layout->BoardArea() : Core::Ref<Stage::RectTransform>();
    if (auto* rect = area.Get()) return {rect->AnchoredPosition(), rect->SizeDelta()};
    // Without the HUD's layout (tests, tools) the board area is the whole canvas.
    return {glm::vec2(0.0f), UiCanvasSize()};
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
