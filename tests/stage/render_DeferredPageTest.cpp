/*
 * Pins down when a texture page holds pixels: decoded at its first draw, decoded ahead on worker
 * threads, released once undrawn, and read again from its source. Render() waits for the pages it
 * draws, while Stream() starts their decodes and leaves out those that are not ready. Releases go
 * by frame number, so tests take CurrentFrame() + 1 before drawing the frame they mean. Live
 * counts, pooled storage and the decode workers are shared between textures, and the fixture's
 * `errors` shows whether a fault was logged, and how often.
 */
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "stage/assets/Bundle.h"
#include "stage/assets/BundleAssets.h"
#include "stage/assets_PngMaker.h"
#include "stage/assets_ZipMaker.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/render/textures/Atlas.h"
#include "stage/render/textures/RenderTexture.h"
#include "stage/render_Support.h"

namespace Quorlin::Stage {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

/// A bundle's bytes with one atlas of one page, `ATLAS_0.png`, holding the 4 by 4 sprite `ATLAS/dot` in one colour.
std::string OneDotAtlasZip(const std::string& atlas, std::uint32_t colour) {
    // For `shared` the zip holds atlases/shared.atlas.json and atlases/shared_0.png, and the JSON
    // names its page without the folder. SolidPng reads its colour as 0xRRGGBBAA, so 0x00ff00ff is
    // opaque green.
    return Quorlin::Testing::ZipMaker()
        .Add("atlases/" + atlas + ".atlas.json", R"({"pages":[")" + atlas + R"(_0.png"],"sprites":{")" + atlas +
                                                     R"(/dot":{"page":0,"x":0,"y":0,"w":4,"h":4}}})")
        .Add("atlases/" + atlas + "_0.png", Quorlin::Testing::SolidPng(4, 4, colour))
        .Build();
}

/// Pages whose pixels wait for their first draw, drawn on the shared offscreen display.
class DeferredPages : public Stage::Testing::RenderTest {
public:
    // The sprite is centred on `at`: one 10 wide at x = 5 covers 0 to 10, so a probe at x = 0 hits
    // its first column. Tests that later move or hide a sprite build the node themselves, since
    // this one is not returned.
    void Add(const Shared<Sprite>& sprite, glm::vec3 at) {
        auto node = Node::Create("sprite");
        node->SetLocalPosition(at);
        node->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    }
    /// A frame as the host draws it: pages met for the first time are decoded on a worker.
    Bitmap Stream() {
        // The pixels are read straight after the frame, so the picture shows what this one frame
        // managed to draw, without the pages still waiting.
        Renderer::Instance().RenderFrame(Renderer::Pages::Stream);
        return display->ReadPixels();
    }
    /// Streamed frames until `done` holds, each after the workers have settled what the last one
    /// started; the last one's picture.
    Bitmap StreamUntil(const std::function<bool()>& done) {
        Bitmap image = Stream();
        // The first frame asks for the pages, and what the workers finish goes up in a later
        // frame. Waiting for the workers instead of sleeping makes each turn count, and the cap of
        // 100 turns a page that never arrives into a failure rather than a hang.
        for (int frame = 0; frame < 100 && !done(); ++frame) {
            Texture::WaitForDecodesAhead();
            image = Stream();
        }
        // `done` is asked once more here, so a condition passed in must bear being called twice
        // for the same frame.
        EXPECT_TRUE(done()) << "the page never came up";
        return image;
    }
    // Some tests have a local named `red` or `green` that hides these; they write this->red to
    // reach the colour.
    const std::uint32_t red = Stage::Testing::Rgba(255, 0, 0), black = Stage::Testing::Rgba(0, 0, 0);
    const std::uint32_t green = Stage::Testing::Rgba(0, 255, 0);
};

TEST(TexturesFromPng, ABrokenPngIsReportedUnderItsName) {
    const std::string png = Quorlin::Testing::SolidPng(4, 4, 0xff0000ff);
    // The first input is no PNG from its first byte. The second starts as a sound one and lacks
    // its last 20 bytes, so the fault lies further in.
    for (const std::string& bytes : {std::string("not a picture"), png.substr(0, png.size() - 20)}) {
        try {
            Texture::FromPng(Bytes(bytes), {}, "logo_0.png");
            ADD_FAILURE() << "decoded " << bytes.size() << " bytes";
        } catch (const std::runtime_error& error) {
            // rfind with start position 0 can match only at the very beginning, which makes this a
            // check of the message's prefix.
            EXPECT_EQ(std::string(error.what()).rfind("texture logo_0.png: ", 0), 0u) << error.what();
        }
    }
}

TEST_F(DeferredPages, ADeferredPageDecodesWithItsSetOnItsFirstDraw) {
    // Pages made with the same set belong together: the first of them to be drawn brings the
    // others with it. `other` is made without a set, as the control.
    auto set = std::make_shared<Texture::DeferredSet>();
    auto drawn = Texture::FromPngDeferred(Bytes(Quorlin::Testing::SolidPng(10, 6, 0xff0000ff)), {}, "drawn_0.png", set);
    auto companion =
        Texture::FromPngDeferred(Bytes(Quorlin::Testing::SolidPng(4, 4, 0x00ff00ff)), {}, "companion_0.png", set);
    auto other = Texture::FromPngDeferred(Bytes(Quorlin::Testing::SolidPng(4, 4, 0x0000ffff)), {}, "other_0.png");
    EXPECT_EQ(drawn->Width(), 10) << "the size comes from the header";
    EXPECT_EQ(drawn->Height(), 6);
    EXPECT_TRUE(drawn->IsDeferred());
    EXPECT_FALSE(drawn->IsLoaded());

    // `drawn` is the one page placed in the scene, so if the companion is decoded after this
    // frame, the set did it.
    Add(Core::MakeShared<Sprite>("drawn", drawn, Rect{0, 0, 10, 6}), {5, 0, 0});
    const Bitmap image = Render();
    EXPECT_TRUE(Stage::Testing::Near(At(image, 0, 0), red)) << "drawn in the frame that met it first";
    EXPECT_TRUE(drawn->IsLoaded());
    EXPECT_TRUE(companion->IsLoaded() && !companion->IsDeferred()) << "the rest of its set comes with it";
    EXPECT_TRUE(other->IsDeferred()) << "a page of no set waits for its own draw";
    EXPECT_TRUE(errors.empty());
}

