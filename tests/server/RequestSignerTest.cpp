#include <gtest/gtest.h>

#include "server/RequestSigner.h"

namespace Quorlin::Server {
namespace {

constexpr const char* Format = R"(format={"serialize":"json"})";
constexpr const char* Authvars = R"(authvars={"platformId":"p1","locale":"en"})";

std::string Query(const std::string& args) { return std::string(Format) + args + "&origin=&" + Authvars + "&sig=00"; }

TEST(RequestSignerTest, SignedTextSortsTheThreeTextsAndEndsWithTheKey) {
    struct Case {
        const char* args;
        std::string expected;
    };
    const std::string a = Authvars, f = Format;
    const Case cases[] = {
        // No arguments: the empty text sorts first, so the signed text starts with "&".
        {"", "&" + a + "&" + f + "&KEY"},
        {"&sessionId=7", a + "&" + f + "&sessionId=7&KEY"},
        // "fitAb" sorts between authvars and format.
        {"&fitAb=%5B3%2C7%5D&version=1", a + "&fitAb=[3,7]&version=1&" + f + "&KEY"},
        // Values are signed decoded: "+" and escapes as the client added them raw.
        {"&index=a+b%26c", a + "&" + f + "&index=a b&c&KEY"},
    };
    for (const auto& test : cases) {
        auto query = RequestSigner::Parse(Query(test.args));
        ASSERT_TRUE(query) << test.args;
        EXPECT_EQ(RequestSigner::SignedText(*query, "KEY"), test.expected) << test.args;
    }
}

TEST(RequestSignerTest, SignatureIsLowercaseMd5AndOnlyTheRightOneVerifies) {
    EXPECT_EQ(RequestSigner::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(RequestSigner::Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");

    auto query = RequestSigner::Parse(Query("&sessionId=7"));
    ASSERT_TRUE(query);
    query->sig = RequestSigner::Signature(*query, "KEY");
    EXPECT_TRUE(RequestSigner::Verify(*query, "KEY"));
    EXPECT_FALSE(RequestSigner::Verify(*query, "KEX"));
    auto changed = *query;
    changed.args[0].second = "8";
    EXPECT_FALSE(RequestSigner::Verify(changed, "KEY"));
    auto upper = *query;
    for (char& c : upper.sig) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_FALSE(RequestSigner::Verify(upper, "KEY"));
}

TEST(RequestSignerTest, ParseRefusesQueriesOutOfTheClientsOrder) {
    const char* refused[] = {
        "",
        "format={}&origin=&authvars={}",                     // no sig
        "sessionId=1&format={}&origin=&authvars={}&sig=00",  // argument before format
        "format={}&origin=&sig=00&authvars={}",              // sig not last
        "format={}&=x&origin=&authvars={}&sig=00",           // nameless argument
        "format={}&a=%zz&origin=&authvars={}&sig=00",        // broken escape
        "format={}&a=%4&origin=&authvars={}&sig=00",         // cut escape
    };
    for (const char* text : refused) {
        std::string error;
        EXPECT_FALSE(RequestSigner::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // Quotes the client's HTTP layer escaped in authvars still read as it signed them.
    auto escaped = RequestSigner::Parse("format={}&origin=&authvars={%22platformId%22:%22p%22}&sig=00");
    ASSERT_TRUE(escaped);
    EXPECT_EQ(escaped->authvars, R"({"platformId":"p"})");
}

}  // namespace
}  // namespace Quorlin::Server
