#pragma once

#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// Marks the root object of a screen's own engine scene; each scene-owning screen derives its
/// scene component from it, carrying the references the scene's template binds.
class BaseScreenScene : public Stage::Component {
    STAGE_COMPONENT(BaseScreenScene)
};

}  // namespace Quorlin::Game
