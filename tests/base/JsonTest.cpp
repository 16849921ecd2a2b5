/*
 * Pins down how JSON is written and read through one wide record, Quest, whose Bind lists the
 * fields that both directions use. Most tests turn a Quest into text or text into a Quest, then
 * compare the text, the fields or the exact error message. Read returns the value or throws, while
 * ReadError expects a failure and returns its message. Later tests parse into a FieldTree, which
 * needs no record type, switch the process to a decimal comma, and compare the parser's verdicts
 * and numbers with nlohmann::json.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "base/InsertionMap.h"
#include "base/fields/Json.h"
#include "base/text/Format.h"

#include <nlohmann/json.hpp>

using namespace Quorlin::Core;

namespace {

// Numbering starts at 1, so the value written to JSON is the enumerator's own number and not its
// position: Gold is 3.
enum class Tier { Bronze = 1, Silver = 2, Gold = 3 };

}  // namespace

ENUM_NAMES(Tier, Bronze, Silver, Gold);

namespace {

// The default count of 1 shows through when a key is missing: {"id":"a"} reads as one reward with
// count 1.
struct Reward {
    std::string id;
    int count = 1;
    void Bind(Fields& fields) { FIELDS(fields, id, count); }
};

struct Record {
    std::string id = "none";
    void Bind(Fields& fields) { FIELDS(fields, id); }
};

// Holds one field for each kind of value under test. Several defaults are not zero (scale 1, tier
// Bronze, title "untitled"), so a field that kept its default can be told from one that was
// zeroed.
struct Quest : Record {
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    std::uint8_t small = 0;
    double ratio = 0;
    float scale = 1;
    bool active = false;
    Tier tier = Tier::Bronze;
    // An empty optional is left out of the written object altogether, which is why neither note
    // nor tags appears in the text of a default Quest.
    std::optional<std::string> note;
    std::optional<std::vector<int>> tags;
    std::vector<Reward> rewards;
    std::map<std::string, int> limits;
    glm::vec3 at{0, 0, 0};
    Color tint;
    // The key in the text is "title": the leading underscore of the member does not reach the
    // JSON.
    std::string _title = "untitled";

    void Bind(Fields& fields) {
        // The base binds first, which puts "id" at the front of the written object. Without this
        // call the inherited id would be neither written nor read.
        Record::Bind(fields);
        // The order of this list is the order of the keys in the text, so moving a name here
        // changes the output that the tests compare.
        FIELDS(fields, big, huge, small, ratio, scale, active, tier, note, tags, rewards, limits, at, tint, _title);
    }
};

Quest Read(std::string_view text) { return Json::FromJson<Quest>(text); }

// The expectation is not fatal: if the text is unexpectedly accepted, the test is marked failed
// but still runs on with whatever the error string holds.
std::string ReadError(std::string_view text) {
    Quest quest;
    std::string error;
    EXPECT_FALSE(Json::FromJson(text, quest, &error)) << text;
    return error;
}

}  // namespace

TEST(Json, WritesKeysInBindOrderWithBaseFieldsFirst) {
    Quest quest;
    quest.id = "q1";
    quest.rewards = {{"coin", 5}};
    quest.limits = {{"daily", 3}};
    EXPECT_EQ(Json::ToJson(quest),
              R"({"id":"q1","big":0,"huge":0,"small":0,"ratio":0,"scale":1,"active":false,"tier":1,)"
              R"("rewards":[{"id":"coin","count":5}],"limits":{"daily":3},"at":{"x":0,"y":0,"z":0},)"
              R"("tint":{"r":1,"g":1,"b":1,"a":1},"title":"untitled"})");
    // The second argument asks for the indented form: two spaces a level, and no newline after the
    // closing brace.
    EXPECT_EQ(Json::ToJson(Reward{"a", 2}, true), "{\n  \"id\": \"a\",\n  \"count\": 2\n}");
}

TEST(Json, RoundTripIsExact) {
    Quest quest;
    // Mixes characters that need escaping with plain multi-byte text. The space after \x01 also
    // ends the hex escape in the C++ literal.
    quest.id = "q\"uote\\ \n\t\x01 Ёлка ✓";
    quest.big = std::numeric_limits<std::int64_t>::min();
    quest.huge = std::numeric_limits<std::uint64_t>::max();
    quest.small = 255;
    // This double needs all 17 significant digits; printed with fewer it would read back as 0.3, a
    // different value.
    quest.ratio = 0.30000000000000004;
    // Widened to double, 0.1f is about 0.10000000149. The text must still say 0.1, so a float has
    // to be formatted as a float.
    quest.scale = 0.1f;
    quest.active = true;
    quest.tier = Tier::Gold;
    // Present but empty, for the text here and the list below: both must come back as set
    // optionals, not as missing ones.
    quest.note = "";
    quest.tags = std::vector<int>{};
    quest.rewards = {{"coin", -7}, {"gem", 2147483647}};
    quest.limits = {{"b", 1}, {"a", 2}};
    quest.at = {1.5f, -2.25f, 1e-7f};
    quest.tint = {0.2f, 0.4f, 0.6f, 0.8f};
    std::string text = Json::ToJson(quest);
    EXPECT_NE(text.find("\"scale\":0.1,"), std::string::npos) << "floats print their own shortest form: " << text;
    Quest back = Read(text);
    // Comparing the two texts covers the fields that are not compared one by one below, such as
    // rewards, limits, at and tint.
    EXPECT_EQ(Json::ToJson(back), text);
    EXPECT_EQ(back.big, quest.big);
    EXPECT_EQ(back.huge, quest.huge);
    EXPECT_EQ(back.ratio, quest.ratio);
    EXPECT_EQ(back.id, quest.id);
    ASSERT_TRUE(back.note && back.tags);
    EXPECT_TRUE(back.note->empty() && back.tags->empty());

    // Extremes of the double range: the smallest subnormal, the largest finite value, a negative
    // zero, a large power of ten and a fraction that has no exact decimal form. The comparison is
    // exact, with no tolerance.
    for (double value : {5e-324, DBL_MAX, -0.0, 1e21, 123456789.125, 1.0 / 3}) {
        Quest q;
        q.ratio = value;
        EXPECT_EQ(Read(Json::ToJson(q)).ratio, value) << value;
    }
}

TEST(Json, IntegersAreExactOrRefused) {
    struct Case {
        const char* text;
        const char* error;  // empty when the read succeeds
    };
    // Limits are paired with the first value beyond them: 255 fits a uint8_t and 256 does not,
    // 9223372036854775807 fits an int64_t and one more does not. 1e3 is accepted because its value
    // is whole, 1.5 is not. 4294967296 is 2^32, which would become 0 if it were cut down to 32
    // bits instead of refused.
    const Case cases[] = {
        {R"({"big":9223372036854775807,"huge":18446744073709551615,"small":255})", ""},
        {R"({"big":-9223372036854775808,"huge":0})", ""},
        {R"({"big":1e3})", ""},
        {R"({"big":9223372036854775808})", "field 'big': out of range"},
        {R"({"huge":-1})", "field 'huge': out of range"},
        {R"({"huge":18446744073709551616})", "field 'huge': out of range"},
        {R"({"small":256})", "field 'small': out of range"},
        {R"({"big":1.5})", "field 'big': expected an integer"},
        {R"({"big":"12"})", "field 'big': expected a number"},
        {R"({"rewards":[{},{},{"count":4294967296}]})", "field 'rewards[2].count': out of range"},
    };
    for (const auto& c : cases) {
        Quest quest;
        std::string error;
        bool ok = Json::FromJson(c.text, quest, &error);
        EXPECT_EQ(ok, *c.error == 0) << c.text << " -> " << error;
        // An empty expected message marks a row that must succeed, so the message is compared just
        // for the refused rows.
        if (*c.error) {
            EXPECT_EQ(error, c.error) << c.text;
        }
    }
    // The rows are picked by position here and below, so the first three must stay where they are
    // in the table.
    Quest limits = Read(cases[0].text);
    EXPECT_EQ(limits.big, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(limits.huge, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(Read(cases[1].text).big, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Read(cases[2].text).big, 1000);
}

TEST(Json, MissingUnknownAndNullKeysKeepDefaults) {
    // The unknown key carries nested lists and objects, so the reader has to skip a whole value to
    // reach the keys after it. A null for the plain field title counts as absent.
    Quest quest = Read(R"({"id":"q","unknown":{"deep":[1,2,{"x":null}]},"title":null,"rewards":[{"id":"a"}]})");
    EXPECT_EQ(quest.id, "q");
    EXPECT_EQ(quest._title, "untitled");
    ASSERT_EQ(quest.rewards.size(), 1u);
    EXPECT_EQ(quest.rewards[0].count, 1);
    EXPECT_EQ(quest.scale, 1);
    EXPECT_FALSE(quest.note);

    // Absent, null and empty are three different things for an optional.
    Quest withNote;
    withNote.note = "kept";
    // Reading into an existing record changes just the keys that the text has: note keeps the
    // target's current "kept", and does not fall back to the empty default of the type.
    ASSERT_TRUE(Json::FromJson(R"({})", withNote));
    EXPECT_EQ(withNote.note, "kept");
    ASSERT_TRUE(Json::FromJson(R"({"note":""})", withNote));
    EXPECT_EQ(withNote.note, "");
    ASSERT_TRUE(Json::FromJson(R"({"note":null})", withNote));
    EXPECT_FALSE(withNote.note);
    // In an object the missing value drops its key, whereas in a list it has to be written as null
    // so that later items do not shift.
    EXPECT_EQ(Json::ToJson(withNote).find("note"), std::string::npos);

    // Inside a list an empty optional keeps its place.
    std::vector<std::optional<int>> items{1, std::nullopt, 3};
    EXPECT_EQ(Json::ToJson(items), "[1,null,3]");
    auto back = Json::FromJson<std::vector<std::optional<int>>>("[1,null,3]");
    EXPECT_EQ(back, items);
}

TEST(Json, ErrorsNameTheFieldAndLeaveTheTargetAlone) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Paths join record fields and map keys with dots and give list positions in brackets, counted
    // from zero, so the third reward is rewards[2]. A fault in the outermost value has no field to
    // name and says "top level" instead.
    const Case cases[] = {
        {R"({"rewards":[{},{},{"id":5}]})", "field 'rewards[2].id': expected text"},
        {R"({"rewards":{}})", "field 'rewards': expected a list"},
        {R"({"limits":[1]})", "field 'limits': expected a map"},
        {R"({"limits":{"daily":"x"}})", "field 'limits.daily': expected a number"},
        {R"({"tier":"Platinum"})", "field 'tier': unknown name 'Platinum'"},
        {R"({"active":1})", "field 'active': expected true or false"},
        {R"({"at":{"x":1,"y":"up"}})", "field 'at.y': expected a number"},
        {R"({"tint":"red"})", "field 'tint': expected a vector"},
        {R"([1,2])", "top level: expected a record"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadError(c.text), c.error) << c.text;

    // The two newlines put the missing value on the third line, which shows that lines are counted
    // from one.
    EXPECT_NE(ReadError("{\n\"id\": \"q\",\n\"big\": }").find("line 3"), std::string::npos);
    // A complete record followed by more text is refused, and so, in the next check, is the byte
    // FF, which cannot occur in UTF-8.
    EXPECT_FALSE(ReadError(R"({"id":"q"} trailing)").empty());
    EXPECT_FALSE(ReadError("{\"id\":\"\xff\"}").empty());

    Quest quest;
    quest.id = "before";
    // The id comes before the faulty reward in the text, yet the target must still say "before": a
    // failed read shows none of its progress.
    EXPECT_FALSE(Json::FromJson(R"({"id":"after","rewards":[{"id":5}]})", quest));
    EXPECT_EQ(quest.id, "before");
    // With no place to report to, this form of FromJson throws JsonError, where the one that takes
    // a target returns false.
    EXPECT_THROW(Read(R"({"big":true})"), JsonError);
}

TEST(Json, NestingIsBounded) {
    // The surrounding object is one level itself, so depth - 1 brackets are added: a depth of 64
    // gives one brace and 63 brackets. The depth must be at least 1, or the unsigned subtraction
    // wraps.
    auto nested = [](std::size_t depth) {
        return "{\"unknown\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    Quest quest;
    EXPECT_TRUE(Json::FromJson(nested(JsonReader::MaxDepth), quest));
    // The message spells the limit out as 64, so this text has to follow if MaxDepth changes.
    EXPECT_NE(ReadError(nested(JsonReader::MaxDepth + 1)).find("nesting deeper than 64"), std::string::npos);
    EXPECT_FALSE(ReadError(std::string(1'000'000, '[')).empty());  // refused, not a stack overflow
    EXPECT_TRUE(Json::FromJson(
        R"({"id":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})",
        quest))
        << "brackets inside text do not count";
}

// Writing uses the number, while reading takes either the number or the exact name. Case matters
// ("bronze" is not found), and a value with no enumerator has an empty name.
TEST(Json, EnumsAreNumbersAndNamesAreAccepted) {
    EXPECT_EQ(Read(R"({"tier":"Silver"})").tier, Tier::Silver);
    EXPECT_EQ(Read(R"({"tier":3})").tier, Tier::Gold);
    EXPECT_EQ(EnumName(Tier::Gold), "Gold");
    EXPECT_EQ(EnumName(static_cast<Tier>(9)), "");
    EXPECT_EQ(ParseEnum<Tier>("Bronze"), Tier::Bronze);
    EXPECT_FALSE(ParseEnum<Tier>("bronze"));
}

TEST(Json, VectorsAndColoursByComponent) {
    // Components that the object leaves out keep their defaults: at becomes (0, 2, 0), and tint
    // keeps green and blue at 1 while red and alpha change.
    Quest quest = Read(R"({"at":{"y":2},"tint":{"r":0.5,"a":0}})");
    EXPECT_EQ(quest.at, glm::vec3(0, 2, 0));
    EXPECT_EQ(quest.tint, (Color{0.5f, 1, 1, 0}));
    // A list works too and fills the components in order, but one with more items than the vector
    // has components is refused, not cut short.
    EXPECT_EQ(Read(R"({"at":[1,2,3]})").at, glm::vec3(1, 2, 3));
    EXPECT_NE(ReadError(R"({"at":[1,2,3,4]})").find("at most 3"), std::string::npos);
}

TEST(Json, MapsReplaceTheirDefaultAndInsertionMapsKeepOrderOnWriting) {
    Quest quest;
    quest.limits = {{"old", 1}};
    ASSERT_TRUE(Json::FromJson(R"({"limits":{"new":2}})", quest));
    // Unlike a record, a map is not merged with what the target held: "old" is gone once the text
    // supplies limits.
    EXPECT_EQ(quest.limits, (std::map<std::string, int>{{"new", 2}}));

    InsertionMap<std::string, Reward> rewards;
    // "zeta" goes in before "alpha", so a container that sorts its keys would give the opposite
    // order and fail both the text and the begin() check.
    rewards["zeta"] = {"z", 1};
    rewards["alpha"] = {"a", 2};
    EXPECT_EQ(Json::ToJson(rewards), R"({"zeta":{"id":"z","count":1},"alpha":{"id":"a","count":2}})");
    auto back = Json::FromJson<InsertionMap<std::string, Reward>>(Json::ToJson(rewards));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back.begin()->first, "zeta") << "reading keeps the document's order";
    EXPECT_EQ(back.at("alpha").count, 2);
}

TEST(Json, InvalidTextIsRepairedOnWriting) {
    std::string broken = "ok\xff\xfe";
    std::string text = Json::ToJson(broken);
    // Each broken byte becomes its own replacement character U+FFFD, the bytes EF BF BD, so two
    // bad bytes give two of them. Raw broken bytes would be refused on reading, so the repair must
    // already be in the text.
    EXPECT_EQ(Json::FromJson<std::string>(text), "ok\xef\xbf\xbd\xef\xbf\xbd");
}

TEST(Json, TreesKeepKindsOrderAndExactNumbers) {
    std::string error;
    // The key z appears twice, and each number sits at the edge of its kind: the lowest int64_t,
    // the highest uint64_t, and a double that happens to be whole.
    auto tree = Json::ParseTree(
        R"({"z":-9223372036854775808,"a":18446744073709551615,"f":2.0,"t":"\u00e9","l":[true,null,{}],"z":1})", &error);
    ASSERT_TRUE(tree) << error;
    ASSERT_EQ(tree->GetKind(), FieldTree::Kind::Map);
    std::vector<std::string> keys;
    for (const auto& [key, value] : tree->Members()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "f", "t", "l"})) << "a repeated key keeps its place";
    EXPECT_EQ(*tree->Find("z"), FieldTree(std::uint64_t(1))) << "and takes the last value";
    EXPECT_EQ(*tree->Find("a"), FieldTree(std::numeric_limits<std::uint64_t>::max()));
    // The decimal point decides the kind: 2.0 is a Double although its value is whole.
    EXPECT_EQ(tree->Find("f")->GetKind(), FieldTree::Kind::Double);
    EXPECT_EQ(tree->Find("t")->Text(), "\xc3\xa9");
    EXPECT_TRUE(tree->Find("l")->Items()[1].IsNull());

    // Writing and parsing again gives the same tree: a whole double stays a double.
    EXPECT_EQ(Json::WriteTree(*tree), R"({"z":1,"a":18446744073709551615,"f":2.0,"t":"é","l":[true,null,{}]})");
    EXPECT_EQ(Json::ParseTree(Json::WriteTree(*tree, true)), tree);
    auto negative = FieldTree::MakeList();
    // The first value is whole and equals the lowest int64_t, so without ".0" in the text it would
    // read back as an integer. The int64_t added after the loop is written bare, as -5.
    for (double d : {-9223372036854775808.0, 1e300, 0.1, -0.0}) negative.Items().emplace_back(d);
    negative.Items().emplace_back(std::int64_t(-5));
    EXPECT_EQ(Json::WriteTree(negative), "[-9223372036854775808.0,1e+300,0.1,-0.0,-5]");
    EXPECT_EQ(Json::ParseTree(Json::WriteTree(negative)), negative);

    // Errors and depth follow the record reader.
    EXPECT_FALSE(Json::ParseTree("{\"a\":", &error));
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    // There is no surrounding object here, so the brackets alone are the depth: MaxDepth of them
    // parse and one more does not.
    EXPECT_FALSE(
        Json::ParseTree(std::string(JsonReader::MaxDepth + 1, '[') + std::string(JsonReader::MaxDepth + 1, ']')));
    EXPECT_TRUE(Json::ParseTree(std::string(JsonReader::MaxDepth, '[') + std::string(JsonReader::MaxDepth, ']')));
}

namespace {

/// Switches LC_NUMERIC to German (decimal comma) for one test, building the locale if the
/// machine has only its sources.
class GermanNumbers : public ::testing::Test {
protected:
    // Tries the installed locales first, then builds one with localedef in the test's temporary
    // folder, and skips the test if that fails too.
    void SetUp() override {
        // A null name just asks for the current setting. The result is copied into a string
        // because later setlocale calls may overwrite the buffer it points to.
        _previous = std::setlocale(LC_NUMERIC, nullptr);
        if (Switch()) return;
        std::string dir = ::testing::TempDir() + "lumora-locales";
        std::string command =
            "mkdir -p '" + dir + "' && localedef -i de_DE -f UTF-8 '" + dir + "/de_DE.UTF-8' >/dev/null 2>&1";
        if (std::system(command.c_str()) == 0) {
            // The C library looks for locales in LOCPATH, so it must be set before the second
            // attempt can find the one just built.
            setenv("LOCPATH", dir.c_str(), 1);
            if (Switch()) return;
        }
        GTEST_SKIP() << "no German locale on this machine";
    }
    // The locale belongs to the whole process, so a comma left behind would reach the tests that
    // run afterwards.
    void TearDown() override { std::setlocale(LC_NUMERIC, _previous.c_str()); }

private:
    // Systems spell the name differently, hence the list. The decimal point is checked as well,
    // because a name being accepted does not prove that numbers now use a comma.
    static bool Switch() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
            if (std::setlocale(LC_NUMERIC, name) && std::localeconv()->decimal_point[0] == ',') return true;
        return false;
    }
    std::string _previous;
};

}  // namespace

TEST_F(GermanNumbers, JsonAndFormatsIgnoreTheLocale) {
    Quest quest;
    quest.ratio = 1.25;
    quest.scale = 0.5f;
    std::string text = Json::ToJson(quest);
    EXPECT_NE(text.find("\"ratio\":1.25,\"scale\":0.5"), std::string::npos) << text;
    Quest back = Read(R"({"ratio":1.25,"scale":2.5e-1})");
    EXPECT_EQ(back.ratio, 1.25);
    EXPECT_EQ(back.scale, 0.25f);
    // 1234.25 with one decimal gives 1,234.3: the half rounds up, the comma groups thousands and
    // the point stays decimal. German rules would give 1.234,3.
    EXPECT_EQ(Format("{0:0.00} {1:N1} {2}", 1.5, 1234.25, 0.5f), "1.50 1,234.3 0.5");
}

TEST(Json, ParserAgreesWithAReferenceParser) {
    // The table holds no verdicts, since the reference parser supplies them; a text added here
    // needs no expected result.
    const char* texts[] = {
        "",
        " ",
        "{}",
        "[]",
        " [ ] ",
        "[1,]",
        "[,1]",
        "{\"a\":1,}",
        "{\"a\" 1}",
        "{'a':1}",
        "{\"a\":}",
        "{1:2}",
        "[01]",
        "[-]",
        "[1.]",
        "[.5]",
        "[1e]",
        "[1e+]",
        "[-0]",
        "[1E5]",
        "[+1]",
        "[0x10]",
        "[Infinity]",
        "[NaN]",
        "[\"\\u00e9\"]",
        "[\"\\ud83d\\ude00\"]",
        "[\"\\ud83d\"]",
        "[\"\\ude00\"]",
        "[\"\\u12\"]",
        "[\"\\x\"]",
        "[\"a\tb\"]",
        "[\"a\\tb\"]",
        "[\"\\/\"]",
        "[true, false, null]",
        "[tru]",
        "[nul]",
        "[1 2]",
        "{\"a\":1}{}",
        "[\"\xff\"]",
        "[\"\xc3\xa9\"]",
        "[\"\xc3\"]",
        "[\"\xed\xa0\x80\"]",
        "\xef\xbb\xbf[1]",
        "[\"unclosed]",
        "{\"a\":[1,{\"b\":null}]}",
        "[1]  \n",
        "/* c */ []",
        "[1,\n2,\r\n3]",
        "\"text\"",
        "42",
        "-",
        "[\"\\\"\"]",
    };
    for (const char* text : texts) {
        JsonReader reader(text);
        EXPECT_EQ(!reader.Failed(), nlohmann::json::accept(text)) << "'" << text << "' " << reader.ErrorText();
    }
    // Values where conversion is delicate: integers wider than 64 bits, the border between normal
    // and subnormal doubles, and 1e-400, which underflows. The results must be equal to the last
    // bit.
    const char* numbers[] = {"0.1",
                             "1e-7",
                             "-0.0",
                             "123456789012345678901234567890",
                             "-9223372036854775809",
                             "2.2250738585072011e-308",
                             "4.9e-324",
                             "1e-400",
                             "1.7976931348623157e308",
                             "0.30000000000000004",
                             "18446744073709551616",
                             "5E+3"};
    for (const char* number : numbers) {
        std::string text = std::string("{\"ratio\":") + number + "}";
        EXPECT_EQ(Read(text).ratio, nlohmann::json::parse(text)["ratio"].get<double>()) << number;
    }
    // Beyond the largest double, about 1.8e308, a number is refused instead of becoming infinity.
    // It stands outside the loop because the reference parser throws on it.
    EXPECT_FALSE(ReadError(R"({"ratio":1e400})").empty());
}
