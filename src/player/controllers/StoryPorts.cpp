/*
 * Defines the static scene decor port, which starts out empty.
 */
#include "player/controllers/StoryPorts.h"

namespace Quorlin::Game {

Core::Shared<ISceneDecorPort> StoryPorts::SceneDecor;

}  // namespace Quorlin::Game
