/*
 * Takes a session through its opening steps against the fake server: requests wait behind "initV3"
 * and "authorize" and then go out with the addresses and ids from the init answer. A typical case
 * queues answers, makes the controller, sends requests and calls Settle, after which
 * server.Methods() shows the order of the calls. Other cases cover a failed init, being offline,
 * the app-version gate, error windows and rewards. The fake windows and application record what
 * the game asked of them.
 */
#include <gtest/gtest.h>

#include "device/UrlOpener.h"
#include "framework/process/SerialProcess.h"
#include "net/server/FakePorts.h"
#include "net/server/NetFixture.h"
#include "net/server/methods/PingRequest.h"
#include "net/server/methods/SyncGetDataRequest.h"
#include "net/server/methods/TakeRewardsRequest.h"
#include "net/server/transport/AuthData.h"

namespace Quorlin::Game::Testing {
namespace {

// The platform id differs from the "viewer-1" the tests pass in, so a check can tell which one was
// used. The library list has two entries on purpose, leaving the third for the client to fill.
constexpr const char* kInitAnswer = R"({
  "response": {
    "game": {"apiUrl": "api.test:8443", "staticUrl": "https://static.test/lumora", "pid": "21", "userId": 77,
             "authvars": {"platformId": "server-id-5", "locale": "ru", "try": true, "ref": "x"}},
    "abTesting": [{"id": 3, "available": true, "targeting": [{"data": {"all": true}}]}],
    "initControl": {"appVersionV2": "1.0", "marketUrl": "https://store.test/lumora",
                    "window": {"appVersion": {"title": "Update", "description": "Please", "okBtn": "OK"}}},
    "libraryList": [{"version": "main", "url": "Library_en.bin"}, {"version": "cur", "url": "c.txt"}]
  },
  "system": {"time": 1700000000000}})";

class SessionTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        windows = Core::MakeShared<FakeServerWindows>();
        application = Core::MakeShared<FakeApplication>();
        NetPorts::ServerWindows = windows;
        NetPorts::Application = application;
        // One object serves both ports, so a quit is counted in the same place whichever port asks
        // for it.
        PlayerPorts::Restart = application;
    }
    void TearDown() override {
        // The launcher is process-wide, and the one set by the store-window test refers to that
        // test's locals. The ports set in SetUp are reset by the base class.
        Device::UrlOpener::SetLauncher({});
        NetTest::TearDown();
    }
    // Each answer adds one entry to syncResults, so its size counts the finished requests and its
    // values tell success from failure. The callback does not own the fixture, so a test has to
    // settle before it ends.
    void SendSync() {
        SyncGetDataRequest::Send()->Handle(Core::Callback<void(RequestResult<SyncGetDataResponse>)>::Unowned(
            [this](const RequestResult<SyncGetDataResponse>& result) { syncResults.push_back(result.isSuccess); }));
    }

    Core::Shared<FakeServerWindows> windows;
    Core::Shared<FakeApplication> application;
    std::vector<bool> syncResults;
};

TEST_F(SessionTest, ARequestWaitsForInitAndAuthorizeWhileAPingGoesStraightOut) {
    server.Answer("initV3", kInitAnswer);
    MakeController("viewer-1");
    SendSync();
    // Sent after the sync yet seen before "authorize": the sync waits at the gate while the ping
    // passes it.
    PingRequest::Send({});
    Settle();
    EXPECT_EQ(server.Methods(), (std::vector<std::string>{"initV3", "ping", "authorize", "sync.getData"}));
    EXPECT_EQ(syncResults, (std::vector<bool>{true}));
    EXPECT_TRUE(controller->IsAuthorized());
    EXPECT_EQ(server.Seen()[0].Arg("viewer_id"), "viewer-1");
    EXPECT_FALSE(server.Seen()[0].Arg("register"));
    // The session's addresses and ids come from the init answer.
    EXPECT_EQ(server.Seen()[2].url.rfind("https://api.test:8443/lumora-and/21/authorize?", 0), 0u);
    // The auth values stand in the address as unescaped JSON, so a quote inside an id would end
    // its string early. That is why init refuses such ids, as AnInitAnswerWithUnsafeIdsIsRefused
    // checks.
    EXPECT_NE(server.Seen()[2].url.find(R"("platformId":"server-id-5","locale":"ru")"), std::string::npos);
    EXPECT_EQ(controller->GetFullStaticUrl("a/b.bin"), "https://static.test/lumora/a/b.bin");
}

// Several requests that reach the closed gate share one "initV3" and one "authorize".
TEST_F(SessionTest, OneSessionRequestInFlightAndItsWaitersShareIt) {
    server.Answer("initV3", kInitAnswer);
    MakeController("viewer-1");
    // All three are sent before Settle, so they reach the gate while the session is still closed.
    SendSync();
    SendSync();
    SendSync();
    Settle();
    EXPECT_EQ(server.Methods(),
              (std::vector<std::string>{"initV3", "authorize", "sync.getData", "sync.getData", "sync.getData"}));
    EXPECT_EQ(syncResults.size(), 3u);
}

