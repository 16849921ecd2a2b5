#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/fields/Json.h"
#include "base/files/Gzip.h"
#include "device/KeyValueStore.h"
#include "device/network/Http.h"
#include "framework/config/GameConfig.h"
#include "framework/process/Process.h"
#include "library/core/LibrariesData.h"
#include "library/core/loading/GameLibraryController.h"
#include "library/core/loading/LibrarySource.h"
#include "net/server/FakePorts.h"
#include "net/server/NetFixture.h"
#include "net/server/PingController.h"
#include "net/server/methods/AbStartRequest.h"
#include "net/server/methods/AuthorizeRequest.h"
#include "net/server/methods/BillingGetRequest.h"
#include "net/server/methods/InitConnectionRequest.h"
#include "net/server/methods/LogRequest.h"
#include "net/server/methods/PingRequest.h"
#include "net/server/methods/StatRequest.h"
#include "net/server/methods/SyncGetDataRequest.h"
#include "net/server/methods/SyncSetDataRequest.h"
#include "net/server/methods/TakeRewardsRequest.h"
#include "net/server/transport/AuthData.h"
#include "pack/LibraryPacker.h"
#include "player/GameStorageController.h"
#include "player/Player.h"
#include "player/PlayerPorts.h"
#include "player/SettingsController.h"
#include "player/SyncManager.h"
#include "player/save/PlayerData.h"
#include "support/Mutator.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game::Testing {
namespace {

using Quorlin::Testing::Mutator;

// Mutated answers fed to each method (100,000 inputs with the library and save mutations): the
// session's answers cost a new session each, so they get fewer.
constexpr int kSessionMutations = 3000;
constexpr int kAuthorizeMutations = 2000;
constexpr int kSyncMutations = 3000;
constexpr int kCallMutations = 7000;
constexpr std::uint64_t kServerTime = 1'700'000'000'000ULL;

/// An answer envelope as the server writes it: the hand-written parts read into the method's
/// answer record and written back, so every key of the record is there.
template <class T>
std::string Envelope(const std::string& response) {
    Response::ResponseData<T> envelope;
    const std::string text = R"({"response":)" + response + R"(,"system":{"host":"game.test","pid":1,"time":)" +
                             std::to_string(kServerTime) + R"(,"generation":0.25,"origin":"eu"}})";
    std::string error;
    if (!Core::Json::FromJson(text, envelope, &error)) throw std::logic_error("bad base answer: " + error);
    return Core::Json::ToJson(envelope);
}

/// Whether the transport must refuse the text: not an envelope of T, or one that carries an
/// error or a redirect (a redirect repeats the same answer until the bound is reached).
template <class T>
bool Refused(const std::string& text) {
    Response::ResponseData<T> envelope;
    if (!Core::Json::FromJson(text, envelope)) return true;
    return !envelope.error.IsEmpty() || !envelope.redirect.IsEmpty();
}

/// The client's session over a fake server whose answers are mutated; the player, its stored
/// save and the synchronisation are real.
class AnswerMutations : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // One answer per method, the latest given, for as many calls as come.
        Device::Http::SetResponder([this](const Device::HttpRequest& request) {
            Device::HttpResponse response;
            response.status = 200;
            if (request.Url() == FakeServer::OnlineCheckUrl) return std::optional(response);
            const auto found = answers.find(FakeServer::MethodOf(request.Url()));
            response.text = found != answers.end() ? found->second : R"({"system":{"time":1700000000000}})";
            return std::optional(response);
        });
        Core::GameConfig::Install(Core::GameConfig({{"host", std::string(kTestHost)},
                                                    {"signingKey", std::string(kTestKey)},
                                                    {"defaultHost", std::string("lumora.default.test:443")},
                                                    {"staticHost", std::string("https://static.test")},
                                                    {"savePassword", std::string(kSavePassword)},
                                                    {"saveSalt", std::string(kSaveSalt)}}));
        store = Core::MakeShared<Device::KeyValueStore>(folder.File("settings.json"));
        std::string error;
        ASSERT_TRUE(GameStorageController::Initialize(&error, store)) << error;
        library = Core::MakeShared<GameLibraryController>();
        ASSERT_TRUE(library->SetData(LibrariesData::FromJson(SampleLibraryJson()), false, "sample",
                                     LibrarySource::Embed, false));
        windows = Core::MakeShared<FakeServerWindows>();
        application = Core::MakeShared<FakeApplication>();
        NetPorts::ServerWindows = windows;
        NetPorts::Application = application;
        PlayerPorts::Restart = application;
        player = Player::Create();
        player->CreateInitProcess()->Execute();
        player->ForcedSave();
        SyncManager::Create();
        exceptions = 0;
        previousListener = Core::Log::SetListener([this](std::string_view, std::string_view, Core::LogType type) {
            if (type == Core::LogType::Exception) ++exceptions;
        });
        Core::Log::SetEcho(false);
    }
    void TearDown() override {
        Core::Log::SetEcho(true);
        Core::Log::SetListener(previousListener);
        SyncManager::DestroyInstance();
        if (player) player->Dispose();
        player.Reset();
        NetTest::TearDown();
        GameStorageController::Dispose();
        library.Reset();
    }

    /// What a refused answer must leave as it was: the document and its stored entry.
    std::string Progress() const {
        return player->GetData()->ToJson() + "\n" + store->GetString(Player::PLAYER_DATA_FIELD);
    }

    std::string InitAnswer() const {
        return Envelope<InitConnectionResponse>(R"({
            "game":{"apiUrl":")" + std::string(kTestHost) +
                                                R"(","staticUrl":"https://static.test/lumora","pid":"1",
                    "userId":7,"authvars":{"platformId":"viewer-1","locale":"en","try":false,"ref":""}},
            "abTesting":[{"id":3,"available":true,"targeting":[{"data":{"level":{"min":1,"max":9}}}],
                          "exitTargeting":[{"data":{"all":false,"chapter":99}}],
                          "library":[{"version":"b","url":"ab.txt","name":"b"}]}],
            "initControl":{"appVersionV2":"0.0.1","libraryUpdateVersionV2":"","marketUrl":"https://store.test/lumora",
                           "downloadSizeFormat":"{0}MB / {1}MB",
                           "window":{"appVersion":{"title":"Update","description":"Please","okBtn":"OK"}}},
            "localeAvailable":["en","ru"],
            "libraryList":[{"version":"1","url":"Library_en.bin"},{"version":"1","url":"Library_en.bin"},{}]})");
    }
    std::string AuthorizeAnswer(const std::string& device) const {
        return Envelope<AuthorizeResponse>(R"({"user":{"type":"user","creation":1690000000000,"sessionId":4,
            "geoIp":{"country":"DE"},"billing":{"paid":1.5,"max":1.5,"count":1},
            "clientAbTesting":{"abTestingId":0,"version":"","isTeken":false},
            "game":{"lastSyncDevice":")" + device +
                                           R"(","lastSyncStamp":1700000000000,"_id":7,
                    "syncData":)" + player->GetData()->ToJson() +
                                           R"(}},
            "rewards":[{"id":1,"title":"Gift","text":"For you","drop":[{"id":1,"currency":{"currencyID":1,"count":5}}]}]})");
    }
    std::string SyncGetDataAnswer(const std::string& device) const {
        return Envelope<SyncGetDataResponse>(R"({"sessionId":5,"game":{"lastSyncDevice":")" + device +
                                             R"(","lastSyncStamp":1700000000000,"_id":7,"syncData":)" +
                                             player->GetData()->ToJson() + "}}");
    }

    /// A controller whose session is open: init and authorisation answered as the server would.
    void OpenSession() {
        Answer("initV3", InitAnswer());
        Answer("authorize", AuthorizeAnswer(player->Settings()->Hash()));
        NewController();
        bool ready = false;
        controller->TrySendInitRequest(Core::Callback<void(bool)>::Unowned([&](bool ok) { ready = ok; }));
        Settle();
        ASSERT_TRUE(ready);
        controller->TrySendAuthorizeRequest(Core::Callback<void()>::Unowned([] {}));
        Settle();
        ASSERT_TRUE(controller->IsAuthorized());
    }
    /// After a case that set the process-wide fatal flag or replaced the session's address, the
    /// next case starts from an open session again.
    void Recover() {
        if (!RequestController::IsExistsFatalError() && controller && controller->IsAuthorized()) return;
        RequestController::ResetProcessState();
        OpenSession();
    }

    /// Feeds mutations of `answer` to `method`; `prepare` sets the case up (by default an open
    /// session), `send` makes one call and says whether its result came back as a success
    /// (empty: the caller does not say). A refused answer must be reported as a failure and must
    /// leave the progress as it was.
    template <class T>
    int Feed(const std::string& method, const std::string& answer, int count, std::uint64_t seed,
             const std::function<std::optional<bool>()>& send, const std::function<void()>& prepare = {},
             bool direct = false) {
        Mutator mutate(seed);
        const auto tree = *Core::Json::ParseTree(answer);
        int refused = 0;
        for (int i = 0; i < count; ++i) {
            if (prepare)
                prepare();
            else
                Recover();
            const auto text = mutate.Json(tree, answer);
            const bool refuse = Refused<T>(text);
            refused += refuse;
            Answer(method, text);
            const auto before = Progress();
            const auto success = send();
            Settle();
            if (refuse) {
                EXPECT_NE(success, std::optional<bool>(true)) << method << " case " << i << ": " << text;
                EXPECT_EQ(Progress(), before) << method << " case " << i << ": " << text;
            } else if (direct) {
                // A request read by its caller alone: an answer that reads is a success.
                EXPECT_EQ(success, std::optional<bool>(true)) << method << " case " << i << ": " << text;
            }
            EXPECT_EQ(exceptions, 0) << method << " case " << i << ": " << text;
            if (HasFailure()) break;
        }
        Answer(method, answer);
        RecordProperty(method + ".refused", refused);
        EXPECT_GT(refused, 0) << method;
        EXPECT_LT(refused, count) << method << ": some mutations still read as answers";
        return refused;
    }

    /// Feed over a request that only its caller reads.
    template <class T>
    int FeedCall(const std::string& method, const std::string& answer, int count, std::uint64_t seed,
                 const std::function<std::optional<bool>()>& send) {
        return Feed<T>(method, answer, count, seed, send, {}, true);
    }

    /// Sends a request and keeps the success flag of its result once it arrives.
    template <class T>
    static std::function<std::optional<bool>()> Direct(std::function<Core::Shared<RequestSendProcess<T>>()> sendOne,
                                                       std::function<void(const RequestResult<T>&)> read = {}) {
        return [sendOne, read] {
            auto outcome = std::make_shared<std::optional<bool>>();
            auto process = sendOne();
            if (!process) return std::optional<bool>();
            process->Handle(Core::Callback<void(RequestResult<T>)>::Unowned([outcome, read](RequestResult<T> result) {
                EXPECT_EQ(result.isSuccess, !result.error.has_value());
                if (read) read(result);
                *outcome = result.isSuccess;
            }));
            Device::Http::WaitIdle();
            for (int i = 0; i < 20 && !*outcome; ++i) {
                Device::Http::WaitIdle();
                Frames(1, 0.016f);
            }
            return *outcome;
        };
    }

    void Answer(const std::string& method, std::string text) { answers[method] = std::move(text); }
    /// A new controller in place of the last one, as a new start of the session makes it.
    void NewController() {
        if (controller) controller->Dispose();
        RequestController::ResetProcessState();
        MakeController("viewer-1");
    }

    std::map<std::string, std::string> answers;
    Quorlin::Testing::TempFolder folder;
    Shared<Device::KeyValueStore> store;
    Shared<GameLibraryController> library;
    Shared<Player> player;
    Shared<FakeServerWindows> windows;
    Shared<FakeApplication> application;
    Core::Log::Listener previousListener;
    int exceptions = 0;
};

