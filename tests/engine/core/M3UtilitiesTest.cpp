/*
 * Pins the small engine helpers to exact numbers: seeded draws, rounding, counter pairs, engine
 * errors with their log output, and the bit code of the cells around a node. The randomizer tests
 * check the state left behind as well as the drawn value, because one draw too many shifts the
 * numbers that follow. The error tests work on static state in M3Exception, such as whether a
 * first error was already built, so the order of errors and resets matters in them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/core/CoreTestKit.h"
#include "engine/core/M3CountRelation.h"
#include "engine/core/M3Exception.h"
#include "engine/core/M3Math.h"
#include "engine/core/M3Randomizer.h"
#include "engine/core/ViewsDotCoder.h"
#include "engine/core/grid/GridNode.h"

namespace Quorlin::Engines {
namespace {

TEST(M3RandomizerTest, FollowsTheMinimalStandardSequenceInSinglePrecision) {
    M3Randomizer random;
    random.SetSeed(1);
    std::vector<std::int64_t> states;
    std::vector<float> values;
    // From seed 1 the first state is 16807, and each later state is the one before times 16807
    // modulo 2147483647. 16807 squared is 282475249, still below the modulus; the third step is
    // the first to wrap.
    for (int i = 0; i < 4; ++i) {
        values.push_back(random.GetValue());
        states.push_back(random.CurrentSeed());
    }
    EXPECT_EQ(states, (std::vector<std::int64_t>{16807, 282475249, 1622650073, 984943658}));
    EXPECT_EQ(values[1], static_cast<float>(282475249) * (1.0f / 2147483648.0f));
    EXPECT_NEAR(values[1], 0.1315378, 1e-7);
}

TEST(M3RandomizerTest, AStateThatRoundsUpToOneDrawsJustBelowOne) {
    // 411174057 steps to 2147483600, which single precision rounds to 2^31.
    M3Randomizer random;
    // Scaled by 2^-31 the rounded state would give exactly 1.0, and an integer draw from that
    // would land one past its range, so the draw is held at 0.999999.
    random.SetSeed(411174057);
    EXPECT_EQ(random.GetValue(), 0.999999f);
}

TEST(M3RandomizerTest, IntegerDrawsStayInRangeAndEveryDrawAdvancesOnce) {
    M3Randomizer random;
    random.SetSeed(12345);
    for (int i = 0; i < 2000; ++i) {
        // The one-argument form excludes its bound, while the two-argument form includes both
        // ends.
        const int single = random.GetInt(5);
        ASSERT_TRUE(single >= 0 && single <= 4);
        const int ranged = random.GetInt(3, 7);
        ASSERT_TRUE(ranged >= 3 && ranged <= 7);
    }
    M3Randomizer a;
    M3Randomizer b;
    a.SetSeed(99);
    b.SetSeed(99);
    // A bound of 1 leaves 0 as the sole result, yet the state must still step once, as it does for
    // b's GetValue.
    EXPECT_EQ(a.GetInt(1), 0);
    b.GetValue();
    EXPECT_EQ(a.CurrentSeed(), b.CurrentSeed());
}

TEST(M3RandomizerTest, IntegerDrawsTruncateTheSingleProduct) {
    // The seed steps to 1789569705, whose value 0.83333331f times 6 rounds up to 5 in single
    // precision; the product taken in double precision would give 4.
    constexpr std::int64_t SEED = 258591598;
    M3Randomizer random;
    random.SetSeed(SEED);
    EXPECT_EQ(random.GetInt(6), 5);
    EXPECT_EQ(random.CurrentSeed(), 1789569705);
    // Setting the seed again gives the next call the same 0.83333331: the range form turns it into
    // 10 + 5, the list form into index 5.
    random.SetSeed(SEED);
    EXPECT_EQ(random.GetInt(10, 15), 15);
    random.SetSeed(SEED);
    const std::vector<int> marks{0, 1, 2, 3, 4, 5};
    EXPECT_EQ(random.ChooseFromList(marks), 5);
    // An empty list is an error, never a read outside it.
    EXPECT_THROW(random.ChooseFromList(std::vector<int>{}), std::out_of_range);
    random.SetSeed(411174057);  // draws 0.999999f: the last of seven
    // 0.999999 times 7 truncates to index 6, while the six marks end at index 5.
    EXPECT_THROW(random.ChooseFromListRange(marks, 7), std::out_of_range);
}

TEST(M3RandomizerTest, SeedZeroDrawsZeroAndANegativeSeedIsAnEngineError) {
    CoreTest::CoreFixture::Reset();
    M3Randomizer random;
    // Zero times the multiplier is zero, so this state stays at zero however often it is drawn
    // from.
    random.SetSeed(0);
    EXPECT_EQ(random.GetValue(), 0.0f);
    EXPECT_EQ(random.GetInt(10), 0);
    try {
        random.SetSeed(-1);
        FAIL() << "negative seed accepted";
    } catch (const M3Exception& error) {
        EXPECT_NE(std::string(error.what()).find("seed can not be negative"), std::string::npos);
    }
    CoreTest::CoreFixture::Reset();
}

TEST(M3RandomizerTest, ShuffleDrawsOnceLessThanTheElementsAndMatchesTheBackwardWalk) {
    M3Randomizer random;
    random.SetSeed(7);
    std::vector<int> one{42};
    random.ShuffleList(one);
    EXPECT_EQ(random.CurrentSeed(), 7);

    std::vector<int> list{0, 1, 2, 3, 4, 5};
    M3Randomizer replay;
    replay.SetSeed(7);
    std::vector<int> expected = list;
    // The draw comes before the decrement, so j may equal the last open position and leave that
    // element in place. Six elements take five draws, with bounds 6, 5, 4, 3 and 2.
    for (int i = 6; i > 1;) {
        const int j = replay.GetInt(i);
        --i;
        std::swap(expected[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(j)]);
    }
    random.ShuffleList(list);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(random.CurrentSeed(), replay.CurrentSeed());

    std::vector<int> ranged{0, 1, 2, 3, 4, 5};
    // Start 2 and count 3 cover positions 2 to 4, so 0, 1 and 5 must keep their values.
    random.ShuffleListRange(ranged, 2, 3);
    EXPECT_EQ(ranged[0], 0);
    EXPECT_EQ(ranged[1], 1);
    EXPECT_EQ(ranged[5], 5);
}

TEST(M3MathTest, RoundsHalfToEvenAndCutsToFourDecimals) {
    struct Case {
        float value;
        int rounded;
    };
    for (const Case& c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{-0.6f, -1}})
        EXPECT_EQ(M3Math::Round(c.value), c.rounded) << c.value;
    EXPECT_EQ(M3Math::Sqrt(2), 1.4142f);
    EXPECT_EQ(M3Math::SQRT_2, M3Math::Sqrt(2));
    // Despite its name this rounds to the nearest fourth decimal: 1.23456 becomes 1.2346, not
    // 1.2345.
    EXPECT_EQ(M3Math::TruncateFloat(1.23456), 1.2346f);
    EXPECT_EQ(M3Math::TruncateFloat(0.00005), 0.0f);  // half to even
    EXPECT_EQ(M3Math::Dist(3, 4), 5.0f);
    EXPECT_EQ(M3Math::Pow(2, 10), 1024);
    EXPECT_EQ(M3Math::Atan2(1, 1), 0.7854f);
    EXPECT_EQ(M3Math::Floor(-0.5f), -1);
    EXPECT_EQ(M3Math::Ceil(0.1f), 1);
}

TEST(M3CountRelationTest, ShiftsToZeroOnlyInsideTheRange) {
    struct Case {
        int total, current, expectedTotal, expectedCurrent;
    };
    // A current count strictly between 0 and the total is taken off the total: 4 of 10 becomes 0
    // of 6. Counts at either end or beyond it stay as given.
    for (const Case& c : {Case{10, 4, 6, 0}, Case{10, 0, 10, 0}, Case{10, 10, 10, 10}, Case{10, 12, 10, 12}}) {
        const M3CountRelation relation(c.total, c.current, true);
        EXPECT_EQ(relation.TotalCount(), c.expectedTotal) << c.current;
        EXPECT_EQ(relation.CurrentCount(), c.expectedCurrent) << c.current;
    }
    const M3CountRelation unshifted(10, 4, false);
    EXPECT_EQ(unshifted.CurrentCount(), 4);
}

TEST(M3CountRelationTest, RatiosAndText) {
    M3CountRelation empty;
    EXPECT_EQ(empty.Ratio(), 1.0f);
    EXPECT_TRUE(empty.IsComplete());
    M3CountRelation relation(5, 2, false);
    EXPECT_EQ(relation.ToString(), "(2/5;0.4)");
    // 2 + 5 passes the total of 5: Ratio goes on to 1.4 and LeftCount to -2, while NormalRatio
    // stops at 1.
    relation.Increment(5);
    EXPECT_EQ(relation.Ratio(), 7.0f / 5.0f);
    EXPECT_EQ(relation.NormalRatio(), 1.0f);
    EXPECT_EQ(relation.LeftCount(), -2);
    EXPECT_TRUE(relation.IsComplete());
}

class M3ExceptionTest : public CoreTest::CoreFixture {};

TEST_F(M3ExceptionTest, OnlyTheFirstErrorIsBuiltInFullUntilTheHookResetsIt) {
    const M3Exception first("JsonLevelImporter", "bad block", {}, 4);
    EXPECT_STREQ(first.what(), "M3 Error! [JsonLevelImporter] bad block");
    EXPECT_EQ(first.Code(), 4);
    // The constructor itself throws the plain runtime_error, so no second M3Exception comes into
    // being. The M3Exception handler stands first to tell the two apart.
    try {
        throw M3Exception("api", "again");
    } catch (const M3Exception&) {
        FAIL() << "a second engine error was built in full";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "M3 Subsequent error!");
    }
    M3Exception::ResetFirstErrorForTesting();
    EXPECT_STREQ(M3Exception(nullptr, "x").what(), "M3 Error! [] x");
}

TEST_F(M3ExceptionTest, SendersAreTitledByKind) {
    auto round = BaseLevelRound::Create<CoreTest::Round>();
    auto level = MakeLevel(2, 2);
    ASSERT_EQ(round->Load(*level), 0);
    const GridNode node(2, 3);
    struct Case {
        M3Sender sender;
        std::string title;
    };
    const Case cases[] = {
        {M3Sender(&round->GetMechApi()), "api"},
        {M3Sender(round->Mechs()[2].Get()), "m:probe-a"},
        {M3Sender(&node), "(2,3)"},
        {M3Sender(round.Get()), "Quorlin::Engines::CoreTest::Round"},
        {M3Sender("JsonLevelImporter"), "JsonLevelImporter"},
        {M3Sender(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(M3Exception::GetSenderTitle(c.sender), c.title);
}

TEST_F(M3ExceptionTest, WritesLevelDetailsAndTheReplayInLinesOf240) {
    std::vector<std::string> lines;
    // The listener holds a reference to the local lines, so the previous one must be back before
    // this test returns. That is done ahead of the assertions, since a failed ASSERT leaves the
    // test at once.
    auto previous = Core::Log::SetListener(
        [&lines](std::string_view message, std::string_view, Core::LogType) { lines.emplace_back(message); });
    Core::Log::SetEcho(false);
    auto round = BaseLevelRound::Create<CoreTest::Round>();
    CoreTest::TestEncoder::text = std::string(500, 'A');
    M3Exception::currentLevelInfo = "id7,pg2";
    M3Exception::currentLevelRound = round;

    // Building the error is enough to write the log; nothing is thrown here.
    const M3Exception error("api", "boom", "extra");
    Core::Log::SetListener(std::move(previous));
    Core::Log::SetEcho(true);

    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "!LEVEL: id7,pg2");
    EXPECT_EQ(lines[1], "!DETAILS: extra");
    // The 500 characters split into 240, 240 and 20, and the prefix does not count towards the
    // first 240.
    EXPECT_EQ(lines[2], "!REPLAY: " + std::string(240, 'A'));
    EXPECT_EQ(lines[3], std::string(240, 'A'));
    EXPECT_EQ(lines[4], std::string(20, 'A'));
    EXPECT_STREQ(error.what(), "M3 Error! [api] boom");
}

TEST(ViewsDotCoderTest, SumsTheBitsOfTheCellsAroundANode) {
    const GridNode node(1, 1);
    const std::vector<GridCell> all{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    EXPECT_EQ(ViewsDotCoder::GetDotCodeInArea(all, node), 15);
    // Cell (1,1) is worth 8 and (0,1) is worth 2; (5,5) does not touch the node and adds nothing.
    EXPECT_EQ(ViewsDotCoder::GetDotCodeInArea({{1, 1}}, node), 8);
    EXPECT_EQ(ViewsDotCoder::GetDotCodeInArea({{0, 1}, {5, 5}}, node), 2);
}

}  // namespace
}  // namespace Quorlin::Engines
