#pragma once

#include <string>
#include <string_view>

#include "library/records/SkinKinds.h"

namespace Quorlin::Game {

/// The names under which the screen manager creates and keeps the game's screens.
struct ScreenNames {
    static constexpr std::string_view LOADING = "Loading";
    static constexpr std::string_view LOCATION = "Location";
    static constexpr std::string_view MAKEUP = "Makeup";
    static constexpr std::string_view WARDROBE = "Wardrobe";
    static constexpr std::string_view MATCH3 = "Match3";

    static bool IsDressing(std::string_view name) { return name == MAKEUP || name == WARDROBE; }
    static bool IsMain(std::string_view name) { return IsDressing(name) || name == LOCATION; }
    /// Throws std::out_of_range (argument "type") for a kind that is neither.
    static std::string GetDressing(DressingType type);
};

}  // namespace Quorlin::Game
