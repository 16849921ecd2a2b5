// The video libraries come into the process with its first video, not with the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "stage/video/VideoDecoder.h"
#include "stage/video/VideoEncoder.h"
#include "stage/video/VideoLibraries.h"

namespace Quorlin::Stage {
namespace {

const std::set<std::string> AllFour{"libavcodec", "libavformat", "libavutil", "libswscale"};

// Which of the four the process has mapped, from the file names in its memory map.
std::set<std::string> VideoLibrariesMapped() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> mapped;
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.rfind('/');
        if (slash == std::string::npos) continue;
        const std::string file = line.substr(slash + 1);
        for (const auto& library : AllFour)
            if (file.rfind(library + ".so", 0) == 0) mapped.insert(library);
    }
    return mapped;
}

TEST(VideoLibraries, ComeWithTheFirstVideoAndNotWithTheProgram) {
    ASSERT_TRUE(std::ifstream("/proc/self/maps").good());
    EXPECT_EQ(VideoLibrariesMapped(), std::set<std::string>{}) << "the program links them";
    BeginLoadingVideoLibraries();
    const auto path = (std::filesystem::temp_directory_path() / "lumora-video-first.mp4").string();
    {
        // The first video waits for the load begun above.
        VideoEncoder encoder(path, {16, 16, 10, 0, 2});
        const std::vector<std::uint8_t> grey(std::size_t{16} * 16 * 4, 128);
        encoder.AddFrame(grey);
        encoder.AddFrame(grey);
        encoder.Finish();
    }
    VideoDecoder decoder(path);
    VideoFrame frame;
    EXPECT_TRUE(decoder.NextFrame(frame));
    EXPECT_EQ(decoder.Info().frameCount, 2);
    EXPECT_EQ(VideoLibrariesMapped(), AllFour);
}

}  // namespace
}  // namespace Quorlin::Stage
