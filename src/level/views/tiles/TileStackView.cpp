/*
 * Carries the tile views of one stack through the drop-in under a single temporary node. The
 * constructor moves the tiles onto the node, PrepareForFirstPageAppearFx builds the paused fall,
 * and StartSingleAppearFx plays it. Landing and Dispose both end in TakeDownBody, which returns
 * the tiles to the node's parent; only landing tells the owner.
 */
#include "level/views/tiles/TileStackView.h"

#include "engine/rules/sources/TileStackMech.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "level/M3TweenManager.h"
#include "level/views/BoardView.h"
#include "level/views/MjBoardMechView.h"
#include "level/views/tiles/BaseMjTileView.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

constexpr const char* STACK_NODE_NAME = "stack";
// The heights are offsets from the resting place. At a resting y of 2 the body falls to 1.85,
// bounces to 2.08 and settles at 2, which takes 0.3 + 0.1 + 0.075 = 0.475 s after its delay.
constexpr float FALL_UNDERSHOOT = -0.15f;
constexpr float FALL_OVERSHOOT = 0.08f;
constexpr float FALL_DURATION = 0.3f;
constexpr float BOUNCE_DURATION = 0.1f;
constexpr float LAND_DURATION = 0.075f;

}  // namespace

// The stack must hold at least one tile, and its tile views must already have their display nodes.
TileStackView::TileStackView(const Engines::TileStack& stack) {
    auto board = MjBoardMechView::CurrentInstance();
    for (const auto& tile : stack.Tiles) _tileViews.push_back(board->GetTileViewById(tile->Id()));
    auto firstNode = _tileViews.front()->GetDisplay();
    // The body takes the parent and position of the first tile, which is where the tiles return to
    // later.
    _stackView = Stage::Node::Create(STACK_NODE_NAME, firstNode->Parent());
    _stackView->SetLocalPosition(firstNode->LocalPosition());
    for (const auto& view : _tileViews) view->ChangeParent(_stackView);
    _topTileView = _tileViews.back();
}

TileStackView::~TileStackView() = default;

void TileStackView::PrepareForFirstPageAppearFx(float delay) {
    // Read before the shift below, since each step of the fall aims relative to the resting place.
    const glm::vec3 end = _stackView->LocalPosition();
    _stackView->SetLocalPosition(end + BoardView::AppearFxDelta());
    _appearFxSequence = M3TweenManager::Instance()->GetNewSequence(this);
    using Dbg = Core::DebugTweenShortcutExtensions;
    _appearFxSequence
        .Append(Dbg::DOLocalMoveDbg(_stackView, "TileStackView::PrepareForFirstPageAppearFx",
                                    {end.x, end.y + FALL_UNDERSHOOT, end.z}, FALL_DURATION))
        .Append(Dbg::DOLocalMoveDbg(_stackView, "TileStackView::PrepareForFirstPageAppearFx(2)",
                                    {end.x, end.y + FALL_OVERSHOOT, end.z}, BOUNCE_DURATION))
        .Append(Dbg::DOLocalMoveDbg(_stackView, "TileStackView::PrepareForFirstPageAppearFx(3)", end, LAND_DURATION))
        .AppendCallback([this] { FinalizeFirstPageAppearFx(); });
    _appearFxSequence.SetDelay(delay);
    // Held until StartSingleAppearFx, so that the delays of all bodies count from the start of
    // work and not from loading.
    _appearFxSequence.Pause();
    // The same delay keeps the top tile's reel in step with the fall.
    _topTileView->PrepareForFirstPageAppearMaskFx(delay);
}

void TileStackView::StartSingleAppearFx(Core::Callback<void()> onLanded) {
    _onLanded = std::move(onLanded);
    if (auto top = _topTileView) top->StartAppearMaskFx();
    _appearFxSequence.Play();
}

// Telling the owner comes last because the owner may drop its reference to this body in the
// callback. The callback is moved to a local first, so that it doesn't run from a member of a body
// being destroyed.
void TileStackView::FinalizeFirstPageAppearFx() {
    _appearFxSequence = {};
    TakeDownBody();
    auto onLanded = std::move(_onLanded);
    _onLanded = {};
    if (onLanded) onLanded();
}

void TileStackView::Dispose() {
    // Cleared first: a disposed body has not landed, and its owner must not hear that it did.
    _onLanded = {};
    // The fall is stopped before the node it moves is destroyed.
    _appearFxSequence.Kill();
    _appearFxSequence = {};
    TakeDownBody();
}

// The node reference is reset at the end, so a second call finds no body and moves nothing.
void TileStackView::TakeDownBody() {
    if (auto stackNode = _stackView) {
        // Tile views still riding on the body go back to the board before the body goes.
        auto parent = stackNode->Parent();
        // A tile view may have been destroyed or lost its display during the fall; such a view is
        // skipped.
        for (const auto& view : _tileViews)
            if (auto* tileView = view.Get(); tileView && tileView->GetDisplay()) tileView->ChangeParent(parent);
        stackNode->Destroy();
    }
    _stackView.Reset();
    _tileViews.clear();
    _topTileView.Reset();
}

}  // namespace Quorlin::Game
