#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "stage/assets/Bundle.h"
#include "stage/assets/BundleAssets.h"
#include "stage/assets_PngMaker.h"
#include "stage/assets_ZipMaker.h"
#include "stage/render/Atlas.h"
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

TEST(TexturesFromPng, ABrokenPngIsReportedUnderItsName) {
    const std::string png = Quorlin::Testing::SolidPng(4, 4, 0xff0000ff);
    for (const std::string& bytes : {std::string("not a picture"), png.substr(0, png.size() - 20)}) {
        try {
            Texture::FromPng(Bytes(bytes), {}, "logo_0.png");
            ADD_FAILURE() << "decoded " << bytes.size() << " bytes";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()).rfind("texture logo_0.png: ", 0), 0u) << error.what();
        }
    }
}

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

/// A page that reads its PNG again after a release, counting the reads.
struct ReadAgain {
    std::string png;
    std::shared_ptr<int> reads = std::make_shared<int>(0);
    Texture::PngSource Source() const {
        return [png = png, reads = reads] {
            ++*reads;
            return Bytes(png);
        };
    }
};

TEST_F(DeferredPages, AReleasedPageIsReadAndDecodedAgainOnItsNextDraw) {
    ReadAgain red{Quorlin::Testing::SolidPng(10, 6, 0xff0000ff)};
    auto page = Texture::FromPngDeferred(Bytes(red.png), {}, "room_0.png", nullptr, red.Source());
    EXPECT_FALSE(page->Release()) << "nothing to free before its first draw";
    Add(Core::MakeShared<Sprite>("room", page, Rect{0, 0, 10, 6}), {5, 0, 0});
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), this->red));
    EXPECT_EQ(*red.reads, 1) << "a page that can read its bytes again keeps none until its first draw";
    const int live = Texture::LiveCount();

    EXPECT_TRUE(page->Release());
    EXPECT_TRUE(page->IsDeferred());
    EXPECT_FALSE(page->IsLoaded());
    EXPECT_EQ(Texture::LiveCount(), live - 1) << "its video memory is gone";
    EXPECT_FALSE(page->Release()) << "released once";
    EXPECT_EQ(page->Width(), 10) << "its size stays for layout";

    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), this->red)) << "drawn again, from the bytes read again";
    EXPECT_EQ(*red.reads, 2);
    EXPECT_TRUE(page->IsLoaded());
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), this->red));
    EXPECT_EQ(*red.reads, 2) << "read once a decode, not every frame";

    auto plain = Texture::FromPngDeferred(Bytes(red.png), {}, "plain_0.png");
    plain->Realize();
    EXPECT_FALSE(plain->Release()) << "a page that cannot read its bytes again keeps them";
    EXPECT_TRUE(plain->IsLoaded());
    page->Unload();
    EXPECT_FALSE(page->IsReleasable()) << "an unloaded page reads nothing again";
    EXPECT_TRUE(errors.empty());
}

TEST_F(DeferredPages, APageDecodedAheadWithASourceIsReleasedAndDecodedAgainOnItsNextDraw) {
    ReadAgain red{Quorlin::Testing::SolidPng(10, 6, 0xff0000ff)};
    const auto bytes = Bytes(red.png);
    auto page = Texture::FromDecoded(Texture::DecodePng(bytes, {}, "art_0.png"), {}, "art_0.png", red.Source());
    EXPECT_TRUE(page->IsLoaded() && page->IsReleasable());
    Add(Core::MakeShared<Sprite>("art", page, Rect{0, 0, 10, 6}), {5, 0, 0});
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), this->red));
    EXPECT_TRUE(page->Release());
    EXPECT_FALSE(page->IsLoaded());
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), this->red)) << "drawn again, from the bytes read again";
    EXPECT_EQ(*red.reads, 1);
    EXPECT_FALSE(Texture::FromDecoded(Texture::DecodePng(bytes, {}, "plain_0.png"), {}, "plain_0.png")->Release())
        << "without a source it keeps its pixels";
    EXPECT_TRUE(errors.empty());
}

