/*
 * Checks the text formatter with tables of good and bad format strings, and the separate rounding
 * function beside it. TryFormat reports a bad format as an empty result and Format throws
 * FormatError for the same input. The two ways of rounding differ on purpose: display takes a half
 * away from zero, RoundHalfEven takes it to the even neighbour.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/Rounding.h"
#include "base/text/Format.h"

using namespace Quorlin::Core;

TEST(Format, Table) {
    struct Case {
        const char* format;
        std::vector<FormatArg> args;
        const char* expected;
    };
    // Some rows hold rules that are easy to break. A negative value that rounds to zero loses its
    // sign: -0.001 gives "0.00". A comma after the last digit place divides by a thousand: 1234567
    // becomes 1234.567 and prints as "1,235K". A percent sign multiplies by a hundred: 0.256 is
    // 25.6 and prints as "26%". A positive width aligns to the right and a negative one to the
    // left. A number pattern on a text argument is ignored.
    const Case cases[] = {
        {"Level {0}", {7}, "Level 7"},
        {"{1} of {0}, {1} again", {3, "two"}, "two of 3, two again"},
        {"[{0:0.00}s] {1}", {12.345, "ready"}, "[12.35s] ready"},
        {"{0:0.00}", {2.675}, "2.68"},  // the written digits round, half away from zero
        {"{0:0.00}", {-2.675}, "-2.68"},
        {"{0:0.00}", {-0.001}, "0.00"},
        {"{0:0.0}", {0.05f}, "0.1"},
        {"{0:0}", {2.5}, "3"},
        {"{0:0}", {-2.5}, "-3"},
        {"{0:00}", {5}, "05"},
        {"{0:00}", {123}, "123"},
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0:#,##0}", {-999}, "-999"},
        {"{0:#,##0.##}", {1234.5}, "1,234.5"},
        {"{0:#.##}", {0.5}, ".5"},
        {"{0:.00}", {12.5}, "12.50"},
        {"{0:0%}", {0.256}, "26%"},
        {"{0:0.#}", {3.0}, "3"},
        {"{0:#,##0,K}", {1234567}, "1,235K"},
        {"{0:'x'0}", {4}, "x4"},
        {"{0:D2}", {7}, "07"},
        {"{0:d4}", {-42}, "-0042"},
        {"{0:N0}", {1234567.5}, "1,234,568"},
        {"{0:N}", {1234.5}, "1,234.50"},
        {"{0:F1}", {0.25}, "0.3"},
        {"{0:F0}", {0.5}, "1"},
        {"{0:F3}", {-1}, "-1.000"},
        {"{0:P0}", {0.5}, "50%"},
        {"{0:P1}", {0.12345}, "12.3%"},
        {"{0:P}", {0}, "0.00%"},
        {"{0:0-00}", {1234}, "12-34"},
        {"{0,5}|{1,-4}|", {42, "ab"}, "   42|ab  |"},
        {"{0,6:0.0}", {3.14159}, "   3.1"},
        {"{{{0}}}", {1}, "{1}"},
        {"}}{{", {}, "}{"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {18446744073709551615ull}, "18446744073709551615"},
        {"{0:0.00}", {"text"}, "text"},
        {"{ 0 }", {9}, "9"},
    };
    for (const auto& c : cases) {
        auto result = TryFormat(c.format, c.args);
        // Must stop the test here, since the next line reads the result and an empty one has no
        // value.
        ASSERT_TRUE(result) << c.format;
        EXPECT_EQ(*result, c.expected) << c.format;
    }
    EXPECT_EQ(Format("{0} + {1} = {2:F1}", 1, 2u, 3.0), "1 + 2 = 3.0");
}

TEST(Format, BadFormatsAreErrorsNotCrashes) {
    const char* bad[] = {
        "{",
        "}",
        "{0",
        "{1}",
        "{-1}",
        "{x}",
        "{}",
        "{0,}",
        "{0,x}",
        "{0:X}",
        "{0:D2.5}",
        "{0,99999}",
        "{0:F100}",
        "{0{1}}",
        "text {",
        "{0:'open}",
        "{0:0;0}",
        "{0:0.0E+0}",
        "{0:D2}" /* with a fraction */,
        "{99999999999999999999}",
    };
    // The single argument is 1.5. That makes "{1}" point past the list, and "{0:D2}" fails only
    // because D takes whole numbers: with 3 the same format gives "03" below.
    std::vector<FormatArg> args{1.5};
    for (const char* format : bad) {
        EXPECT_FALSE(TryFormat(format, args)) << format;
        EXPECT_THROW(Format(format, args), FormatError) << format;
    }
    EXPECT_EQ(*TryFormat("{0:D2}", std::vector<FormatArg>{3}), "03");
}

TEST(Rounding, HalfToEvenIsSeparateFromDisplayRounding) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    // Ties go to the even digit: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2 and -3.5 gives -4. With two
    // decimals 0.125 gives 0.12 but 0.375 gives 0.38. The huge value has no fraction to round and
    // must come back unchanged.
    const Case cases[] = {
        {0.5, 0, 0},      {1.5, 0, 2},      {2.5, 0, 2},      {-2.5, 0, -2},       {-3.5, 0, -4},     {2.4, 0, 2},
        {0.125, 2, 0.12}, {0.375, 2, 0.38}, {1.0005, 3, 1.0}, {123.456, 1, 123.5}, {1e300, 2, 1e300},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundHalfEven(c.value, c.decimals), c.expected) << c.value;
    EXPECT_EQ(RoundHalfEven(2.5f), 2.0f);
    EXPECT_EQ(Format("{0:0}", 2.5), "3");
}
