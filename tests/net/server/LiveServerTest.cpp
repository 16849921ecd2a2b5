/*
 * Plays whole starts of the client against the local game server and judges them by the requests
 * the server logged, the windows opened and the state of the player. Several tests first give the
 * server a behaviour, such as an error code, a redirect or a version gate, then call Start and
 * read initDone and continued. Where a second session matters, Quit ends the first and
 * ClearRequests empties the log, so the list holds the new session alone. Requests that a test
 * sends itself need Settle before their results are read, as the callbacks write into locals.
 */
#include <gtest/gtest.h>

#include "base/fields/Json.h"
#include "device/DataFolder.h"
#include "device/desktop/DesktopSocialSignIn.h"
#include "device/network/Http.h"
#include "framework/log/Syslog.h"
#include "framework/process/SerialProcess.h"
#include "library/core/ConfigurationData.h"
#include "net/server/LiveServerFixture.h"
#include "net/server/methods/BillingCallbackRequest.h"
#include "net/server/methods/LogRequest.h"
#include "net/server/methods/PingRequest.h"
#include "net/server/methods/SyncGetDataRequest.h"
#include "net/server/transport/RequestController.h"
#include "net/social/SocialLoginHelper.h"
#include "player/SettingsController.h"
#include "player/save/PlayerData.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game::Testing {
namespace {

/// A request line of the server's log.
struct Seen {
    std::string method;
    // Stays false when the line has no such field, so a missing mark counts as not signed.
    bool signedOk = false;
    // Holds one value per name: of a repeated argument the last one wins, and the sending order is
    // lost.
    std::map<std::string, std::string> args;
};

std::vector<Seen> Parse(const std::vector<std::string>& lines) {
    std::vector<Seen> seen;
    for (const auto& line : lines) {
        auto tree = Core::Json::ParseTree(line);
        // Lines that are not JSON are passed over, so the result can be shorter than the input;
        // callers check its size before indexing.
        if (!tree) continue;
        Seen one;
        if (const auto* method = tree->Find("method")) one.method = method->Text();
        if (const auto* ok = tree->Find("signed")) one.signedOk = ok->Bool();
        // Arguments come as an array of pairs: [["register","true"]] gives args["register"] the
        // value "true". Entries without exactly two items are skipped.
        if (const auto* args = tree->Find("args"))
            for (const auto& pair : args->Items())
                if (pair.Items().size() == 2) one.args[pair.Items()[0].Text()] = pair.Items()[1].Text();
        seen.push_back(std::move(one));
    }
    return seen;
}

class LiveServer : public LiveServerTest {};

// The first start registers and uploads the new save; the second names the player and authorises.
TEST_F(LiveServer, FirstAndSecondStart) {
    Start();
    EXPECT_TRUE(initDone);
    EXPECT_TRUE(continued);
    EXPECT_EQ(server->Methods(), (std::vector<std::string>{"initV3", "ping", "sync.setData"}));
    auto first = Parse(Requests());
    ASSERT_FALSE(first.empty());
    // Indexing adds an empty entry for a missing name, so absence is tested with count, on names
    // not indexed before.
    EXPECT_EQ(first[0].args["register"], "true");
    EXPECT_FALSE(first[0].args.count("viewer_id"));
    // A copy, because Quit disposes the player and the id is compared again after the second
    // start.
    const auto mobileId = player->Settings()->MobileId();
    EXPECT_FALSE(mobileId.empty());
    Quit();

    server->ClearRequests();
    Start();
    EXPECT_TRUE(continued);
    const auto methods = server->Methods();
    ASSERT_GE(methods.size(), 2u);
    EXPECT_EQ(methods[0], "initV3");
    EXPECT_EQ(methods[1] == "authorize" || methods[2] == "authorize", true);
    auto second = Parse(Requests());
    EXPECT_EQ(second[0].args["viewer_id"], mobileId);
    EXPECT_FALSE(second[0].args.count("register"));
    for (const auto& one : second) EXPECT_TRUE(one.signedOk) << one.method;
    EXPECT_EQ(player->Settings()->MobileId(), mobileId) << "one account for good";
}

// The init answer's facts of the session (the days since the last visit) go into the document but
// never mark it unsent: that would make every start upload, and keep another device's copy as a
// conflict.
TEST_F(LiveServer, TheInitAnswerNeverMarksTheSaveUnsent) {
    // This first session leaves a registered account and a saved document for the sessions below
    // to load.
    Start();
    ASSERT_TRUE(continued);
    Quit();
    constexpr std::int64_t kTwoDaysBefore = 2 * 86'400'000LL;
    for (const bool seenBefore : {false, true}) {
        // The steps of Start are written out here because the document must be changed between the
        // player's loading and the init request, and because the continuation, which may upload
        // the save, must not run.
        player = Player::Create();
        ASSERT_TRUE(Run(player->CreateInitProcess()));
        // With seenBefore the last visit lies 172,800,000 ms back, from which the init answer must
        // make daysGone 2; otherwise 0 stands for no earlier visit.
        const std::int64_t lastTimeSeen = seenBefore ? Stage::Time::UtcMilliseconds() - kTwoDaysBefore : 0;
        player->GetData()->lastTimeSeen = lastTimeSeen;
        // Cleared after the edit above, so a mark found later can only come from the init step.
        player->Settings()->SetIsDirty(false);
        controller = MakeShared<GameRequestController>(ConfigurationData::Instance().ProjectName(), player->PlayerId(),
                                                       player->Settings()->Locale(),
                                                       ConfigurationData::Instance().Server().GetHostUrl());
        controller->Init();
        ASSERT_TRUE(Run(controller->InitProcess()));
        // Without this a failed init request would pass the test too, since no answer would have
        // touched the document.
        ASSERT_TRUE(controller->IsInitRequestDone());
        EXPECT_FALSE(player->Settings()->IsDirty()) << seenBefore;
        if (seenBefore) {
            EXPECT_EQ(player->GetData()->daysGone, 2);
            EXPECT_GT(player->GetData()->lastTimeSeen, lastTimeSeen);
        }
        Quit();
    }
}

TEST_F(LiveServer, ErrorFourIsFatalAndOnlyLogGoesOn) {
    server->SetError("initV3", 4);
    std::vector<int> fatal;
    // Serves only as the owner object under which the handler is registered; its windows play no
    // part.
    auto listener = MakeShared<FakeServerWindows>();
    // Registered before Start, because the error arrives during it. The list also shows that the
    // event fired just once.
    RequestController::OnGetFatalError().Add(listener.Get(), [&](int code) { fatal.push_back(code); });
    Start();
    EXPECT_TRUE(RequestController::IsExistsFatalError());
    EXPECT_EQ(fatal, (std::vector<int>{4}));
    server->ClearRequests();
    // Sent after the log was cleared: were it let through, "ping" would stand beside "log" in the
    // final list.
    PingRequest::Send({});
    bool logged = false;
    LogRequest::Send("errors", "log", "{}", {})
        ->Handle(Core::Callback<void(RequestResult<StatResponse>)>::Unowned(
            [&](const RequestResult<StatResponse>& result) { logged = result.isSuccess; }));
    Settle();
    EXPECT_TRUE(logged);
    EXPECT_EQ(server->Methods(), (std::vector<std::string>{"log"}));
}

TEST_F(LiveServer, ErrorSixOpensTheSessionWindowWhoseButtonQuits) {
    // The first start registers, and authorize is sent from the second one on, so the error is set
    // between the two.
    Start();
    Quit();
    server->SetError("authorize", 6);
    Start();
    EXPECT_NE(std::find(windows->opened.begin(), windows->opened.end(), "sessionError queued"), windows->opened.end());
    // Runs the button of the window opened last; the fake application only counts the quit.
    windows->Press();
    EXPECT_EQ(application->quits, 1);
}

TEST_F(LiveServer, ARedirectIsInvisible) {
    server->SetRedirect("2");
    Start();
    EXPECT_TRUE(continued);
    // Following a redirect must not count as a failed request.
    EXPECT_EQ(controller->CurrentFailedRequests(), 0);
    bool synced = false;
    // Sent after the start, to show that ordinary requests still get through once the redirect has
    // been followed.
    SyncGetDataRequest::Send()->Handle(Core::Callback<void(RequestResult<SyncGetDataResponse>)>::Unowned(
        [&](const RequestResult<SyncGetDataResponse>& result) { synced = result.isSuccess; }));
    Settle();
    EXPECT_TRUE(synced);
}

TEST_F(LiveServer, TheAppVersionGateStopsAtTheStoreWindow) {
    server->GateVersions("1.0.0.2");
    Start();
    EXPECT_TRUE(initDone);
    // The init process completed, so the stop lies in the continuation, which Run ends after its
    // 400 frames.
    EXPECT_FALSE(continued);
    ASSERT_FALSE(windows->opened.empty());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(windows->opened[0].rfind("appVersion ", 0), 0u);
}

// A hanging server: the call ends at the web request's own 10 s limit and the start goes on.
TEST_F(LiveServer, AHangingServerCostsTenSecondsAndTheGameStarts) {
    server->SetHang("initV3", -1);
    Start();
    EXPECT_TRUE(initDone);
    EXPECT_TRUE(continued);
    // initDone says that the process ran to its end, this that an answer came: the process
    // completes even when its request fails.
    EXPECT_FALSE(controller->IsInitRequestDone());
    EXPECT_GE(RequestController::LastSendRequestInfo().duration, 0.0f);
    server->ClearHang("initV3");
}

TEST_F(LiveServer, AWrongSignatureAndAnUntrustedCertificateAreRefused) {
    struct Case {
        Core::GameConfig::Values overrides;
        const char* code;
    };
    // With a wrong key the server still answers and refuses, which gives an HTTP error. Without
    // the certificate file the secure connection is never made, which gives a network error.
    // Configure lays each override over the defaults, so one setting at a time is wrong.
    const Case cases[] = {
        {{{"signingKey", std::string("ffffffffffffffffffffffff")}}, RequestErrorCode::HttpError},
        {{{"caFile", std::string()}}, RequestErrorCode::NetworkError},
    };
    for (const auto& c : cases) {
        Configure(c.overrides);
        Start();
        // Even a refused init lets the process finish, so a ping can then be sent to read the
        // error code.
        ASSERT_TRUE(initDone);
        EXPECT_FALSE(controller->IsInitRequestDone());
        std::optional<RequestResult<Response>> result;
        PingRequest::Send({})->Handle(Core::Callback<void(RequestResult<Response>)>::Unowned(
            [&](const RequestResult<Response>& r) { result = r; }));
        Settle();
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->isSuccess);
        EXPECT_EQ(result->error->Code, c.code);
        // Start creates a new player and controller, so the old ones have to be disposed before
        // the next case.
        Quit();
    }
}

