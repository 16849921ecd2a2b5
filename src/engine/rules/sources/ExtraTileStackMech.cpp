/*
 * Sets up a row of empty stacks, sends tiles to them and tells the listener when a flight starts
 * and when it lands. A received tile joins its stack's list at once, before it has flown there, so
 * stack sizes already count tiles still in the air. The landing is looked up in that same list.
 */
#include "engine/rules/sources/ExtraTileStackMech.h"

#include "engine/rules/api/MechApi.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/board/MjBoardMechDescriptor.h"
#include "engine/rules/sources/ExtraTileStackMechDescriptor.h"

namespace Quorlin::Engines {

int ExtraTileStackMech::TryPostLoad(BaseLevel& level) {
    // Centres the row of stacks on the board's width: 3 stacks have their centres at colCount / 2
    // - 1, colCount / 2 and colCount / 2 + 1.
    const float firstCol = static_cast<float>(MjBoardMechDescriptor::BOARD_AREA.colCount) * 0.5f -
                           static_cast<float>(ExtraTileStackMechDescriptor::STACK_COUNT) * 0.5f;
    for (int i = 0; i < ExtraTileStackMechDescriptor::STACK_COUNT; ++i) {
        // A row above the board area: extra stacks overlap neither the board tiles nor each other.
        GridPoint logicalPos(-1.0f, static_cast<float>(i));
        GridPoint visualPos(ExtraTileStackMechDescriptor::BASE_CENTER_ROW, firstCol + 0.5f + static_cast<float>(i));
        Stacks.push_back(Core::MakeShared<ExtraTileStack>(logicalPos, visualPos, i));
    }
    return BaseMechT<MechApi>::TryPostLoad(level);
}

void ExtraTileStackMech::ReceiveTileToStack(MjTile& targetTile) {
    ExtraTileStack* target = Stacks.front().Get();
    // Strictly less keeps the first of equals: sizes 2, 1, 1 choose the stack at index 1.
    for (const auto& stack : Stacks)
        if (stack->Tiles.size() < target->Tiles.size()) target = stack.Get();
    // Taken before AddTile, so it is the new tile's own place; afterwards the size would be one
    // too high.
    const int index = static_cast<int>(target->Tiles.size());
    target->AddTile(api->GetTileById(targetTile.Id()));
    api->MjBoardMech->ReceiveTile(*this, targetTile, target->GetInnerTileLogicalPosByIndex(index),
                                  target->GetInnerTileVisualPosByIndex(index));
    if (auto* observer = listener.Get()) observer->OnTileStartMoveToExtraStack(targetTile, *target, index);
}

void ExtraTileStackMech::OnProvidedTileLanded(MjTile& tile) {
    // A tile that is on none of the stacks by now gets no landing notice.
    for (const auto& stack : Stacks) {
        const int index = stack->IndexOf(tile);
        if (index < 0) continue;
        if (auto* observer = listener.Get()) observer->OnTileLandedToExtraStack(tile, *stack, index);
        return;
    }
}

// Empty stacks pass the test, so this is true before a tile has arrived.
bool ExtraTileStackMech::TestAllTilesInStacksAreFixed() const {
    for (const auto& stack : Stacks)
        for (const auto& tile : stack->Tiles)
            if (!tile->IsFixed()) return false;
    return true;
}

}  // namespace Quorlin::Engines
