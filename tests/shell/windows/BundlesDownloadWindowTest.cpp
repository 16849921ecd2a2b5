#include <gtest/gtest.h>

#include "engine/levels/LevelImporterFactory.h"
#include "net/assets/AssetsManager.h"
#include "shell/windows/ShellWindowsFixture.h"
#include "stage/canvas/Slider.h"
#include "stage/canvas/Text.h"
#include "ui/windows/BundlesDownloadWindow.h"
#include "ui/windows/dialogs/InternetAlertWindow.h"

namespace Quorlin::Game::Testing {
namespace {

using Shown = BundlesDownloadWindow::DownloadState;
constexpr int kWaiting = 0;
constexpr int kDownloaded = 1;

/// Three level files to fetch, one of them there already; their sizes are not known (0 bytes).
class BundlesDownloadWindowTest : public ShellWindowsFixture {
protected:
    void SetUp() override {
        ShellWindowsFixture::SetUp();
        saved = Engines::Levels::LevelImporterFactory::LevelsForDownload;
        Engines::Levels::LevelImporterFactory::LevelsForDownload = {{1, kDownloaded}, {2, kWaiting}, {3, kWaiting}};
        assets = AssetsManager::Create();
    }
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
        Shown(window);
    }

    std::map<int, int> saved;
    Core::Shared<AssetsManager> assets;
    Core::Ref<BundlesDownloadWindow> window;
};

TEST_F(BundlesDownloadWindowTest, CountsItemsKeepsTheBarAtFivePercentAndCompletes) {
    Open();
    EXPECT_EQ(window->ShownState(), Shown::Paused) << "the downloader starts paused";
    EXPECT_TRUE(Text("description").ends_with("1/3")) << Text("description");
    EXPECT_FLOAT_EQ(window->GetNode().Find("bar")->GetComponent<Stage::Slider>()->Value(), 0.05f)
        << "0 of 0 bytes is no progress, and the bar never shows less than 5 %";

    Engines::Levels::LevelImporterFactory::LevelsForDownload[2] = kDownloaded;
    assets->OnComplete_AssetDownload.Raise({});
    EXPECT_TRUE(Text("description").ends_with("2/3")) << Text("description");
    Engines::Levels::LevelImporterFactory::LevelsForDownload[3] = kDownloaded;
    assets->OnAllAssetsLoaded.Raise(true);
    EXPECT_EQ(window->ShownState(), Shown::Complete);
    EXPECT_FALSE(Active("description"));
    EXPECT_FALSE(Active("download"));
    EXPECT_TRUE(Active("play"));
    Press(window, "play");
    CompleteHide(window);
    EXPECT_FALSE(game->HasOpenedWindows());
    // Closed, it hears the downloader no more.
    assets->OnAllAssetsLoaded.Raise(false);
    EXPECT_EQ(window->ShownState(), Shown::Complete);
}

TEST_F(BundlesDownloadWindowTest, AFailedRunOffersARepeatAndOfflineTheButtonGivesTheInternetAlert) {
    assets->HasErrors = true;
    Open();
    EXPECT_EQ(window->ShownState(), Shown::Error);
    Press(window, "download");
    EXPECT_TRUE(Core::RefCast<InternetAlertWindow>(game->TopmostWindow())) << "no connection in a test";
    EXPECT_TRUE(assets->DownloadIsPaused) << "offline the download is left as it was";
}

TEST_F(BundlesDownloadWindowTest, EverythingThereOpensOnTheCompletion) {
    Engines::Levels::LevelImporterFactory::LevelsForDownload = {{1, kDownloaded}};
    Open();
    EXPECT_EQ(window->ShownState(), Shown::Complete);
    EXPECT_TRUE(Active("play"));
}

}  // namespace
}  // namespace Quorlin::Game::Testing
