/*
 * Drives the bundles download window through its paused, downloading, error and complete states.
 * The tests change the maps of download states and raise the downloader's events by hand, so no
 * download run is needed; the window then recounts its items and moves its bar. The first fixture
 * counts level files of unknown size, the second counts bundles with sizes, plus the bytes of a
 * request still in flight. A map must be changed before the event is raised, because the window
 * reads it in response.
 */
#include <gtest/gtest.h>

#include <optional>

#include "device/network/Http.h"
#include "engine/levels/LevelImporterFactory.h"
#include "framework/online/OnlineMonitor.h"
#include "library/core/BundleLibItem.h"
#include "library/core/BundleLibrary.h"
#include "library/core/LibrariesData.h"
#include "library/core/LibraryList.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/downloads/AssetsManager.h"
#include "net/assets/loading/BundleWebRequest.h"
#include "shell/windows/ShellWindowsFixture.h"
#include "stage/canvas/controls/Slider.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"
#include "support/LocalServer.h"
#include "ui/windows/BundlesDownloadWindow.h"
#include "ui/windows/dialogs/InternetAlertWindow.h"

namespace Quorlin::Game::Testing {
namespace {

using Shown = BundlesDownloadWindow::DownloadState;
// The values kept per level in LevelsForDownload. With one level at 1 and two at 0 the window's
// text ends in 1/3.
constexpr int kWaiting = 0;
constexpr int kDownloaded = 1;

/// Three level files to fetch, one of them there already; their sizes are not known (0 bytes).
class BundlesDownloadWindowTest : public ShellWindowsFixture {
protected:
    void SetUp() override {
        ShellWindowsFixture::SetUp();
        // The level map is static and outlives the test, so its old content is kept here for
        // TearDown to put back.
        saved = Engines::Levels::LevelImporterFactory::LevelsForDownload;
        Engines::Levels::LevelImporterFactory::LevelsForDownload = {{1, kDownloaded}, {2, kWaiting}, {3, kWaiting}};
        assets = AssetsManager::Create();
    }
    // The base fixture disposes of the window manager first, while the downloader the window
    // listens to still exists. The downloader is then cleared and released, and the static level
    // map gets its old content back for the tests that follow.
    void TearDown() override {
        ShellWindowsFixture::TearDown();
        assets->Clear();
        assets.Reset();
        Engines::Levels::LevelImporterFactory::LevelsForDownload = saved;
    }
    std::string Text(const char* path) { return window->GetNode().Find(path)->GetComponent<Stage::Text>()->GetText(); }
    bool Active(const char* path) { return window->GetNode().Find(path)->ActiveSelf(); }
    void Open() {
        window = GameWindowManager::OpenBundlesDownloadWindow(false);
        // Inside the class this name finds the fixture's static function. In the tests, a name in
        // front of a double colon skips functions, so there it means the alias for the window's
        // states.
        Shown(window);
    }

