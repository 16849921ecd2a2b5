/*
 * Checks the request addresses made from sign-in data and request arguments: their exact text and
 * signature, the refusal of unfit values and the fallback to a default host. Most tests go through
 * Build, which makes fresh AuthData, a logger and a Plain request and returns either the address
 * or the builder's problem text. One test sends a request through the fixture's controller
 * instead, and two work on AuthData directly. The expected addresses are literals, so a change in
 * argument order, escaping or signing shows as a string difference.
 */
#include <gtest/gtest.h>

#include <utility>

#include "net/server/NetFixture.h"
#include "net/server/game/RequestUrlBuilder.h"
#include "net/server/transport/AuthData.h"
#include "net/server/transport/RequestLogger.h"
#include "net/server/transport/RequestUrlBuilder.h"

namespace Quorlin::Game::Testing {
namespace {

class Plain : public Request<Response> {
public:
    Plain(std::string method, const std::vector<std::pair<std::string, std::string>>& args)
        : Request<Response>(std::move(method), false) {
        // Arguments go in one by one in the vector's order. A sorted map would lose that order,
        // and the address and its signature both depend on it.
        for (const auto& [key, value] : args) AddArgument(key, value);
    }
};

// Outcome of one build: url is empty when the builder refused, and problem takes the text it
// wrote, for use in assertion messages.
struct Built {
    std::optional<std::string> url;
    std::string problem;
};

// Makes everything anew on each call, so cases in a loop share no sign-in state. An empty pid
// stands for a player without one and leaves its segment out of the path.
Built Build(const std::string& host, const std::string& pid, const std::string& method,
            const std::vector<std::pair<std::string, std::string>>& args, const std::string& platformId = "viewer-1",
            const std::string& locale = "en") {
    auto auth = Core::MakeShared<AuthData>("lumora", kTestKey, platformId, "and", host);
    auth->pid = pid;
    auth->locale = locale;
    RequestUrlBuilder builder(auth, std::make_shared<RequestLogger>());
    Built built;
    // The request is a temporary that lives only to the end of this statement, so the result is
    // kept as a string of its own.
    built.url = builder.BuildURL(*Core::MakeShared<Plain>(method, args), &built.problem);
    return built;
}

class AddressTest : public NetTest {};

// Expected addresses were worked out apart from this code, from the protocol's rules.
TEST_F(AddressTest, AddressesAndSignaturesFollowTheProtocol) {
    struct Case {
        const char* host;
        const char* pid;
        const char* method;
        std::vector<std::pair<std::string, std::string>> args;
        const char* url;
    };
    // With pid "7" the path gains a segment: /lumora-and/7/sync.getData. In "x y&z/ü" the space
    // becomes +, & becomes %26, / becomes %2F and the two UTF-8 bytes of ü become %C3%BC, while
    // the JSON of format and authvars stays unescaped. The empty host gives the default one and a
    // "/?" after the method, yet the signature equals that of the first case, so neither enters
    // it.
    const Case cases[] = {
        {"game.test:443",
         "",
         "ping",
         {},
         R"(https://game.test:443/lumora-and/ping?format={"serialize":"json"}&origin=&authvars={"platformId":"viewer-1","locale":"en"}&sig=d871218334e4b4d3849d627502065f3e)"},
        {"game.test:443",
         "7",
         "sync.getData",
         {{"sessionId", "5"}},
         R"(https://game.test:443/lumora-and/7/sync.getData?format={"serialize":"json"}&sessionId=5&origin=&authvars={"platformId":"viewer-1","locale":"en"}&sig=5a0d3963f7ea25a2b41cf95d4548e48f)"},
        {"game.test:443",
         "",
         "echo",
         {{"text", "x y&z/\xC3\xBC"}},
         R"(https://game.test:443/lumora-and/echo?format={"serialize":"json"}&text=x+y%26z%2F%C3%BC&origin=&authvars={"platformId":"viewer-1","locale":"en"}&sig=2578a2511292e742f88464ba35d46117)"},
        {"game.test:443",
         "",
         "ab.startV3",
         {{"fitAb", "[3,7]"}, {"version", "v1"}, {"sessionId", "1"}},
         R"(https://game.test:443/lumora-and/ab.startV3?format={"serialize":"json"}&fitAb=%5B3%2C7%5D&version=v1&sessionId=1&origin=&authvars={"platformId":"viewer-1","locale":"en"}&sig=2da42edecce69d999e9507d53c1f068d)"},
        {"",
         "",
         "ping",
         {},
         R"(https://lumora.default.test:443/lumora-and/ping/?format={"serialize":"json"}&origin=&authvars={"platformId":"viewer-1","locale":"en"}&sig=d871218334e4b4d3849d627502065f3e)"},
    };
    for (const auto& c : cases) {
        const auto built = Build(c.host, c.pid, c.method, c.args);
        ASSERT_TRUE(built.url) << built.problem;
        EXPECT_EQ(*built.url, c.url);
    }
}

TEST_F(AddressTest, ArgumentOrderChangesAddressAndSignature) {
    const auto ab = Build(kTestHost, "", "m", {{"a", "1"}, {"b", "2"}});
    const auto ba = Build(kTestHost, "", "m", {{"b", "2"}, {"a", "1"}});
    ASSERT_TRUE(ab.url && ba.url);
    // The arguments differ in any case, so only the tails from "&sig=" on are compared, which hold
    // the signature alone.
    EXPECT_NE(ab.url->substr(ab.url->find("&sig=")), ba.url->substr(ba.url->find("&sig=")));
}

// Values from the server or the device go into the address as they are, so those that could end an
// argument, close a quote or reach into the path are refused; ordinary ones stay byte for byte.
TEST_F(AddressTest, UnsafeValuesAreRefusedAndOrdinaryOnesKept) {
    struct Case {
        const char* host;
        const char* pid;
        const char* platformId;
        const char* locale;
        bool refused;
    };
    // The first row is the control: a port, a numeric pid, the marks -_.~ and an underscore must
    // all pass. Each other row spoils a single field, so a failing row points at the check for
    // that field.
    const Case cases[] = {
        {"game.test:443", "12", "abc-123_.~", "pt_BR", false},
        {"game.test:443", "", "id\"x", "en", true},
        {"game.test:443", "", "id", "en&admin=1", true},
        {"game.test:443", "", "id#frag", "en", true},
        {"game.test:443", "", "id x", "en", true},
        {"game.test:443", "", "id\n", "en", true},
        {"game.test:443/evil", "", "id", "en", true},
        {"user@game.test", "", "id", "en", true},
        {"game.test:443", "../x", "id", "en", true},
        {"game.test:443", "1?q", "id", "en", true},
    };
    for (const auto& c : cases) {
        const auto built = Build(c.host, c.pid, "ping", {}, c.platformId, c.locale);
        EXPECT_EQ(!built.url, c.refused) << c.host << " " << c.pid << " " << c.platformId << " " << c.locale;
        if (built.url) {
            // The quotes belong to the searched text, so the value must stand there whole and
            // unescaped, as in "platformId":"abc-123_.~".
            EXPECT_NE(built.url->find(std::string("\"platformId\":\"") + c.platformId + "\""), std::string::npos);
            EXPECT_NE(built.url->find(std::string("\"locale\":\"") + c.locale + "\""), std::string::npos);
        }
    }
}

TEST_F(AddressTest, ARequestWithAnUnsafeAddressFailsWithoutGoingOut) {
    // The quote in the platform id is what makes the address impossible to build; the method and
    // the empty argument list are ordinary.
    auto plain = MakeController("bad\"id");
    std::optional<RequestResult<Response>> result;
    Core::MakeShared<Plain>("ping", std::vector<std::pair<std::string, std::string>>{})
        ->PerformSend({}, true, false)
        ->Handle(Core::Callback<void(RequestResult<Response>)>::Unowned(
            [&](const RequestResult<Response>& r) { result = r; }));
    Settle();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->error->Code, RequestErrorCode::UnsafeAddress);
    // The error alone would not prove this, since a request that reached the server can fail as
    // well.
    EXPECT_TRUE(server.Seen().empty());
}

TEST_F(AddressTest, RedirectToEmptyHostAndPidGoesBackToTheDefaultAddress) {
    auto auth = Core::MakeShared<AuthData>("lumora", kTestKey, "viewer-1", "and", kTestHost);
    auth->pid = "3";
    int changes = 0;
    // The first Redirect changes host and pid, returns true and fires this once. The second finds
    // both already empty, returns false and leaves the count at 1.
    auth->OnHostChanged.Add(auth.Get(), [&] { ++changes; });
    EXPECT_TRUE(auth->Redirect("", ""));
    EXPECT_FALSE(auth->Redirect("", ""));
    EXPECT_EQ(changes, 1);
    // No logger is passed: the test asks only for the method part and builds no signed address.
    RequestUrlBuilder builder(auth, nullptr);
    // The old pid must be gone too: no /3/ is left between the project part and the method.
    EXPECT_EQ(builder.GetMethodString("ping"), "lumora.default.test:443/lumora-and/ping/?");
}

TEST_F(AddressTest, TheSigningKeyIsNeverSent) {
    const auto built = Build(kTestHost, "", "sync.getData", {{"sessionId", "1"}});
    ASSERT_TRUE(built.url);
    EXPECT_EQ(built.url->find(kTestKey), std::string::npos);
}

TEST_F(AddressTest, BareHostDropsSchemeAndTrailingSlash) {
    // The port survives, and a host that is already bare comes back unchanged.
    EXPECT_EQ(AuthData::BareHost("https://127.0.0.1:8443/"), "127.0.0.1:8443");
    EXPECT_EQ(AuthData::BareHost("game.test:443"), "game.test:443");
}

}  // namespace
}  // namespace Quorlin::Game::Testing
