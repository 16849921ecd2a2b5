#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "stage/assets_PngMaker.h"
#include "stage/render/RenderTexture.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/render_Support.h"

namespace Quorlin::Stage {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

/// Pages whose pixels wait for their first draw, drawn on the shared offscreen display.
class DeferredPages : public Stage::Testing::RenderTest {
public:
    void Add(const Shared<Sprite>& sprite, glm::vec3 at) {
        auto node = Node::Create("sprite");
        node->SetLocalPosition(at);
        node->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    }
    const std::uint32_t red = Stage::Testing::Rgba(255, 0, 0), black = Stage::Testing::Rgba(0, 0, 0);
};

TEST_F(DeferredPages, ADeferredPageDecodesWithItsSetOnItsFirstDraw) {
    auto set = std::make_shared<Texture::DeferredSet>();
    auto drawn = Texture::FromPngDeferred(Bytes(Quorlin::Testing::SolidPng(10, 6, 0xff0000ff)), {}, "drawn_0.png", set);
    auto companion =
        Texture::FromPngDeferred(Bytes(Quorlin::Testing::SolidPng(4, 4, 0x00ff00ff)), {}, "companion_0.png", set);
    auto other = Texture::FromPngDeferred(Bytes(Quorlin::Testing::SolidPng(4, 4, 0x0000ffff)), {}, "other_0.png");
    EXPECT_EQ(drawn->Width(), 10) << "the size comes from the header";
    EXPECT_EQ(drawn->Height(), 6);
    EXPECT_TRUE(drawn->IsDeferred());
    EXPECT_FALSE(drawn->IsLoaded());

    Add(Core::MakeShared<Sprite>("drawn", drawn, Rect{0, 0, 10, 6}), {5, 0, 0});
    const Bitmap image = Render();
    EXPECT_TRUE(Stage::Testing::Near(At(image, 0, 0), red)) << "drawn in the frame that met it first";
    EXPECT_TRUE(drawn->IsLoaded());
    EXPECT_TRUE(companion->IsLoaded() && !companion->IsDeferred()) << "the rest of its set comes with it";
    EXPECT_TRUE(other->IsDeferred()) << "a page of no set waits for its own draw";
    EXPECT_TRUE(errors.empty());
}

TEST_F(DeferredPages, ABrokenDeferredPageIsLoggedAndDrawsNothing) {
    EXPECT_THROW(Texture::FromPngDeferred(Bytes("not a png at all, long enough"), {}, "bad.png"), std::runtime_error);
    // A sound header and size, but the pixels cut off.
    auto png = Bytes(Quorlin::Testing::SolidPng(10, 6, 0xff0000ff));
    png.resize(40);
    auto cut = Texture::FromPngDeferred(png, {}, "cut_0.png");
    Add(Core::MakeShared<Sprite>("cut", cut, Rect{0, 0, 10, 6}), {5, 0, 0});
    const Bitmap image = Render();
    EXPECT_TRUE(Stage::Testing::Near(At(image, 0, 0), black)) << "not white: nothing is drawn";
    EXPECT_FALSE(cut->IsLoaded() || cut->IsDeferred()) << "it is not decoded again every frame";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cut_0.png"), std::string::npos) << errors[0];
}

TEST_F(DeferredPages, ACopyIntoARenderTextureDecodesTheDeferredPage) {
    auto page = Texture::FromPngDeferred(Bytes(Quorlin::Testing::SolidPng(4, 4, 0xff0000ff)), {}, "copied_0.png");
    auto target = RenderTexture::Create(8, 8);
    target->Clear({0, 0, 0, 1});
    target->DrawSprite(Sprite("copied", page, Rect{0, 0, 4, 4}), {0, 0, 8, 8});
    EXPECT_FALSE(page->IsDeferred());
    const auto pixel = target->ReadPixel(4, 4);
    ASSERT_TRUE(pixel);
    EXPECT_GT(pixel->r, 0.9f) << "the copy has the page's pixels, not the cleared black";
}

}  // namespace
}  // namespace Quorlin::Stage
