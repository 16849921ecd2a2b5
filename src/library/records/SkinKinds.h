#pragma once

#include "base/Enum.h"

namespace Quorlin::Game {

/// The picture kinds of a decor variant or character skin. The location's decor carries the
/// same values as `SceneDecor::SceneDecorSpriteType`.
enum class SceneDecorSpriteType { Preview = 0, Card = 1 };

/// The two dressing screens and the body parts each one changes.
enum class DressingType { Wardrobe = 0, Makeup = 1 };

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::SceneDecorSpriteType, Preview, Card);
ENUM_NAMES(Quorlin::Game::DressingType, Wardrobe, Makeup);
