#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "stage/render/SpriteRenderer.h"
#include "stage/render/gl/GlUploads.h"
#include "stage/render_Support.h"

namespace Quorlin::Stage {
namespace {

/// Pages made on the display's upload thread, drawn on the shared offscreen display.
class PageUploads : public Stage::Testing::RenderTest {
public:
    /// A page of `width` x `height` in `colour` whose last four rows are `last` (straight alpha, opaque).
    static Texture::Decoded Page(int width, int height, std::uint32_t colour, std::uint32_t last) {
        Texture::Decoded page{width, height, {}, true};
        page.rgba.reserve(static_cast<std::size_t>(width) * height * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t c = y >= height - 4 ? last : colour;
                page.rgba.insert(page.rgba.end(), {std::uint8_t(c >> 24), std::uint8_t(c >> 16 & 0xFF),
                                                   std::uint8_t(c >> 8 & 0xFF), std::uint8_t(c & 0xFF)});
            }
        return page;
    }
    /// A page made as a screen's atlas pages are: on the upload thread.
    static Shared<Texture> Made(Texture::Decoded page, std::string name, Texture::PngSource source = {}) {
        return Texture::FromDecoded(std::move(page), {}, std::move(name), std::move(source), MadeOn::UploadThread);
    }
    /// A node drawing `rect` of `page`, 4 x 4 pixels, from the world point (x, 0) up and right.
    static Ref<Node> Show(const Shared<Texture>& page, Rect rect, int x = 0) {
        auto node = Node::Create("page");
        node->SetLocalPosition({float(x) + 2, 2, 0});
        node->AddComponent<SpriteRenderer>()->SetSprite(Core::MakeShared<Sprite>("page", page, rect));
        return node;
    }
    const std::uint32_t red = Stage::Testing::Rgba(255, 0, 0), green = Stage::Testing::Rgba(0, 255, 0);
    const std::uint32_t blue = Stage::Testing::Rgba(0, 0, 255);
};

TEST_F(PageUploads, APageMadeOnTheUploadThreadIsDrawnWholeInTheFrameRightAfter) {
    ASSERT_TRUE(Gl::Uploads::IsOpen()) << "the display makes its pages on a thread of its own";
    struct Case {
        int width, height;
    };
    // The last rows are the last pixels the thread copies: a draw that did not wait for the whole
    // page would show the page's other colour, or nothing.
    int x = -30;
    for (const Case& size : {Case{4, 8}, Case{1024, 1024}, Case{2048, 512}, Case{300, 2000}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        auto page = Made(Page(size.width, size.height, red, green), "page_0.png");
        EXPECT_EQ(page->Width(), size.width);
        EXPECT_EQ(page->Height(), size.height);
        Show(page, Rect{0, float(size.height - 4), 4, 4}, x);
        EXPECT_TRUE(Stage::Testing::Near(At(Render(), x, 0), green));
        x += 8;
    }
    GLenum error = glGetError();
    EXPECT_EQ(error, static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(PageUploads, APageDroppedReleasedOrUnloadedBeforeItsUploadIsTakenFreesItsStorage) {
    const int live = Texture::LiveCount();
    auto source = [] { return Texture::PngRead{}; };
    std::vector<Shared<Texture>> pages;
    pages.reserve(9);
    for (int i = 0; i < 9; ++i)
        pages.push_back(Made(Page(512, 512, red, blue), "page_" + std::to_string(i) + ".png",
                             i % 3 == 1 ? Texture::PngSource(source) : Texture::PngSource{}));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i % 3 == 0) pages[i].Reset();
        if (i % 3 == 1) {
            EXPECT_TRUE(pages[i]->Release()) << "a page with a source is released at once";
        }
        if (i % 3 == 2) pages[i]->Unload();
    }
    EXPECT_EQ(Texture::LiveCount(), live);
    Texture::FreePooledStorage();
    // A later page still comes up: the thread is not held by the pages that went.
    auto page = Made(Page(64, 64, blue, green), "after_0.png");
    EXPECT_TRUE(page->IsLoaded());
    EXPECT_EQ(Texture::LiveCount(), live + 1);
    Show(page, Rect{0, 0, 4, 4});
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), blue));
    GLenum error = glGetError();
    EXPECT_EQ(error, static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(PageUploads, ClosingTheDisplayStopsTheUploadsAndReopeningStartsThemAgain) {
    if (Stage::Testing::DriverLeaksOnClose()) GTEST_SKIP() << "the GL driver leaks when a context closes";
    const int live = Texture::LiveCount();
    auto taken = Made(Page(8, 8, red, red), "taken_0.png");
    EXPECT_TRUE(taken->IsLoaded());
    // Closed at once: the thread may be amid these, or not have begun some.
    std::vector<Shared<Texture>> pending;
    pending.reserve(6);
    for (int i = 0; i < 6; ++i) pending.push_back(Made(Page(1024, 1024, red, red), "gone_0.png"));
    display->Close();
    EXPECT_FALSE(Gl::Uploads::IsOpen());
    for (const auto& page : pending) EXPECT_FALSE(page->IsLoaded()) << "made in a context that has gone";
    display->Open(64, 64, "tests", true);
    EXPECT_TRUE(Gl::Uploads::IsOpen());
    for (const auto& page : pending) EXPECT_EQ(page->Handle(), 0u);
    pending.clear();
    taken.Reset();
    EXPECT_EQ(Texture::LiveCount(), live) << "every page made before the close is accounted for";
    auto page = Made(Page(16, 16, blue, green), "again_0.png");
    Show(page, Rect{0, 12, 4, 4});
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), green));
}

}  // namespace
}  // namespace Quorlin::Stage
