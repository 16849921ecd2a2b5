#include "level/hud/LevelHiderPanel.h"

#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(LevelHiderPanel);

void LevelHiderPanel::ForceHide() {
    Hide();
    GetNode().SetActive(false);
}

}  // namespace Quorlin::Game
