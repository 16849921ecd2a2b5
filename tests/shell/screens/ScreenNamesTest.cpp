/*
 * Checks how screen names are sorted into main and dressing screens and which name each dressing
 * type gives.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "shell/screens/ScreenNames.h"

namespace Quorlin::Game {
namespace {

TEST(ScreenNamesTest, TheMainAndDressingScreensAreKnownByName) {
    struct Case {
        std::string_view name;
        bool dressing, main;
    };
    // Dressing rooms also count as main screens, Location is main only, and lower-case "wardrobe"
    // is neither, so matching is case-sensitive.
    for (const Case& c : {Case{"Loading", false, false}, Case{"Location", false, true}, Case{"Wardrobe", true, true},
                          Case{"Makeup", true, true}, Case{"Match3", false, false}, Case{"wardrobe", false, false}}) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(ScreenNames::IsDressing(c.name), c.dressing);
        EXPECT_EQ(ScreenNames::IsMain(c.name), c.main);
    }
    EXPECT_EQ(ScreenNames::GetDressing(DressingType::Wardrobe), "Wardrobe");
    EXPECT_EQ(ScreenNames::GetDressing(DressingType::Makeup), "Makeup");
    try {
        // The lookup must throw for 2 instead of returning some name.
        ScreenNames::GetDressing(static_cast<DressingType>(2));
        ADD_FAILURE() << "no such dressing room";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "type");
    }
}

}  // namespace
}  // namespace Quorlin::Game
