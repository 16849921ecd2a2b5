/*
 * Guides the player through matching a fixed group of tiles on the level board. Loading checks the
 * tiles, limits input to them, locks the settings and boosts, and waits for the tiles' appearing
 * to end. Each arrow is kept under its tile id, so a pick removes just that tile's arrow, while a
 * match in the bar finishes the action. Methods look the level views up anew instead of holding
 * them, and Dispose lifts the limit and the locks.
 */
#include "tutorial/objects/SpecialTileGroupInLevel1Controller.h"

#include <string>

#include "engine/rules/tiles/MjTile.h"
#include "framework/process/ParallelProcess.h"
#include "framework/screen/ScreenUtil.h"
#include "level/hud/LevelBoostsPanel.h"
#include "level/hud/LevelSettingsPanel.h"
#include "level/views/BarMechView.h"
#include "level/views/InputMechView.h"
#include "level/views/MjBoardMechView.h"
#include "level/views/tiles/BaseMjTileView.h"
#include "level/views/tiles/SingleTileMechView.h"
#include "tutorial/tools/TutorialArrow.h"
#include "tutorial/tools/TutorialArrowTool.h"
#include "ui/widgets/buttons/IconButton.h"

namespace Quorlin::Game {

namespace {

constexpr float kVerticalArrowAngle = -180;
constexpr float kHorizontalArrowAngle = -90;

}  // namespace

bool SpecialTileGroupInLevel1Controller::PerformLoad(const std::string&) {
    _tutorialArrowsByTileId.clear();
    auto input = InputMechView::CurrentInstance();
    auto tiles = SingleTileMechView::CurrentInstance();
    auto board = MjBoardMechView::CurrentInstance();
    if (!input || !tiles || !board) {
        DispatchUnavailable("no level board to point at");
        return false;
    }
    // Checked before anything is locked: a board without the three tiles could never be played on.
    for (int tileId : TARGET_TILE_IDS)
        if (!board->FindView(tileId)) {
            DispatchUnavailable("the board has no tile " + std::to_string(tileId) + " to point at");
            return false;
        }
    // The input limit and the locks stay until Dispose, whether the target gets ready now or
    // later.
    input->SetAllowedOnlyTileIds(Core::MakeShared<std::vector<int>>(TARGET_TILE_IDS));
    SetLevelLocks(true);
    // A drop-in that ended before the step loaded raises no event again.
    if (tiles->IsAppearFxComplete()) return true;
    tiles->AppearFxCompleteEvent.Add(this, &SpecialTileGroupInLevel1Controller::OnAppearFxComplete);
    // Not ready yet: OnAppearFxComplete reports it when the event comes.
    return false;
}

void SpecialTileGroupInLevel1Controller::SetLevelLocks(bool locked) {
    // A repeated call does nothing: Dispose after a load that found no board unlocks nothing,
    // since nothing was locked here.
    if (_levelLocked == locked) return;
    _levelLocked = locked;
    if (auto settings = LevelSettingsPanel::Instance())
        if (auto button = settings->Button()) locked ? button->Lock() : button->Unlock();
    if (auto boosts = LevelBoostsPanel::Instance()) locked ? boosts->LockItems() : boosts->UnlockItems();
}

void SpecialTileGroupInLevel1Controller::OnAppearFxComplete() {
    if (auto tiles = SingleTileMechView::CurrentInstance())
        tiles->AppearFxCompleteEvent.Remove(this, &SpecialTileGroupInLevel1Controller::OnAppearFxComplete);
    DispatchReadyForInteraction();
}

void SpecialTileGroupInLevel1Controller::PerformShowArrow(Core::Callback<void()> onDone) {
    // The current page's board view holds the page round's tiles by id.
    auto board = MjBoardMechView::CurrentInstance();
    auto tool = TutorialArrowTool::Instance();
    if (!board || !tool) {
        onDone();
        return;
    }
    // The angle is chosen once per showing: -180 on a vertical screen, -90 otherwise.
    const float angle = Core::ScreenUtil::IsVertical() ? kVerticalArrowAngle : kHorizontalArrowAngle;
    auto arrows = Core::MakeShared<Core::ParallelProcess>(false, "SpecialTileGroupInLevel1.ShowArrow");
    for (int tileId : TARGET_TILE_IDS) {
        auto view = board->FindView(tileId);
        // A tile that has left the board since loading gets no arrow.
        if (!view) continue;
        // The arrow gets the tile's position as it is now, not a node as the button targets give.
        const auto point = view->Tile().GetCurrentVisualPos();
        arrows->AddAsyncAction(
            Core::Callback<void(Core::ProcessDone)>(this, [this, tileId, point, angle](Core::ProcessDone done) {
                // The tool is looked up again, as the action may run after it has gone; done is
                // called even then, so the process does not go on waiting for this arrow.
                auto arrowTool = TutorialArrowTool::Instance();
                if (!arrowTool) {
                    done();
                    return;
                }
                _tutorialArrowsByTileId[tileId] = arrowTool->AddArrow(point, angle, ARROW_DISTANCE, std::move(done));
            }));
    }
    arrows->Execute(std::move(onDone));
}

void SpecialTileGroupInLevel1Controller::PerformStartActionTracking() {
    // A pick only clears an arrow; the action is done at the match in the bar, which may come
    // after several picks.
    if (auto input = InputMechView::CurrentInstance())
        input->TilePickEvent.Add(this, &SpecialTileGroupInLevel1Controller::OnTilePick);
    if (auto bar = BarMechView::CurrentInstance())
        bar->TileMatchedInBarEvent.Add(this, &SpecialTileGroupInLevel1Controller::OnTileMatchedInBar);
}

void SpecialTileGroupInLevel1Controller::PerformStopActionTracking() {
    if (auto input = InputMechView::CurrentInstance())
        input->TilePickEvent.Remove(this, &SpecialTileGroupInLevel1Controller::OnTilePick);
    if (auto bar = BarMechView::CurrentInstance())
        bar->TileMatchedInBarEvent.Remove(this, &SpecialTileGroupInLevel1Controller::OnTileMatchedInBar);
}

void SpecialTileGroupInLevel1Controller::OnTilePick(int tileId) {
    auto found = _tutorialArrowsByTileId.find(tileId);
    // Tiles without an entry have no arrow to remove, as on a second pick of the same tile.
    if (found == _tutorialArrowsByTileId.end()) return;
    // The picked tile's arrow goes with it; the entry goes too, so the arrow is never touched again.
    auto arrow = found->second;
    // The arrow was copied out above because erase invalidates the iterator.
    _tutorialArrowsByTileId.erase(found);
    if (auto tool = TutorialArrowTool::Instance(); tool && arrow) tool->ForceRemoveArrow(arrow);
}

void SpecialTileGroupInLevel1Controller::OnTileMatchedInBar() { DispatchActionDone(); }

std::vector<int> SpecialTileGroupInLevel1Controller::TileIdsWithArrows() const {
    std::vector<int> ids;
    for (const auto& [id, arrow] : _tutorialArrowsByTileId) ids.push_back(id);
    return ids;
}

void SpecialTileGroupInLevel1Controller::Dispose() {
    if (auto tiles = SingleTileMechView::CurrentInstance())
        tiles->AppearFxCompleteEvent.Remove(this, &SpecialTileGroupInLevel1Controller::OnAppearFxComplete);
    // Lifted even when loading stopped early; the locks below go only if they were set.
    if (auto input = InputMechView::CurrentInstance()) input->ClearAllowedOnlyTileIds();
    SetLevelLocks(false);
    TutorialActionObjectController::Dispose();
    _tutorialArrowsByTileId.clear();
}

}  // namespace Quorlin::Game
