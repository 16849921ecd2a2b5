#pragma once

#include "base/Ref.h"

namespace Quorlin::Stage {
class Sprite;
}

namespace Quorlin::Game {

/// The main-UI pictures that reward and price items show.
class RewardSprites {
public:
    /// A picture of the main UI bundle by name; none without wired assets.
    static Core::Shared<Stage::Sprite> MainUi(const char* name);
    /// "meta_money" for the soft currency, "hard_money_01" for the hard one, none for others.
    static Core::Shared<Stage::Sprite> Money(int currencyId);
};

}  // namespace Quorlin::Game
