#pragma once

#include <string>

#include "base/Ref.h"

namespace Quorlin::Stage {
class Sprite;
}

namespace Quorlin::Game {

class DropItem;

/// One reward row as the HUD shows it (the reward widget's data): the item, its label, picture
/// and sort weight. A plain row leaves every field empty.
struct UIDropData {
    static constexpr const char* MultiplierStart = "x";

    Core::Shared<Game::DropItem> DropItem;
    std::string Label;
    Core::Shared<Stage::Sprite> Sprite;
    bool IsInfinite = false;
    int Weight = 0;
};

}  // namespace Quorlin::Game
