/*
 * Builds the load request that PerformLoad copies field by field into the level screen, and gives
 * it a short text form.
 */
#include "level/Match3ScreenParamsForLoad.h"

#include "library/records/level/LevelLibItem.h"

namespace Quorlin::Game {

Match3ScreenParamsForLoad::Match3ScreenParamsForLoad(Core::Shared<LevelLibItem> targetLevel, bool debugMode,
                                                     Core::Shared<Engines::Replay> replay, int targetPageIndex,
                                                     bool goldMode)
    : targetLevel(std::move(targetLevel)),
      debugMode(debugMode),
      replay(std::move(replay)),
      targetPageIndex(targetPageIndex),
      goldMode(goldMode) {}

// Without a level the id reads 0, giving "lvlId:0"; a level with id 12 gives "lvlId:12".
std::string Match3ScreenParamsForLoad::ToString() const {
    return "lvlId:" + std::to_string(targetLevel ? targetLevel->id : 0);
}

}  // namespace Quorlin::Game
