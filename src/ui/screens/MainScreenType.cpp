/*
 * Maps each dressing kind to its main screen and back. Neither switch has a default case, so a
 * number outside the enum falls through to the throw after it.
 */
#include "ui/screens/MainScreenType.h"

#include <stdexcept>

#include "base/text/Format.h"

namespace Quorlin::Game {

MainScreenType MainScreenTypeUtil::FromDressingType(DressingType dressingType) {
    switch (dressingType) {
        case DressingType::Wardrobe:
            return MainScreenType::Wardrobe;
        case DressingType::Makeup:
            return MainScreenType::Makeup;
    }
    throw std::out_of_range("dressingType");
}

DressingType MainScreenTypeUtil::GetDressingType(MainScreenType dressingMainScreenType) {
    switch (dressingMainScreenType) {
        case MainScreenType::Wardrobe:
            return DressingType::Wardrobe;
        case MainScreenType::Makeup:
            return DressingType::Makeup;
        // Location is a valid screen with no dressing kind behind it, so it raises
        // invalid_argument, which callers can tell from the out_of_range of an unknown number.
        case MainScreenType::Location:
            throw std::invalid_argument(
                Core::Format("invalid dressingMainSceneType: {0}", Core::EnumName(dressingMainScreenType)));
    }
    throw std::out_of_range("dressingMainScreenType");
}

}  // namespace Quorlin::Game
