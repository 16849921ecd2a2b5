/*
 * Adds typed access to the round and board on top of BaseMechApi, so that mechs need no casts of
 * their own. The round is cast once in Init and the board once per Load; the accessors then read
 * the kept references.
 */
#pragma once

#include <vector>

#include "base/Ref.h"
#include "engine/core/board/BaseBoardMech.h"
#include "engine/core/mech/BaseMechApi.h"
#include "engine/core/round/BaseLevelRoundT.h"

namespace Quorlin::Engines {

template <class TBoardCell, class TTile>
class BaseLevelRoundT;

/// The mech API of a round whose board holds TBoardCell cells and TTile tiles.
template <class TBoardCell, class TTile>
class BaseMechApiT : public BaseMechApi {
public:
    using BoardMechType = BaseBoardMechT<TBoardCell, TTile>;

    // A round of other cell or tile types fails with std::bad_cast here, after the base has
    // already stored it.
    void Init(BaseLevelRound& levelRound) override {
        BaseMechApi::Init(levelRound);
        auto* typed = dynamic_cast<BaseLevelRoundT<TBoardCell, TTile>*>(&levelRound);
        if (!typed) throw std::bad_cast();
        _typedLevelRound = Core::Ref<BaseLevelRoundT<TBoardCell, TTile>>(typed);
    }
    // The base must run first, since it finds the board that is cast here.
    void Load() override {
        BaseMechApi::Load();
        _typedBoardMech = Core::RefCast<BoardMechType>(BoardMechBase());
    }
    void Clear() override {
        _typedBoardMech.Reset();
        BaseMechApi::Clear();
    }

    BaseLevelRoundT<TBoardCell, TTile>& TypedLevelRound() const { return *_typedLevelRound; }
    /// Null before Load and after Clear.
    const Core::Ref<BoardMechType>& BoardMech() const { return _typedBoardMech; }

    // This and the board accessors below dereference the typed board, so they may be called only
    // between Load and Clear.
    const std::vector<Core::Shared<TBoardCell>>& BoardCells() const { return _typedBoardMech->cells; }
    const std::vector<Core::Ref<TBoardCell>>& EnabledBoardCells() const { return _typedBoardMech->enabledCells; }
    const std::vector<Core::Shared<TTile>>& BoardTiles() const { return _typedBoardMech->tiles; }
    /// Null outside the board area.
    Core::Ref<TBoardCell> GetBoardCell(GridCell pos) const { return _typedBoardMech->GetCell(pos, true); }
    void LoadTileInCell(const Core::Shared<TTile>& tile, GridCell pos) { _typedBoardMech->LoadTileInCell(tile, pos); }

private:
    Core::Ref<BaseLevelRoundT<TBoardCell, TTile>> _typedLevelRound;
    Core::Ref<BoardMechType> _typedBoardMech;
};

}  // namespace Quorlin::Engines