// The session's two answers: a refused one leaves the session closed, its ids and the save as
// they were; an accepted one holds only values that are safe to send back.
TEST_F(AnswerMutations, SessionAnswersNeverCrashAndARefusedOneChangesNothing) {
    const std::string init = InitAnswer();
    Feed<InitConnectionResponse>(
        "initV3", init, kSessionMutations, 4106,
        [&]() -> std::optional<bool> {
            bool ok = false;
            controller->TrySendInitRequest(Core::Callback<void(bool)>::Unowned([&](bool done) { ok = done; }));
            Settle();
            if (ok) {
                EXPECT_TRUE(AuthData::IsSafeValue(controller->GetAuthData().platformId));
                EXPECT_TRUE(AuthData::IsSafeAddressPart(controller->GetAuthData().apiUrl));
            } else {
                EXPECT_EQ(controller->GetAuthData().platformId, "viewer-1");
            }
            return ok;
        },
        [&] { NewController(); });
    const std::string sameDevice = AuthorizeAnswer(player->Settings()->Hash());
    const std::string otherDevice = AuthorizeAnswer("another-device");
    // Each case a new session whose init went through.
    const auto initialised = [&] {
        Answer("initV3", init);
        NewController();
        controller->TrySendInitRequest(Core::Callback<void(bool)>::Unowned([](bool) {}));
        Settle();
    };
    const auto authorize = [&]() -> std::optional<bool> {
        bool answered = false;
        controller->TrySendAuthorizeRequest(Core::Callback<void()>::Unowned([&] { answered = true; }));
        Settle();
        EXPECT_TRUE(answered);
        return controller->IsAuthorized();
    };
    // The server's copy as this device wrote it, and as another device did.
    Feed<AuthorizeResponse>("authorize", sameDevice, kAuthorizeMutations, 4107, authorize, initialised);
    Feed<AuthorizeResponse>("authorize", otherDevice, kAuthorizeMutations, 4108, authorize, initialised);
}