TEST_F(SessionTest, ANewPlayerRegistersOnceAndIsNotAuthorised) {
    server.Answer("initV3", kInitAnswer);
    // An empty id marks a new player: init carries "register" instead of "viewer_id", no
    // "authorize" follows, and the id from the answer becomes the platform id.
    MakeController("");
    EXPECT_TRUE(controller->IsNewUser());
    SendSync();
    SendSync();
    Settle();
    EXPECT_EQ(server.Methods(), (std::vector<std::string>{"initV3", "sync.getData", "sync.getData"}));
    EXPECT_EQ(server.Seen()[0].Arg("register"), "true");
    EXPECT_FALSE(server.Seen()[0].Arg("viewer_id"));
    EXPECT_FALSE(server.Seen()[0].Arg("overridePlatform"));
    EXPECT_EQ(controller->GetAuthData().platformId, "server-id-5");
}

TEST_F(SessionTest, AFailedInitLetsTheWaitersGoAndTheNextRequestTriesAgain) {
    // The HTTP status is still 200; the error object in the body alone makes the init fail.
    server.Answer("initV3", R"({"error":{"code":9,"message":"busy"}})");
    MakeController("viewer-1");
    SendSync();
    SendSync();
    Settle();
    // The waiters go out after the failed init without an "authorize" between, rather than being
    // dropped.
    EXPECT_EQ(server.Methods(), (std::vector<std::string>{"initV3", "sync.getData", "sync.getData"}));
    EXPECT_EQ(controller->CurrentFailedRequests(), 0);
    // The error reply has already been given, so this one replaces it instead of queueing behind
    // it.
    server.Answer("initV3", kInitAnswer);
    SendSync();
    Settle();
    // Index 3 is the fourth call, after the failed init and the two syncs: the new request starts
    // the session again.
    EXPECT_EQ(server.Methods().at(3), "initV3");
    EXPECT_TRUE(controller->IsInitRequestDone());
}

TEST_F(SessionTest, OfflineEveryRequestGoesOutUngated) {
    MakeController("viewer-1");
    Online(false);
    SendSync();
    Settle();
    EXPECT_EQ(server.Methods(), (std::vector<std::string>{"sync.getData"}));
    // Starts as true, so a false afterwards proves that the callback ran. With no Settle in
    // between, it must run inside the call itself.
    bool reported = true;
    controller->TrySendInitRequest(Core::Callback<void(bool)>::Unowned([&](bool success) { reported = success; }));
    EXPECT_FALSE(reported);
}

TEST_F(SessionTest, TheInitAnswerIsKeptAndAShortLibraryListLeavesEmptyEntries) {
    server.Answer("initV3", kInitAnswer);
    MakeController("viewer-1");
    bool success = false;
    controller->TrySendInitRequest(Core::Callback<void(bool)>::Unowned([&](bool ok) { success = ok; }));
    Settle();
    ASSERT_TRUE(success);
    EXPECT_EQ(controller->InitResponseMainLibrary().url, "Library_en.bin");
    EXPECT_EQ(controller->InitResponseCurrentLibrary().version, "cur");
    // The answer lists only two libraries, so the third entry reads as empty texts rather than out
    // of range.
    EXPECT_EQ(controller->InitResponseNextLibrary().version, "");
    EXPECT_EQ(controller->InitResponseNextLibrary().url, "");
    ASSERT_EQ(controller->InitResponseAb().size(), 1u);
    EXPECT_EQ(controller->InitResponseAb()[0].id, 3);
    ASSERT_TRUE(controller->InitResponseControl());
    // The init answer gives no such time, so 5 is the client's own default.
    EXPECT_EQ(controller->InitResponseControl()->AttributionWaitingTime(), 5.0f);
    const auto& init = server.Seen()[0];
    EXPECT_EQ(init.Arg("language"), "en");
    // Percent-decoded this is ["","",""].
    EXPECT_EQ(init.Arg("libraryList"), "%5B%22%22%2C%22%22%2C%22%22%5D") << "three empty versions without a player";
}

TEST_F(SessionTest, AnInitAnswerWithUnsafeIdsIsRefused) {
    // Two values are unacceptable here: the ".." in the address and the quote in the platform id.
    // The checks below show that neither is taken over, so the controller keeps the host and id it
    // was made with.
    server.Answer("initV3", R"({"response":{"game":{"apiUrl":"api.test/../x","pid":"1",
        "authvars":{"platformId":"a\"b","locale":"en"}}}})");
    MakeController("viewer-1");
    bool success = true;
    controller->TrySendInitRequest(Core::Callback<void(bool)>::Unowned([&](bool ok) { success = ok; }));
    Settle();
    EXPECT_FALSE(success);
    EXPECT_FALSE(controller->IsInitRequestDone());
    EXPECT_EQ(controller->GetAuthData().apiUrl, kTestHost);
    EXPECT_EQ(controller->GetAuthData().platformId, "viewer-1");
}

