// Drawing into a render texture without a camera and reading its pixels back.
#include "render_Support.h"
#include "stage/render/textures/RenderTexture.h"

namespace Quorlin::Stage {
namespace {

using Stage::Testing::Near;
using Stage::Testing::Rgba;

class RenderTextures : public Stage::Testing::RenderTest {
protected:
    static std::uint32_t Packed(const std::optional<glm::vec4>& pixel) {
        if (!pixel) return 0;
        const glm::vec4 p = *pixel * 255.0f + 0.5f;
        return Rgba(int(p.r), int(p.g), int(p.b), int(p.a));
    }
};

TEST_F(RenderTextures, AClearedTextureTakesSpritesUprightWhereTheyAreDrawn) {
    auto target = RenderTexture::Create(32, 32);
    target->Clear({0, 0, 0, 1});
    EXPECT_TRUE(Near(Packed(target->ReadPixel(5, 5)), Rgba(0, 0, 0)));
    // A sprite red in its top half and blue below, drawn 8 x 8 at (4, 20) counted from the top.
    auto texture = MakeTexture(4, 4, [](int, int y) { return y < 2 ? Rgba(255, 0, 0) : Rgba(0, 0, 255); });
    const Sprite sprite("halves", texture, Rect{0, 0, 4, 4});
    target->DrawSprite(sprite, {4, 20, 8, 8});
    EXPECT_TRUE(Near(Packed(target->ReadPixel(6, 21)), Rgba(255, 0, 0)));
    EXPECT_TRUE(Near(Packed(target->ReadPixel(6, 26)), Rgba(0, 0, 255)));
    EXPECT_TRUE(Near(Packed(target->ReadPixel(14, 24)), Rgba(0, 0, 0)));
    EXPECT_FALSE(target->ReadPixel(32, 0));
    EXPECT_FALSE(target->ReadPixel(0, -1));
    target->Clear({1, 1, 1, 1});
    EXPECT_TRUE(Near(Packed(target->ReadPixel(6, 21)), Rgba(255, 255, 255)));
}

}  // namespace
}  // namespace Quorlin::Stage