TEST_F(DeferredPages, WhatWasNotDrawnSinceAFrameIsReleasedAndTheRestKept) {
    ReadAgain png{Quorlin::Testing::SolidPng(4, 4, 0xff0000ff)};
    auto kept = Texture::FromPngDeferred(Bytes(png.png), {}, "kept_0.png", nullptr, png.Source());
    auto gone = Texture::FromPngDeferred(Bytes(png.png), {}, "gone_0.png", nullptr, png.Source());
    auto fixed = Texture::FromPngDeferred(Bytes(png.png), {}, "fixed_0.png");
    Add(Core::MakeShared<Sprite>("kept", kept, Rect{0, 0, 4, 4}), {-10, 0, 0});
    Add(Core::MakeShared<Sprite>("fixed", fixed, Rect{0, 0, 4, 4}), {10, 0, 0});
    auto screen = Node::Create("screen");
    screen->AddComponent<SpriteRenderer>()->SetSprite(Core::MakeShared<Sprite>("gone", gone, Rect{0, 0, 4, 4}));
    Render();
    ASSERT_TRUE(kept->IsLoaded() && gone->IsLoaded() && fixed->IsLoaded());
    const int firstReads = *png.reads;

    // The screen that drew `gone` goes; the next frame shows what stays.
    screen->SetActive(false);
    const std::uint64_t since = Texture::CurrentFrame() + 1;
    Render();
    EXPECT_EQ(Texture::ReleaseNotDrawnSince(since), 4u * 4u * 4u) << "the one page nothing drew since";
    EXPECT_TRUE(gone->IsDeferred());
    EXPECT_TRUE(kept->IsLoaded()) << "drawn since: kept, not decoded again";
    EXPECT_TRUE(fixed->IsLoaded()) << "a page that cannot read its bytes again is never released";
    Render();
    EXPECT_TRUE(gone->IsDeferred()) << "not drawn, not decoded";

    screen->SetActive(true);
    Render();
    EXPECT_TRUE(gone->IsLoaded()) << "the screen back, its page with it";
    EXPECT_EQ(*png.reads, firstReads + 1);

    // The switch that brought the screen back let its outgoing screen go before the page was decoded
    // again, under the switch's cover: a later switch still releases it.
    EXPECT_EQ(Texture::ReleaseNotDrawnSince(Texture::CurrentFrame()), 0u) << "drawn in this frame";
    screen->SetActive(false);
    const std::uint64_t next = Texture::CurrentFrame() + 1;
    Render();
    EXPECT_EQ(Texture::ReleaseNotDrawnSince(next), 4u * 4u * 4u);
    EXPECT_TRUE(gone->IsDeferred());

    // Decoded again between two switches, in a frame the player saw, the page is one that more than
    // one screen draws: later switches keep it.
    screen->SetActive(true);
    Render();
    EXPECT_EQ(*png.reads, firstReads + 2);
    screen->SetActive(false);
    const std::uint64_t later = Texture::CurrentFrame() + 1;
    Render();
    EXPECT_EQ(Texture::ReleaseNotDrawnSince(later), 0u);
    screen->SetActive(true);
    Render();
    EXPECT_TRUE(gone->IsLoaded());
    EXPECT_EQ(*png.reads, firstReads + 2) << "not read again";
    EXPECT_TRUE(errors.empty());
}

TEST_F(DeferredPages, APageWhoseBytesAreGoneIsLoggedAndDrawsNothing) {
    auto png = Quorlin::Testing::SolidPng(4, 4, 0xff0000ff);
    auto gone = std::make_shared<bool>(false);
    auto page = Texture::FromPngDeferred(Bytes(png), {}, "closed_0.png", nullptr,
                                         [png, gone] { return *gone ? std::vector<std::uint8_t>{} : Bytes(png); });
    Add(Core::MakeShared<Sprite>("closed", page, Rect{0, 0, 4, 4}), {2, 0, 0});
    Render();
    ASSERT_TRUE(page->Release());
    *gone = true;  // its bundle was closed
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), black));
    EXPECT_FALSE(page->IsLoaded() || page->IsDeferred()) << "it is not read again every frame";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("closed_0.png"), std::string::npos) << errors[0];
}

TEST_F(DeferredPages, AReleasedPageOfASharedAtlasComesBackFromTheBundleStillHoldingIt) {
    // Two bundles carry the same atlas; the one that brought it first closes while the other draws on.
    const std::string zip =
        Quorlin::Testing::ZipMaker()
            .Add("atlases/shared.atlas.json",
                 R"({"pages":["shared_0.png"],"sprites":{"shared/dot":{"page":0,"x":0,"y":0,"w":4,"h":4}}})")
            .Add("atlases/shared_0.png", Quorlin::Testing::SolidPng(4, 4, 0xff0000ff))
            .Build();
    std::string error;
    auto first = Bundle::OpenMemory(zip, "first", error);
    auto second = Bundle::OpenMemory(zip, "second", error);
    ASSERT_TRUE(first && second) << error;
    ASSERT_TRUE(BundleAssets::LoadAllWhenDrawn({first.Get()}, error, BundleAssets::Decode::EachAlone)) << error;
    auto atlas = BundleAssets::LoadAtlas(*second, "shared", error);
    ASSERT_TRUE(atlas) << error;
    auto page = atlas->Pages()[0];
    Add(Core::MakeShared<Sprite>("dot", page, Rect{0, 0, 4, 4}), {2, 0, 0});
    Render();
    ASSERT_TRUE(page->Release());

    first->ReleaseCached();
    first.Reset();
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), red)) << "read again from the second bundle";
    EXPECT_TRUE(page->IsLoaded());
    EXPECT_TRUE(errors.empty()) << errors.front();
    atlas.Reset();
    page.Reset();
    second->ReleaseCached();
}

