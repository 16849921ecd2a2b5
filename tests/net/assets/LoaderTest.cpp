#include <gtest/gtest.h>

#include "net/assets/AssetsFixture.h"
#include "net/assets/loading/LocalAssetBundleLoader.h"
#include "net/assets/loading/LocalTempAssetBundleLoader.h"
#include "net/assets/loading/WebAssetBundleLoader.h"
#include "net/assets/platform/BundleNames.h"

namespace Quorlin::Game::Testing {
namespace {

using Manager = WebAssetBundleLoadingManager;

TEST(BundleNamesTest, ShippedFileNamesDropTheHashSuffix) {
    struct Case {
        const char* path;
        const char* local;
    };
    for (auto [path, local] : {Case{"abc", "bundles_abc"}, Case{"x/y-z", "bundles_x_y"},
                               Case{"android/main-ui-ab12", "bundles_android_main-ui"}, Case{"a-b-", "bundles_a-b"},
                               Case{"-", "bundles_"}, Case{"../up-1", "bundles_.._up"}})
        EXPECT_EQ(LocalAssetBundleLoader::GetLocalName(path), local) << path;
}

TEST(BundleNamesTest, OnlyPlainNamesMayNameACacheFolder) {
    for (auto name : {"main-ui-ab12", "a.b", "x_1"}) EXPECT_TRUE(BundleNames::IsSafe(name)) << name;
    for (auto name : {"", ".", "..", "a/b", "a\\b", "tab\there"}) EXPECT_FALSE(BundleNames::IsSafe(name)) << name;
    EXPECT_EQ(BundleNames::FileNameWithoutExtension("android/main-ui-ab12.bundle?v=3"), "main-ui-ab12");
    EXPECT_EQ(BundleNames::FileNameWithoutExtension("android/.."), "..");
    EXPECT_EQ(LocalTempAssetBundleLoader::GetTempPath("/data/app/files/", "ui/kit"), "/data/app/BundlesTemp/ui/kit");
}

class WebQueueTest : public AssetsTest {
protected:
    /// Queues a download without content that records its outcome.
    void AddDownload(int id, std::vector<std::string>& outcomes, Core::Object* owner = nullptr) {
        auto done = [id, &outcomes](bool success, const std::string& error) {
            outcomes.push_back(std::to_string(id) + (success ? ":ok" : ":" + error));
        };
        Manager::AddRequestWithoutContent(
            "https://host/b" + std::to_string(id) + ".bundle", id, 1, 0,
            owner ? Manager::DownloadDone(owner, done) : Manager::DownloadDone::Unowned(done),
            Manager::StartRequest::Unowned([](auto) {}));
    }
};

TEST_F(WebQueueTest, SixteenRunAndTheSeventeenthStartsWhenOneCompletes) {
    std::vector<std::string> outcomes;
    for (int id = 1; id <= 17; ++id) AddDownload(id, outcomes);
    EXPECT_EQ(platform->started, 16);
    EXPECT_EQ(Manager::WaitingCount(), 1);
    platform->Succeed();
    EXPECT_EQ(platform->started, 17);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"1:ok"}));
    platform->Fail(0, "HTTP error 500");
    EXPECT_EQ(outcomes.back(), "2:HTTP error 500");
    EXPECT_EQ(Manager::ActiveCount(), 15);
}

TEST_F(WebQueueTest, MaximumOfZeroOrLessReadsBackTheDefault) {
    for (int value : {0, -5}) {
        Manager::SetMaxActiveProcessCount(3);
        Manager::SetMaxActiveProcessCount(value);
        EXPECT_EQ(Manager::MaxActiveProcessCount(), 16) << value;
    }
}

TEST_F(WebQueueTest, AnUnreadyCacheStartsOneWaitAndTheRequestsStartAllTheSame) {
    platform->ready = false;
    std::vector<std::string> outcomes;
    for (int id = 1; id <= 3; ++id) AddDownload(id, outcomes);
    EXPECT_TRUE(Manager::IsWaitingForCache());
    EXPECT_EQ(platform->started, 3);
    platform->ready = true;
    Frames(2);
    EXPECT_FALSE(Manager::IsWaitingForCache());
    platform->SucceedAll();
    EXPECT_EQ(outcomes.size(), 3u);
}

