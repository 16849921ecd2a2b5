#pragma once

#include "engine/core/level/BaseLevel.h"

namespace Quorlin::Engines {

/// The game's level page: a BaseLevel that knows its library level, its page and whether a
/// replay played back on a later page skips it.
class Level : public BaseLevel {
public:
    void Clear() override;

    int levelId = 0;
    int pageIndex = 0;
    bool needSkipForReplay = false;

protected:
    /// A tile id listed twice among the tiles, or placed twice on the board, is an engine error.
    void PerformCheckImported() const override;
};

}  // namespace Quorlin::Engines
