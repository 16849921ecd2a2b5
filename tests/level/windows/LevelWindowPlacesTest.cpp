/*
 * Runs a table of place names through LevelWindowPlaces::BankPlaceTag: start, fail and inside gain
 * the bank_ prefix, advice_level comes back unchanged, and main_location has no bank place.
 */
#include <gtest/gtest.h>

#include "level/windows/LevelWindowPlaces.h"

namespace Quorlin::Game {

TEST(LevelWindowPlacesTest, EachLevelPlaceGivesItsBankPlaceAndAnyOtherNone) {
    const std::pair<const char*, const char*> cases[] = {
        {"start_level", "bank_start_level"},
        {"fail_level", "bank_fail_level"},
        {"inside_level", "bank_inside_level"},
        {"advice_level", "advice_level"},
        {"main_location", ""},
        {"", ""},
    };
    for (const auto& [place, bank] : cases) EXPECT_EQ(LevelWindowPlaces::BankPlaceTag(place), bank) << place;
}

}  // namespace Quorlin::Game