TEST_F(DeferredPages, ABrokenDeferredPageIsLoggedAndDrawsNothing) {
    // The header is read when the page is made, so bytes without one throw here and no page comes
    // of them.
    EXPECT_THROW(Texture::FromPngDeferred(Bytes("not a png at all, long enough"), {}, "bad.png"), std::runtime_error);
    // A sound header and size, but the pixels cut off.
    auto png = Bytes(Quorlin::Testing::SolidPng(10, 6, 0xff0000ff));
    // The PNG signature takes 8 bytes and the header chunk 25, so 40 bytes keep the size and stop
    // 7 bytes into the next chunk.
    png.resize(40);
    auto cut = Texture::FromPngDeferred(png, {}, "cut_0.png");
    Add(Core::MakeShared<Sprite>("cut", cut, Rect{0, 0, 10, 6}), {5, 0, 0});
    const Bitmap image = Render();
    EXPECT_TRUE(Stage::Testing::Near(At(image, 0, 0), black)) << "not white: nothing is drawn";
    // Neither loaded nor deferred is the state a page is left in when its decode fails. It stops
    // later frames from trying, and logging, again.
    EXPECT_FALSE(cut->IsLoaded() || cut->IsDeferred()) << "it is not decoded again every frame";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cut_0.png"), std::string::npos) << errors[0];
}

TEST_F(DeferredPages, ACopyIntoARenderTextureDecodesTheDeferredPage) {
    auto page = Texture::FromPngDeferred(Bytes(Quorlin::Testing::SolidPng(4, 4, 0xff0000ff)), {}, "copied_0.png");
    auto target = RenderTexture::Create(8, 8);
    target->Clear({0, 0, 0, 1});
    // No frame is drawn in this test, so DrawSprite itself has to decode the page before copying
    // it. The clear to black beforehand means that red in the middle can only come from the copy.
    target->DrawSprite(Sprite("copied", page, Rect{0, 0, 4, 4}), {0, 0, 8, 8});
    EXPECT_FALSE(page->IsDeferred());
    const auto pixel = target->ReadPixel(4, 4);
    ASSERT_TRUE(pixel);
    EXPECT_GT(pixel->r, 0.9f) << "the copy has the page's pixels, not the cleared black";
}

/// A page that reads its PNG again after a release, counting the reads (on the decode workers,
/// several at once).
struct ReadAgain {
    std::string png;
    // Behind a shared pointer, so the closures a texture keeps go on counting into the same number
    // the test looks at. It is atomic because several workers may read at the same time.
    std::shared_ptr<std::atomic<int>> reads = std::make_shared<std::atomic<int>>(0);
    // A source works in two steps. The outer call is made when a decode is asked for and returns
    // the read; the read can then run later on a worker. Both capture copies, so neither needs
    // this struct to be there still.
    Texture::PngSource Source() const {
        return [png = png, reads = reads] {
            return [png, reads] {
                ++*reads;
                return Bytes(png);
            };
        };
    }
};

TEST_F(DeferredPages, AReleasedPageIsReadAndDecodedAgainOnItsNextDraw) {
    ReadAgain red{Quorlin::Testing::SolidPng(10, 6, 0xff0000ff)};
    // With a source given, the bytes passed here serve for the size alone. The pixels come from a
    // read, which is why the first draw already counts one.
    auto page = Texture::FromPngDeferred(Bytes(red.png), {}, "room_0.png", nullptr, red.Source());
    EXPECT_FALSE(page->Release()) << "nothing to free before its first draw";
    Add(Core::MakeShared<Sprite>("room", page, Rect{0, 0, 10, 6}), {5, 0, 0});
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), this->red));
    EXPECT_EQ(*red.reads, 1) << "a page that can read its bytes again keeps none until its first draw";
    // Taken while the page is loaded, so the release has to lower the count by exactly one.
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

    // Realize decodes at once, without a draw. This page has no source, so letting its pixels go
    // would lose them for good, and Release refuses.
    auto plain = Texture::FromPngDeferred(Bytes(red.png), {}, "plain_0.png");
    plain->Realize();
    EXPECT_FALSE(plain->Release()) << "a page that cannot read its bytes again keeps them";
    EXPECT_TRUE(plain->IsLoaded());
    // Unload is final where Release is not: the source is given up too, so the page cannot come
    // back.
    page->Unload();
    EXPECT_FALSE(page->IsReleasable()) << "an unloaded page reads nothing again";
    EXPECT_TRUE(errors.empty());
}

TEST_F(DeferredPages, APageDecodedAheadWithASourceIsReleasedAndDecodedAgainOnItsNextDraw) {
    ReadAgain red{Quorlin::Testing::SolidPng(10, 6, 0xff0000ff)};
    const auto bytes = Bytes(red.png);
    // DecodePng does its work before the texture exists and FromDecoded uploads at once, so the
    // source stays untouched until the page has been released. That is why the counter ends at 1
    // here and not at 2.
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
    // `kept` and `gone` count into the same number, and `fixed` has no source to count, so the
    // later checks compare with `firstReads` rather than with a fixed figure.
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
    // Taken before Render, CurrentFrame() + 1 is the number of the frame about to be drawn. A page
    // drawn in that frame is in use; `gone` was last drawn one frame earlier and so falls below
    // the line.
    const std::uint64_t since = Texture::CurrentFrame() + 1;
    Render();
    // The result is the number of bytes freed: 4 by 4 pixels at 4 bytes each, 64.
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
    // The call above was given the very frame in which `gone` was decoded again. A decode in that
    // frame is not held against the page, so once the screen is hidden for a frame it can be
    // released as before.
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
    // Here the page was decoded again in the frame before `later`, and no release call came in
    // between for that frame itself. This is what sets it apart from the case above: the page now
    // stays loaded and the call frees 0 bytes.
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
    // Shared with the read, so the test can take the bytes away after the page was made. The read
    // looks at the flag when it runs and answers with an empty vector once they are gone.
    auto gone = std::make_shared<bool>(false);
    auto page = Texture::FromPngDeferred(Bytes(png), {}, "closed_0.png", nullptr, [png, gone] {
        return [png, gone] { return *gone ? std::vector<std::uint8_t>{} : Bytes(png); };
    });
    Add(Core::MakeShared<Sprite>("closed", page, Rect{0, 0, 4, 4}), {2, 0, 0});
    Render();
    // The release has to come first: a loaded page is drawn from video memory, and nobody would
    // notice that its bytes are gone.
    ASSERT_TRUE(page->Release());
    *gone = true;  // its bundle was closed
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), black));
    EXPECT_FALSE(page->IsLoaded() || page->IsDeferred()) << "it is not read again every frame";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("closed_0.png"), std::string::npos) << errors[0];
}