// Synchronisation: a refused copy of the save merges nothing and uploads nothing.
TEST_F(AnswerMutations, SyncAnswersNeverCrashAndARefusedOneChangesNothing) {
    OpenSession();
    auto sync = SyncManager::Instance();
    const auto getData = [&]() -> std::optional<bool> {
        player->Settings()->SetIsDirty(true);
        bool done = false;
        sync->UpdateData(Core::Callback<void()>::Unowned([&] { done = true; }), true);
        Settle();
        EXPECT_TRUE(done);
        return std::nullopt;
    };
    Feed<SyncGetDataResponse>("sync.getData", SyncGetDataAnswer(player->Settings()->Hash()), kSyncMutations, 5104,
                              getData);
    Feed<SyncGetDataResponse>("sync.getData", SyncGetDataAnswer("another-device"), kSyncMutations, 5105, getData);
    Answer("sync.getData", SyncGetDataAnswer(player->Settings()->Hash()));
    Feed<SyncSetDataResponse>("sync.setData", Envelope<SyncSetDataResponse>("{}"), kSyncMutations, 5106,
                              [&]() -> std::optional<bool> {
                                  std::optional<bool> result;
                                  sync->Sync(Core::Callback<void(bool)>::Unowned([&](bool ok) { result = ok; }));
                                  Settle();
                                  EXPECT_TRUE(result.has_value());
                                  return result;
                              });
}

