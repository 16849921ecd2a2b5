/*
 * Checks the extension's colour and hex conversion in both directions, each from a table: floats
 * to six digits without alpha, and text of several lengths back to byte channels.
 */
#include "devtools/hud/extensions/ColorQZ.h"

#include <gtest/gtest.h>

namespace Quorlin::Game::HUDDebug {
namespace {

TEST(ColorQZTest, ToHexClampsRoundsAndLeavesAlphaOut) {
    struct Case {
        Core::Color colour;
        const char* hex;
    };
    // The last row sits on both sides of a rounding step: 0.0019 * 255 is 0.48 and gives 00, while
    // 0.0021 * 255 is 0.54 and gives 01.
    const Case cases[] = {
        {{0, 1, 0.2f, 1}, "#00FF33"},
        {{1, 1, 1, 0}, "#FFFFFF"},
        {{-0.5f, 2.f, 0.5f, 1}, "#00FF80"},
        {{0.0019f, 0.0021f, 0.998f, 1}, "#0001FE"},
    };
    for (const auto& c : cases) EXPECT_EQ(ColorQZ::ToHex(c.colour), c.hex) << c.hex;
}

TEST(ColorQZTest, HexToColorReadsEveryLengthTheFormAllows) {
    struct Case {
        const char* text;
        bool read;
        Color32 colour;
    };
    const Case cases[] = {
        {"#abc", true, {0xAA, 0xBB, 0xCC, 255}},
        {"abc", true, {0xAA, 0xBB, 0xCC, 255}},
        {"#abcd", true, {0xAA, 0xBB, 0xCC, 0xDD}},
        {"#12AbEf", true, {0x12, 0xAB, 0xEF, 255}},
        {"#12345678", true, {0x12, 0x34, 0x56, 0x78}},
        // Seven digits match the form and read as the short form without alpha.
        {"#1234567", true, {0x11, 0x22, 0x33, 255}},
        {"12345", false, {}},
        {"#ab", false, {}},
        {"#123456789", false, {}},
        {"#12g", false, {}},
        {"##abc", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        // The odd start values make a refused read visible: it must leave a default colour, not
        // the caller's old one.
        Color32 colour{1, 2, 3, 4};
        EXPECT_EQ(ColorQZ::HexToColor(c.text, colour), c.read) << c.text;
        EXPECT_EQ(colour, c.colour) << c.text;
    }
}

}  // namespace
}  // namespace Quorlin::Game::HUDDebug