TEST_F(DeferredPages, AReleasedPageOfASharedAtlasComesBackFromTheBundleStillHoldingIt) {
    // Two bundles carry the same atlas; the one that brought it first closes while the other draws on.
    const std::string zip = OneDotAtlasZip("shared", 0xff0000ff);
    std::string error;
    // Both bundles are opened from memory, so there is no file to fall back on. Once `first` is
    // closed, `second` is the one place left that holds the page's bytes.
    auto first = Bundle::OpenMemory(zip, "first", error);
    auto second = Bundle::OpenMemory(zip, "second", error);
    ASSERT_TRUE(first && second) << error;
    ASSERT_TRUE(BundleAssets::LoadAllWhenDrawn({first.Get()}, error, BundleAssets::Decode::EachAlone)) << error;
    // `first` was loaded above, but the atlas is taken through `second`, so both bundles have a
    // part in the same page.
    auto atlas = BundleAssets::LoadAtlas(*second, "shared", error);
    ASSERT_TRUE(atlas) << error;
    auto page = atlas->Pages()[0];
    Add(Core::MakeShared<Sprite>("dot", page, Rect{0, 0, 4, 4}), {2, 0, 0});
    Render();
    ASSERT_TRUE(page->Release());

    // Closing takes both steps: ReleaseCached lets go of what the bundle made, and Reset drops the
    // test's own reference to it.
    first->ReleaseCached();
    first.Reset();
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), red)) << "read again from the second bundle";
    EXPECT_TRUE(page->IsLoaded());
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    atlas.Reset();
    page.Reset();
    second->ReleaseCached();
}

TEST_F(DeferredPages, AReleasedPageOfAClosedBundleComesBackFromItsFileWhileTheFileHoldsTheSameAtlas) {
    auto zipOf = [](std::uint32_t colour) { return OneDotAtlasZip("decor", colour); };
    const std::string file = ::testing::TempDir() + "deferred_decor.bundle";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything opens it. Truncating lets the second call replace the whole bundle.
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
    // Names and picture size stay the same and only the colour differs. A page matched by name
    // alone would come up green here, so black and one logged error show that the new contents
    // were told apart.
    write(zipOf(0x00ff00ff));
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), black));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("decor_0.png"), std::string::npos) << errors[0];
    std::filesystem::remove(file);
}

TEST_F(DeferredPages, ArtJustOutsideTheViewHoldsNoPixelsUntilItComesIntoView) {
    ReadAgain red{Quorlin::Testing::SolidPng(10, 6, 0xff0000ff)};
    auto near = Texture::FromPngDeferred(Bytes(red.png), {}, "near_0.png", nullptr, red.Source());
    auto sliding = Node::Create("sliding");
    // The sprite is 10 wide around x = 45 and covers 40 to 50, which leaves 8 units between it and
    // the edge of the view.
    sliding->SetLocalPosition({45, 0, 0});  // the view ends at 32
    sliding->AddComponent<SpriteRenderer>()->SetSprite(Core::MakeShared<Sprite>("near", near, Rect{0, 0, 10, 6}));
    EXPECT_TRUE(Stage::Testing::Near(At(Stream(), 0, 0), black));
    EXPECT_FALSE(near->IsDecodingAhead()) << "a room beside the view holds no pixels";
    EXPECT_EQ(*red.reads, 0);

    sliding->SetLocalPosition({5, 0, 0});
    EXPECT_TRUE(Stage::Testing::Near(At(Stream(), 0, 0), black)) << "in view: its decode starts";
    EXPECT_TRUE(near->IsDecodingAhead());
    // Render has to take over the decode that Stream began. Starting one of its own would read the
    // bytes twice and put the counter at 2.
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), this->red)) << "a picture waits for it";
    EXPECT_TRUE(near->IsLoaded() && !near->IsDecodingAhead());
    EXPECT_EQ(*red.reads, 1) << "the decode started is used, not done again";
    EXPECT_TRUE(errors.empty());
}

TEST_F(DeferredPages, ADecodeAheadNothingDrewGoesWithTheScreenAndABrokenOneIsLoggedWhenDrawn) {
    ReadAgain red{Quorlin::Testing::SolidPng(10, 6, 0xff0000ff)};
    auto page = Texture::FromPngDeferred(Bytes(red.png), {}, "ahead_0.png", nullptr, red.Source());
    // The decode is asked for directly, with no sprite showing the page, so the frame below has no
    // reason to take up its pixels.
    page->DecodeAhead();
    ASSERT_TRUE(page->IsDecodingAhead());
    Render();
    EXPECT_TRUE(page->IsDecodingAhead()) << "a frame that does not draw it leaves it be";
    Texture::ReleaseNotDrawnSince(Texture::CurrentFrame());
    EXPECT_FALSE(page->IsDecodingAhead()) << "its screen went without drawing it";
    EXPECT_TRUE(page->IsDeferred()) << "still drawable later";
    // The worker may or may not have begun its read when the decode was dropped. Waiting settles
    // the counter at 0 or 1 before it is looked at, and the check after the draw counts on from
    // there.
    Texture::WaitForDecodesAhead();
    const int readBefore = *red.reads;  // the dropped decode's read ran, or never started
    EXPECT_LE(readBefore, 1);
    Add(Core::MakeShared<Sprite>("ahead", page, Rect{0, 0, 10, 6}), {5, 0, 0});
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), this->red));
    EXPECT_EQ(*red.reads, readBefore + 1) << "read again for its draw";

    // Kept bytes are handed to the decode ahead; a fault in them shows when the page is drawn.
    auto png = Bytes(red.png);
    png.resize(40);
    auto cut = Texture::FromPngDeferred(png, {}, "cut_0.png");
    // This page has no source, so its own shortened bytes go to the worker. Whatever the worker
    // finds, `errors` must stay empty until a draw needs the page, so a page nobody looks at logs
    // nothing.
    cut->DecodeAhead();
    EXPECT_TRUE(errors.empty()) << "not drawn yet";
    Add(Core::MakeShared<Sprite>("cut", cut, Rect{0, 0, 10, 6}), {-5, 0, 0});
    // The cut sprite covers -10 to 0 and the red one 0 to 10, so a probe at -5 speaks for the cut
    // page alone.
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), -5, 0), black));
    EXPECT_FALSE(cut->IsDeferred() || cut->IsDecodingAhead() || cut->IsLoaded());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cut_0.png"), std::string::npos) << errors[0];
}

