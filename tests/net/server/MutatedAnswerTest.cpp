/*
 * Feeds the client randomly damaged "initV3" and "authorize" answers and checks that a refused one
 * leaves the player's progress unchanged. Each round makes a new controller, sends init with a
 * mutated answer, and goes on to authorize only if init was accepted. The player is created once
 * in SetUp and lives through all rounds, so progress is read again before each request.
 * AnswerMutator starts from a fixed seed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "device/network/Http.h"
#include "net/server/LiveServerFixture.h"
#include "net/server/NetFixture.h"
#include "net/server/PingController.h"
#include "net/server/transport/AuthData.h"
#include "player/SettingsController.h"
#include "player/SyncManager.h"
#include "player/save/PlayerData.h"

namespace Quorlin::Game::Testing {
namespace {

/// How many mutated answers of each kind a run feeds the client (LUMORA_ANSWER_MUTATIONS).
int MutationCount() {
    // An unset variable, a negative number and text that atoi reads as 0, such as "abc", all fall
    // back to 3000; "50" gives 50 rounds.
    const char* text = std::getenv("LUMORA_ANSWER_MUTATIONS");
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 3000;
}

/// Breaks a JSON text in the ways a damaged or hostile answer might be: changed, dropped,
/// repeated or foreign bytes and tokens, cut ends.
class AnswerMutator {
public:
    explicit AnswerMutator(std::uint32_t seed) : _random(seed) {}

    // Takes the text by value, so the caller's template stays whole for the next round. One to
    // three steps are applied, and the loop stops once the text is empty because Step needs at
    // least one byte: its first case computes size() - 1, which would wrap around on an empty
    // text.
    std::string operator()(std::string text) {
        const int steps = 1 + static_cast<int>(_random() % 3);
        for (int i = 0; i < steps && !text.empty(); ++i) Step(text);
        return text;
    }

private:
    // The position runs from 0 up to and including the size, so a 10-byte text gives 0 to 10. The
    // end position is valid for insert, erase, substr and resize, and lets a token land behind the
    // last byte.
    std::size_t At(const std::string& text) { return _random() % (text.size() + 1); }

    void Step(std::string& text) {
        static const char* tokens[] = {"{",
                                       "}",
                                       "[",
                                       "]",
                                       "\"",
                                       ",",
                                       ":",
                                       "null",
                                       "-1",
                                       "1e309",
                                       "\"\\u0000\"",
                                       "99999999999999999999",
                                       "true",
                                       "{\"code\":4}",
                                       "\"a\\\"&#b\"",
                                       "[[[[[[",
                                       "\"redirect\":{\"host\":\"\"},",
                                       "-0.5",
                                       "\"\\ud800\""};
        const auto at = At(text);
        switch (_random() % 5) {
            case 0:
                // This case needs an existing byte, so a position equal to the size is moved back
                // to the last one.
                text[std::min(at, text.size() - 1)] = static_cast<char>(_random() % 256);
                break;
            case 1:
                // The count is 0 to 15, and erase cuts it at the end of the text. A count of 0
                // changes nothing, so a "mutated" answer can still equal the template.
                text.erase(at, _random() % 16);
                break;
            case 2:
                text.insert(at, tokens[_random() % std::size(tokens)]);
                break;
            case 3:
                // Repeats up to 31 bytes from one place at another. substr makes a copy first, so
                // inserting into the same string does not disturb the source.
                text.insert(at, text.substr(At(text), _random() % 32));
                break;
            default:
                // Cuts the tail: position 0 empties the text and ends the steps, while a position
                // equal to the size leaves it whole.
                text.resize(at);
                break;
        }
    }

    std::mt19937 _random;
};

// A session whose answers come from a fake server; the player and its stored save are real.
class MutatedAnswers : public LiveServerTest {
protected:
    void SetUp() override {
        LiveServerTest::SetUp();
        player = Player::Create();
        ASSERT_TRUE(Run(player->CreateInitProcess()));
        SyncManager::Create();
        // Created last, because its constructor takes over the process-wide HTTP responder; the
        // steps above run without the fake's answers.
        fake = std::make_unique<FakeServer>();
    }
    void TearDown() override {
        // Goes before the base teardown: the destructor removes the responder, which holds a plain
        // pointer to this object.
        fake.reset();
        LiveServerTest::TearDown();
    }
    // A new controller per round starts again from the player's own id. With the old one kept, a
    // platform id accepted in an earlier round would break the check made after a refused init.
    void NewController() {
        if (controller) controller->Dispose();
        controller = MakeShared<GameRequestController>("lumora", player->PlayerId(), "en", server->Host());
        controller->Init();
    }
    std::string Progress() const { return player->GetData()->ToJson(); }

    std::unique_ptr<FakeServer> fake;
};

TEST_F(MutatedAnswers, NeverCrashAndARefusedAnswerLeavesTheProgressAsItWas) {
    // Set before the save is taken, so the authorize template below carries the same time.
    player->GetData()->lastTimeSeen = 1'690'000'000'000;
    const std::string save = player->GetData()->ToJson();
    const std::string init = R"({"response":{"game":{"apiUrl":")" + server->Host() +
                             R"(","staticUrl":"https://127.0.0.1/static/lumora","pid":"1","userId":7,
        "authvars":{"platformId":"p-1","locale":"en"}},"abTesting":[{"id":3,"targeting":[{"data":{"level":{"min":1,"max":9}}}],
        "exitTargeting":[{"data":{"all":false,"chapter":99}}],"library":[{"version":"b","url":"x.txt"}]}],
        "initControl":{"appVersionV2":"1.0.0.0","window":{"versionAlert":{"confirmationDictionary":["yes"]}}},
        "libraryList":[{"version":"","url":"Library_en.bin"},{},{}]},"system":{"time":1700000000000,"pid":1}})";
    const std::string authorize =
        R"({"response":{"user":{"type":"user","creation":1690000000000,"sessionId":4,
        "geoIp":{"country":"DE"},"game":{"lastSyncDevice":"another","lastSyncStamp":1700000000000,"_id":7,
        "syncData":)" +
        save +
        R"(}},"rewards":[{"id":1,"title":"t","text":"x","drop":[{"id":1,"currency":{"currencyID":1,"count":5}}]}]},
        "system":{"time":1700000000000}})";
    AnswerMutator mutate(20261228);
    const int count = MutationCount();
    int refusedInit = 0, refusedAuthorize = 0;
    for (int i = 0; i < count; ++i) {
        // "initV3": a refused answer leaves the session closed, its ids and the save untouched.
        NewController();
        // Read in every round, as an authorize answer accepted earlier may have merged its save
        // into the progress.
        const auto before = Progress();
        // Once the previous round's reply has been given, the fake drops it when a new one is
        // queued, so this text is the next answer.
        fake->Answer("initV3", mutate(init));
        bool initOk = false;
        controller->TrySendInitRequest(Core::Callback<void(bool)>::Unowned([&](bool ok) { initOk = ok; }));
        Device::Http::WaitIdle();
        if (!initOk) {
            ++refusedInit;
            EXPECT_EQ(Progress(), before);
            EXPECT_EQ(controller->GetAuthData().platformId, player->PlayerId());
            continue;
        }
        // Damage may change a value and still leave a readable answer. Whatever init accepts must
        // then pass the checks for use in ids and addresses.
        EXPECT_TRUE(AuthData::IsSafeValue(controller->GetAuthData().platformId));
        EXPECT_TRUE(AuthData::IsSafeAddressPart(controller->GetAuthData().apiUrl));

        // "authorize": a refused answer merges nothing.
        const auto beforeAuthorize = Progress();
        fake->Answer("authorize", mutate(authorize));
        bool authorized = false;
        controller->TrySendAuthorizeRequest(Core::Callback<void()>::Unowned([&] { authorized = true; }));
        Device::Http::WaitIdle();
        Frames(1, 0.05f);
        // The authorize callback carries no success flag, so the controller's state decides. The
        // callback must fire after a refusal too, or whoever waits for it would never go on.
        if (!controller->IsAuthorized()) {
            ++refusedAuthorize;
            EXPECT_TRUE(authorized);
            EXPECT_EQ(Progress(), beforeAuthorize);
        }
        // Stops at the first failing round, so one bad answer is not buried under the failures of
        // later rounds.
        if (HasFailure()) break;
    }
    RecordProperty("refusedInit", refusedInit);
    // These counts keep the test from passing without testing anything: with no refusals the
    // progress checks would never run, and with init refused every time "authorize" would never be
    // reached.
    EXPECT_GT(refusedInit, 0);
    EXPECT_LT(refusedInit, count) << "some mutations still read as answers";
    EXPECT_GT(refusedAuthorize, 0);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
