#pragma once

#include "ui/screens/MainScreenType.h"

namespace Quorlin::Game {

/// The face of the three main screens (the location, the wardrobe and the make-up room).
class IMainScreen {
public:
    virtual ~IMainScreen() = default;
    virtual MainScreenType GetMainScreenType() const = 0;
};

}  // namespace Quorlin::Game
