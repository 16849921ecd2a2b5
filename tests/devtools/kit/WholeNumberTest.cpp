/*
 * Checks the reading of 32-bit whole numbers from text and a sum with the same range; both answer
 * with an empty optional when the result does not fit.
 */
#include "devtools/kit/WholeNumber.h"

#include <gtest/gtest.h>

#include <limits>

namespace Quorlin::Game::HUDDebug {
namespace {

TEST(WholeNumberTest, ReadsSignAndDigitsThatFitOnly) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"100", 100},
        {"-3", -3},
        {"+7", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(WholeNumberTest, CheckedSumRefusesWhatLeaves32Bits) {
    // Held in 64 bits so that the arguments below can pass the 32-bit limits without overflowing
    // on their own.
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(CheckedSum(5, -8), -3);
    EXPECT_EQ(CheckedSum(kMax - 1, 1), kMax);
    EXPECT_EQ(CheckedSum(kMax, 1), std::nullopt);
    // -kMax - 1 is -2147483648, the lowest value that fits, so one less is refused.
    EXPECT_EQ(CheckedSum(-kMax - 1, -1), std::nullopt);
    EXPECT_EQ(CheckedSum(0, std::int64_t{kMax} * kMax), std::nullopt);
}

}  // namespace
}  // namespace Quorlin::Game::HUDDebug
