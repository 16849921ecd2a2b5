#pragma once

#include <cstdint>

#include "base/Enum.h"
#include "library/records/SkinKinds.h"

namespace Quorlin::Game {

/// The kind of a main screen (the home location and the two dressing rooms).
enum class MainScreenType : std::int32_t { Location = 0, Wardrobe = 1, Makeup = 2 };

/// Conversions between the main-screen kinds and the dressing kinds.
struct MainScreenTypeUtil {
    /// Throws std::out_of_range (argument "dressingType") for an unknown kind.
    static MainScreenType FromDressingType(DressingType dressingType);
    /// Throws "invalid dressingMainSceneType: Location" for the location and std::out_of_range
    /// (argument "dressingMainScreenType") for an unknown kind.
    static DressingType GetDressingType(MainScreenType dressingMainScreenType);
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::MainScreenType, Location, Wardrobe, Makeup);
