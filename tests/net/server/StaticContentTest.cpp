/*
 * Checks how addresses of static files are built and how files are loaded from them, singly as
 * text or in batches, with callbacks or blocking. The fake server finds replies by the last part
 * of the path, so a job named "f3" gets the reply queued for "f3", and names without one succeed.
 * The batch-limit case holds and releases answers by hand to see how many calls run at once. The
 * level lookup at the end takes its base from the same request controller.
 */
#include <gtest/gtest.h>

#include "net/server/NetFixture.h"
#include "net/server/staticcontent/NetLevelLookupPorts.h"
#include "net/server/staticcontent/StaticContentUtil.h"
#include "net/server/transport/AuthData.h"

namespace Quorlin::Game::Testing {
namespace {

class StaticContentTest : public NetTest {};

TEST_F(StaticContentTest, AddressesJoinBaseAndPath) {
    struct Case {
        const char* base;
        const char* path;
        std::optional<std::string> url;
    };
    // One slash is put between base and path whether or not the path starts with one, and the base
    // keeps its own trailing slash; hence the first two rows give the same address. An empty base
    // or path gives no address.
    const Case cases[] = {
        {"https://s.test/lumora/", "Library.txt", "https://s.test/lumora//Library.txt"},
        {"https://s.test/lumora/", "/Library.txt", "https://s.test/lumora//Library.txt"},
        {"https://s.test/lumora", "a/b", "https://s.test/lumora/a/b"},
        {"", "a", std::nullopt},
        {"https://s.test", "", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(StaticContentUtil::GetFullUrl(c.base, c.path), c.url) << c.base << c.path;
    EXPECT_EQ(errors.size(), 2u) << "each refused address writes an error line";
}

TEST_F(StaticContentTest, TheDefaultStaticBaseIsFilledInOnceAndGetsAScheme) {
    MakeController("viewer-1");
    EXPECT_EQ(controller->GetFullStaticUrl("x.bin"), "https://static.test/lumora/x.bin");
    // Replaces the whole configuration after the base was first read, to show that the stored
    // address wins over a later setting.
    Core::GameConfig::Install(Core::GameConfig({{"staticHost", std::string("https://other.test")}}));
    EXPECT_EQ(controller->GetFullStaticUrl(), "https://static.test/lumora/") << "kept for good";
    controller->GetAuthData().staticUrl = "cdn.test/lumora";
    EXPECT_EQ(controller->GetFullStaticUrl("x"), "https://cdn.test/lumora/x");
    EXPECT_EQ(StaticContentUtil::DefaultStaticUrl(), "https://cdn.test/lumora/");
}

TEST_F(StaticContentTest, TextLoadsAnswerWithTheTextOrNothing) {
    server.Answer("ok.txt", "library text");
    // The reply has a body, but with status 404 the loader must report nothing instead of passing
    // "missing" on as content.
    server.AnswerWith("gone.txt", {"missing", 404});
    std::vector<std::optional<std::string>> texts;
    auto keep = Core::Callback<void(std::optional<std::string>)>::Unowned(
        [&](std::optional<std::string> text) { texts.push_back(std::move(text)); });
    StaticContentUtil::LoadTextAsync("https://s.test/lumora/", "ok.txt", keep, 10.7f);
    StaticContentUtil::LoadTextAsync("https://s.test/lumora/", "gone.txt", keep, 10);
    Settle();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "library text");
    EXPECT_EQ(texts[1], std::nullopt);
    // The blocking form gets the same text, as the last queued reply repeats.
    EXPECT_EQ(StaticContentUtil::LoadText("https://s.test/lumora/", "ok.txt", 10), "library text");
}

TEST_F(StaticContentTest, ABatchKeepsSixteenInFlightAndReportsEachFile) {
    // Held answers keep the calls in flight, so that Pending() can show how many the batch starts
    // at once.
    Device::Http::SetHoldAnswers(true);
    std::vector<StaticContentUtil::Job> jobs;
    jobs.reserve(40);
    for (int i = 0; i < 40; ++i) jobs.push_back({"f" + std::to_string(i), {}});
    std::vector<std::pair<int, int>> progress;
    std::vector<bool> done;
    StaticContentUtil::DownloadFilesAsync("https://s.test", jobs,
                                          Core::Callback<void(bool)>::Unowned([&](bool ok) { done.push_back(ok); }),
                                          Core::Callback<void(int, int)>::Unowned([&](int a, int b) {
                                              progress.push_back({a, b});
                                          }),
                                          60, nullptr);
    std::size_t most = 0;
    // Each round counts the calls in flight, lets waiting ones be answered and holds again, so the
    // jobs that take the freed places are counted in the next round. With 40 jobs the batch must
    // refill its 16 places to finish.
    while (done.empty()) {
        most = std::max(most, Device::Http::Pending());
        Device::Http::SetHoldAnswers(false);
        Device::Http::Pump();
        Device::Http::SetHoldAnswers(true);
        Device::Http::WaitIdle();
    }
    Device::Http::SetHoldAnswers(false);
    EXPECT_EQ(most, 16u);
    EXPECT_EQ(done, (std::vector<bool>{true}));
    ASSERT_EQ(progress.size(), 40u);
    // Each report gives the files finished and the total, starting at 1 and not 0, so index 38
    // holds the 39th.
    EXPECT_EQ(progress[0], (std::pair<int, int>{1, 40}));
    EXPECT_EQ(progress[38], (std::pair<int, int>{39, 40}));
    EXPECT_EQ(progress.back(), (std::pair<int, int>{40, 40}));
}

TEST_F(StaticContentTest, ABatchEndsOnceAtTheFirstFailureAndAtCancellation) {
    // The eight jobs below fit under the limit of sixteen, so others are under way when f3 fails;
    // the callback must still come exactly once.
    server.AnswerWith("f3", {"", 500});
    std::vector<bool> done;
    auto onDone = Core::Callback<void(bool)>::Unowned([&](bool ok) { done.push_back(ok); });
    std::vector<StaticContentUtil::Job> jobs;
    jobs.reserve(8);
    for (int i = 0; i < 8; ++i) jobs.push_back({"f" + std::to_string(i), {}});
    StaticContentUtil::DownloadFilesAsync("https://s.test", jobs, onDone, {}, 60, nullptr);
    Settle();
    EXPECT_EQ(done, (std::vector<bool>{false}));

    done.clear();
    // Nothing is settled before the check, so an empty batch has to report inside the call.
    StaticContentUtil::DownloadFilesAsync("https://s.test", {}, onDone, {}, 60, nullptr);
    EXPECT_EQ(done, (std::vector<bool>{true})) << "no jobs: success at once";

    done.clear();
    auto token = std::make_shared<CancellationToken>();
    StaticContentUtil::DownloadFilesAsync("https://s.test", {{"f1", ""}, {"f2", ""}}, onDone, {}, 60, token);
    // Set after the batch has started and before any settling, so the cancellation meets calls
    // already under way and must end the batch with false.
    token->isCanceled = true;
    Settle();
    EXPECT_EQ(done, (std::vector<bool>{false}));
    // The 500 reply is the last one queued for f3 and so repeats for the blocking form, while f1
    // and f2 get the default success.
    EXPECT_FALSE(StaticContentUtil::DownloadFiles("https://s.test", {{"f3", ""}}));
    EXPECT_TRUE(StaticContentUtil::DownloadFiles("https://s.test", {{"f1", ""}, {"f2", ""}}));
}

TEST_F(StaticContentTest, TheLevelLookupAsksTheServerLinkForLevelFiles) {
    NetLevelLookupPorts ports("shipped/levels");
    // Without a controller the path comes back unchanged. The same object gives the full address
    // once a controller exists, so the controller is looked up at each call and not at
    // construction.
    EXPECT_EQ(ports.GetFullStaticUrl("levels/l1.json"), "levels/l1.json") << "no request controller yet";
    MakeController("viewer-1");
    EXPECT_EQ(ports.GetFullStaticUrl("levels/l1.json"), "https://static.test/lumora/levels/l1.json");
    EXPECT_TRUE(ports.IsConnectionAvailable());
    Online(false);
    EXPECT_FALSE(ports.IsConnectionAvailable());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