TEST_F(DeferredPages, AReleasedPageOfAClosedBundleComesBackFromItsFileWhileTheFileHoldsTheSameAtlas) {
    auto zipOf = [](std::uint32_t colour) {
        return Quorlin::Testing::ZipMaker()
            .Add("atlases/decor.atlas.json",
                 R"({"pages":["decor_0.png"],"sprites":{"decor/dot":{"page":0,"x":0,"y":0,"w":4,"h":4}}})")
            .Add("atlases/decor_0.png", Quorlin::Testing::SolidPng(4, 4, colour))
            .Build();
    };
    const std::string file = ::testing::TempDir() + "deferred_decor.bundle";
    auto write = [&](const std::string& zip) { std::ofstream(file, std::ios::binary | std::ios::trunc) << zip; };
    write(zipOf(0xff0000ff));
    std::string error;
    auto bundle = Bundle::OpenFile(file, "decor", error);
    ASSERT_TRUE(bundle) << error;
    ASSERT_TRUE(BundleAssets::LoadAllWhenDrawn({bundle.Get()}, error, BundleAssets::Decode::EachAlone)) << error;
    auto atlas = BundleAssets::LoadAtlas(*bundle, "decor", error);
    ASSERT_TRUE(atlas) << error;
    auto page = atlas->Pages()[0];
    Add(Core::MakeShared<Sprite>("dot", page, Rect{0, 0, 4, 4}), {2, 0, 0});
    Render();

    // The bundle closes keeping what it made; the rooms still draw its sprite.
    bundle->ReleaseCached(false);
    bundle.Reset();
    ASSERT_TRUE(page->Release());
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), red)) << "read again from the bundle's file";
    EXPECT_TRUE(page->IsLoaded());
    EXPECT_TRUE(errors.empty()) << errors.front();

    // The file now carries other pixels under the same names: those are not this atlas's page.
    ASSERT_TRUE(page->Release());
    write(zipOf(0x00ff00ff));
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), black));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("decor_0.png"), std::string::npos) << errors[0];
    std::filesystem::remove(file);
}

TEST_F(DeferredPages, PagesDecodedAtStartAreKeptOnlyWhileDrawnWhenAskedAndComeBackFromTheirBundle) {
    auto bundleOf = [](const std::string& atlas, std::uint32_t colour) {
        return Quorlin::Testing::ZipMaker()
            .Add("atlases/" + atlas + ".atlas.json", R"({"pages":[")" + atlas + R"(_0.png"],"sprites":{")" + atlas +
                                                         R"(/dot":{"page":0,"x":0,"y":0,"w":4,"h":4}}})")
            .Add("atlases/" + atlas + "_0.png", Quorlin::Testing::SolidPng(4, 4, colour))
            .Build();
    };
    std::string error;
    auto first = Bundle::OpenMemory(bundleOf("first", 0xff0000ff), "first", error);
    auto fixed = Bundle::OpenMemory(bundleOf("fixed", 0xff0000ff), "fixed", error);
    ASSERT_TRUE(first && fixed) << error;
    ASSERT_TRUE(BundleAssets::LoadAll({first.Get()}, error, BundleAssets::Kept::WhileDrawn)) << error;
    ASSERT_TRUE(BundleAssets::LoadAll({fixed.Get()}, error)) << error;
    auto firstPage = BundleAssets::LoadAtlas(*first, "first", error)->Pages()[0];
    auto fixedPage = BundleAssets::LoadAtlas(*fixed, "fixed", error)->Pages()[0];
    EXPECT_TRUE(firstPage->IsLoaded() && fixedPage->IsLoaded()) << "both decoded now, not at their first draw";

    // A screen drew the page and went; the next one draws nothing of it.
    auto screen = Node::Create("screen");
    screen->AddComponent<SpriteRenderer>()->SetSprite(Core::MakeShared<Sprite>("dot", firstPage, Rect{0, 0, 4, 4}));
    screen->SetLocalPosition({2, 0, 0});
    Render();
    screen->SetActive(false);
    const std::uint64_t since = Texture::CurrentFrame() + 1;
    Render();
    EXPECT_EQ(Texture::ReleaseNotDrawnSince(since), 4u * 4u * 4u);
    EXPECT_TRUE(firstPage->IsDeferred()) << "freed: nothing draws it";
    EXPECT_TRUE(fixedPage->IsLoaded()) << "kept always, as before";

    screen->SetActive(true);
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), red)) << "decoded again from its bundle when drawn";
    EXPECT_TRUE(firstPage->IsLoaded());
    EXPECT_TRUE(errors.empty()) << errors.front();
    screen.Reset();
    firstPage.Reset();
    fixedPage.Reset();
    first->ReleaseCached();
    fixed->ReleaseCached();
}

}  // namespace
}  // namespace Quorlin::Stage