// Parts compare as numbers: 1.10.5 is above 1.9.7 because 10 > 9, where a text comparison would
// say the opposite. Different part counts, empty parts and letters set the error flag and give 0.
// The rows with the extreme int values catch a comparison by subtraction, since 2147483647 - (-1)
// overflows.
TEST_F(SessionTest, VersionsCompareByNumericParts) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
        bool error;
    };
    const Case cases[] = {
        {"1.10.5", "1.9.7", 1, false},  {"1.9.7", "1.10.5", -1, false},
        {"2.0", "2.0", 0, false},       {"1.2", "1.2.0", 0, true},
        {"1.x", "1.2", 0, true},        {"", "1", 0, true},
        {"1..2", "1.0.2", 0, true},     {"1.-2147483648", "1.1", -1, false},
        {"2147483647", "-1", 1, false},
    };
    for (const auto& c : cases) {
        bool error = false;
        const int result = GameRequestController::CompareAppVersions(c.a, c.b, error);
        EXPECT_EQ(error, c.error) << c.a << " vs " << c.b;
        // Reduces the result to -1, 0 or 1, as only its sign matters.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

// The app-version gate: below the required version the store window blocks the start; its
// button opens the store page through the device's opener and quits.
TEST_F(SessionTest, AnOldGameStopsAtTheStoreWindow) {
    std::vector<std::vector<std::string>> launched;
    Device::UrlOpener::SetLauncher([&](const std::vector<std::string>& args) {
        launched.push_back(args);
        return true;
    });
    std::string answer = kInitAnswer;
    // The desktop's game version is "1.0.0.1" (bundle version and version code): the same part count.
    answer.replace(answer.find(R"("appVersionV2": "1.0")"), 21, R"("appVersionV2": "1.0.0.2")");
    server.Answer("initV3", answer);
    MakeController("viewer-1");
    controller->TrySendInitRequest(Core::Callback<void()>::Unowned([] {}));
    // The init answer has to be in before the version check, because the gate lets the game
    // through when there is none.
    Settle();
    bool continued = false;
    controller->TryCheckAppVersion(Core::Callback<void()>::Unowned([&] { continued = true; }));
    EXPECT_FALSE(continued);
    // Title, description and button text come from the "appVersion" window in the init answer.
    EXPECT_EQ(windows->opened, (std::vector<std::string>{"appVersion Update|Please|OK queued"}));
    windows->Press();
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].back(), "https://store.test/lumora");
    EXPECT_EQ(application->quits, 1);
}

TEST_F(SessionTest, TheGatePassesWithoutAnInitAnswer) {
    MakeController("viewer-1");
    bool continued = false;
    // No init was sent, so there is no required version to compare with, and the callback runs
    // inside the call.
    controller->TryCheckAppVersion(Core::Callback<void()>::Unowned([&] { continued = true; }));
    EXPECT_TRUE(continued);
}

TEST_F(SessionTest, ErrorSixOpensTheSessionErrorWindowWhoseButtonQuits) {
    server.Answer("initV3", kInitAnswer);
    // Again an error in the body of a 200 answer; its code 6 is what opens the window.
    server.Answer("authorize", R"({"error":{"code":6,"message":"session expired"}})");
    MakeController("viewer-1");
    SendSync();
    Settle();
    EXPECT_EQ(windows->opened, (std::vector<std::string>{"sessionError queued"}));
    windows->Press();
    EXPECT_EQ(application->quits, 1);
}

TEST_F(SessionTest, TheStartStepsRunInOrder) {
    server.Answer("initV3", kInitAnswer);
    MakeController("viewer-1");
    bool initDone = false, continued = false;
    controller->InitProcess()->Execute(Core::Callback<void()>::Unowned([&] { initDone = true; }));
    Settle();
    EXPECT_TRUE(initDone);
    // Started only once the first process has ended. The two together produce "initV3" and then
    // "authorize" without any ordinary request to set them off.
    controller->InitContinueProcess()->Execute(Core::Callback<void()>::Unowned([&] { continued = true; }));
    Settle();
    EXPECT_TRUE(continued);
    EXPECT_EQ(server.Methods(), (std::vector<std::string>{"initV3", "authorize"}));
}

TEST_F(SessionTest, AnAdministratorGetsTheDeveloperOverlayAndRewardsAreKept) {
    server.Answer("initV3", kInitAnswer);
    // The "admin" user type brings up the overlay. The answer has no "game" or "system" part and
    // is still accepted.
    server.Answer("authorize", R"({"response":{"user":{"type":"admin","geoIp":{"country":"DE"}},
        "rewards":[{"id":12,"title":"Gift","text":"For you","drop":[{"id":1}]}]}})");
    MakeController("viewer-1");
    SendSync();
    Settle();
    EXPECT_EQ(application->developerOverlays, 1);
    ASSERT_EQ(controller->rewards.size(), 1u);
    EXPECT_EQ(controller->rewards[0].title, "Gift");
    TakeRewardsRequest::Send({12});
    Settle();
    // The id list is sent as JSON and percent-encoded, so {12} becomes [12] and then %5B12%5D.
    EXPECT_EQ(server.Seen().back().Arg("ids"), "%5B12%5D");
}

}  // namespace
}  // namespace Quorlin::Game::Testing
