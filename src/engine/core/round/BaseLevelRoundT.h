#pragma once

#include "engine/core/board/BaseBoardMech.h"
#include "engine/core/round/BaseLevelRound.h"

namespace Quorlin::Engines {

/// A round whose board holds TBoardCell cells and TTile tiles; it creates the mechs.
template <class TBoardCell, class TTile>
class BaseLevelRoundT : public BaseLevelRound {
public:
    using BoardMechType = BaseBoardMechT<TBoardCell, TTile>;

protected:
    int LoadLevel(BaseLevel& level) override {
        return LoadMechs(level, [this] { return Core::Ref<BaseBoardMech>(FindMech<BoardMechType>()); });
    }
};

}  // namespace Quorlin::Engines
