/*
 * Checks cutting, counting, validating, decoding and case mapping of UTF-8 text. Broken input is
 * part of the contract: it is counted and decoded byte by byte, and case mapping leaves it as it
 * is.
 */
#include <gtest/gtest.h>

#include "base/text/Utf8.h"

using namespace Quorlin::Core;

TEST(Utf8, CuttingNeverSplitsACodePoint) {
    const std::string text = "aЖ✓😀b";  // 1, 2, 3, 4 and 1 bytes
    struct Case {
        std::size_t limit;
        const char* byCodePoints;
        const char* byBytes;
    };
    // The same limit is read as code points and as bytes. With 5, all five code points fit, but in
    // bytes a and Ж take 3 and ✓ would end at 6, so the cut falls back to 3.
    const Case cases[] = {
        {0, "", ""},
        {1, "a", "a"},
        {2, "aЖ", "a"},
        {3, "aЖ✓", "aЖ"},
        {5, "aЖ✓😀b", "aЖ"},
        {6, "aЖ✓😀b", "aЖ✓"},
        {9, "aЖ✓😀b", "aЖ✓"},
        {10, "aЖ✓😀b", "aЖ✓😀"},
        {11, "aЖ✓😀b", "aЖ✓😀b"},
        {100, "aЖ✓😀b", "aЖ✓😀b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::CutToCodePoints(text, c.limit), c.byCodePoints) << c.limit;
        EXPECT_EQ(Utf8::CutToBytes(text, c.limit), c.byBytes) << c.limit;
    }
    EXPECT_EQ(Utf8::Length(text), 5u);
    // A broken sequence counts byte by byte and is cut like any other unit.
    EXPECT_EQ(Utf8::CutToCodePoints("\xE2\x9C"
                                    "x",
                                    1),
              "\xE2");
    // E2 9C is the start of a three-byte sequence that x interrupts, so it counts as two units and
    // x as the third.
    EXPECT_EQ(Utf8::Length("\xE2\x9C"
                           "x"),
              3u);
}

TEST(Utf8, ValidityAndIteration) {
    // In turn: a lone continuation byte, two overlong forms of "/", a surrogate, a value above
    // U+10FFFF, a sequence cut short, and a byte that UTF-8 never uses.
    const char* invalid[] = {"\x80",     "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                             "\xE2\x9C", "\xFF"};
    for (const char* text : invalid) EXPECT_FALSE(Utf8::IsValid(text)) << text;
    EXPECT_TRUE(Utf8::IsValid("plain, Ёлка, ✓, 😀"));
    std::u32string decoded;
    for (char32_t c : Utf8::CodePoints("Ж\xFF😀")) decoded.push_back(c);
    EXPECT_EQ(decoded, (std::u32string{U'Ж', Utf8::Replacement, U'😀'}));
    std::string encoded;
    for (char32_t c : decoded) Utf8::Append(encoded, c);
    // The broken byte was decoded to U+FFFD, so encoding writes that character's three bytes and
    // not the original FF.
    EXPECT_EQ(encoded, "Ж\xEF\xBF\xBD😀");
}

TEST(Utf8, CaseMappingCoversLatinGreekAndCyrillic) {
    struct Case {
        const char* lower;
        const char* upper;
    };
    const Case pairs[] = {
        {"hello, world 42", "HELLO, WORLD 42"},
        {"àéîõüýþ ÿ", "ÀÉÎÕÜÝÞ Ÿ"},
        {"āčďęğįķłńőřśšťůűźżž ĳ", "ĀČĎĘĞĮĶŁŃŐŘŚŠŤŮŰŹŻŽ Ĳ"},
        {"αβγδ ωάέήίόύώ ϊϋ", "ΑΒΓΔ ΩΆΈΉΊΌΎΏ ΪΫ"},
        {"ёлка, съешь же ещё этих мягких булок", "ЁЛКА, СЪЕШЬ ЖЕ ЕЩЁ ЭТИХ МЯГКИХ БУЛОК"},
        {"ђћџ ґ ӂ ӑ", "ЂЋЏ Ґ Ӂ Ӑ"},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(Utf8::ToUpper(p.lower), p.upper) << p.lower;
        EXPECT_EQ(Utf8::ToLower(p.upper), p.lower) << p.upper;
    }
    // These do not map back, so they stay out of the pairs: ς and σ share Σ, for example. ß stays
    // as it is, and ÷ and × are signs that sit among the letters.
    EXPECT_EQ(Utf8::ToUpper("ß ς µ ı ſ ÷"), "ß Σ Μ I S ÷");
    EXPECT_EQ(Utf8::ToLower("İ ×"), "i ×");
    EXPECT_EQ(Utf8::ToUpper("a\xFFz"), "A\xFFZ");  // broken bytes pass through
}