TEST_F(DeferredPages, AStreamedFrameLeavesOutAPageUntilAWorkerHasDecodedItThenDrawsIt) {
    ReadAgain hud{Quorlin::Testing::SolidPng(10, 6, 0xff0000ff)};
    ReadAgain other{Quorlin::Testing::SolidPng(4, 4, 0x00ff00ff)};
    // The set is there to show that drawing `page` also starts `companion`, which no sprite uses
    // until late in the test.
    auto set = std::make_shared<Texture::DeferredSet>();
    auto page = Texture::FromPngDeferred(Bytes(hud.png), {}, "hud_0.png", set, hud.Source());
    auto companion = Texture::FromPngDeferred(Bytes(other.png), {}, "hud_1.png", set, other.Source());
    auto cutBytes = Bytes(hud.png);
    cutBytes.resize(40);
    auto cut = Texture::FromPngDeferred(cutBytes, {}, "cut_0.png");
    const auto sprite = Core::MakeShared<Sprite>("hud", page, Rect{0, 0, 10, 6});
    Add(sprite, {5, 0, 0});
    // This copy covers -20 to -10, hence the probes at x = -20. One page behind two sprites must
    // still be read once.
    Add(sprite, {-15, 0, 0});  // the same page drawn twice in a frame
    Add(Core::MakeShared<Sprite>("cut", cut, Rect{0, 0, 10, 6}), {5, 20, 0});

    const Bitmap first = Stream();
    EXPECT_TRUE(Stage::Testing::Near(At(first, 0, 0), black)) << "left out in the frame that meets it";
    EXPECT_TRUE(Stage::Testing::Near(At(first, -20, 0), black));
    EXPECT_EQ(Renderer::Instance().LastStats().waiting, 3) << "both draws of the page and the broken one";
    EXPECT_TRUE(page->IsDecodingAhead() && companion->IsDecodingAhead()) << "its set decodes with it";
    page->DecodeAhead();  // asked again while decoding: nothing more is read
    // Both pages are waited for: `page` leaves the deferred state by loading and `cut` by failing.
    // Without the second condition the error might not be logged yet when it is counted below.
    const Bitmap shown = StreamUntil([&] { return !page->IsDeferred() && !cut->IsDeferred(); });
    EXPECT_TRUE(Stage::Testing::Near(At(shown, 0, 0), red)) << "drawn in the frame that uploads it";
    EXPECT_TRUE(Stage::Testing::Near(At(shown, -20, 0), red));
    EXPECT_TRUE(Stage::Testing::Near(At(shown, 0, 20), black)) << "a broken page draws nothing";
    EXPECT_EQ(Renderer::Instance().LastStats().waiting, 0);
    EXPECT_EQ(*hud.reads, 1);
    EXPECT_EQ(*other.reads, 1);
    ASSERT_EQ(errors.size(), 1u) << "the broken page is logged once, when its decode ends";
    EXPECT_NE(errors[0].find("cut_0.png"), std::string::npos) << errors[0];
    // IsDecodingAhead stays true after the worker has finished, until the pixels are uploaded.
    // Read it as "pixels on their way", not as "a worker is busy".
    EXPECT_TRUE(companion->IsDecodingAhead()) << "decoded, and uploaded when first drawn";
    Add(Core::MakeShared<Sprite>("other", companion, Rect{0, 0, 4, 4}), {2, -20, 0});
    // The companion's pixels have been ready since its set was decoded, so showing it at last
    // takes an upload and no further read.
    EXPECT_TRUE(Stage::Testing::Near(At(StreamUntil([&] { return !companion->IsDeferred(); }), 0, -20), green));
    EXPECT_EQ(*other.reads, 1);
    EXPECT_FALSE(cut->IsLoaded() || cut->IsDeferred()) << "not decoded again every frame";
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(DeferredPages, PagesMetInAFrameAreAllReadOnTheWorkersNotInTheFrame) {
    // Each read notes the thread it ran on; the frame only asks for the reads.
    const std::string png = Quorlin::Testing::SolidPng(10, 6, 0xff0000ff);
    auto readers = std::make_shared<std::vector<std::thread::id>>();
    auto mutex = std::make_shared<std::mutex>();
    // A plain int is enough, because the outer call of the source runs on the frame's own thread.
    // The inner read runs on several workers at once and needs the mutex for its list.
    auto asked = std::make_shared<int>(0);
    auto source = [png, readers, mutex, asked]() -> Texture::PngRead {
        ++*asked;
        return [png, readers, mutex] {
            std::lock_guard lock(*mutex);
            readers->push_back(std::this_thread::get_id());
            return Bytes(png);
        };
    };
    std::vector<Shared<Texture>> pages;
    for (int i = 0; i < 3; ++i) {
        pages.push_back(
            Texture::FromPngDeferred(Bytes(png), {}, "read_" + std::to_string(i) + ".png", nullptr, source));
        // i - 1 puts the sprites at y = -10, 0 and 10. Each is 6 high, so they do not touch and
        // each probe below belongs to one page.
        Add(Core::MakeShared<Sprite>("page", pages.back(), Rect{0, 0, 10, 6}),
            {5, 10.0f * static_cast<float>(i - 1), 0});
    }
    Stream();
    for (const auto& page : pages) EXPECT_TRUE(page->IsDecodingAhead()) << page->Name() << ": all start at once";
    // Three pages asked for in one frame give three calls, and streaming on must not ask again;
    // the list of readers below confirms one read each.
    EXPECT_EQ(*asked, 3);
    const Bitmap image = StreamUntil(
        [&] { return std::none_of(pages.begin(), pages.end(), [](const auto& page) { return page->IsDeferred(); }); });
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Stage::Testing::Near(At(image, 0, 10 * (i - 1)), red)) << i;
    std::lock_guard lock(*mutex);
    ASSERT_EQ(readers->size(), 3u) << "each read once";
    for (const auto& reader : *readers) EXPECT_NE(reader, std::this_thread::get_id()) << "read in the frame";
    EXPECT_TRUE(errors.empty());
}

