/*
 * Builds one stack per level record during post-load, putting each of its tiles both on the board
 * and into the stack's own list. Picks and undos are then handled by the shared base class.
 */
#include "engine/rules/sources/TileStackMech.h"

#include "engine/core/grid/GridDir.h"
#include "engine/core/level/BaseLevel.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/level/TileStackLevelMech.h"

namespace Quorlin::Engines {

namespace {
constexpr GridVectorF STACK_TILE_CENTER_OFFSET{0.5f, 0.5f};
}

int TileStackMech::TryPostLoad(BaseLevel& level) {
    auto board = api->MjBoardMech;
    int index = 0;
    for (const auto& record : level.GetMech<TileStackLevelMech>(false)->Stacks) {
        auto stack =
            Core::MakeShared<TileStack>(record.Pos(), record.Pos() + STACK_TILE_CENTER_OFFSET, record.Dir(), index);
        // Counts both the place in the stack and the board layer, so ids listed first lie lowest:
        // three ids get layers 0, 1 and 2.
        int layer = 0;
        for (int tileId : record.TileIds()) {
            stack->AddTile(board->AddTileByPostLoad(*this, tileId, stack->GetEntryLogicalPosByIndex(layer),
                                                    stack->GetEntryVisualPosByIndex(layer), layer));
            ++layer;
        }
        Stacks.push_back(stack);
        // Has to match the stack's place in Stacks, because an undo uses it to find the stack
        // again.
        ++index;
    }
    return BaseMechT<MechApi>::TryPostLoad(level);
}

}  // namespace Quorlin::Engines
