#include <gtest/gtest.h>

#include "stage/render/FloorBench.h"
#include "stage/render_Support.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

class Floor : public Stage::Testing::RenderTest {};

TEST_F(Floor, DrawsTheBackgroundAndTheTiles) {
    display->Resize(720, 1280);
    FloorBench floor;
    floor.DrawFrame(0);
    const Bitmap image = display->ReadPixels();
    // The tiles overlap as on a stacked board and cover most of the screen; the sky shows at the edges.
    int cream = 0, sky = 0;
    for (int y = 0; y < image.height; y += 4)
        for (int x = 0; x < image.width; x += 4) {
            const std::uint32_t p = image.At(x, y);
            if ((p >> 24) > 230 && (p >> 8 & 0xFF) > 200)
                ++cream;
            else if ((p >> 8 & 0xFF) > 180 && (p >> 24) < 210)
                ++sky;  // blue over red
        }
    const int samples = (image.width / 4) * (image.height / 4);
    EXPECT_GT(cream, samples / 4);
    EXPECT_GT(sky, samples / 100);
    EXPECT_EQ(floor.DrawCalls(), 2);
}

}  // namespace
