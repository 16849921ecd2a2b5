/*
 * Connects the mark generator to the life of a round. Load creates and initialises the helper,
 * TryPostLoad lets it deal the starting marks once the board is ready, and the boost calls it
 * again in the middle of play. A boost shuffle changes the marks at once but ends later, in a
 * scheduled callback, and the in-progress flag covers the time between.
 */
#include "engine/rules/marks/ShuffleMech.h"

#include <stdexcept>

#include "base/Callback.h"
#include "engine/core/level/BaseLevel.h"
#include "engine/core/round/BaseLevelRound.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/boosts/BoostActionMech.h"
#include "engine/rules/hidden/HiddenTileMech.h"
#include "engine/rules/level/ShuffleLevelMech.h"
#include "engine/rules/marks/RandomShuffleHelper.h"
#include "engine/rules/marks/ReverseShuffleHelper.h"
#include "engine/rules/marks/SmartShuffleHelper.h"
#include "engine/rules/shells/GoldenShellMech.h"

namespace Quorlin::Engines {

Core::Shared<ShuffleHelper> ShuffleMech::CreateShuffleHelper(GenerationType generationType, float difficultyCoef) {
    switch (generationType) {
        case GenerationType::Reverse:
            return Core::MakeShared<ReverseShuffleHelper>(difficultyCoef);
        case GenerationType::Smart:
            return Core::MakeShared<SmartShuffleHelper>(difficultyCoef);
        case GenerationType::Random:
            return Core::MakeShared<RandomShuffleHelper>();
    }
    throw std::out_of_range("generationType");
}

void ShuffleMech::Load(BaseLevel& level) {
    _hiddenTileMech = api->FindMech<HiddenTileMech>();
    _shuffleHelper = CreateShuffleHelper(GENERATION_TYPE, level.GetMech<ShuffleLevelMech>(false)->DifficultyCoef());
    _shuffleHelper->Init(*api);
}

int ShuffleMech::TryPostLoad(BaseLevel& level) {
    if (!api->MjBoardMech->isPostLoaded) return BaseLevelLoadingResultCode::NOT_READY;
    int result = _shuffleHelper->TryPostLoad();
    // A failed generation returns its code here, and the base step is not reached.
    return result != 0 ? result : BaseMech::TryPostLoad(level);
}

void ShuffleMech::ShuffleTileMarksForBoostAction() {
    _shuffleForBoostActionInProgress = true;
    // Undo, tile movement and a running undo are dealt with before the marks change.
    api->BoostActionMech->ClearUndoPickActionCount();
    auto& board = *api->MjBoardMech;
    for (const auto& tile : board.Tiles())
        if (!tile->IsFixed()) tile->AbortVisualMoving();
    if (board.UndoInProgress()) board.BreakUndoProcess();
    if (listener) listener->OnShuffleForBoostActionStart();
    if (_hiddenTileMech) _hiddenTileMech->OnBeforeShuffle();
    _shuffleHelper->ShuffleTileMarksForBoostAction();
    // The shells must follow the selected mark to its new tiles, so this needs the marks already
    // dealt.
    api->GoldenShellMech->ReLinkShellsAfterShuffle();
    if (_hiddenTileMech) _hiddenTileMech->OnAfterShuffle();
    api->ScheduleAction(SHUFFLE_FOR_BOOST_ACTION_DURATION,
                        Core::Callback<void()>(this, &ShuffleMech::FinishShuffleTileMarksForBoostAction));
}

// The flag drops last, so a listener that asks during the finish call still sees the shuffle in
// progress.
void ShuffleMech::FinishShuffleTileMarksForBoostAction() {
    api->MjBoardMech->RefreshTilesAfterShuffle();
    if (listener) listener->OnShuffleForBoostActionFinish();
    _shuffleForBoostActionInProgress = false;
}

}  // namespace Quorlin::Engines