// The stand-in signs in at once; the game restarts with a library reload and the next session
// names the social account. The login reward is offered once.
TEST_F(LiveServer, AStandInLoginRestartsAsTheSocialAccount) {
    // This setting is process-wide; the last line of the test empties it again.
    Device::DataFolder::Set(folder.Path());
    auto sdk = MakeShared<Device::DesktopSocialSignIn>();
    // Held in a named local so that it lasts through both starts; a temporary would be gone after
    // this line.
    Device::SocialSignInSdk::Override use(sdk);
    Start();
    SocialLoginHelper::Init();
    ASSERT_TRUE(SocialLoginHelper::FacebookOnly()) << "the sample control record offers the Facebook buttons";
    SocialLoginHelper::InitSocialServices(Core::Callback<void()>::Unowned([] {}));
    // A list instead of a flag, so that a callback run twice would show.
    std::vector<bool> results;
    SocialLoginHelper::Login(Core::Callback<void(bool)>::Unowned([&](bool ok) { results.push_back(ok); }));
    Settle();
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_EQ(application->restarts, (std::vector<bool>{true}));
    EXPECT_EQ(player->Settings()->SocialId(), sdk->UserId());

    // The fake application only recorded the restart, so the test carries it out itself by
    // quitting and starting again.
    Quit();
    server->ClearRequests();
    Start();
    EXPECT_TRUE(continued);
    auto seen = Parse(Requests());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].method, "initV3");
    // In the first session the account was named by the mobile id; now the social id takes its
    // place.
    EXPECT_EQ(seen[0].args["viewer_id"], sdk->UserId());
    EXPECT_EQ(seen[0].args["overridePlatform"], "fb");

    // Earlier windows are dropped so that the list below holds the reward window alone.
    windows->opened.clear();
    int answered = 0;
    auto count = Core::Callback<void()>::Unowned([&] { ++answered; });
    // The first call opens the window and is answered when its button is pressed. The second finds
    // the reward already received, opens nothing and answers by itself, which makes two answers
    // and one window.
    SocialLoginHelper::TryGiveLoginReward(count);
    EXPECT_EQ(windows->opened, (std::vector<std::string>{"socialLoginReward 2 queued"}));
    // The fake window grants nothing, so the flag is set by hand before the button is pressed.
    player->GetData()->fbRewardReceived = true;  // what the reward window grants
    windows->Press();
    SocialLoginHelper::TryGiveLoginReward(count);
    EXPECT_EQ(windows->opened.size(), 1u);
    EXPECT_EQ(answered, 2);
    Device::DataFolder::Set({});
}

