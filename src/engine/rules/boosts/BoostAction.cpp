/*
 * Tests and carries out the three boosts by passing the work to other mechs through MechApi. Each
 * action pairs TestIsAllowed with Trigger, and Trigger does not repeat the test, so the caller
 * decides whether it has to hold. Actions leave the factory without an api, and InitApi has to run
 * before either call. Only the undo keeps state of its own, the number of picks that can still be
 * taken back.
 */
#include "engine/rules/boosts/BoostAction.h"

#include <stdexcept>

#include "engine/rules/api/MechApi.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/boosts/BoostActionMechDescriptor.h"
#include "engine/rules/marks/ShuffleMech.h"
#include "engine/rules/sources/ExtraTileStackMech.h"

namespace Quorlin::Engines {

std::string_view BoostActionTypeName(BoostActionType type) {
    switch (type) {
        case BoostActionType::SendToExtraBoard:
            return "SendToExtraBoard";
        case BoostActionType::UndoPick:
            return "UndoPick";
        case BoostActionType::Shuffle:
            return "Shuffle";
    }
    // Reached by a number cast to the enum from outside its values;
    // BoostActionAction::PerformToString tests for this empty name.
    return {};
}

bool SendToExtraBoardBoostAction::TestIsAllowed() {
    return !_api->BarMech->BarIsEmpty() && _api->ExtraTileStackMech->TestAllTilesInStacksAreFixed() &&
           !_api->ShuffleMech->ShuffleForBoostActionInProgress();
}

void SendToExtraBoardBoostAction::Trigger() {
    _api->OnAssistActionUsed();
    _api->SendTilesFromBarToExtraBoard(BoostActionMechDescriptor::SEND_TO_EXTRA_BOARD_TILE_COUNT);
}

bool UndoPickBoostAction::TestIsAllowed() { return _undoCount > 0 && !_api->MjBoardMech->UndoInProgress(); }

void UndoPickBoostAction::Trigger() {
    // Without a passing TestIsAllowed first, a count of 0 would drop to -1 here.
    --_undoCount;
    _api->OnAssistActionUsed();
    _api->UndoPickTileFromBoard();
}

void UndoPickBoostAction::ClearUndoCount() {
    // The count and the api's undo data are cleared together: a count left above 0 would still
    // allow an undo whose data is gone.
    _undoCount = 0;
    _api->ClearUndoPickTileFromBoardData();
}

bool ShuffleBoostAction::TestIsAllowed() {
    return !_api->ShuffleMech->ShuffleForBoostActionInProgress() && !_api->MjBoardMech->BoardIsEmpty();
}

void ShuffleBoostAction::Trigger() {
    _api->OnAssistActionUsed();
    _api->ShuffleMech->ShuffleTileMarksForBoostAction();
}

Core::Shared<BoostAction> BoostActionFactory::CreateBoostAction(BoostActionType type) {
    switch (type) {
        case BoostActionType::SendToExtraBoard:
            return Core::MakeShared<SendToExtraBoardBoostAction>();
        case BoostActionType::UndoPick:
            return Core::MakeShared<UndoPickBoostAction>();
        case BoostActionType::Shuffle:
            return Core::MakeShared<ShuffleBoostAction>();
    }
    throw std::out_of_range("type");
}

}  // namespace Quorlin::Engines