TEST_F(DeferredPages, PixelsDecodedInTheBackgroundGoUpAtTheFirstDrawAndAreFreedWithTheScreenUndrawn) {
    ReadAgain red{Quorlin::Testing::SolidPng(10, 6, 0xff0000ff)};
    auto decoded = [&] { return Texture::DecodePng(Bytes(red.png), {}, "bg_0.png"); };
    // The pixels come with the page and wait in main memory for its first draw. This is why a
    // streamed frame can show it at once, where a page that still needs decoding would be left
    // out.
    auto page = Texture::FromDecodedWhenDrawn(decoded(), {}, "bg_0.png", red.Source());
    EXPECT_FALSE(page->IsLoaded()) << "no video memory before it is drawn";
    EXPECT_EQ(page->Width(), 10);
    Add(Core::MakeShared<Sprite>("bg", page, Rect{0, 0, 10, 6}), {5, 0, 0});
    EXPECT_TRUE(Stage::Testing::Near(At(Stream(), 0, 0), this->red))
        << "a small page goes up in the frame that draws it";
    EXPECT_TRUE(page->IsLoaded() && !page->IsDeferred());
    EXPECT_EQ(*red.reads, 0) << "its pixels were there: nothing is read";

    // One that no frame drew when its screen goes holds no pixels, and reads its bytes when drawn.
    auto unseen = Texture::FromDecodedWhenDrawn(decoded(), {}, "unseen_0.png", red.Source());
    // Passing a frame that has not been drawn yet makes both pages count as undrawn. Each holds 10
    // * 6 * 4 = 240 bytes, so the call frees 480.
    EXPECT_EQ(Texture::ReleaseNotDrawnSince(Texture::CurrentFrame() + 1), 10u * 6u * 4u + 10u * 6u * 4u)
        << "the pixels held for the one and the video memory of the other";
    EXPECT_FALSE(unseen->IsDecodingAhead());
    Add(Core::MakeShared<Sprite>("unseen", unseen, Rect{0, 0, 10, 6}), {5, 20, 0});
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 20), this->red));
    EXPECT_EQ(*red.reads, 2) << "both read again for their draws";

    // A picture waits for what the pixels show.
    auto waited = Texture::FromDecodedWhenDrawn(decoded(), {}, "waited_0.png");
    Add(Core::MakeShared<Sprite>("waited", waited, Rect{0, 0, 10, 6}), {5, -20, 0});
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, -20), this->red));
    EXPECT_TRUE(waited->IsLoaded());
    // Three bytes cannot fill 2 by 2 pixels even at one byte each. The size is checked when the
    // page is made, so no upload can run past the end of the data.
    EXPECT_THROW(Texture::FromDecodedWhenDrawn({2, 2, {0, 0, 0}, false}, {}, "short"), std::runtime_error);
    EXPECT_TRUE(errors.empty());
}

TEST_F(DeferredPages, ALargePageGoesUpInStripsAndIsDrawnOnlyWhole) {
    // Two strips' worth of rows: red above, green below.
    Bitmap art{512, static_cast<int>(2 * Texture::kUploadStripBytes / (std::size_t{512} * 4)), {}};
    art.rgba.resize(static_cast<std::size_t>(art.width) * art.height * 4);
    for (int y = 0; y < art.height; ++y)
        for (int x = 0; x < art.width; ++x) {
            std::uint8_t* p = &art.rgba[(static_cast<std::size_t>(y) * art.width + x) * 4];
            p[0] = y < art.height / 2 ? 255 : 0, p[1] = y < art.height / 2 ? 0 : 255, p[2] = 0, p[3] = 255;
        }
    auto page = Texture::FromPngDeferred(Display::EncodePng(art), {}, "large_0.png");
    const float h = static_cast<float>(art.height);
    // One sprite shows the first 6 rows and the other the last 6, so both strips have something on
    // screen that would give them away.
    Add(Core::MakeShared<Sprite>("first", page, Rect{0, 0, 10, 6}), {5, 10, 0});
    Add(Core::MakeShared<Sprite>("last", page, Rect{0, h - 6, 10, 6}), {5, -10, 0});
    bool partly = false;
    // The condition also watches: after each frame it looks at the screen and notes whether
    // anything showed while the page was still deferred. It only ever turns `partly` on, so being
    // asked again at the end of StreamUntil does no harm.
    const Bitmap whole = StreamUntil([&] {
        const Bitmap now = display->ReadPixels();
        const bool blank = Stage::Testing::Near(At(now, 0, 10), black) && Stage::Testing::Near(At(now, 0, -10), black);
        partly = partly || (!blank && page->IsDeferred());
        return !page->IsDeferred();
    });
    EXPECT_FALSE(partly) << "nothing of it is drawn before its last strip is up";
    const std::uint32_t top = At(whole, 0, 10), bottom = At(whole, 0, -10);
    // Which colour is on top is left open, since that depends on the end from which Rect counts
    // its rows. The checks ask that each probe shows one of the two colours and that they differ.
    EXPECT_TRUE(Stage::Testing::Near(top, red) || Stage::Testing::Near(top, green)) << std::hex << top;
    EXPECT_FALSE(Stage::Testing::Near(top, bottom)) << "both strips are there";
    EXPECT_TRUE(Stage::Testing::Near(bottom, red) || Stage::Testing::Near(bottom, green)) << std::hex << bottom;
    EXPECT_TRUE(errors.empty());
}