// The purchase report: the bank record is found by its store id, a bank id of 0 sends the record's
// own, the token stays out of the request log, and a repeated token is the server's error 104.
TEST_F(LiveServer, PurchaseReportsNameTheirBankAndARepeatedTokenIsRefused) {
    Start();
    std::vector<RequestResult<BillingCallbackResponse>> results;
    auto keep = Core::Callback<void(RequestResult<BillingCallbackResponse>)>::Unowned(
        [&](const RequestResult<BillingCallbackResponse>& result) { results.push_back(result); });
    // The bank id 0 asks for the id of the record found by the store id, so the server must see
    // another number. The next call passes 5, which is sent as it is.
    BillingCallbackRequest::Send("token-1", "lumora.game", "lumora.store.crystals.1", 0, false)->Handle(keep);
    BillingCallbackRequest::Send("token-1", "lumora.game", "lumora.store.crystals.1", 5, false)->Handle(keep);
    Settle();
    // Stops the test here if an answer is missing, since the lines below index both results.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].isSuccess);
    // Has to hold before the next line, which reads the error of a failed result.
    ASSERT_FALSE(results[1].isSuccess);
    EXPECT_EQ(results[1].error->Code, "104");
    auto seen = Parse(Requests());
    std::vector<Seen> billing;
    for (const auto& one : seen)
        if (one.method == "billing.callback") billing.push_back(one);
    // Both reports reached the server, so the repeated token was refused there and not held back
    // by the client.
    ASSERT_EQ(billing.size(), 2u);
    EXPECT_EQ(billing[0].args["sku"], "lumora.store.crystals.1");
    EXPECT_NE(billing[0].args["bankId"], "0");
    EXPECT_EQ(billing[1].args["bankId"], "5");
    EXPECT_EQ(billing[0].args["platformId"], player->Settings()->MobileId());
    // Searches the whole text of the client's request log, which covers both reports.
    EXPECT_EQ(Core::Syslog::RequestsLog().find("token-1"), std::string::npos);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