    std::map<int, int> saved;
    Core::Shared<AssetsManager> assets;
    Core::Ref<BundlesDownloadWindow> window;
};

// Goes from one of three files to all three. The two events differ: the first, for a single item,
// refreshes the count, and the second, for the end of the run, turns the window to its completion.
TEST_F(BundlesDownloadWindowTest, CountsItemsKeepsTheBarAtFivePercentAndCompletes) {
    Open();
    EXPECT_EQ(window->ShownState(), Shown::Paused) << "the downloader starts paused";
    EXPECT_TRUE(Text("description").ends_with("1/3")) << Text("description");
    EXPECT_FLOAT_EQ(window->GetNode().Find("bar")->GetComponent<Stage::Slider>()->Value(), 0.05f)
        << "0 of 0 bytes is no progress, and the bar never shows less than 5 %";

    // Level 2 is marked before the event, so the recount gives 2/3. The event itself carries an
    // empty item, which shows that the count comes from the map.
    Engines::Levels::LevelImporterFactory::LevelsForDownload[2] = kDownloaded;
    assets->OnComplete_AssetDownload.Raise({});
    EXPECT_TRUE(Text("description").ends_with("2/3")) << Text("description");
    Engines::Levels::LevelImporterFactory::LevelsForDownload[3] = kDownloaded;
    assets->OnAllAssetsLoaded.Raise(true);
    EXPECT_EQ(window->ShownState(), Shown::Complete);
    EXPECT_FALSE(Active("description"));
    EXPECT_FALSE(Active("download"));
    EXPECT_TRUE(Active("play"));
    // The play button starts the closing of the window, and CompleteHide plays it to its end;
    // after that no window counts as open.
    Press(window, "play");
    CompleteHide(window);
    EXPECT_FALSE(game->HasOpenedWindows());
    // Closed, it hears the downloader no more.
    assets->OnAllAssetsLoaded.Raise(false);
    EXPECT_EQ(window->ShownState(), Shown::Complete);
}

TEST_F(BundlesDownloadWindowTest, AFailedRunOffersARepeatAndOfflineTheButtonGivesTheInternetAlert) {
    // Set before the window opens, because the window chooses its first state while opening and
    // finds the error there.
    assets->HasErrors = true;
    Open();
    EXPECT_EQ(window->ShownState(), Shown::Error);
    // The same button would resume the download when online. This fixture sets up no connection,
    // so the press leads to the alert and the paused flag stays true.
    Press(window, "download");
    EXPECT_TRUE(Core::RefCast<InternetAlertWindow>(game->TopmostWindow())) << "no connection in a test";
    EXPECT_TRUE(assets->DownloadIsPaused) << "offline the download is left as it was";
}

TEST_F(BundlesDownloadWindowTest, EverythingThereOpensOnTheCompletion) {
    // One level, already downloaded, leaves nothing to wait for, so the window shows its
    // completion without an event.
    Engines::Levels::LevelImporterFactory::LevelsForDownload = {{1, kDownloaded}};
    Open();
    EXPECT_EQ(window->ShownState(), Shown::Complete);
    EXPECT_TRUE(Active("play"));
}

/// Two bundles of 400 and 600 bytes, the first there; online, and a bundle on its way from the
/// local static host, its answer held back so that it stays in flight.
class BundlesDownloadProgressTest : public BundlesDownloadWindowTest {
protected:
    void SetUp() override {
        BundlesDownloadWindowTest::SetUp();
        // With the level map empty, the counts and sizes come from the two bundles: 1 of 2 items
        // and 400 of 1000 bytes at the start.
        Engines::Levels::LevelImporterFactory::LevelsForDownload = {};
        LibraryList::Instance();
        LibrariesData data;
        data.bundle = {Bundle(11, 400), Bundle(12, 600)};
        BundleLibrary::Instance()->Load(data);
        controller = GameAssetsController::Create();
        controller->AssetsForDownload()[11] = GameAssetsController::STATE_DOWNLOADED;
        controller->AssetsForDownload()[12] = GameAssetsController::STATE_WAITING;

        Device::Http::SetExtraCaFile(server.CaFile());
        // A request with /static/ in its address gets no ready answer and goes on to the local
        // server. Other requests, such as the online check, are answered with status 200 at once.
        Device::Http::SetResponder([](const Device::HttpRequest& request) -> std::optional<Device::HttpResponse> {
            if (request.Url().find("/static/") != std::string::npos) return std::nullopt;
            Device::HttpResponse answer;  // the online check
            answer.status = 200;
            return answer;
        });
        monitor = Stage::Node::Create("OnlineMonitor")->AddComponent<Core::OnlineMonitor>();
        monitor->checkUrl = "https://online.test/check";
        monitor->CheckNow();
        // The check runs apart from this thread of steps, so its answer must be in before the
        // connection is tested below. If that assertion fails, GoogleTest skips the test body but
        // still runs TearDown.
        Device::Http::WaitIdle();
        ASSERT_TRUE(Core::InternetChecker::IsConnectionAvailable());
    }
    // Held answers are released and open requests aborted before the responder, the monitor and
    // the downloader go, so that no request outlives what it reports to. The monitor is tested for
    // null because SetUp can stop before making it.
    void TearDown() override {
        Device::Http::SetHoldAnswers(false);
        Device::Http::AbortAll();
        Device::Http::SetResponder({});
        if (monitor) monitor->GetNode().Destroy();
        BundlesDownloadWindowTest::TearDown();
        controller.Reset();
        if (auto bundles = BundleLibrary::Instance()) bundles->Clear();
    }
    // Builds a library item from its id and size: id 11 gives the title chapter11 and the file
    // android/chapter11-aa01. PostLoad comes last, once the fields it may read are filled.
    static Core::Shared<BundleLibItem> Bundle(std::int32_t id, std::uint32_t size) {
        auto item = Core::MakeShared<BundleLibItem>();
        item->id = id;
        item->title = "chapter" + std::to_string(id);
        item->file.binary = "android/chapter" + std::to_string(id) + "-aa0" + std::to_string(id % 10);
        item->file.size = size;
        item->PostLoad();
        return item;
    }
    float Bar() { return window->GetNode().Find("bar")->GetComponent<Stage::Slider>()->Value(); }