TEST_F(DeferredPages, APageReleasedOrUnloadedWhileItDecodesAheadNeverTakesThosePixels) {
    auto colour = std::make_shared<std::uint32_t>(0xff0000ff);
    auto reads = std::make_shared<int>(0);
    // The read makes its PNG from whatever `*colour` holds when it runs, so the colour on screen
    // tells an early read from a late one.
    auto source = [colour, reads] {
        return [colour, reads] {
            ++*reads;
            return Bytes(Quorlin::Testing::SolidPng(10, 6, *colour));
        };
    };
    auto page = Texture::FromPngDeferred(Bytes(Quorlin::Testing::SolidPng(10, 6, *colour)), {}, "window_0.png", nullptr,
                                         source);
    page->DecodeAhead();
    ASSERT_TRUE(page->IsDecodingAhead());
    // Its screen goes before anything drew it, whether or not the worker is done.
    Texture::ReleaseNotDrawnSince(Texture::CurrentFrame() + 1);
    EXPECT_FALSE(page->IsDecodingAhead());
    EXPECT_TRUE(page->IsDeferred()) << "still drawable later";
    // The dropped read ran, or was never taken up: either way nothing of it is used.
    Texture::WaitForDecodesAhead();
    const int readBefore = *reads;
    EXPECT_LE(readBefore, 1);
    *colour = 0x00ff00ff;  // what its bundle holds now
    Add(Core::MakeShared<Sprite>("window", page, Rect{0, 0, 10, 6}), {5, 0, 0});
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), green)) << "read again for its draw, not the dropped decode";
    EXPECT_EQ(*reads, readBefore + 1);

    auto unloaded = Texture::FromPngDeferred(Bytes(Quorlin::Testing::SolidPng(10, 6, 0xff0000ff)), {}, "gone_0.png",
                                             nullptr, source);
    Add(Core::MakeShared<Sprite>("gone", unloaded, Rect{0, 0, 10, 6}), {5, 20, 0});
    Stream();
    ASSERT_TRUE(unloaded->IsDecodingAhead());
    // Unload has to win over a decode under way. Whether or not the worker finishes, its pixels
    // are not taken up, and the page ends neither loaded, deferred nor decoding.
    unloaded->Unload();
    Texture::WaitForDecodesAhead();
    const Bitmap after = Stream();
    EXPECT_TRUE(Stage::Testing::Near(At(after, 0, 20), black)) << "an unloaded page draws nothing";
    EXPECT_FALSE(unloaded->IsLoaded() || unloaded->IsDeferred() || unloaded->IsDecodingAhead());
    EXPECT_TRUE(errors.empty());
}

TEST_F(DeferredPages, ABundleClosedWhileItsPageDecodesAheadLeavesThePageWhatItsSpritesNeed) {
    const std::string zip = OneDotAtlasZip("props", 0xff0000ff);
    std::string error;
    // The passes differ in what ReleaseCached is given: false leaves the page to the sprites that
    // use it, true unloads it with the bundle.
    for (const bool keepObjects : {true, false}) {
        SCOPED_TRACE(keepObjects ? "the bundle's objects kept" : "the bundle's objects unloaded");
        auto bundle = Bundle::OpenMemory(zip, "props", error);
        ASSERT_TRUE(bundle) << error;
        ASSERT_TRUE(BundleAssets::LoadAllWhenDrawn({bundle.Get()}, error, BundleAssets::Decode::EachAlone)) << error;
        auto atlas = BundleAssets::LoadAtlas(*bundle, "props", error);
        ASSERT_TRUE(atlas) << error;
        auto page = atlas->Pages()[0];
        auto node = Node::Create("prop");
        node->SetLocalPosition({2, 0, 0});
        node->AddComponent<SpriteRenderer>()->SetSprite(Core::MakeShared<Sprite>("dot", page, Rect{0, 0, 4, 4}));
        // The decode has to be under way before the bundle closes, since the test is about what
        // becomes of a read already asked for.
        Stream();
        ASSERT_TRUE(page->IsDecodingAhead());

        bundle->ReleaseCached(!keepObjects);
        bundle.Reset();
        atlas.Reset();
        if (keepObjects) {
            // The bundle came from memory and is closed, so there is no file to read from. The red
            // can only come from the read begun while it was open.
            const Bitmap image = StreamUntil([&] { return !page->IsDeferred(); });
            EXPECT_TRUE(Stage::Testing::Near(At(image, 0, 0), red)) << "its bytes were read when it was asked for";
        } else {
            Texture::WaitForDecodesAhead();
            EXPECT_TRUE(Stage::Testing::Near(At(Stream(), 0, 0), black)) << "unloaded with its bundle";
            EXPECT_FALSE(page->IsDeferred() || page->IsDecodingAhead());
        }
        EXPECT_TRUE(errors.empty()) << errors.front();
        // Both passes open the same zip under the same names, so this one's node and page are let
        // go before the next begins.
        node->Destroy();
        page.Reset();
    }
}

