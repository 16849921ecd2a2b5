// The intro video on the loading screen's front: played from the shipped folder into the video
// image, then counted as watched; a missing or broken file and a skip end the step the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "framework/log/SkipperWidget.h"
#include "library/LibraryPorts.h"
#include "library/core/DefaultLibraryPorts.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"
#include "shell/CanvasPlayerFixture.h"
#include "shell/loading/LoadingScreenFrontUi.h"
#include "shell/loading/LoadingScreenFrontUiVideoHelper.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/templates/Templates.h"
#include "stage/video/VideoEncoder.h"
#include "stage/video/VideoPlayer.h"

namespace Quorlin::Game {
namespace {

namespace fs = std::filesystem;

constexpr int VideoWidth = 64;
constexpr int VideoHeight = 36;
constexpr int VideoRate = 10;
constexpr int VideoPictures = 5;

class IntroVideoTest : public Testing::CanvasPlayerTest {
protected:
    void SetUp() override {
        CanvasPlayerTest::SetUp();
        _folder = fs::temp_directory_path() / ("lumora-intro-" + std::to_string(std::random_device{}()));
        fs::create_directories(_folder);
        auto ports = Core::MakeShared<DefaultLibraryPorts>();
        ports->SetShippedFolder(_folder.string());
        LibraryPorts::Set(ports);
    }
    void TearDown() override {
        LibraryPorts::Reset();
        fs::remove_all(_folder);
        CanvasPlayerTest::TearDown();
    }

    std::string VideoPath() const { return (_folder / LoadingScreenFrontUiVideoHelper::kVideoFile).string(); }
    void WriteVideo() const {
        Stage::VideoEncoder encoder(VideoPath(), {VideoWidth, VideoHeight, VideoRate, 8000, 2});
        std::vector<std::uint8_t> picture(static_cast<std::size_t>(VideoWidth) * VideoHeight * 4, 200);
        for (int i = 0; i < VideoPictures; ++i) encoder.AddFrame(picture);
        encoder.AddSound(std::vector<float>(8000 * VideoPictures / VideoRate, 0.1f));
        encoder.Finish();
    }

    Core::Ref<LoadingScreenFrontUi> MakeFront() {
        auto front = Stage::Templates::Instantiate<LoadingScreenFrontUi>("loading/LoadingScreenFront", canvas);
        EXPECT_TRUE(front);
        front->Init();
        Stage::Canvas::PrepareFrame();
        return front;
    }
    bool Watched() const { return Player::Instance()->GetData()->isStarterVideoWatched; }
    Core::Ref<Stage::Node> VideoNode(const Core::Ref<LoadingScreenFrontUi>& front) const {
        return front->GetNode().Find("video");
    }

    // The errors of the video step (the front's art logs its own missing clips in tests).
    std::vector<std::string> VideoErrors() const {
        std::vector<std::string> found;
        for (const auto& error : errors)
            if (error.find("clip '") == std::string::npos) found.push_back(error);
        return found;
    }

    // A front with the video started and open; `done` counts the ends of its step.
    struct Started {
        Core::Ref<LoadingScreenFrontUi> front;
        Core::Ref<Stage::VideoPlayer> player;
    };
    Started StartVideo() {
        auto front = MakeFront();
        front->ShowIntroVideo(Core::Callback<void()>::Unowned([this] { ++done; }));
        Frames(2, Frame);
        return {front, front->GetNode().Find("videoPlayer")->GetComponent<Stage::VideoPlayer>()};
    }

    fs::path _folder;
    int done = 0;
};

TEST_F(IntroVideoTest, PlaysIntoTheVideoImageKeptWhole) {
    WriteVideo();
    auto started = StartVideo();
    auto video = VideoNode(started.front);
    ASSERT_TRUE(video->ActiveInHierarchy()) << "the picture shows once the file is open";
    auto image = video->GetComponent<Stage::RawImage>();
    ASSERT_TRUE(image->GetTexture());
    EXPECT_EQ(image->GetTexture()->Width(), VideoWidth);
    EXPECT_EQ(image->GetTexture()->Height(), VideoHeight);
    // A 16:9 picture on a portrait screen: as wide as the screen, its height to match.
    const auto size = video->GetComponent<Stage::RectTransform>()->Size();
    EXPECT_NEAR(size.x, 1080, 0.5);
    EXPECT_NEAR(size.y, 1080.0 * VideoHeight / VideoWidth, 0.5);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(Watched());
}

// However a playing video stops, its skip handler goes with it and the step ends at most once:
// played through or skipped it counts as watched; a front disposed under it ends nothing, even
// when the player reports late.
TEST_F(IntroVideoTest, EachWayAPlayingVideoStopsEndsTheStepOnceOrNotAtAll) {
    struct Case {
        const char* name;
        void (*stop)(Started&);
        int done;
        bool watched;
    };
    const Case cases[] = {
        {"played to its end", [](Started&) { Seconds(double(VideoPictures) / VideoRate + 0.1); }, 1, true},
        {"skipped",
         [](Started& s) {
             EXPECT_TRUE(Core::SkipperWidget::SkipLatest());
             EXPECT_FALSE(s.player->IsPlaying());
         },
         1, true},
        {"front disposed",
         [](Started& s) {
             s.front->Dispose();
             EXPECT_FALSE(Core::SkipperWidget::SkipLatest());
             s.player->OnEnded.Raise();
             s.player->OnError.Raise("late");
         },
         0, false},
    };
    WriteVideo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player::Instance()->GetData()->isStarterVideoWatched = false;
        errors.clear();
        done = 0;
        auto started = StartVideo();
        ASSERT_TRUE(started.player->IsPlaying());
        c.stop(started);
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(Watched(), c.watched);
        EXPECT_EQ(Core::SkipperWidget::SkipHandlerCount(), 0u) << "its skip handler is gone";
        Seconds(1);
        EXPECT_EQ(done, c.done) << "nothing ends the step again";
        EXPECT_TRUE(VideoErrors().empty());
        started.front->Dispose();
        started.front->GetNode().Destroy();
    }
}

TEST_F(IntroVideoTest, AFileThatCannotPlayIsLoggedAndCountsAsWatched) {
    struct Case {
        const char* name;
        const char* bytes;  // none: no file
    };
    for (const Case& c : {Case{"missing", nullptr}, Case{"not a video", "this is no video at all"}}) {
        SCOPED_TRACE(c.name);
        if (c.bytes) std::ofstream(VideoPath(), std::ios::binary) << c.bytes;
        Player::Instance()->GetData()->isStarterVideoWatched = false;
        errors.clear();
        auto front = MakeFront();
        done = 0;
        front->ShowIntroVideo(Core::Callback<void()>::Unowned([this] { ++done; }));
        Frames(3, Frame);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(Watched());
        EXPECT_FALSE(VideoNode(front)->ActiveInHierarchy());
        const auto logged = VideoErrors();
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find("VideoPlayer error: "), std::string::npos) << logged[0];
        front->Dispose();
        front->GetNode().Destroy();
        fs::remove(VideoPath());
    }
    errors.clear();
}

}  // namespace
}  // namespace Quorlin::Game
