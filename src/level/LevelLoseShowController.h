#pragma once

#include "level/AfterLevelShowController.h"

namespace Quorlin::Game {

/// A lost or quit level: the player abandons it (the life stays spent) and the screen leaves at once.
class LevelLoseShowController : public AfterLevelShowController {
public:
    void BeginShow(bool manual, Done onDone) override;
};

}  // namespace Quorlin::Game
