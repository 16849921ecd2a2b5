/*
 * Builds the bank's place tag by exact match: "fail_level" gives "bank_fail_level", while
 * "Fail_level" gives an empty string.
 */
#include "level/windows/LevelWindowPlaces.h"

namespace Quorlin::Game::LevelWindowPlaces {

std::string BankPlaceTag(std::string_view placeTag) {
    if (placeTag == StartLevel || placeTag == FailLevel || placeTag == InsideLevel)
        return "bank_" + std::string(placeTag);
    if (placeTag == AdviceLevel) return std::string(AdviceLevel);
    return {};
}

}  // namespace Quorlin::Game::LevelWindowPlaces
