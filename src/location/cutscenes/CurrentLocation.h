#pragma once

#include "base/Ref.h"

namespace Quorlin::Game {

class LocationScreen;

/// The location screen when it is the current screen, or none.
Core::Ref<LocationScreen> CurrentLocationScreen();

}  // namespace Quorlin::Game
