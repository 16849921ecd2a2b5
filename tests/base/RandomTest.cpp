/*
 * Checks that random numbers replay from a seed, stay within their ranges, and feed Guid::New, so
 * that fixing the source fixes the ids as well. The process-wide source is shared state, which is
 * why the test that changes it uses a fixture that resets it.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/Guid.h"
#include "base/Random.h"

using namespace Quorlin::Core;

namespace {

/// Leaves the process-wide source unpredictable again after each test.
class RandomSeam : public ::testing::Test {
protected:
    void TearDown() override { Random::Reset(); }
};

}  // namespace

TEST(SeededRandom, ReplaysAndStaysInRange) {
    SeededRandom a(42), b(42), c(43);
    std::vector<std::uint64_t> first, second;
    for (int i = 0; i < 8; ++i) first.push_back(a.NextU64()), second.push_back(b.NextU64());
    EXPECT_EQ(first, second);
    EXPECT_NE(first[0], c.NextU64());

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int value = a.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
        float f = a.Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    // The upper bound is excluded, so Range(-3, 4) has the seven values -3 to 3, and 2000 draws
    // should meet each of them.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(a.Range(5, 5), 5);
    // An empty or reversed range returns its lower bound.
    EXPECT_EQ(a.Range(5, 1), 5);
    // The width of this range does not fit a signed 64-bit integer, so it has to be computed
    // unsigned.
    auto wide = a.Range64(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    EXPECT_LT(wide, std::numeric_limits<std::int64_t>::max());
}

TEST_F(RandomSeam, SeedAndSourceMakeGuidsRepeatable) {
    Random::Seed(7);
    Guid first = Guid::New();
    int range = Random::Range(0, 1000);
    Random::Seed(7);
    EXPECT_EQ(Guid::New(), first);
    EXPECT_EQ(Random::Range(0, 1000), range);

    Random::SetSource([] { return std::uint64_t(0); });
    // Even with all bits zero, the version digit 4 and the variant digit 8 are set.
    EXPECT_EQ(Guid::New().ToString(), "00000000-0000-4000-8000-000000000000");
    EXPECT_EQ(Random::Value(), 0.0f);
    Random::SetSource([] { return ~std::uint64_t(0); });
    // With all bits set, the variant digit is b, because its top two bits are fixed to 10.
    EXPECT_EQ(Guid::New().ToString(), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    // Rounding the largest input to a float could give exactly 1, which must stay excluded.
    EXPECT_LT(Random::Value(), 1.0f);
}

TEST(Guid, FormatAndParse) {
    Guid guid = Guid::New();
    std::string text = guid.ToString();
    ASSERT_EQ(text.size(), 36u);
    EXPECT_EQ(text[14], '4');
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);
    EXPECT_EQ(text.find_first_not_of("0123456789abcdef-"), std::string::npos);
    EXPECT_EQ(Guid::Parse(text), guid);
    EXPECT_EQ(Guid::Parse("3F2B8C1E-9D4A-4E7B-A1C2-5D6E7F809A1B")->ToString(), "3f2b8c1e-9d4a-4e7b-a1c2-5d6e7f809a1b");
    // Refused in turn: nothing at all, no dashes, a digit that is not hexadecimal, and a dash one
    // place too late.
    for (const char* bad : {"", "3f2b8c1e9d4a4e7ba1c25d6e7f809a1b", "3f2b8c1e-9d4a-4e7b-a1c2-5d6e7f809a1g",
                            "3f2b8c1e-9d4a-4e7b-a1c25-d6e7f809a1b"})
        EXPECT_FALSE(Guid::Parse(bad)) << bad;
    EXPECT_NE(Guid::New(), Guid::New());
}
