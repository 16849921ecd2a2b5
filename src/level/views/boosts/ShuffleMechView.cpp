/*
 * Plays the shuffle boost as a chain of timed phases, each queuing the next with
 * M3TimeLineScheduler, while the engine's listener calls mark the start and the finish. The start
 * call pairs every board tile with its view, and the phases then work from that list alone. Phase
 * 1 shows only the effect, phases 2 and 3 send tiles to random points round the board's centre,
 * and phase 4 brings them to their cells with fresh pictures. Each move is kept in _moveTweens, so
 * that a finish, a restart or a clear can stop whatever still runs.
 */
#include "level/views/boosts/ShuffleMechView.h"

#include <cmath>

#include "base/Random.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/board/MjBoardMechDescriptor.h"
#include "engine/rules/tiles/MjTile.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "level/M3TimeLineScheduler.h"
#include "level/M3TweenManager.h"
#include "level/Match3Screen.h"
#include "level/gfx/M3Gfx.h"
#include "level/gfx/M3GfxAnimation.h"
#include "level/views/BoardView.h"
#include "level/views/LevelViewScene.h"
#include "level/views/MjBoardMechView.h"
#include "level/views/PageMechs.h"
#include "level/views/tiles/BaseMjTileView.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {
constexpr float Seconds(int milliseconds) { return static_cast<float>(milliseconds) / 1000.0f; }

/// The unsynchronised start and shortening of a move: both uniform in [0, duration x coef].
float Unsync(int durationMs) { return Core::Random::Value() * Seconds(durationMs) * ShuffleMechView::UNSYNC_COEF; }
}  // namespace

void ShuffleMechView::PerformLoad() {
    _mech->listener = Core::Ref<Engines::IShuffleMechListener>(this);
    _boardCenterPos = BoardView::GetLocalPosition(Engines::MjBoardMechDescriptor::BOARD_AREA.CenterPoint(), 0, 0, 0);
}

// Detaches from the engine first, so that no shuffle call reaches a cleared view. Moves stop where
// they are, since the tiles need no final place here.
void ShuffleMechView::PerformClear() {
    if (_mech) _mech->listener.Reset();
    KillMoves(false);
    _currentTileViewsByModel.clear();
}

void ShuffleMechView::OnShuffleForBoostActionStart() {
    if (auto screen = Match3Screen::Instance()) screen->PlayLevelClip("Shuffle", 1.0f, false, Core::EType::Sound);
    // Leftovers of an earlier shuffle are dropped without completing, because the new moves start
    // from wherever the tiles are now.
    KillMoves(false);
    _currentTileViewsByModel.clear();
    auto board = MjBoardMechView::CurrentInstance();
    auto* boardMech = PageMechs::Board();
    if (!boardMech) return;
    // A tile without a view still gets an entry; each phase skips it by its null check.
    for (const auto& tile : boardMech->Tiles())
        _currentTileViewsByModel.emplace_back(Core::Ref<Engines::MjTile>(tile), board->GetTileViewById(tile->Id()));
    StartPhase1();
}

void ShuffleMechView::StartPhase1() {
    if (auto fx = M3Gfx::mechs->shuffle->GetFx(LevelViewScene::Layers().sky)) {
        fx->Display()->SetLocalPosition(_boardCenterPos);
        fx->PlayOnceAndRelease("play");
    }
    M3TimeLineScheduler::Instance()->AddAction(Seconds(PHASE1_DURATION),
                                               Core::Callback<void()>(this, &ShuffleMechView::StartPhase2));
}

void ShuffleMechView::StartPhase2() {
    for (auto& [tile, view] : _currentTileViewsByModel) {
        if (!view) continue;
        // With 200 ms and a coefficient of 0.15, delay and shortening each reach at most 0.03 s. A
        // move therefore lasts 0.17 to 0.2 s and may end up to 0.03 s after the phase does.
        const float delay = Unsync(PHASE2_DURATION);
        const float shortening = Unsync(PHASE2_DURATION);
        MoveTileView(*view, GetRandomCirclePoint(), Seconds(PHASE2_DURATION) - shortening, delay,
                     "ShuffleMechView::StartPhase2");
    }
    M3TimeLineScheduler::Instance()->AddAction(Seconds(PHASE2_DURATION),
                                               Core::Callback<void()>(this, &ShuffleMechView::StartPhase3));
}

void ShuffleMechView::StartPhase3() {
    for (auto& [tile, view] : _currentTileViewsByModel)
        if (view)
            MoveTileView(*view, GetRandomCirclePoint(), Seconds(PHASE3_DURATION), 0, "ShuffleMechView::StartPhase3");
    M3TimeLineScheduler::Instance()->AddAction(Seconds(PHASE3_DURATION),
                                               Core::Callback<void()>(this, &ShuffleMechView::StartPhase4));
}

void ShuffleMechView::StartPhase4() {
    for (auto& [tile, view] : _currentTileViewsByModel) {
        if (!view || !tile) continue;
        // The picture changes here, while the tiles are still bunched together, so each one
        // already flies home with its new mark.
        view->UpdateMark();
        view->RefreshGoldContent(false, false);
        const float delay = Unsync(PHASE4_DURATION);
        const float shortening = Unsync(PHASE4_DURATION);
        const float z = view->GetDisplay()->LocalPosition().z;
        // No further phase is queued: OnShuffleForBoostActionFinish completes any move that a
        // delay has pushed past the end.
        MoveTileView(*view, BoardView::GetLocalPosition(tile->GetCurrentVisualPos(), 0, 0, z),
                     Seconds(PHASE4_DURATION) - shortening, delay, "ShuffleMechView::StartPhase4");
    }
}

void ShuffleMechView::OnShuffleForBoostActionFinish() {
    // Every tile ends exactly on its new place, whatever its last move still had to go.
    KillMoves(true);
    _currentTileViewsByModel.clear();
}

glm::vec3 ShuffleMechView::GetRandomCirclePoint() const {
    const float radius = Core::Random::Value() * SHUFFLE_CIRCLE_RADIUS;
    const float angle = Core::Random::Value() * PI2;
    return _boardCenterPos + glm::vec3(radius * std::cos(angle), radius * std::sin(angle), 0.0f);
}

void ShuffleMechView::MoveTileView(BaseMjTileView& view, glm::vec3 to, float duration, float delay, const char* info) {
    auto node = view.GetDisplay();
    if (!node) return;
    // Depth stays as it was, whatever target the caller passes, so the whirl does not change z.
    to.z = node->LocalPosition().z;
    auto tween = Core::DebugTweenShortcutExtensions::DOLocalMoveDbg(node, info, to, duration).SetDelay(delay);
    // Recorded with the level's registry too, so no move outlives the level's tiles.
    if (auto tweens = M3TweenManager::Instance(); tweens && tweens->IsActive()) tweens->AddTween(tween);
    _moveTweens.push_back(tween);
}

// Runs in the order the moves were made. When completing, a tile's phase 4 target is thus applied
// after any earlier move still active, and the tile ends on its cell.
void ShuffleMechView::KillMoves(bool complete) {
    for (auto& tween : _moveTweens)
        if (tween.IsActive()) tween.Kill(complete);
    _moveTweens.clear();
}

}  // namespace Quorlin::Game
