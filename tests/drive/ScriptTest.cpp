/*
 * Checks the path of a script line from text to a verb's arguments: splitting into words,
 * numbering, reading amounts and sizes, finding the verb and checking its word count. Malformed
 * text and wrong word counts throw ScriptError, an unknown verb is a null result, and a name
 * registered twice ends the process. The verb registry is shared by the process, so verbs added by
 * a test stay in it.
 */
#include <gtest/gtest.h>

#include "drive/Script.h"
#include "drive/Verbs.h"

using namespace Quorlin::Game::Drive;

namespace {

using W = std::vector<std::string>;

TEST(Script, SplitsWordsQuotesAndComments) {
    struct Case {
        const char* line;
        W words;
    } cases[] = {
        {"tap TitleScreen/play", {"tap", "TitleScreen/play"}},
        {"  expect   text  a/b  \"Level 2\"  ", {"expect", "text", "a/b", "Level 2"}},
        {"type \"say \\\"hi\\\" \\\\ there\"", {"type", "say \"hi\" \\ there"}},
        {"type \"# not a comment\" # a comment", {"type", "# not a comment"}},
        {"expect text x \"\"", {"expect", "text", "x", ""}},
        {"start save=fresh\r", {"start", "save=fresh"}},
        {"type \"Привет\"", {"type", "Привет"}},
        {"expect text m \"two\\nlines \\\\n\"", {"expect", "text", "m", "two\nlines \\n"}},
        {"# only a comment", {}},
        {"\t", {}},
        {"a\\b c", {"a\\b", "c"}},  // backslashes outside quotes stay
    };
    for (const auto& c : cases) EXPECT_EQ(SplitWords(c.line), c.words) << c.line;
    EXPECT_THROW(SplitWords("type \"open"), ScriptError);
    // The script text ends in \", an escaped quote that belongs to the word, so the string is
    // never closed.
    EXPECT_THROW(SplitWords("type \"ends in escape\\\""), ScriptError);
}

TEST(Script, KeepsLineNumbersAndSkipsBlankLines) {
    auto lines = ParseScript("# The button opens the window.\n\ntap a\n  \nshot b\n", "app/title.play");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[0].Verb(), "tap");
    EXPECT_EQ(lines[1].number, 5);
    EXPECT_EQ(lines[1].Where(), "app/title.play:5");
    EXPECT_EQ(lines[1].text, "shot b");
    try {
        ParseScript("tap a\ntype \"x\n", "s.play");
        // Reached only if nothing was thrown; without it a missing error would pass unnoticed.
        FAIL() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), "s.play:2: unterminated quote");
    }
}

// A fraction needs the "s" suffix: "1.5s" is 1.5 seconds, while a bare "1.5" is refused. Text that
// a general number parser may take, such as "nan" or "inf", is refused too, as is "1e400", which
// is beyond a double.
TEST(Script, AmountsAndSizes) {
    struct Case {
        const char* word;
        bool ok;
        bool seconds;
        double value;
    } cases[] = {
        {"12", true, false, 12},  {"0", true, false, 0},    {"1.5s", true, true, 1.5}, {"3s", true, true, 3},
        {"1.5", false, false, 0}, {"-2", false, false, 0},  {"s", false, false, 0},    {"2m", false, false, 0},
        {"", false, false, 0},    {"nan", false, false, 0}, {"inf", false, false, 0},  {"1e400", false, false, 0},
    };
    for (const auto& c : cases) {
        if (!c.ok) {
            EXPECT_THROW(ParseAmount(c.word), ScriptError) << c.word;
            continue;
        }
        auto amount = ParseAmount(c.word);
        EXPECT_EQ(amount.seconds, c.seconds) << c.word;
        EXPECT_DOUBLE_EQ(amount.value, c.value) << c.word;
    }
    EXPECT_EQ(ParseSize("1080x1920"), (std::pair<int, int>{1080, 1920}));
    // "0x10" is no hexadecimal number here but a width of 0 and a height of 10, and a zero side is
    // refused. "99999x10" shows that a side has an upper limit as well.
    for (const char* bad : {"1080", "x1920", "1080x", "0x10", "10x-1", "10.5x10", "99999x10", "axb"})
        EXPECT_THROW(ParseSize(bad), ScriptError) << bad;
    EXPECT_EQ(ParseInt("12", "count"), 12);
    EXPECT_EQ(ParseInt("-3", "count"), -3);
    // A leading plus is refused here, though ReadWholeNumber accepts one; the last entry does not
    // fit 32 bits.
    for (const char* bad : {"", "12abc", "1.5", " 4", "+4", "x", "99999999999"})
        EXPECT_THROW(ParseInt(bad, "count"), ScriptError) << bad;
}

// Verbs register in link order: a second verb of a name must stop the driver, not replace the first.
TEST(VerbsDeathTest, ANameRegisteredTwiceStopsTheDriver) {
    // Run only inside EXPECT_DEATH, which executes it in a child process, so neither registration
    // reaches this process's registry.
    auto twice = [] {
        VerbRegistry::Add({"probe twice", "probe twice", 0, 0, [](Session&, const Words&) {}});
        VerbRegistry::Add({"probe twice", "probe twice X", 1, 1, [](Session&, const Words&) {}});
    };
    EXPECT_DEATH(twice(), "\"probe twice\" is registered twice");
}

// "probe deep" alone could be read as "probe" with the word "deep", which has the right count. The
// longer name is chosen first, and its lack of words is then an error; there is no falling back to
// the shorter verb.
TEST(Verbs, TwoWordNamesWinAndWordCountsAreChecked) {
    VerbRegistry::Add({"probe", "probe X", 1, 1, [](Session&, const Words&) {}});
    VerbRegistry::Add({"probe deep", "probe deep X [Y]", 1, 2, [](Session&, const Words&) {}});
    struct Case {
        const char* line;
        const char* verb;  // null: no verb
        W words;           // empty with a verb: the words are refused
    } cases[] = {
        {"probe deep a b", "probe deep", {"a", "b"}},
        {"probe deep a", "probe deep", {"a"}},
        {"probe shallow", "probe", {"shallow"}},
        {"probe deep", "probe deep", {}},  // too few
        {"probe deep a b c", "probe deep", {}},
        {"probe a b", "probe", {}},  // the one-word verb takes one word
        {"nosuchverb", nullptr, {}},
    };
    for (const auto& c : cases) {
        auto line = ParseScript(c.line, "t.play").at(0);
        const Verb* verb = VerbRegistry::Find(line);
        if (!c.verb) {
            EXPECT_EQ(verb, nullptr) << c.line;
            // There is no verb to look into, so the checks below, which dereference it, are
            // skipped.
            continue;
        }
        ASSERT_NE(verb, nullptr) << c.line;
        EXPECT_EQ(verb->name, c.verb) << c.line;
        // Finding the verb succeeds even when the count is wrong; the refusal comes from WordsFor,
        // which otherwise returns the words after the verb's name.
        if (c.words.empty())
            EXPECT_THROW(WordsFor(*verb, line), ScriptError) << c.line;
        else
            EXPECT_EQ(WordsFor(*verb, line), c.words) << c.line;
    }
}

}  // namespace
