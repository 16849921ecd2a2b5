/*
 * Turns a dressing kind into its screen name, throwing for a value that matches neither kind.
 */
#include "shell/screens/ScreenNames.h"

#include <stdexcept>

namespace Quorlin::Game {

std::string ScreenNames::GetDressing(DressingType type) {
    switch (type) {
        case DressingType::Wardrobe:
            return std::string(WARDROBE);
        case DressingType::Makeup:
            return std::string(MAKEUP);
    }
    throw std::out_of_range("type");
}

}  // namespace Quorlin::Game
