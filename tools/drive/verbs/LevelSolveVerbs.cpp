// Winning the level being played as a player would: each tile of a plan is tapped where the board
// camera shows it, as soon as the round may take it.
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "drive/LevelDrive.h"
#include "drive/LevelPlan.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/tiles/MjTile.h"
#include "level/CompositeLevelRound.h"
#include "level/LumoraLevelRound.h"
#include "level/Match3Screen.h"
#include "level/views/BoardView.h"
#include "level/views/InputMechView.h"
#include "level/views/MjBoardMechView.h"
#include "level/views/boosts/BoostActionMechView.h"
#include "level/views/tiles/BaseMjTileView.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game::Drive {
namespace {

// Picks made while tiles still fly keep this many slots free, so that tiles on their way and
// triples about to vanish can never fill the bar.
constexpr int FREE_SLOTS_WHILE_FLYING = 2;
// A page holds at most 255 tiles, a level two pages.
constexpr int MAX_PICKS = 2 * 256;
// Taps land this far below a tile's centre, inside its hit box (which reaches 0.59 rows down).
constexpr float TAP_ROW_OFFSET = 0.3f;
// The board takes every tap made while its input is open: a refused one is a fault, not a retry.
constexpr int TAPS_PER_TILE = 1;
constexpr double TAP_TAKEN_SECONDS = 1.0;  // of game time

bool OnBoard(const Engines::LevelRound& page, int tileId) {
    for (const auto& tile : page.MechApi().MjBoardMech->Tiles())
        if (tile->Id() == tileId) return true;
    return false;
}

bool SamePage(const Core::Ref<LumoraLevelRound>& a, const Core::Ref<LumoraLevelRound>& b) {
    return a && b && a.Get() == b.Get();
}

// Taps the tile and waits until the board has let it go (it flies to the bar).
void Pick(Session& session, const Core::Ref<LumoraLevelRound>& page, int tileId) {
    auto taken = [page, tileId] { return !SamePage(CurrentPage(), page) || !OnBoard(*page, tileId); };
    for (int tap = 0; tap < TAPS_PER_TILE; ++tap) {
        session.Tap(TilePoint(tileId));
        const double until = Stage::Time::Now() + TAP_TAKEN_SECONDS;
        while (!taken() && Stage::Time::Now() < until) session.Step();
        if (taken()) return;
    }
    throw ScriptError("solve: tile " + std::to_string(tileId) + " was not taken after " +
                      std::to_string(TAPS_PER_TILE) + " taps");
}

}  // namespace

Core::Ref<LumoraLevelRound> CurrentPage() {
    auto screen = Match3Screen::Instance();
    if (!screen || !screen->M3RoundPlayingInProgress()) return {};
    auto round = screen->LevelRound();
    return round ? round->GetCurrentPageLevelRound_TEMP() : Core::Ref<LumoraLevelRound>();
}

bool LevelPlaying() { return static_cast<bool>(CurrentPage()); }

bool ReadyForTap() {
    auto screen = Match3Screen::Instance();
    auto page = CurrentPage();
    if (!screen || !page || !screen->M3RoundInteractionsAllowed()) return false;
    // The input view's own gate: shut, for instance, until a new page has slid all the way in.
    auto input = InputMechView::CurrentInstance();
    if (!input || !input->InputOpen()) return false;
    auto boosts = BoostActionMechView::CurrentInstance();
    if (!boosts || boosts->TestAnyBoardTileHasFxInProgress()) return false;
    const auto& tiles = screen->BoardLayers().tiles;
    if (!tiles || glm::length(tiles->LocalPosition()) > 0.001f) return false;
    const auto& bar = *page->MechApi().BarMech;
    const int room = bar.UnlockedSlotCount() - static_cast<int>(bar.Tiles().size());
    return room > FREE_SLOTS_WHILE_FLYING || page->AreAllMechIsStable();
}

glm::vec2 TilePoint(int tileId) {
    auto board = MjBoardMechView::CurrentInstance();
    auto screen = Match3Screen::Instance();
    if (!board || !screen || !screen->BoardCamera()) throw ScriptError("no level board is shown");
    auto view = board->GetTileViewById(tileId);
    const glm::vec3 local = BoardView::GetLocalPosition(view->Tile().GetCurrentVisualPos(), TAP_ROW_OFFSET, 0, 0);
    const glm::vec3 pixels = screen->BoardCamera()->WorldToScreen(screen->Board()->TransformPoint(local));
    return {pixels.x, pixels.y};
}

void SolveLevel(Session& session, bool onePage) {
    session.StepUntil(LevelPlaying, session.WaitLimit(), "a level being played");
    const auto first = CurrentPage();
    Core::Ref<LumoraLevelRound> planned;
    std::vector<int> plan;
    std::size_t next = 0;
    for (int picks = 0; picks < MAX_PICKS; ++picks) {
        session.StepUntil([] { return !LevelPlaying() || ReadyForTap(); }, session.WaitLimit(),
                          "the board to take a tap");
        auto page = CurrentPage();
        if (!page) return;  // the level has ended
        if (onePage && !SamePage(page, first)) return;
        if (page->MechApi().MjBoardMech->Tiles().empty()) {
            if (onePage) return;
            // The page's last tiles are on their way out: the next page or the level's end comes.
            session.StepUntil([page] { return !SamePage(CurrentPage(), page); }, session.WaitLimit(),
                              "the page to end");
            continue;
        }
        // A page is planned once, at its first tap; the plan holds while its picks are taken in order.
        if (!SamePage(planned, page) || next >= plan.size() || !OnBoard(*page, plan[next])) {
            plan = PlanPicks(*page);
            next = 0;
            planned = page;
            if (plan.empty()) throw ScriptError("solve: the page cannot be won from here");
        }
        Pick(session, page, plan[next++]);
    }
    throw ScriptError("solve: the level did not end");
}

DRIVE_VERB("solve", "solve", 0, 0, [](Session& session, const Words&) { SolveLevel(session, false); });

// solve page: the same for the page being played; it ends as soon as the page's last tile is
// picked, while the last tiles are still on their way to the bar.
DRIVE_VERB("solve page", "solve page", 0, 0, [](Session& session, const Words&) { SolveLevel(session, true); });

}  // namespace Quorlin::Game::Drive
