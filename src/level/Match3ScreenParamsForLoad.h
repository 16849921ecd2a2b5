#pragma once

#include <string>

#include "base/Ref.h"
#include "ui/screens/BaseScreen.h"

namespace Quorlin::Engines {
class Replay;
}

namespace Quorlin::Game {

class LevelLibItem;

/// What the level screen loads: the level, debug mode, a replay to play back on one page, gold mode.
class Match3ScreenParamsForLoad : public BaseScreenParamsForLoad {
public:
    Match3ScreenParamsForLoad(Core::Shared<LevelLibItem> targetLevel, bool debugMode,
                              Core::Shared<Engines::Replay> replay, int targetPageIndex, bool goldMode);

    /// "lvlId:{0}".
    std::string ToString() const override;

    Core::Shared<LevelLibItem> targetLevel;
    bool debugMode = false;
    Core::Shared<Engines::Replay> replay;
    int targetPageIndex = 0;
    bool goldMode = false;
};

}  // namespace Quorlin::Game