TEST_F(WebQueueTest, AbortingARunningRequestFreesItsSlotAndAnswersNobodyLater) {
    Manager::SetMaxActiveProcessCount(1);
    std::vector<std::string> outcomes;
    Core::Shared<BundleWebRequest> first;
    Manager::AddRequestWithoutContent("https://host/a.bundle", 1, 1, 0,
                                      Manager::DownloadDone::Unowned([&](bool ok, const std::string&) {
                                          outcomes.push_back(ok ? "a:ok" : "a:failed");
                                      }),
                                      Manager::StartRequest::Unowned([&](auto request) { first = request; }));
    AddDownload(2, outcomes);
    ASSERT_TRUE(first);
    first->Abort();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"a:failed"}));
    EXPECT_EQ(platform->started, 2);  // the slot went to the next request
    platform->Succeed(0);             // the aborted download's late answer
    platform->Succeed(0);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"a:failed", "2:ok"}));
}

TEST_F(WebQueueTest, AQueuedRequestOfAnAbortedLoaderIsNeverStartedNorAnswered) {
    Manager::SetMaxActiveProcessCount(1);
    std::vector<std::string> outcomes;
    AddDownload(1, outcomes);
    auto record = MakeBundle(7, "android/seven-aa11");
    auto loader = Core::MakeShared<WebAssetBundleLoader>(record);
    int heard = 0;
    loader->HandleOnComplete(AssetBundleLoader::CompleteHandler::Unowned([&](auto) { ++heard; }));
    loader->HandleOnError(AssetBundleLoader::ErrorHandler::Unowned([&](auto) { ++heard; }));
    loader->ProcessRequest(false);
    EXPECT_EQ(Manager::WaitingCount(), 1);
    loader->Abort();
    platform->Succeed();
    EXPECT_EQ(platform->started, 1);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Manager::ActiveCount(), 0);
}

TEST_F(AssetsTest, ALoaderHandlerGivenAfterCompletionRunsAtOnceAndIsNotKept) {
    auto loader = Core::MakeShared<WebAssetBundleLoader>(MakeBundle(3, "android/three-bb22"));
    int started = 0, completed = 0;
    loader->HandleOnStart(AssetBundleLoader::StartHandler::Unowned([&](auto) { ++started; }));
    loader->ProcessRequest(true);
    EXPECT_EQ(started, 1);
    EXPECT_GT(loader->LoadingStartTimestamp(), 0);
    platform->Succeed();
    ASSERT_TRUE(loader->IsComplete());
    Core::Shared<Stage::Bundle> seen;
    loader->HandleOnComplete(AssetBundleLoader::CompleteHandler::Unowned([&](auto bundle) {
        ++completed;
        seen = bundle;
    }));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(seen);
}

TEST_F(AssetsTest, AFailedWebLoaderCanBeProcessedAgain) {
    auto loader = Core::MakeShared<WebAssetBundleLoader>(MakeBundle(3, "android/three-bb22"));
    std::vector<std::string> events;
    loader->HandleOnError(AssetBundleLoader::ErrorHandler::Unowned([&](auto error) { events.push_back(error); }));
    loader->HandleOnComplete(AssetBundleLoader::CompleteHandler::Unowned([&](auto) { events.push_back("ok"); }));
    loader->ProcessRequest(true);
    platform->Fail(0, "timeout");
    EXPECT_TRUE(loader->IsError());
    loader->ProcessRequest(true);
    platform->Succeed();
    EXPECT_EQ(events, (std::vector<std::string>{"timeout", "ok"}));
    EXPECT_FALSE(loader->IsError());
}

TEST_F(AssetsTest, AShippedBundleThatDoesNotOpenTakesTheErrorPath) {
    auto missing = LocalAssetBundleLoader::Create("android/gone-1234");
    std::string error;
    missing->HandleOnError(AssetBundleLoader::ErrorHandler::Unowned([&](auto text) { error = text; }));
    Pump();
    EXPECT_NE(error.find("Failed to load bundle: /shipped/bundles_android_gone"), std::string::npos) << error;

    ShipFile("bundles_android_here");
    auto present = LocalAssetBundleLoader::Create("android/here-5678");
    Pump();
    ASSERT_TRUE(present->IsComplete());
    EXPECT_EQ(present->LoadedBundle()->Name(), "bundles_android_here");
}

}  // namespace
}  // namespace Quorlin::Game::Testing
