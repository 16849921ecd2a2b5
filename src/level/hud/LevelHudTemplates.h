#pragma once

#include <string>

#include "base/Ref.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// Makes a template of the main UI bundle under a parent, as the HUD hub does (its port first).
Core::Ref<Stage::Node> InstantiateLevelHudTemplate(const std::string& name, Core::Ref<Stage::Node> parent);

}  // namespace Quorlin::Game
