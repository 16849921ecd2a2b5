/*
 * Checks that the list shifts work in place and keep the length: one element falls off an end and
 * a default value enters at the other.
 */
#include "devtools/hud/extensions/ListExtQZ.h"

#include <gtest/gtest.h>

#include <string>

namespace Quorlin::Game::HUDDebug {
namespace {

TEST(ListExtQZTest, ShiftsByOnePlaceFillingTheDefault) {
    struct Case {
        std::vector<int> list, left, right;
    };
    const Case cases[] = {
        {{1, 2, 3}, {2, 3, 0}, {0, 1, 2}},
        {{7}, {0}, {0}},
        {{}, {}, {}},
    };
    for (const auto& c : cases) {
        auto left = c.list;
        ListExtQZ::ShiftLeft(left);
        EXPECT_EQ(left, c.left);
        // ShiftLeft has changed its own copy, so the right shift starts from a fresh one.
        auto right = c.list;
        ListExtQZ::ShiftRight(right);
        EXPECT_EQ(right, c.right);
    }
    std::vector<std::string> words{"a", "b"};
    ListExtQZ::ShiftRight(words);
    EXPECT_EQ(words, (std::vector<std::string>{"", "a"}));
}

}  // namespace
}  // namespace Quorlin::Game::HUDDebug
