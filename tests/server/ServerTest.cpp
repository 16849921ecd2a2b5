/*
 * Runs a LocalGameServer in a temporary data folder and talks to it over HTTP through a
 * ServerCaller that signs its calls. The fixture builds a new server and caller for each test, so
 * accounts, saves and logs do not pass between tests. Tests that touch an account call Register
 * first, which leaves the new account's id in caller.platformId for later calls. Results are
 * checked in the JSON answers, in the server's request log and in the files it writes, and a
 * restart over the same data folder shows what was really stored.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>

#include "device/TempFolder.h"
#include "server/ServerCaller.h"

namespace Quorlin::Testing {
namespace {

using nlohmann::json;

// Two locales are listed and "en" is the default. The fallback check for locale "xx" relies on
// that locale having no entry here.
constexpr const char* LibraryList =
    R"({"response": {"files": [{"locale": "en", "fileName": "library/Library_en.json"},
                               {"locale": "ru", "fileName": "library/Library_ru.json"}],
                     "localeDefault": "en"}})";

/// A server with a shipped library list, and a caller signed like the game.
class ServerTest : public testing::Test {
protected:
    // Runs inside the initialiser of `server`, so the list must be on disk before the options are
    // returned. The unnamed stream closes at the end of its statement, which flushes the file in
    // time.
    static LocalGameServer::Options WithShipped(const TempFolder& shipped) {
        std::ofstream(shipped.File("LibraryList.txt")) << LibraryList;
        LocalGameServer::Options options;
        options.shippedFolder = shipped.Path();
        return options;
    }

    // Uploads a save as the game does: the form field "game" is itself JSON text, with the save
    // under "syncData". The device hash comes back later as lastSyncDevice.
    json SyncSet(const json& save, const std::string& device = "this-device") {
        return caller
            .Call("sync.setData", {{"deviceHash", device}, {"sessionId", "1"}, {"version", "1"}},
                  {{"game", json{{"syncData", save}}.dump()}})
            .body;
    }

    // Members are built in this order and destroyed in reverse. The server needs the shipped
    // folder filled first, and the caller needs a running server.
    TempFolder shipped;
    LocalGameServer server{WithShipped(shipped)};
    ServerCaller caller{server};
};

TEST_F(ServerTest, FirstStartRegistersAndAnswersTheInitRecord) {
    caller.locale = "ru";
    json answer = caller.Register();
    const json& response = answer["response"];
    EXPECT_EQ(caller.platformId.size(), 32u);
    EXPECT_EQ(response["game"]["authvars"]["locale"], "ru");
    EXPECT_EQ(response["game"]["apiUrl"], server.Host());
    EXPECT_EQ(response["game"]["staticUrl"], server.StaticUrl() + "/lumora");
    EXPECT_EQ(response["abTesting"], json::array());
    // The answer has three entries although the shipped list names two files, and all three point
    // at the one file of the caller's locale.
    ASSERT_EQ(response["libraryList"].size(), 3u);
    for (const auto& entry : response["libraryList"]) {
        EXPECT_EQ(entry["url"], "library/Library_ru.json");
        EXPECT_EQ(entry["version"], "1");
    }
    const json& control = response["initControl"];
    EXPECT_EQ(control["downloadSizeFormat"], "MB");
    for (const char* window :
         {"versionControl", "versionAlert", "appVersion", "libraryUpdate", "libraryError", "diskFull"})
        EXPECT_TRUE(control["window"][window].is_object()) << window;
    EXPECT_EQ(control["window"]["appVersion"]["okBtn"], "Обновить");
    // The time is in milliseconds, so the tolerance of 60'000 is one minute.
    EXPECT_NEAR(answer["system"]["time"].get<double>(), static_cast<double>(NowMs()), 60'000);

    // A locale without a shipped library gets the default one's address, and its own locale back.
    caller.locale = "xx";
    json other = caller.Register()["response"];
    EXPECT_EQ(other["libraryList"][1]["url"], "library/Library_en.json");
    EXPECT_EQ(other["game"]["authvars"]["locale"], "xx");
    // Registering again gave the caller a new id. The first id is now found only in the earlier
    // answer.
    EXPECT_NE(caller.platformId, answer["response"]["game"]["authvars"]["platformId"]);
}

TEST_F(ServerTest, EveryAnswerCarriesTheServerTime) {
    caller.Register();
    // The checks below use positions in this list: 1 is the unknown method and 2 is the upload
    // without a save. Keep the order when adding calls.
    std::vector<ServerCaller::Answer> answers{
        caller.Call("ping"), caller.Call("no.such.method"),
        caller.Call("sync.setData", {{"deviceHash", "d"}, {"sessionId", "1"}, {"version", "1"}}),  // no save
    };
    // With another key the last ping is wrongly signed, so a refusal by signature is covered by
    // the time check too.
    caller.key = "0123456789abcdef01234567";
    answers.push_back(caller.Call("ping"));
    for (const auto& answer : answers)
        EXPECT_TRUE(answer.body["system"]["time"].get<std::int64_t>() > 0) << answer.body;
    EXPECT_EQ(answers[1].body["error"]["code"], 3);
    EXPECT_EQ(answers[2].body["error"]["code"], 4);
}

TEST_F(ServerTest, AWrongSignatureIsRefused) {
    caller.Register();
    // Only the copy gets the wrong key. The original caller must still sign correctly for the
    // accepted call at the end.
    ServerCaller other = caller;
    other.key = "ffffffffffffffffffffffff";
    auto refused = other.Call("sync.getData", {{"sessionId", "1"}});
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(refused.body["error"]["code"], 2);

    // The same call with an argument changed after signing.
    std::string target = caller.Target("sync.getData", {{"sessionId", "1"}});
    // 11 is the length of "sessionId=1". If the text were not in the target, find would give npos
    // and replace would throw, so the test cannot go on with an unchanged target.
    target.replace(target.find("sessionId=1"), 11, "sessionId=2");
    EXPECT_EQ(caller.Raw(target).status, 403);
    // Parts out of order, and no signature at all.
    EXPECT_EQ(caller.Raw("/lumora-and/ping?origin=&format={}").status, 400);

    EXPECT_EQ(caller.Call("sync.getData", {{"sessionId", "1"}}).status, 200);
    // Methods lists the registration and the final call but none of the refused ones.
    EXPECT_EQ(server.Methods(), (std::vector<std::string>{"initV3", "sync.getData"}));
    auto requests = server.Requests();
    // The size is asserted before indexing. Entry 1 is the call with the wrong key, sent right
    // after registration: it is logged, but marked as not signed.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_FALSE(json::parse(requests[1])["signed"].get<bool>());
}

TEST_F(ServerTest, CallsWithTextsThatAreNotUtf8AreRefused) {
    caller.Register();
    ServerCaller badLocale = caller;
    badLocale.locale = "\xff";
    struct Case {
        std::string target;
        ServerCaller::Form form;
    };
    // The bad bytes sit in an argument, in a form field and in the locale. 0xff never occurs in
    // UTF-8, and 0xc3 must be followed by a byte from 0x80 to 0xbf, which 0x28 is not.
    const Case cases[] = {
        {caller.Target("ping", {{"x", "\xff"}}), {}},
        {caller.Target("stat.send", {{"sessionId", "1"}}), {{"message", "[\"\xc3\x28\"]"}}},
        {badLocale.Target("ping", {}), {}},
    };
    for (const auto& test : cases) {
        auto answer = caller.Raw(test.target, test.form);
        // The targets were signed with the right key, so the refusal is about the text: status
        // 400, where a wrong signature gives 403 with the same error code 2.
        EXPECT_EQ(answer.status, 400) << test.target;
        EXPECT_EQ(answer.body["error"]["code"], 2) << test.target;
    }
    EXPECT_EQ(caller.Call("sync.getData", {{"sessionId", "1"}}).status, 200);
}

TEST_F(ServerTest, AllThreeAddressFormsReachTheMethod) {
    std::string plain = caller.Target("ping", {});
    // Everything from the question mark on is reused under other paths. This works only while the
    // signature does not depend on how the path is spelled.
    std::string query = plain.substr(plain.find('?'));
    for (const std::string path : {"/lumora-and/ping/", "/lumora-and/ping", "/lumora-and/9/ping"}) {
        auto answer = caller.Raw(path + query);
        EXPECT_EQ(answer.status, 200) << path;
        EXPECT_FALSE(answer.body.contains("error")) << path;
    }
    // One extra segment before the method is accepted, as in "/9/ping", but two are not. The
    // prefix must also match.
    EXPECT_EQ(caller.Raw("/lumora-and/a/b/ping" + query).status, 404);
    EXPECT_EQ(caller.Raw("/lumora/ping" + query).status, 404);
}

TEST_F(ServerTest, AccountsAndSavesLastAcrossARestart) {
    caller.Register();
    // The type "admin" and the session number 3 are there to differ from what the account must
    // show later, "user" and 4.
    json save{{"sessionId", 3}, {"levels", {{"currentLevelOrder", 7}}}, {"type", "admin"}};
    EXPECT_FALSE(SyncSet(save).contains("error"));

    // The restart drops what the server held in memory, so the values checked below must come from
    // its data folder.
    server.Restart();
    json init = caller
                    .Call("initV3", {{"viewer_id", caller.platformId},
                                     {"language", "en"},
                                     {"initLibrary", "1"},
                                     {"libraryList", R"(["1","1","1"])"},
                                     {"sessionId", "4"}})
                    .body;
    // Passing the known id as viewer_id must bring back the same account and not open a new one.
    EXPECT_EQ(init["response"]["game"]["authvars"]["platformId"], caller.platformId);
    json user = caller.Call("authorize", {{"sessionId", "4"}}).body["response"]["user"];
    EXPECT_EQ(user["game"]["lastSyncDevice"], "this-device");
    EXPECT_GT(user["game"]["lastSyncStamp"].get<std::int64_t>(), 0);
    EXPECT_EQ(user["game"]["syncData"]["levels"]["currentLevelOrder"], 7);
    // The account's type is stamped over whatever the upload said.
    EXPECT_EQ(user["game"]["syncData"]["type"], "user");
    EXPECT_EQ(user["type"], "user");
    // The number is the 4 sent with the calls after the restart, not the 3 inside the save.
    EXPECT_EQ(user["sessionId"], 4);

    struct stat info {};
    ASSERT_EQ(stat((server.DataFolder() + "/accounts.json").c_str(), &info), 0);
    // The mask drops the file type bits. 0600 leaves reading and writing to the owner alone, for
    // the accounts and for the CA's private key.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(stat((server.DataFolder() + "/tls/ca-key.pem").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// The game's telemetry batch goes url-encoded as well, and is kept whole.
TEST_F(ServerTest, ATelemetryBatchFarLargerThanEightKilobytesIsKept) {
    caller.Register();
    const std::string big(200'000, 'q');
    const auto stat = caller.Call("stat.send", {{"sessionId", "3"}, {"safe", "false"}, {"test", "false"}},
                                  {{"message", "[" + json(big).dump() + "]"}});
    EXPECT_EQ(stat.status, 200);
    EXPECT_FALSE(stat.body.contains("error")) << stat.body;
    std::ifstream stats(server.DataFolder() + "/stats.jsonl");
    const std::string kept((std::istreambuf_iterator<char>(stats)), std::istreambuf_iterator<char>());
    // The letter q needs no escaping in JSON, so the text appears unchanged in the file. A batch
    // cut short or split over lines would not be found.
    EXPECT_NE(kept.find(big), std::string::npos);
}

TEST_F(ServerTest, FormsFarLargerThanEightKilobytesAreRead) {
    // A late-game save or a telemetry batch: the form is read whole, not refused as too large.
    caller.Register();
    json save{{"sessionId", 3}, {"padding", std::string(200000, 'x')}};
    EXPECT_FALSE(SyncSet(save).contains("error"));
    // An upload without an error could still have been cut, so the padding is read back through
    // authorize and its full length compared.
    json user = caller.Call("authorize", {{"sessionId", "4"}}).body["response"]["user"];
    EXPECT_EQ(user["game"]["syncData"]["padding"].get<std::string>().size(), 200000u);
}

TEST_F(ServerTest, MultipartFormsAreReadPartByPart) {
    caller.Register();
    json save{{"sessionId", 3}, {"levels", {{"currentLevelOrder", 9}}}};
    // The image part comes first and holds 50000 control bytes, so the save is found only if the
    // parts are told apart by name.
    httplib::MultipartFormDataItems parts{{"shot", std::string(50000, '\x01'), "shot.png", "image/png"},
                                          {"game", json{{"syncData", save}}.dump(), "", ""}};
    auto target = caller.Target("sync.setData", {{"deviceHash", "d"}, {"sessionId", "1"}, {"version", "1"}});
    auto result = caller.Client()->Post(target.c_str(), parts);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    json user = caller.Call("authorize", {{"sessionId", "4"}}).body["response"]["user"];
    EXPECT_EQ(user["game"]["syncData"]["levels"]["currentLevelOrder"], 9);
}

TEST_F(ServerTest, AnUnreadableAccountFileStopsTheServerInsteadOfBeingReplaced) {
    caller.Register();
    // The server is stopped first so that it cannot write the file while the test damages it.
    server.Stop();
    const std::string file = server.DataFolder() + "/accounts.json";
    std::ofstream(file) << "{\"accounts\": {\"cut off";
    // Starting over with an empty account list would lose the players' data. The start must fail
    // and leave the damaged text byte for byte, so that it can still be repaired.
    EXPECT_THROW(server.Restart(), std::runtime_error);
    std::ifstream kept(file);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "{\"accounts\": {\"cut off");
}

TEST_F(ServerTest, CallsOfUnknownPlayersAreRefused) {
    // No account is registered here, so neither authorize nor initV3 may create one for an id the
    // server does not know.
    caller.platformId = "not-a-player";
    EXPECT_EQ(caller.Call("authorize", {{"sessionId", "1"}}).body["error"]["code"], 1);
    EXPECT_EQ(caller
                  .Call("initV3", {{"viewer_id", "not-a-player"},
                                   {"language", "en"},
                                   {"initLibrary", "1"},
                                   {"libraryList", "[]"},
                                   {"sessionId", "1"}})
                  .body["error"]["code"],
              1);
    // Telemetry, reports and the clock need no account.
    EXPECT_FALSE(caller.Call("ping").body.contains("error"));
    EXPECT_FALSE(caller
                     .Call("stat.send", {{"sessionId", "1"}, {"safe", "false"}, {"test", "true"}},
                           {{"message", R"([{"event":"x"}])"}})
                     .body.contains("error"));
}

TEST_F(ServerTest, ASocialSignInGetsItsOwnAccount) {
    caller.Register();
    std::string device = caller.platformId;
    // The device id is cleared so that the init call carries only the social one. With
    // overridePlatform set, the unknown id "fb-42" opens an account, where a plain unknown id is
    // refused with code 1.
    caller.platformId = "";
    json init = caller
                    .Call("initV3", {{"viewer_id", "fb-42"},
                                     {"overridePlatform", "fb"},
                                     {"language", "en"},
                                     {"initLibrary", "1"},
                                     {"libraryList", "[]"},
                                     {"sessionId", "2"}})
                    .body["response"];
    EXPECT_EQ(init["game"]["authvars"]["platformId"], "fb-42");
    caller.platformId = "fb-42";
    caller.platformName = "fb";
    json user = caller.Call("authorize", {{"sessionId", "2"}}).body["response"]["user"];
    EXPECT_NE(user["game"]["_id"], json::parse(server.Account(device))["userId"]);
    // The same id without its platform name is looked up as a device account, and there is none.
    caller.platformName = "";
    EXPECT_EQ(caller.Call("authorize", {{"sessionId", "2"}}).body["error"]["code"], 1);  // not a device account
}

TEST_F(ServerTest, APurchaseTokenIsReportedOnce) {
    caller.Register();
    ServerCaller::Args args{{"sku", "gems_1"}, {"test", "true"},          {"packageName", "p"},
                            {"bankId", "5"},   {"subscription", "false"}, {"platformId", caller.platformId}};
    EXPECT_FALSE(caller.Call("billing.callback", args, {{"purchaseToken", "tok-1"}}).body.contains("error"));
    // The second report of the same token is answered with code 104 and adds nothing to the
    // transactions.
    EXPECT_EQ(caller.Call("billing.callback", args, {{"purchaseToken", "tok-1"}}).body["error"]["code"], 104);
    // An unknown product goes out bare; the answer must not be the error that is fatal to the game.
    EXPECT_EQ(caller.Call("billing.callback").body["error"]["code"], 2);
    json transactions = caller.Call("billing.get", {{"timestamp", "0"}}).body["response"]["transactions"];
    // Three callbacks were sent, but one purchase was recorded. Its bank id went out as the text
    // "5" and comes back as a number.
    ASSERT_EQ(transactions.size(), 1u);
    EXPECT_EQ(transactions[0]["bank_id"], 5);
    // Neither the log nor the account file keeps the token itself.
    for (const auto& line : server.Requests()) EXPECT_EQ(line.find("tok-1"), std::string::npos);
    std::ifstream file(server.DataFolder() + "/accounts.json");
    std::string accounts((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(accounts.find("tok-1"), std::string::npos);
}

TEST_F(ServerTest, StaticHostServesItsFoldersOnly) {
    server.PutStaticFile("bundles/android_main-ui-ab12", "bundle bytes");
    auto client = caller.Client();
    struct Case {
        const char* path;
        int status;
    };
    // A doubled slash is tolerated and an absent file gives 404. A step upwards gives 403 whether
    // its dots and slashes are written plainly or escaped.
    const Case cases[] = {
        {"/static/lumora/bundles/android_main-ui-ab12", 200},
        {"/static/lumora//bundles/android_main-ui-ab12", 200},
        {"/static/lumora/bundles/missing", 404},
        {"/static/lumora/../tls/ca-key.pem", 403},
        {"/static/lumora/%2e%2e/tls/ca-key.pem", 403},
        {"/static/lumora/..%2ftls%2fca-key.pem", 403},
        {"/static/lumora//..//accounts.json", 403},
    };
    for (const auto& test : cases) {
        auto result = client->Get(test.path);
        ASSERT_TRUE(result) << test.path;
        EXPECT_EQ(result->status, test.status) << test.path;
        if (test.status == 200) {
            EXPECT_EQ(result->body, "bundle bytes");
        }
    }
    // Placing a file obeys the same limit as serving one: a name that leads out of the folder
    // throws.
    EXPECT_THROW(server.PutStaticFile("../outside", "x"), std::runtime_error);
}

TEST_F(ServerTest, TheCaLastsAndABrokenCertificateIsIssuedAgain) {
    auto read = [](const std::string& path) {
        std::ifstream file(path);
        return std::string((std::istreambuf_iterator<char>(file)), {});
    };
    // Both texts are taken before the first restart, as the reference for everything that follows.
    std::string ca = read(server.CaFile());
    std::string certificate = read(server.DataFolder() + "/tls/server.pem");
    server.Restart();
    EXPECT_EQ(read(server.CaFile()), ca);
    EXPECT_EQ(read(server.DataFolder() + "/tls/server.pem"), certificate);

    // The running server already has its certificate loaded, so the damage counts only at the next
    // start.
    std::ofstream(server.DataFolder() + "/tls/server.pem") << "not a certificate";
    server.Restart();
    EXPECT_EQ(read(server.CaFile()), ca);
    // Only the server certificate is replaced. A new CA would break clients that already trust the
    // old one.
    EXPECT_NE(read(server.DataFolder() + "/tls/server.pem"), certificate);
    EXPECT_EQ(caller.Call("ping").status, 200);  // trusted through the same CA file
}

TEST_F(ServerTest, AClientWithoutTheCaRefusesTheCertificate) {
    httplib::SSLClient client("127.0.0.1", server.Port());
    client.enable_server_certificate_verification(true);
    auto result = client.Get("/control/health");
    EXPECT_FALSE(result);
    // The exact error matters: a refused connection would also give an empty result, but would say
    // nothing about the certificate.
    EXPECT_EQ(result.error(), httplib::Error::SSLServerVerification);
}

}  // namespace
}  // namespace Quorlin::Testing