TEST_F(DeferredPages, ABundleClosedAfterItsPageIsAskedForButBeforeAWorkerReadsItStillGivesThePage) {
    // Every worker is held on a read of its own, so the page's read waits behind them in the queue.
    struct HeldReads {
        std::promise<void> hold;
        bool let = false;
        void Let() {
            // A promise throws when its value is set a second time. The flag lets the test body
            // and the destructor both call this.
            if (!std::exchange(let, true)) hold.set_value();
        }
        // A failed ASSERT leaves the test early. Without this, the workers would stay blocked, and
        // so would anything that waits for them later.
        ~HeldReads() { Let(); }
    } reads;
    // A plain future can be waited on once, by one owner. The shared one is copied into each
    // blocking read, so a single Let frees them all.
    const std::shared_future<void> held = reads.hold.get_future().share();
    const std::string png = Quorlin::Testing::SolidPng(4, 4, 0x0000ffff);
    std::vector<Shared<Texture>> blockers;
    for (std::size_t i = 0; i < Texture::kAheadThreads; ++i) {
        blockers.push_back(Texture::FromPngDeferred(Bytes(png), {}, "held_" + std::to_string(i) + ".png", nullptr,
                                                    [png, held]() -> Texture::PngRead {
                                                        return [png, held] {
                                                            held.wait();
                                                            return Bytes(png);
                                                        };
                                                    }));
        // With one blocker for each worker thread, no thread is free, so the reads asked for after
        // this loop stay in the queue.
        blockers.back()->DecodeAhead();
    }
    std::string error;
    auto bundle = Bundle::OpenMemory(OneDotAtlasZip("shelf", 0xff0000ff), "shelf", error);
    ASSERT_TRUE(bundle) << error;
    ASSERT_TRUE(BundleAssets::LoadAllWhenDrawn({bundle.Get()}, error, BundleAssets::Decode::EachAlone)) << error;
    auto page = BundleAssets::LoadAtlas(*bundle, "shelf", error)->Pages()[0];
    Add(Core::MakeShared<Sprite>("dot", page, Rect{0, 0, 4, 4}), {2, 0, 0});
    Stream();
    const bool asked = page->IsDecodingAhead();

    // Closed as a screen switch closes it, keeping what it made; only then may the workers read.
    const std::weak_ptr<Core::Object> closed = bundle.Std();
    bundle->ReleaseCached(false);
    bundle.Reset();
    reads.Let();
    ASSERT_TRUE(asked);
    // The page's read holds the bundle and has now run. It must not drop that hold itself, because
    // the bundle would then be destroyed on a worker thread.
    Texture::WaitForDecodesAhead();
    EXPECT_FALSE(closed.expired()) << "a worker let go of the closed bundle's last hold";
    // BeginFrame is called on its own, without drawing, to show that the hold is dropped at the
    // start of a frame and on this thread.
    Texture::BeginFrame();
    EXPECT_TRUE(closed.expired()) << "the next frame lets go of what the read held";
    const Bitmap image = StreamUntil([&] { return !page->IsDeferred(); });
    EXPECT_TRUE(Stage::Testing::Near(At(image, 0, 0), red)) << "read from the bundle held since it was asked for";
    EXPECT_TRUE(page->IsLoaded());
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (const auto& blocker : blockers) blocker->Unload();
}

TEST_F(DeferredPages, PagesBegunDecodingBeforeTheirLoadAreTakenUpByItAndAFaultStillStopsIt) {
    std::string error;
    auto red = Bundle::OpenMemory(OneDotAtlasZip("first", 0xff0000ff), "first", error);
    auto green = Bundle::OpenMemory(OneDotAtlasZip("second", 0x00ff00ff), "second", error);
    ASSERT_TRUE(red && green) << error;
    // Decoding starts here for both bundles, before their atlases are loaded. LoadAll takes the
    // running work over and has to give each atlas its own picture, which is why the two colours
    // differ.
    auto decoding = BundleAssets::StartDecoding({red.Get(), green.Get()});
    ASSERT_TRUE(BundleAssets::LoadAll(*decoding, error, BundleAssets::Kept::WhileDrawn)) << error;
    auto redPage = BundleAssets::LoadAtlas(*red, "first", error)->Pages()[0];
    auto greenPage = BundleAssets::LoadAtlas(*green, "second", error)->Pages()[0];
    ASSERT_TRUE(redPage->IsLoaded() && greenPage->IsLoaded()) << "made whole, not left for their first draw";
    Add(Core::MakeShared<Sprite>("red", redPage, Rect{0, 0, 4, 4}), {-8, 0, 0});
    Add(Core::MakeShared<Sprite>("green", greenPage, Rect{0, 0, 4, 4}), {8, 0, 0});
    const auto image = Render();
    EXPECT_TRUE(Stage::Testing::Near(At(image, -8, 0), this->red)) << "each bundle's own page";
    EXPECT_TRUE(Stage::Testing::Near(At(image, 8, 0), this->green));
    EXPECT_TRUE(redPage->IsReleasable() && greenPage->IsReleasable()) << "kept only while drawn, as asked";

    auto broken = Bundle::OpenMemory(
        Quorlin::Testing::ZipMaker()
            .Add("atlases/broken.atlas.json",
                 R"({"pages":["broken_0.png"],"sprites":{"broken/dot":{"page":0,"x":0,"y":0,"w":4,"h":4}}})")
            .Add("atlases/broken_0.png", "not a png")
            .Build(),
        "broken", error);
    ASSERT_TRUE(broken) << error;
    // Starting does not report the fault. It comes out of LoadAll, which returns false and names
    // the bundle in `error`.
    auto failing = BundleAssets::StartDecoding({broken.Get()});
    EXPECT_FALSE(BundleAssets::LoadAll(*failing, error));
    EXPECT_NE(error.find("bundle 'broken'"), std::string::npos) << error;

    // A start given up before its load waits for its threads and leaves the bundle as it was.
    auto third = Bundle::OpenMemory(OneDotAtlasZip("third", 0xff0000ff), "third", error);
    ASSERT_TRUE(third) << error;
    // reset destroys the started work at once, with its threads possibly still running. The plain
    // load after it must find the bundle as usable as if nothing had begun.
    BundleAssets::StartDecoding({third.Get()}).reset();
    ASSERT_TRUE(BundleAssets::LoadAll({third.Get()}, error)) << error;
    EXPECT_TRUE(BundleAssets::LoadAtlas(*third, "third", error)->Pages()[0]->IsLoaded());
    red->ReleaseCached();
    green->ReleaseCached();
    third->ReleaseCached();
}