    Quorlin::Testing::LocalGameServer server;
    Core::Shared<GameAssetsController> controller;
    Core::Ref<Core::OnlineMonitor> monitor;
};

// Follows the bar through 400/1000, then (400 + 300)/1000, back to 400/1000 offline, and on to
// 1000/1000 when the second bundle is there.
TEST_F(BundlesDownloadProgressTest, TheBarCountsTheBundleOnItsWayAndTheButtonResumesAndPauses) {
    Open();
    EXPECT_EQ(window->ShownState(), Shown::Paused);
    EXPECT_TRUE(Text("description").ends_with("1/2")) << Text("description");
    EXPECT_FLOAT_EQ(Bar(), 0.4f);

    // 300 of the second bundle's bytes have arrived: the bar shows them before the bundle is done.
    server.PutStaticFile("bundles/part", std::string(300, 'x'));
    // The hold must be on before the request is sent; otherwise the answer could finish the
    // request and no bytes would be left in flight.
    Device::Http::SetHoldAnswers(true);
    auto request = Core::MakeShared<BundleWebRequest>(server.StaticUrl() + "/lumora/bundles/part");
    request->SetHandle(Device::Http::Send(Device::HttpRequest::Get(request->Url()),
                                          Device::Http::Done::Unowned([](const Device::HttpResponse&) {})));
    // Waits for the 300 bytes to arrive, so the progress read in the next frame does not depend on
    // the network's timing.
    Device::Http::WaitIdle();
    // The event hands the window the running request together with its bundle. The bar takes up
    // the request's bytes in the frame that follows.
    assets->OnStart_AssetDownload.Raise(BundleLibrary::Instance()->GetItem(12), request);
    Frames(1);
    EXPECT_FLOAT_EQ(Bar(), 0.7f);
    Core::InternetChecker::DebugInternetIsOn = false;
    Frames(1);
    EXPECT_FLOAT_EQ(Bar(), 0.4f) << "offline the bytes on their way are not counted";
    Core::InternetChecker::DebugInternetIsOn = true;

    // The bundle lands: its whole size counts, and the count advances.
    Device::Http::SetHoldAnswers(false);
    Device::Http::WaitIdle();
    // The state changes before the event, as with the levels. The finished bundle now counts with
    // its 600 bytes from the library, not with the 300 that the small served file holds.
    controller->AssetsForDownload()[12] = GameAssetsController::STATE_DOWNLOADED;
    assets->OnComplete_AssetDownload.Raise(BundleLibrary::Instance()->GetItem(12));
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_TRUE(Text("description").ends_with("2/2")) << Text("description");

    // Online the button resumes a paused download and pauses a running one.
    controller->AssetsForDownload()[12] = GameAssetsController::STATE_WAITING;
    // Sets the starting point by hand: one bundle is waiting again and the downloader is paused,
    // so the first press has something to resume.
    assets->DownloadIsPaused = true;
    Press(window, "download");
    EXPECT_FALSE(assets->DownloadIsPaused);
    EXPECT_EQ(window->ShownState(), Shown::Downloading);
    Press(window, "download");
    EXPECT_TRUE(assets->DownloadIsPaused);
    EXPECT_EQ(window->ShownState(), Shown::Paused);
    EXPECT_FALSE(game->HasOpenedWindows() && Core::RefCast<InternetAlertWindow>(game->TopmostWindow()))
        << "online there is no internet alert";
}

}  // namespace
}  // namespace Quorlin::Game::Testing