// The other calls: the server clock, A/B entry, rewards, purchases, telemetry and reports.
TEST_F(AnswerMutations, OtherAnswersNeverCrashAndARefusedOneChangesNothing) {
    OpenSession();
    PingController::Instance()->Initialize();
    FeedCall<Response>("ping", Envelope<Response>("{}"), kCallMutations, 4104,
                       Direct<Response>([] { return PingRequest::Send({}); },
                                        [](const RequestResult<Response>&) {
                                            PingController::Instance()->ApproximateServerTimeSec();
                                        }));
    FeedCall<AbStartResponse>(
        "ab.startV3",
        Envelope<AbStartResponse>(
            R"({"abId":3,"abTrack":"b","library":{"version":"b","overrideVersion":"","url":"ab.txt","name":"b"}})"),
        kCallMutations, 4112, Direct<AbStartResponse>([] { return AbStartRequest::Send({3}, "1"); }));
    FeedCall<Response>("takeRewards", Envelope<Response>("{}"), kCallMutations, 4110, Direct<Response>([] {
                           return TakeRewardsRequest::Send({1, 2});
                       }));
    FeedCall<BillingGetResponse>(
        "billing.get",
        Envelope<BillingGetResponse>(
            R"({"transactions":[{"transaction_id":"GPA.1","currency":1,"amount":100,"bank_id":30},
                                {"transaction_id":"GPA.2","currency":2,"amount":5,"bank_id":31}]})"),
        kCallMutations, 4109, Direct<BillingGetResponse>([] { return BillingGetRequest::Send(1'700'000'000); }));
    FeedCall<StatResponse>("stat.send", Envelope<StatResponse>("{}"), kCallMutations, 4120,
                           Direct<StatResponse>([] { return StatRequest::Send(R"([{"event":"levels"}])", false); }));
    FeedCall<StatResponse>("log", Envelope<StatResponse>("{}"), kCallMutations, 4105,
                           Direct<StatResponse>([] { return LogRequest::Send("errors", "client", "{}", {}); }));
    PingController::Instance()->Dispose();
}

}  // namespace
}  // namespace Quorlin::Game::Testing