TEST_F(DeferredPages, PagesDecodedAtStartAreKeptOnlyWhileDrawnWhenAskedAndComeBackFromTheirBundle) {
    std::string error;
    auto first = Bundle::OpenMemory(OneDotAtlasZip("first", 0xff0000ff), "first", error);
    auto fixed = Bundle::OpenMemory(OneDotAtlasZip("fixed", 0xff0000ff), "fixed", error);
    ASSERT_TRUE(first && fixed) << error;
    ASSERT_TRUE(BundleAssets::LoadAll({first.Get()}, error, BundleAssets::Kept::WhileDrawn)) << error;
    // Without the last argument a page is kept for good. `fixed` is the control: no sprite in this
    // test draws it, and it must still be loaded after the release.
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
    // The screen is hidden by now, so nothing draws the page in frame `since`, and the 64 bytes
    // freed below are that one page.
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

TEST_F(DeferredPages, AReleasedPageLeavesItsStorageToTheNextPageOfItsSizeAndFormatOnly) {
    // The pool outlives a single test, so it is emptied first. Storage left in it could otherwise
    // be handed out here and upset the counts.
    Texture::FreePooledStorage();
    ReadAgain red{Quorlin::Testing::SolidPng(10, 6, 0xff0000ff)}, green{Quorlin::Testing::SolidPng(10, 6, 0x00ff00ff)};
    ReadAgain small{Quorlin::Testing::SolidPng(4, 4, 0x0000ffff)};
    auto first = Texture::FromPngDeferred(Bytes(red.png), {}, "first_0.png", nullptr, red.Source());
    auto firstSprite = Core::MakeShared<Sprite>("first", first, Rect{0, 0, 10, 6});
    auto node = Node::Create("page");
    node->SetLocalPosition({5, 0, 0});
    auto renderer = node->AddComponent<SpriteRenderer>();
    renderer->SetSprite(firstSprite);
    Render();
    // The GL name stands for the storage: the same number later on means it was reused, another
    // number means a new texture was made.
    const std::uint32_t storage = first->Handle();
    ASSERT_NE(storage, 0u);
    ASSERT_TRUE(first->Release());
    EXPECT_EQ(Texture::PooledStorageCount(), 1u);

    // Nothing else may take it: another size, another format, a render texture (whose contents
    // start cleared, where a page's are all written).
    auto other = Texture::FromPngDeferred(Bytes(small.png), {}, "other_0.png", nullptr, small.Source());
    renderer->SetSprite(Core::MakeShared<Sprite>("other", other, Rect{0, 0, 4, 4}));
    // This sprite is 4 wide around x = 5 and covers 3 to 7, so the probe moves from 0 to 5.
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 5, 0), Stage::Testing::Rgba(0, 0, 255)));
    // Each of the three textures breaks one condition for reuse: `other` has the wrong size,
    // `glyphs` the wrong format, and `target` has both the right size and the wrong kind.
    auto glyphs = Texture::CreateAlpha(10, 6);
    auto target = RenderTexture::Create(10, 6);
    // A braced list needs a single element type, so the render texture's pointer is cast to the
    // base class that the other two already have.
    for (const auto* made : {other.Get(), glyphs.Get(), static_cast<Texture*>(target.Get())})
        EXPECT_NE(made->Handle(), storage) << made->Name();
    EXPECT_EQ(Texture::PooledStorageCount(), 1u);

    // A page of its size takes it with its own pixels, whether decoded when drawn or streamed in strips.
    auto second = Texture::FromPngDeferred(Bytes(green.png), {}, "second_0.png", nullptr, green.Source());
    renderer->SetSprite(Core::MakeShared<Sprite>("second", second, Rect{0, 0, 10, 6}));
    EXPECT_TRUE(Stage::Testing::Near(At(Render(), 0, 0), this->green)) << "not the red left in it";
    EXPECT_EQ(second->Handle(), storage);
    EXPECT_EQ(Texture::PooledStorageCount(), 0u);
    ASSERT_TRUE(second->Release());
    // `firstSprite` still points at the first page, which has been deferred since its release.
    // Streaming it takes back the storage that `second` has just given up, so the same name
    // travels from page to page.
    renderer->SetSprite(firstSprite);
    const Bitmap streamed = StreamUntil([&] { return !first->IsDeferred(); });
    EXPECT_TRUE(Stage::Testing::Near(At(streamed, 0, 0), this->red)) << "not the green left in it";
    EXPECT_EQ(first->Handle(), storage);
    EXPECT_EQ(Texture::PooledStorageCount(), 0u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(DeferredPages, TheStoragePoolKeepsTheLatestReleasedPagesAndFreesTheOldestWhenFull) {
    Texture::FreePooledStorage();
    ReadAgain png{Quorlin::Testing::SolidPng(8, 8, 0xff0000ff)};
    std::vector<Shared<Texture>> pages;
    std::vector<std::uint32_t> storage;
    // The <= makes one page more than the pool can hold. They are all realized before any is
    // released, so each has a GL name of its own.
    for (std::size_t i = 0; i <= Texture::kStoragePoolSize; ++i) {
        pages.push_back(Texture::FromPngDeferred(Bytes(png.png), {}, "page_0.png", nullptr, png.Source()));
        pages.back()->Realize();
        storage.push_back(pages.back()->Handle());
    }
    const int live = Texture::LiveCount();
    for (const auto& page : pages) ASSERT_TRUE(page->Release());
    // Pooled storage does not count as live: the count falls by the full number of pages, although
    // GL still holds the textures kept in the pool.
    EXPECT_EQ(Texture::LiveCount(), live - static_cast<int>(pages.size()));
    EXPECT_EQ(Texture::PooledStorageCount(), Texture::kStoragePoolSize);
    // Pages are released in the order they were made, so the first one's storage has been in the
    // pool longest and makes room for the last.
    EXPECT_FALSE(glIsTexture(storage.front())) << "the oldest is freed";
    for (std::size_t i = 1; i < storage.size(); ++i) EXPECT_TRUE(glIsTexture(storage[i])) << i;

    Texture::FreePooledStorage();
    EXPECT_EQ(Texture::PooledStorageCount(), 0u);
    // Asking GL about each name checks that the textures are really deleted, which an empty pool
    // alone would not prove.
    for (std::uint32_t handle : storage) EXPECT_FALSE(glIsTexture(handle));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace Quorlin::Stage
