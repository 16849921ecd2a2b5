// The video decoder and player over small files that the encoder writes for each test, and the
// loader of the video libraries.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "stage/StageFixture.h"
#include "stage/audio/AudioSource.h"
#include "stage/scene/Node.h"
#include "stage/video/VideoCalls.h"
#include "stage/video/VideoDecoder.h"
#include "stage/video/VideoEncoder.h"
#include "stage/video/VideoPlayer.h"

namespace Quorlin::Stage {
namespace {

namespace fs = std::filesystem;

// Six pictures at ten a second last 0.6 s, and 8000 * 6 / 10 gives 4800 samples of sound, so both
// tracks are equally long.
constexpr int Side = 32;
constexpr int Rate = 10;
constexpr int Pictures = 6;
constexpr int SoundRate = 8000;

// Picture i is grey at 40 * i + 20, so each one tells its place.
std::vector<std::uint8_t> Picture(int i) {
    // All bytes start at 255, which leaves alpha opaque; the loop overwrites only the three colour
    // bytes. The greys run from 20 to 220; a seventh picture would need 260 and wrap round to 4.
    std::vector<std::uint8_t> rgba(std::size_t{Side} * Side * 4, 255);
    for (std::size_t p = 0; p < rgba.size(); p += 4) rgba[p] = rgba[p + 1] = rgba[p + 2] = std::uint8_t(40 * i + 20);
    return rgba;
}

// Writes the test video into the temporary folder and returns its path. The name keeps the files
// of different tests apart, and a sound rate of 0 makes a file with no sound track.
std::string WriteVideo(const std::string& name, bool sound) {
    auto path = (fs::temp_directory_path() / ("lumora-video-" + name + ".mp4")).string();
    VideoEncoder encoder(path, {Side, Side, Rate, sound ? SoundRate : 0, 2});
    for (int i = 0; i < Pictures; ++i) encoder.AddFrame(Picture(i));
    if (sound) {
        std::vector<float> tone(SoundRate * Pictures / Rate);
        for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(float(i) * 0.3f);
        encoder.AddSound(tone);
    }
    // The container's index goes at the end of the file, so a decoder can open the path only after
    // this call.
    encoder.Finish();
    return path;
}

TEST(VideoDecoder, ReadsBackEveryPictureAtItsTimeWithTheSound) {
    VideoDecoder decoder(WriteVideo("decode", true));
    const auto& info = decoder.Info();
    EXPECT_EQ(info.width, Side);
    EXPECT_EQ(info.height, Side);
    EXPECT_DOUBLE_EQ(info.frameRate, Rate);
    EXPECT_EQ(info.frameCount, Pictures);
    EXPECT_NEAR(info.length, double(Pictures) / Rate, 1e-6);
    EXPECT_TRUE(info.hasSound);
    VideoFrame frame;
    int count = 0;
    while (decoder.NextFrame(frame)) {
        EXPECT_EQ(frame.index, count);
        EXPECT_NEAR(frame.time, double(count) / Rate, 1e-6);
        ASSERT_EQ(frame.rgba.size(), std::size_t(Side * Side * 4));
        // Byte offset of the pixel at row 16, column 16: (16 * 32 + 16) * 4 = 2112. Coding is
        // lossy, hence the tolerance of 6 below; neighbouring pictures differ by 40, so a wrong
        // picture cannot pass for the right one.
        const int middle = (Side / 2 * Side + Side / 2) * 4;
        EXPECT_NEAR(frame.rgba[middle], 40 * count + 20, 6) << "picture " << count;
        EXPECT_EQ(frame.rgba[middle + 3], 255);
        ++count;
    }
    EXPECT_EQ(count, Pictures);
    // The sound is asked for after the pictures have run out, so reading them to the end must not
    // use it up.
    const auto sound = decoder.DecodeSound();
    EXPECT_EQ(sound.channels, 1);
    EXPECT_EQ(sound.sampleRate, SoundRate);
    // The codec pads to whole frames and adds its priming: at least the length given, little more.
    EXPECT_GE(sound.samples.size(), std::size_t(SoundRate * Pictures / Rate));
    // The upper bound is 4800 + 3072 = 7872 samples.
    EXPECT_LT(sound.samples.size(), std::size_t(SoundRate * Pictures / Rate + 3 * 1024));
}

// The refusal has to come from the constructor, before any picture is asked for.
TEST(VideoDecoder, RefusesWhatIsNotAReadableVideo) {
    const auto broken = (fs::temp_directory_path() / "lumora-video-broken.mp4").string();
    {
        // The first half of a real file: the container's index at its end is missing.
        std::ifstream in(WriteVideo("whole", false), std::ios::binary);
        // The extra parentheses round the first iterator keep this from being parsed as a function
        // declaration.
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the decoder opens the path.
        std::ofstream(broken, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    const auto garbage = (fs::temp_directory_path() / "lumora-video-garbage.mp4").string();
    std::ofstream(garbage, std::ios::binary) << std::string(4096, 'x');
    for (const auto& path : {broken, garbage, std::string("/nonexistent/StartVideo.mp4")})
        EXPECT_THROW(VideoDecoder{path}, std::runtime_error) << path;
}

class VideoPlayers : public Stage::Testing::StageTest {
protected:
    // Events are counted, not flagged, so that one raised twice is noticed.
    struct Seen {
        int prepared = 0, started = 0, stopped = 0, ended = 0;
        std::vector<std::string> errors;
    };

    // Adds all the handlers before the caller can prepare or play, so no event is missed. They
    // write into the fixture's `seen`, which a test with several players must reset for each.
    Ref<VideoPlayer> MakePlayer(const std::string& url) {
        auto node = Node::Create("video");
        auto player = node->AddComponent<VideoPlayer>();
        player->SetUrl(url);
        player->OnPrepared.Add(owner.Get(), [this] { ++seen.prepared; });
        player->OnStarted.Add(owner.Get(), [this] { ++seen.started; });
        player->OnStopped.Add(owner.Get(), [this] { ++seen.stopped; });
        player->OnEnded.Add(owner.Get(), [this] { ++seen.ended; });
        player->OnError.Add(owner.Get(), [this](const std::string& message) { seen.errors.push_back(message); });
        return player;
    }

    // The handlers are added under this object, which lives as long as the fixture whose `this`
    // they capture.
    Core::Shared<Core::Object> owner = Core::MakeShared<Core::Object>();
    Seen seen;
};

TEST_F(VideoPlayers, ShowEachPictureOnTheSteppedClockAndEndAfterTheLast) {
    struct Case {
        float delta;
        std::vector<int> frames;  // the picture shown after each step from the start
    };
    const auto path = WriteVideo("play", true);
    // After step i, counted from 0, the clock stands at (i + 1) * delta and the picture is that
    // time times ten, rounded down. At 1/20 s, step 2 is 0.15 s and shows picture 1; at 0.25 s the
    // two steps show pictures 2 and 5. The following step reaches or passes 0.6 s, the end.
    for (const Case& c : {Case{1 / 20.0f, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}},  // two steps to a picture
                          Case{0.25f, {2, 5}}}) {                              // late steps skip pictures
        seen = {};
        auto player = MakePlayer(path);
        player->Prepare();
        EXPECT_EQ(seen.prepared, 0) << "reported in the next frame";
        Frames(1, c.delta);
        ASSERT_EQ(seen.prepared, 1);
        EXPECT_EQ(player->FrameCount(), Pictures);
        EXPECT_TRUE(player->HasSound());
        player->Play();
        // On a prepared player the start is reported inside Play itself, with no frame in between.
        EXPECT_EQ(seen.started, 1);
        EXPECT_EQ(player->Frame(), 0);
        EXPECT_TRUE(player->GetNode().GetComponent<AudioSource>()->IsPlaying());
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            Frames(1, c.delta);
            EXPECT_EQ(player->Frame(), c.frames[i]) << "step " << i << " of " << c.delta;
            EXPECT_EQ(seen.ended, 0) << "step " << i;
        }
        Frames(1, c.delta);  // the last picture has had its tenth of a second
        EXPECT_EQ(seen.ended, 1);
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_FALSE(player->GetNode().GetComponent<AudioSource>()->IsPlaying());
        // Further frames after the end must not raise the event again.
        Frames(3, c.delta);
        EXPECT_EQ(seen.ended, 1);
        // Running out is reported as an end only; the stop event is kept for a call to Stop.
        EXPECT_EQ(seen.stopped, 0);
        EXPECT_TRUE(seen.errors.empty());
        // Removes this player before the next case makes its own under the same fixture.
        player->GetNode().Destroy();
    }
}

TEST_F(VideoPlayers, PlayPreparesFirstAndStopEndsWithoutTheEndEvent) {
    auto player = MakePlayer(WriteVideo("stop", false));
    player->Play();
    EXPECT_EQ(seen.started, 0);
    // This one frame reports both events: the earlier Play was remembered and takes effect once
    // the file is prepared.
    Frames(1, 1 / 60.0f);
    EXPECT_EQ(seen.prepared, 1);
    EXPECT_EQ(seen.started, 1);
    EXPECT_FALSE(player->HasSound());
    // Ten steps of 1/60 s come to about 0.17 s, which lies within picture 1 (0.1 to 0.2 s).
    Frames(10, 1 / 60.0f);
    player->Stop();
    EXPECT_EQ(seen.stopped, 1);
    // A full second is longer than the 0.6 s video, so a clock still running would reach the end
    // here. The picture stays where Stop left it.
    Frames(60, 1 / 60.0f);
    EXPECT_EQ(seen.ended, 0);
    EXPECT_EQ(player->Frame(), 1);
}

TEST_F(VideoPlayers, ALoopingPlayerStartsAgainAtEveryEndUntilStopped) {
    auto player = MakePlayer(WriteVideo("loop", true));
    player->SetLooping(true);
    player->Play();
    Frames(1, 1 / 20.0f);  // prepared and started on the first picture
    ASSERT_EQ(seen.started, 1);
    std::vector<int> shown;
    // Twenty-six steps are 1.3 s, which crosses the ends at 0.6 s and 1.2 s (steps 12 and 24).
    // This explains the two end events and the final picture 1, 0.1 s into the third turn.
    for (int i = 0; i < 26; ++i) {
        Frames(1, 1 / 20.0f);
        shown.push_back(player->Frame());
    }
    // Two steps to a picture; after the sixth the first shows again, at every turn.
    const std::vector<int> expected{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0, 0, 1};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(seen.ended, 2);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(player->GetNode().GetComponent<AudioSource>()->IsPlaying()) << "the sound starts again too";
    player->Stop();
    EXPECT_EQ(seen.stopped, 1);
    Frames(20, 1 / 20.0f);
    EXPECT_EQ(seen.ended, 2);
    EXPECT_TRUE(seen.errors.empty());
}

// Covers a file that exists but holds no video, a path that does not exist and an empty address.
// Play itself reports nothing in any of them.
TEST_F(VideoPlayers, ReportAFileThatCannotBeReadInTheNextFrame) {
    const auto garbage = (fs::temp_directory_path() / "lumora-video-notavideo.mp4").string();
    std::ofstream(garbage, std::ios::binary) << std::string(4096, 'x');
    for (const auto& url : {garbage, std::string("/nonexistent/StartVideo.mp4"), std::string()}) {
        seen = {};
        auto player = MakePlayer(url);
        player->Play();
        EXPECT_TRUE(seen.errors.empty());
        Frames(1, 1 / 60.0f);
        ASSERT_EQ(seen.errors.size(), 1u) << url;
        // The counts cannot be negative, so a zero sum means each is zero.
        EXPECT_EQ(seen.prepared + seen.started + seen.ended, 0);
        EXPECT_FALSE(player->IsPlaying());
        // The failure is reported once; later frames do not try again.
        Frames(2, 1 / 60.0f);
        EXPECT_EQ(seen.errors.size(), 1u);
        player->GetNode().Destroy();
    }
}

// The loader over names that do not hold the libraries: each gives the reason and an empty table.
TEST(VideoLibraryLoad, SaysWhichLibraryOrFunctionIsMissingAndKeepsNoHalfTable) {
    const auto installed = VideoLibraryNames::OfHeaders();
    struct Case {
        const char* what;
        VideoLibraryNames names;
        std::string fault;
    };
    // Both helpers change one name in a copy of the installed set, so each case has a single cause
    // of failure.
    auto withFormat = [&](std::string name) {
        auto names = installed;
        names.format = std::move(name);
        return names;
    };
    auto withUtil = [&](std::string name) {
        auto names = installed;
        names.util = std::move(name);
        return names;
    };
    const std::vector<Case> cases{
        {"the first library missing", withUtil("libavutil.so.0-absent"), "libavutil.so.0-absent"},
        {"the last library missing", withFormat("libavformat.so.0-absent"), "libavformat.so.0-absent"},
        // It opens, but the container's functions are not in it nor in what it needs.
        {"a library without the functions", withFormat(installed.util), installed.util + " has no "},
    };
    for (const Case& c : cases) {
        const VideoLibraryLoad load(c.names);
        EXPECT_FALSE(load.Loaded()) << c.what;
        EXPECT_THAT(load.Fault(), testing::HasSubstr(c.fault)) << c.what;
        // Even the functions that were found are dropped: nothing may call into a half table.
        EXPECT_EQ(load.Calls().av_frame_alloc, nullptr) << c.what;
        // This function belongs to libavformat and `av_frame_alloc` to libavutil, so the two
        // checks look at both ends of the table.
        EXPECT_EQ(load.Calls().av_find_best_stream, nullptr) << c.what;
    }
}

TEST(VideoLibraryLoad, FindsEveryFunctionUnderTheNamesOfTheHeaders) {
    const auto names = VideoLibraryNames::OfHeaders();
    EXPECT_EQ(names.format, "libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR));
    const VideoLibraryLoad load(names);
    ASSERT_TRUE(load.Loaded()) << load.Fault();
    EXPECT_EQ(load.Fault(), "");
// Expanded for each entry of the call list, so a function added there is checked here too. EXPECT
// rather than ASSERT lets one run name every function that is absent.
#define EXPECT_VIDEO_CALL_FOUND(library, name) EXPECT_NE(load.Calls().name, nullptr) << #name;
    QUORLIN_VIDEO_CALLS(EXPECT_VIDEO_CALL_FOUND)
#undef EXPECT_VIDEO_CALL_FOUND
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    // Calls through the table once, since a pointer that is not null does not yet show that it
    // leads to the right function.
    EXPECT_EQ(load.Calls().av_strerror(AVERROR_EOF, text, sizeof(text)), 0);
    EXPECT_STREQ(text, "End of file");
}

}  // namespace
}  // namespace Quorlin::Stage
