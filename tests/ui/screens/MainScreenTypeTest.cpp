/*
 * Checks the mapping between dressing kinds and main screen types in both directions, and the
 * exception for each kind of bad input.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/screens/MainScreenType.h"

namespace Quorlin::Game {
namespace {

TEST(MainScreenTypeTest, DressingKindsMapBothWaysAndTheRestIsRefused) {
    EXPECT_EQ(MainScreenTypeUtil::FromDressingType(DressingType::Wardrobe), MainScreenType::Wardrobe);
    EXPECT_EQ(MainScreenTypeUtil::FromDressingType(DressingType::Makeup), MainScreenType::Makeup);
    EXPECT_EQ(MainScreenTypeUtil::GetDressingType(MainScreenType::Wardrobe), DressingType::Wardrobe);
    EXPECT_EQ(MainScreenTypeUtil::GetDressingType(MainScreenType::Makeup), DressingType::Makeup);
    // A valid screen type without a dressing kind gives invalid_argument with its name in the
    // text.
    try {
        MainScreenTypeUtil::GetDressingType(MainScreenType::Location);
        ADD_FAILURE() << "the location is no dressing room";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "invalid dressingMainSceneType: Location");
    }
    // A number that matches no enumerator gives out_of_range instead, which the catch above would
    // not accept.
    EXPECT_THROW(MainScreenTypeUtil::GetDressingType(static_cast<MainScreenType>(7)), std::out_of_range);
    EXPECT_THROW(MainScreenTypeUtil::FromDressingType(static_cast<DressingType>(7)), std::out_of_range);
}

}  // namespace
}  // namespace Quorlin::Game
