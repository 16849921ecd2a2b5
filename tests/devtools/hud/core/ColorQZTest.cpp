/*
 * Checks colour and hex text conversion both ways: one table turns float colours into text, the
 * other parses strings of accepted and refused lengths.
 */
#include "devtools/hud/core/ColorQZ.h"

#include <gtest/gtest.h>

namespace Quorlin::Game::HUDDebug {
namespace {

TEST(ColorQZTest, ToHexClampsRoundsAndLeavesAlphaOut) {
    // Each channel is clamped, scaled by 255 and rounded: 0.5 gives 127.5 and so 80, and 0.0039
    // gives 0.99 and so 01.
    const std::pair<Core::Color, const char*> cases[] = {
        {{0, 1, 0.2f, 1}, "#00FF33"},
        {{1, 0.92156863f, 0.015686275f, 1}, "#FFEB04"},
        {{-0.5f, 2, 0.5f, 0}, "#00FF80"},
        {{0.001f, 0.999f, 0.0039f, 0.3f}, "#00FF01"},
    };
    for (auto [color, hex] : cases) EXPECT_EQ(ColorQZ::ToHex(color), hex);
}

TEST(ColorQZTest, HexToColorReadsEachLengthAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        Color32 color;
    };
    const Case cases[] = {
        {"#abc", true, {0xAA, 0xBB, 0xCC, 255}},
        {"abcd", true, {0xAA, 0xBB, 0xCC, 0xDD}},
        {"#00FF33", true, {0x00, 0xFF, 0x33, 255}},
        {"#11223344", true, {0x11, 0x22, 0x33, 0x44}},
        {"#1234567", true, {0x11, 0x22, 0x33, 255}},
        {"12345", false, {}},
        {"#12", false, {}},
        {"#ggg", false, {}},
        {"##abc", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        // Starting from values no case expects shows that a refused text also overwrites the
        // output, with a default Color32.
        Color32 color{1, 2, 3, 4};
        EXPECT_EQ(ColorQZ::HexToColor(c.text, color), c.ok) << c.text;
        EXPECT_EQ(color, c.color) << c.text;
    }
}

}  // namespace
}  // namespace Quorlin::Game::HUDDebug
