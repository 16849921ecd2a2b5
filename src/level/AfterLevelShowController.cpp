/*
 * Maps how a level ended to a newly made presentation, which does nothing until BeginShow is
 * called.
 */
#include "level/AfterLevelShowController.h"

#include "level/LevelLoseShowController.h"
#include "level/LevelWinShowController.h"

namespace Quorlin::Game {

Core::Shared<AfterLevelShowController> AfterLevelShowControllerCreator::CreateShowController(CaseType caseType) {
    switch (caseType) {
        case CaseType::Losing:
            return Core::MakeShared<LevelLoseShowController>();
        case CaseType::Victory:
            return Core::MakeShared<LevelWinShowController>();
    }
    // Both enumerators return above, so only a cast value gets here.
    return nullptr;
}

}  // namespace Quorlin::Game
