/*
 * Drives a real LocalGameServer over HTTPS and checks that its knobs, set by methods, a patch, a
 * file or start arguments, change the answers a game client sees. A typical test registers an
 * account, turns a knob on the server, then reads the JSON that a signed call brings back. The
 * account id that Register stores in the caller is sent along by later calls, so tests about an
 * account register first. Tests of held answers run the call on a second thread while the first
 * one works the knob.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "server/ServerCaller.h"

namespace Quorlin::Testing {
namespace {

using nlohmann::json;

// Gives each test its own server and caller, so a knob left on in one test can't reach the next.
class KnobTest : public testing::Test {
protected:
    // Sends the stored platformId and no "register" argument, so it asks as the account that
    // Register created. It claims version "1" for three libraries, which the server's libraryList
    // answers entry by entry.
    json Init() {
        return caller
            .Call("initV3", {{"viewer_id", caller.platformId},
                             {"language", "en"},
                             {"initLibrary", "1"},
                             {"libraryList", R"(["1","1","1"])"},
                             {"sessionId", "2"}})
            .body;
    }
    json Authorize() { return caller.Call("authorize", {{"sessionId", "2"}}).body; }

    /// Waits until the server has logged `count` requests.
    void WaitForRequests(std::size_t count) {
        while (server.Requests().size() < count) std::this_thread::yield();
    }

    // The server must be declared before the caller: the caller keeps a reference to it, and
    // members are built in this order and destroyed in reverse.
    LocalGameServer server;
    ServerCaller caller{server};
};

TEST_F(KnobTest, ErrorsAnswerTheChosenMethodsOnly) {
    caller.Register();
    server.SetError("sync.getData", 4);
    EXPECT_EQ(caller.Call("sync.getData", {{"sessionId", "1"}}).body["error"]["code"], 4);
    EXPECT_FALSE(caller.Call("ping").body.contains("error"));
    server.SetError("*", 6);
    EXPECT_EQ(caller.Call("ping").body["error"]["code"], 6);
    EXPECT_EQ(caller.Call("sync.getData", {{"sessionId", "1"}}).body["error"]["code"], 4);  // its own knob wins
    // Code 0 clears a knob. With both the general one and the method's own cleared, the method
    // answers normally again.
    server.SetError("*", 0);
    server.SetError("sync.getData", 0);
    EXPECT_FALSE(caller.Call("sync.getData", {{"sessionId", "1"}}).body.contains("error"));
}

TEST_F(KnobTest, ARedirectSendsTheCallToAnotherProcess) {
    caller.Register();
    server.SetRedirect("7");
    // The caller has no pid yet, so its path names no process and the call is redirected.
    json redirect = caller.Call("ping").body["redirect"];
    EXPECT_EQ(redirect["pid"], "7");
    EXPECT_EQ(redirect["host"], server.Host());
    EXPECT_EQ(redirect["project"], "lumora");
    // From here the path is /lumora-and/7/ping. The call is now at the redirect's target, so it
    // gets a real answer, where the pid is the number 7 and not the string of the redirect.
    caller.pid = "7";
    json answer = caller.Call("ping").body;
    EXPECT_FALSE(answer.contains("redirect"));
    EXPECT_EQ(answer["system"]["pid"], 7);

    // Always: every answer is a redirect, to a process other than the caller's.
    server.SetRedirect("7", "", true);
    // The caller already sits at 7, so sending it there again would be no move. The server names
    // 71 instead, and a caller at 71 is sent back to 7.
    EXPECT_EQ(caller.Call("ping").body["redirect"]["pid"], "71");
    caller.pid = "71";
    EXPECT_EQ(caller.Call("ping").body["redirect"]["pid"], "7");
    server.ClearRedirect();
    EXPECT_FALSE(caller.Call("ping").body.contains("redirect"));
}

TEST_F(KnobTest, AHangHoldsTheAnswerUntilItIsCleared) {
    server.SetHang("ping", -1);
    // The async policy is needed: a deferred call would start only at get(), and the wait for its
    // request would never end.
    auto held = std::async(std::launch::async, [&] { return caller.Call("ping"); });
    // Nothing was registered, so this ping is the first request logged. Waiting for it makes the
    // timeout below mean that the answer is held, not that the call is still on its way.
    WaitForRequests(1);
    EXPECT_EQ(held.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    server.ClearHang("ping");
    auto answer = held.get();
    EXPECT_EQ(answer.status, 200);
    EXPECT_FALSE(answer.body.contains("error"));
}

TEST_F(KnobTest, AHangOnOneMethodLeavesTheOthers) {
    server.SetHang("sync.getData", -1);
    EXPECT_EQ(caller.Call("ping").status, 200);
    // A stopping server lets held answers go.
    auto held = std::async(std::launch::async, [&] { return caller.Call("sync.getData", {{"sessionId", "1"}}); });
    // The count covers the whole life of the server: the ping above is request 1 and the held call
    // is request 2.
    WaitForRequests(2);
    server.Stop();
    // Only a normal answer is ruled out. A dropped connection also passes, since the caller then
    // reports status 0.
    EXPECT_NE(held.get().status, 200);
}

TEST_F(KnobTest, TheClockShiftMovesEveryServerTime) {
    constexpr std::int64_t Hour = 3600;
    // Shifted before registering, so that the account's creation time is stamped by the moved
    // clock too.
    server.ShiftClock(Hour);
    caller.Register();
    json answer = caller.Call("ping").body;
    // The shift is in seconds and the stamps are in milliseconds: 3600 * 1000 = 3,600,000. The
    // tolerance of one minute leaves room for a slow run, yet an unmoved clock would miss by an
    // hour.
    EXPECT_NEAR(answer["system"]["time"].get<double>(), static_cast<double>(NowMs() + Hour * 1000), 60'000);
    json user = Authorize()["response"]["user"];
    EXPECT_NEAR(user["creation"].get<double>(), static_cast<double>(NowMs() + Hour * 1000), 60'000);
}

TEST_F(KnobTest, APlantedSaveComesFromAnotherDevice) {
    caller.Register();
    server.PlantSave(R"({"levels": {"currentLevelOrder": 12}, "sessionId": 9})");
    json game = caller.Call("sync.getData", {{"sessionId", "1"}}).body["response"]["game"];
    EXPECT_EQ(game["lastSyncDevice"], "another-device");
    // The planted text has no stamp, so the exact time is unknown and only a positive one is
    // required.
    EXPECT_GT(game["lastSyncStamp"].get<std::int64_t>(), 0);
    EXPECT_EQ(game["syncData"]["levels"]["currentLevelOrder"], 12);
    // The planted text has no type either; the server fills it in.
    EXPECT_EQ(game["syncData"]["type"], "user");
}

TEST_F(KnobTest, APlantedSaveWithAStampWasSyncedThen) {
    caller.Register();
    server.PlantSave(R"({"stamp": 1699963200000, "levels": {"currentLevelOrder": 40}})");
    json game = caller.Call("sync.getData", {{"sessionId", "1"}}).body["response"]["game"];
    EXPECT_EQ(game["lastSyncStamp"].get<std::int64_t>(), 1699963200000) << "14.11.2023, as the document says";
}

TEST_F(KnobTest, AnAdministratorIsStampedIntoTheSave) {
    // Marked before the account exists: the next new account gets it.
    server.MarkAdministrator();
    caller.Register();
    json user = Authorize()["response"]["user"];
    EXPECT_EQ(user["type"], "admin");
    EXPECT_EQ(user["game"]["syncData"]["type"], "admin");
    // The mark has to show in three places: the user, the save inside it and the account as the
    // server stores it.
    EXPECT_EQ(json::parse(server.Account(caller.platformId))["type"], "admin");
}

TEST_F(KnobTest, AGiftWaitsUntilItIsTaken) {
    caller.Register();
    server.SendGift(12, "A gift", "For you", R"([{"type": 1, "id": 1, "count": 100}])");
    json rewards = Authorize()["response"]["rewards"];
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]["id"], 12);
    EXPECT_EQ(rewards[0]["title"], "A gift");
    EXPECT_EQ(rewards[0]["drop"][0]["count"], 100);
    // Arguments travel as text, so the list of ids is a JSON array inside a string.
    EXPECT_FALSE(caller.Call("takeRewards", {{"ids", "[12]"}}).body.contains("error"));
    EXPECT_TRUE(Authorize()["response"]["rewards"].empty());
}

TEST_F(KnobTest, VersionGatesGoIntoTheInitAnswer) {
    caller.Register();
    // Three different versions, so that a gate written to the wrong field fails the test.
    server.GateVersions("9.0", "8.1.2", "7");
    json control = Init()["response"]["initControl"];
    EXPECT_EQ(control["appVersionV2"], "9.0");
    EXPECT_EQ(control["libraryUpdateVersionV2"], "8.1.2");
    EXPECT_EQ(control["softLibraryUpdateVersionV2"], "7");
}

TEST_F(KnobTest, AnAbTestIsOfferedAndEntered) {
    caller.Register();
    server.StartAbTest(3, "1.5", "libraries/ab3.json");
    json items = Init()["response"]["abTesting"];
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["id"], 3);
    EXPECT_TRUE(items[0]["available"].get<bool>());
    ASSERT_FALSE(items[0]["exitTargeting"].empty());  // an empty one would eject everyone

    // Only test 3 is running, so a caller that fits 8 alone enters none and gets id 0.
    json none = caller.Call("ab.startV3", {{"fitAb", "[8]"}, {"version", "1"}, {"sessionId", "2"}}).body["response"];
    EXPECT_EQ(none["abId"], 0);
    // Test 3 is found although an id that isn't running stands before it in the list.
    json entered =
        caller.Call("ab.startV3", {{"fitAb", "[8,3]"}, {"version", "1"}, {"sessionId", "2"}}).body["response"];
    EXPECT_EQ(entered["abId"], 3);
    EXPECT_EQ(entered["library"]["url"], "libraries/ab3.json");
    EXPECT_EQ(entered["library"]["version"], "1.5");
    EXPECT_FALSE(entered["abTrack"].get<std::string>().empty());
    // A later authorize still names the test, so entering it was stored with the account.
    EXPECT_EQ(Authorize()["response"]["user"]["clientAbTesting"]["abTestingId"], 3);
}

TEST_F(KnobTest, KnobsLastAcrossARestartOfTheFixture) {
    caller.Register();
    server.SetError("ping", 6);
    server.Restart();
    // The caller asks the server for its port and CA file on every call, so it needs no rebuilding
    // after a restart.
    EXPECT_EQ(caller.Call("ping").body["error"]["code"], 6);
}

TEST_F(KnobTest, ANewLibraryIsNamedAndServed) {
    caller.Register();
    const std::string library = R"({"version": "2", "control": {}})";
    std::string url = server.ServeLibrary(library, "2");
    json entries = Init()["response"]["libraryList"];
    // Init sends three versions. The first two entries point at the new library, the third keeps
    // another address.
    EXPECT_EQ(entries[0]["url"], url);
    EXPECT_EQ(entries[1]["url"], url);
    EXPECT_EQ(entries[1]["version"], "2");
    EXPECT_NE(entries[2]["url"], url);
    // The url is relative to the static folder. Downloads are fetched with a plain GET, without
    // authvars or a signature.
    auto result = caller.Client()->Get(("/static/lumora//" + url).c_str());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->body, library);
}

TEST_F(KnobTest, TheKnobFileIsReadWhenItChanges) {
    caller.Register();
    // The temporary stream is closed at the end of the statement, so the whole text is on disk
    // before the next call.
    std::ofstream(server.DataFolder() + "/knobs.json") << R"({"errors": {"ping": 6}})";
    EXPECT_EQ(caller.Call("ping").body["error"]["code"], 6);
    // A broken file changes nothing.
    std::ofstream(server.DataFolder() + "/knobs.json") << R"({"errors": )";
    EXPECT_EQ(caller.Call("ping").body["error"]["code"], 6);
}

TEST_F(KnobTest, HeldDownloadsSendNothingUntilReleasedAndARatePacesThem) {
    const std::string bytes(300, 'b');
    server.PutStaticFile("android/chapter-2-c318", bytes);
    const char* path = "/static/lumora/android/chapter-2-c318";
    server.PatchKnobs(R"({"downloads": {"hold": true}})");
    auto held = std::async(std::launch::async, [&] { return caller.Client()->Get(path); });
    EXPECT_EQ(held.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    EXPECT_EQ(caller.Call("ping").status, 200);  // the game's calls go on
    // Null removes the knob, which releases the download already waiting.
    server.PatchKnobs(R"({"downloads": null})");
    auto released = held.get();
    ASSERT_TRUE(released);
    EXPECT_EQ(released->body, bytes);

    // 1,000 bytes a second go out in tenths: pieces of 100 bytes at most.
    server.PatchKnobs(R"({"downloads": {"rate": 1000}})");
    std::string body;
    std::vector<std::size_t> pieces;
    // With a receiver the bytes go to the callback and not into the result's body, so they are
    // gathered here. Returning false would cancel the download.
    auto paced = caller.Client()->Get(path, [&](const char* data, std::size_t length) {
        body.append(data, length);
        pieces.push_back(length);
        return true;
    });
    ASSERT_TRUE(paced);
    EXPECT_EQ(body, bytes);
    // 300 bytes in pieces of at most 100 need at least three.
    EXPECT_GE(pieces.size(), 3u);
    for (auto piece : pieces) EXPECT_LE(piece, 100u);
}

TEST_F(KnobTest, MalformedPatchesAreRefusedWhole) {
    caller.Register();
    // Several entries pair a valid part with a broken one, such as a clock shift beside a bad
    // error code, or a good admin action before one for an unknown account. Those show that the
    // valid part isn't applied either.
    const char* refused[] = {
        "[]",
        R"({"errors": {"ping": "six"}, "clockShift": 60})",
        R"({"redirect": "2"})",
        R"({"hang": {"ping": true}})",
        R"({"abTesting": [{"library": []}]})",
        R"({"abTesting": [{"id": 1, "library": [{"name": 3}]}]})",
        R"({"library": {"current": {"version": 2}}})",
        R"({"downloads": true})",
        R"({"downloads": {"hold": 1}})",
        R"({"downloads": {"rate": -5}})",
        R"({"actions": {"do": "admin"}})",
        R"({"actions": [{"do": "crown"}]})",
        R"({"actions": [{"do": "gift", "reward": {"title": "no id"}}]})",
        R"({"clockShift": 60, "actions": [{"do": "admin"}, {"do": "admin", "account": "nobody"}]})",
    };
    for (const char* patch : refused) EXPECT_THROW(server.PatchKnobs(patch), std::runtime_error) << patch;
    json answer = caller.Call("ping").body;
    EXPECT_FALSE(answer.contains("error"));
    // The tolerance must stay below the refused shift: 60 seconds would put the time 60,000 ms
    // off, outside these 30,000.
    EXPECT_NEAR(answer["system"]["time"].get<double>(), static_cast<double>(NowMs()), 30'000);  // no clock shift
    // Still "user", so the valid first action of the last patch left no mark.
    EXPECT_EQ(json::parse(server.Account())["type"], "user");
}

TEST_F(KnobTest, KnobsFromTheCommandLine) {
    LocalGameServer::Options options;
    options.arguments = {"--error", "initV3=6", "--app-version", "3.2", "--admin"};
    // A second server beside the fixture's, because arguments are read only from the options it is
    // built with.
    LocalGameServer started(options);
    ServerCaller call(started);
    EXPECT_EQ(call.Call("initV3", {{"register", "true"}, {"language", "en"}}).body["error"]["code"], 6);
    // Register is itself an initV3 call, so the error has to go before an account can be made.
    started.SetError("initV3", 0);
    call.Register();
    EXPECT_EQ(call.Call("authorize", {{"sessionId", "1"}}).body["response"]["user"]["type"], "admin");
}

}  // namespace
}  // namespace Quorlin::Testing
