/*
 * Tests the step from bundle entries to usable textures, atlases, audio clips and fonts, both
 * through BundleAssets with a bundle in hand and through Assets::Load across the open bundles. Two
 * kinds of sharing run through the tests: a bundle caches what it made, and bundles with identical
 * atlas entries share one atlas, which drops its sprites when the last of them lets go. Sprites
 * are registered in a process-wide registry, so tests release or unload their bundles to leave it
 * as they found it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "base/Log.h"
#include "stage/animation/Clips.h"
#include "stage/assets/Assets.h"
#include "stage/assets/BundleAssets.h"
#include "stage/assets_PngMaker.h"
#include "stage/assets_ZipMaker.h"
#include "stage/audio/Audio.h"
#include "stage/audio/AudioClip.h"
#include "stage/audio_Wav.h"
#include "stage/render/textures/Atlas.h"
#include "stage/render/textures/SpriteRegistry.h"
#include "stage/render/textures/Texture.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Stage {
namespace {

// Good and broken entries sit side by side here: an atlas whose page is absent, a PNG and a font
// that are plain text. Loading the whole bundle therefore fails at the broken atlas, which several
// tests count on, while loading a good entry by name works.
std::string UiBundle() {
    return Quorlin::Testing::ZipMaker()
        .Add(
            "atlases/ui.atlas.json",
            R"({"pages":["ui_0.png"],"sprites":{"kit/dot":{"page":0,"x":0,"y":0,"w":2,"h":2,"pivot":[0.5,0.5],"border":[0,0,0,0],"scale":2}}})")
        .Add("atlases/ui_0.png", Quorlin::Testing::SolidPng(4, 4, 0xff0000ff))
        .Add("atlases/broken.atlas.json", R"({"pages":["missing_0.png"],"sprites":{}})")
        .Add("art/logo.png", Quorlin::Testing::SolidPng(3, 2, 0x00ff00ff))
        .Add("art/bad.png", "not a png")
        .Add("sounds/kit/click.wav", Quorlin::Testing::Wav(800))
        .Add("fonts/Broken.ttf", "not a font")
        .Add("clips/kit/WindowShow.clip", "length 0.42\n")
        .Add("clips/kit/Window.states", "state Show kit/WindowShow\n")
        .Add("templates/kit/Dot.xml", "<Node name=\"Dot\"/>")
        .Add("templates/kit/Dot.big.xml", "<Node name=\"BigDot\"/>")
        .Build();
}

// A bundle closed while its atlas is still held, and opened again: the old atlas going at last
// must not take the new atlas's sprites out of the registry.
TEST(BundleAssets, AnAtlasOfABundleOpenedAgainOutlivesTheOldOne) {
    std::string error;
    auto first = Assets::LoadMemory(UiBundle(), "ui", error);
    ASSERT_TRUE(first) << error;
    auto old = BundleAssets::LoadAtlas(*first, "ui", error);
    ASSERT_TRUE(old) << error;
    // Passing false closes the bundle without unloading objects that others hold, so the old atlas
    // lives on through the local handle.
    Assets::Unload("ui", false);
    auto second = Assets::LoadMemory(UiBundle(), "ui", error);
    ASSERT_TRUE(second) << error;
    auto renewed = BundleAssets::LoadAtlas(*second, "ui", error);
    ASSERT_TRUE(renewed) << error;
    old.Reset();  // the first atlas goes now
    ASSERT_TRUE(SpriteRegistry::Instance().Contains("kit/dot"));
    // Finding the name is not enough: the registered sprite has to be the one that belongs to the
    // renewed atlas.
    EXPECT_EQ(SpriteRegistry::Instance().Find("kit/dot"), renewed->Sprites().front());
    // The test's own handle goes first, so that unloading the bundle is what ends the atlas and
    // clears its sprite.
    renewed.Reset();
    Assets::Unload("ui");
    EXPECT_FALSE(SpriteRegistry::Instance().Contains("kit/dot"));
}

TEST(BundleAssets, MakesTypedAssetsOnceAndUnloadingFreesThem) {
    std::string error;
    auto ui = Assets::LoadMemory(UiBundle(), "ui", error);
    ASSERT_TRUE(ui) << error;

    auto logo = BundleAssets::LoadTexture(*ui, "logo", error);
    ASSERT_TRUE(logo) << error;
    EXPECT_EQ(logo->Width(), 3);
    EXPECT_EQ(logo->Height(), 2);
    // A bare name and a path in other letter case lead to the same entry, so the cache goes by the
    // entry found and not by the spelling asked for.
    EXPECT_EQ(BundleAssets::LoadTexture(*ui, "art/LOGO.png", error), logo) << "made once";

    auto atlas = BundleAssets::LoadAtlas(*ui, "ui", error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_TRUE(SpriteRegistry::Instance().Contains("kit/dot"));

    auto click = BundleAssets::LoadClip(*ui, "click", error);
    ASSERT_TRUE(click) << error;
    EXPECT_DOUBLE_EQ(click->Length(), 0.1);

    // These watch the objects without holding them, so what they report after the resets depends
    // on the bundle alone.
    std::weak_ptr<Texture> logoAlive = logo.Std();
    std::weak_ptr<Atlas> atlasAlive = atlas.Std();
    logo.Reset();
    atlas.Reset();
    EXPECT_FALSE(logoAlive.expired()) << "the bundle keeps what it made";
    // Unloading without the second argument does two things: it drops the bundle's own references,
    // and it unloads objects that others still hold. The click handle stays valid, but its clip is
    // no longer loaded.
    Assets::Unload("ui");
    EXPECT_TRUE(logoAlive.expired());
    EXPECT_TRUE(atlasAlive.expired());
    EXPECT_FALSE(SpriteRegistry::Instance().Contains("kit/dot"));
    EXPECT_FALSE(click->IsLoaded()) << "a clip still held is unloaded with its bundle";

    // Unloading that keeps the loaded objects leaves what others hold alone.
    ui = Assets::LoadMemory(UiBundle(), "ui", error);
    ASSERT_TRUE(ui) << error;
    click = BundleAssets::LoadClip(*ui, "click", error);
    ASSERT_TRUE(click) << error;
    Assets::Unload("ui", false);
    EXPECT_TRUE(click->IsLoaded());
}

TEST(BundleAssets, BundlesCarryingTheSameAtlasShareItUntilTheLastLetsGo) {
    std::string error;
    // These bundles are opened directly and not through the registry, so the test itself calls
    // ReleaseCached where an unload would otherwise do it.
    auto first = Bundle::OpenMemory(UiBundle(), "first", error);
    auto second = Bundle::OpenMemory(UiBundle(), "second", error);
    // The entry names are the same as in the other two bundles, but the atlas JSON and the page
    // pixels differ. Sharing by name alone would hand out the wrong atlas.
    auto repainted = Bundle::OpenMemory(Quorlin::Testing::ZipMaker()
                                            .Add("atlases/ui.atlas.json", R"({"pages":["ui_0.png"],"sprites":{}})")
                                            .Add("atlases/ui_0.png", Quorlin::Testing::SolidPng(4, 4, 0x00ff00ff))
                                            .Build(),
                                        "repainted", error);
    ASSERT_TRUE(first && second && repainted) << error;
    auto atlas = BundleAssets::LoadAtlas(*first, "ui", error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(BundleAssets::LoadAtlas(*second, "ui", error), atlas) << "the same entries are made once";
    EXPECT_NE(BundleAssets::LoadAtlas(*repainted, "ui", error), atlas) << "other pixels are another atlas";
    repainted->ReleaseCached();

    // Holds are counted per bundle. The local atlas handle keeps the object in existence but not
    // its sprites, which is why the sprite list is the thing to check.
    first->ReleaseCached();
    EXPECT_FALSE(atlas->Sprites().empty()) << "the second bundle still draws with it";
    // A bundle opened later joins the existing atlas, so two holds have to go before the sprites
    // do: that of reopened and that of second.
    auto reopened = Bundle::OpenMemory(UiBundle(), "reopened", error);
    EXPECT_EQ(BundleAssets::LoadAtlas(*reopened, "ui", error), atlas);
    reopened->ReleaseCached();
    second->ReleaseCached();
    EXPECT_TRUE(atlas->Sprites().empty()) << "the last bundle to let go unloads it";
}

// A bundle with one atlas, "<name>/dot" on a page of the given colour, and maybe a broken font.
std::string AtlasBundle(const std::string& name, std::uint32_t colour, bool brokenFont = false) {
    Quorlin::Testing::ZipMaker zip;
    // For the name "tiles" this gives tiles.atlas.json, the page tiles_0.png and the sprite
    // "tiles/dot", which covers 2 by 2 pixels of a 4 by 4 page. Using the name throughout keeps
    // sprites of different bundles apart in the shared registry, and the same name with the same
    // colour gives identical entries.
    zip.Add("atlases/" + name + ".atlas.json", "{\"pages\":[\"" + name + "_0.png\"],\"sprites\":{\"" + name +
                                                   "/dot\":{\"page\":0,\"x\":0,\"y\":0,\"w\":2,\"h\":2}}}");
    zip.Add("atlases/" + name + "_0.png", Quorlin::Testing::SolidPng(4, 4, colour));
    if (brokenFont) zip.Add("fonts/Broken.ttf", "not a font");
    return zip.Build();
}

TEST(BundleAssets, AnAtlasIsSharedWhateverOtherAtlasesItsBundleCarries) {
    // A bundle that joins several atlases carries "windows_0.png" beside "levelwindows_0.png":
    // its "levelwindows" is still the one the bundle of that atlas alone brings.
    auto json = [](const std::string& name) {
        return "{\"pages\":[\"" + name + "_0.png\"],\"sprites\":{\"" + name +
               "/dot\":{\"page\":0,\"x\":0,\"y\":0,\"w\":2,\"h\":2}}}";
    };
    std::string error;
    auto alone = Bundle::OpenMemory(Quorlin::Testing::ZipMaker()
                                        .Add("atlases/levelwindows.atlas.json", json("levelwindows"))
                                        .Add("atlases/levelwindows_0.png", Quorlin::Testing::SolidPng(4, 4, 0xff0000ff))
                                        .Build(),
                                    "alone", error);
    // The name "windows_0.png" is also the tail of "levelwindows_0.png". Matching pages by how a
    // path ends would mix the two atlases and make the one under test look different from the one
    // loaded alone.
    auto joined =
        Bundle::OpenMemory(Quorlin::Testing::ZipMaker()
                               .Add("atlases/levelwindows.atlas.json", json("levelwindows"))
                               .Add("atlases/levelwindows_0.png", Quorlin::Testing::SolidPng(4, 4, 0xff0000ff))
                               .Add("atlases/windows.atlas.json", json("windows"))
                               .Add("atlases/windows_0.png", Quorlin::Testing::SolidPng(4, 4, 0x00ff00ff))
                               .Build(),
                           "joined", error);
    ASSERT_TRUE(alone && joined) << error;
    auto atlas = BundleAssets::LoadAtlas(*alone, "levelwindows", error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(BundleAssets::LoadAtlas(*joined, "levelwindows", error), atlas);
    // The whole-bundle path has to arrive at the same shared atlas as the load by name, without
    // making a second one.
    ASSERT_TRUE(BundleAssets::LoadAll(*joined, error)) << error;
    EXPECT_EQ(BundleAssets::LoadAtlas(*joined, "levelwindows", error), atlas) << "a whole-bundle load shares it too";
    joined->ReleaseCached();
    alone->ReleaseCached();
}

TEST(BundleAssets, BundlesLoadedWhenDrawnRegisterTheirSpritesAndDecodeTheirPagesTogetherLater) {
    std::string error;
    auto tiles = Bundle::OpenMemory(AtlasBundle("tiles", 0xff0000ff), "tiles", error);
    auto board = Bundle::OpenMemory(AtlasBundle("board", 0x00ff00ff), "board", error);
    ASSERT_TRUE(tiles && board) << error;
    auto backdrop = Bundle::OpenMemory(AtlasBundle("backdrop", 0x0000ffff), "backdrop", error);
    ASSERT_TRUE(backdrop) << error;
    // Bundles passed in one call form a group whose pages are decoded together on first need. The
    // backdrop is loaded apart and with EachAlone, which gives the counterexample at the end.
    ASSERT_TRUE(BundleAssets::LoadAllWhenDrawn({tiles.Get(), board.Get()}, error)) << error;
    ASSERT_TRUE(BundleAssets::LoadAllWhenDrawn({backdrop.Get()}, error, BundleAssets::Decode::EachAlone)) << error;
    auto sprite = SpriteRegistry::Instance().Find("tiles/dot");
    ASSERT_TRUE(sprite) << "the sprites are there before any page is decoded";
    auto boardAtlas = BundleAssets::LoadAtlas(*board, "board", error);
    ASSERT_TRUE(boardAtlas) << error;
    EXPECT_TRUE(sprite->GetTexture()->IsDeferred());
    // The size is known while the page is still deferred, so layout can use it without decoding
    // pixels.
    EXPECT_EQ(sprite->GetTexture()->Width(), 4);
    EXPECT_TRUE(sprite->GetTexture()->IsReleasable()) << "its page can be read from the bundle again";

    // The main UI bundle brings the same atlas again: it shares the waiting one.
    auto again = Bundle::OpenMemory(AtlasBundle("tiles", 0xff0000ff), "again", error);
    // This is the ordinary whole-bundle load, yet finding the atlas already there must not force
    // its page to be decoded.
    ASSERT_TRUE(again && BundleAssets::LoadAll(*again, error)) << error;
    EXPECT_EQ(BundleAssets::LoadAtlas(*again, "tiles", error)->Pages()[0], sprite->GetTexture());
    EXPECT_TRUE(sprite->GetTexture()->IsDeferred());

    // Realizing the tiles page also decodes the board page, because both came from one call. The
    // backdrop page stays deferred.
    sprite->GetTexture()->Realize();
    EXPECT_FALSE(boardAtlas->Pages()[0]->IsDeferred()) << "the pages of the bundles loaded together come along";
    EXPECT_TRUE(BundleAssets::LoadAtlas(*backdrop, "backdrop", error)->Pages()[0]->IsDeferred())
        << "a page loaded to be decoded alone waits for its own draw";
    backdrop->ReleaseCached();
    // The tiles atlas is held by two bundles, so both have to release it before its sprite leaves
    // the registry.
    again->ReleaseCached();
    tiles->ReleaseCached();
    board->ReleaseCached();
}

TEST(BundleAssets, SeveralBundlesLoadTogetherAndSharedAtlasesAreStillLetGo) {
    std::string error;
    auto open = [&](const std::string& bytes, const std::string& name) {
        auto bundle = Bundle::OpenMemory(bytes, name, error);
        // A fatal assertion returns from its function without a value, which does not compile in a
        // lambda that returns a bundle, so the check here is a non-fatal one.
        EXPECT_TRUE(bundle) << error;
        return bundle;
    };
    // Two bundles alike in one batch share one atlas, which goes with the last of them.
    auto set = open(AtlasBundle("set", 0xff0000ff), "set");
    auto setAgain = open(AtlasBundle("set", 0xff0000ff), "setAgain");
    auto hud = open(AtlasBundle("hud", 0xffffffff), "hud");
    // The two equal bundles go through one call, so sharing has to work inside a batch and not
    // just with atlases made earlier.
    ASSERT_TRUE(BundleAssets::LoadAll({set.Get(), setAgain.Get(), hud.Get()}, error)) << error;
    auto shared = BundleAssets::LoadAtlas(*set, "set", error);
    ASSERT_TRUE(shared) << error;
    EXPECT_EQ(BundleAssets::LoadAtlas(*setAgain, "set", error), shared);
    EXPECT_TRUE(SpriteRegistry::Instance().Contains("hud/dot"));
    set->ReleaseCached();
    setAgain->ReleaseCached();
    // The local handle still keeps the atlas object alive here; its empty sprite list shows that
    // both bundles have let go.
    EXPECT_TRUE(shared->Sprites().empty());
    hud->ReleaseCached();

    // The batch stops at the first bundle that fails (ui carries a broken atlas).
    auto first = open(UiBundle(), "first");
    // The order of the list matters: hud comes first and is complete when the second bundle fails.
    // The failure does not undo it, so the caller still has to release it.
    EXPECT_FALSE(BundleAssets::LoadAll({hud.Get(), first.Get()}, error));
    EXPECT_NE(error.find("bundle 'first'"), std::string::npos) << error;
    EXPECT_TRUE(SpriteRegistry::Instance().Contains("hud/dot")) << "the bundle before it is made";
    hud->ReleaseCached();

    // Atlases only, in the background: the broken font is not touched.
    std::string answer = "none";
    // The third argument adds a font that cannot be loaded. An empty answer below thus shows that
    // the atlas load left it alone.
    auto held = Assets::LoadMemory(AtlasBundle("hud", 0xffffffff, true), "held", error);
    BundleAssets::LoadAtlasesAsync(held, BundleAssets::Finished::Unowned([&](const std::string& e) { answer = e; }));
    Assets::WaitIdle();
    EXPECT_EQ(answer, "");
    EXPECT_TRUE(SpriteRegistry::Instance().Contains("hud/dot"));
    Assets::Unload("held");
    EXPECT_FALSE(SpriteRegistry::Instance().Contains("hud/dot"));

    // A bundle loaded while its atlas is already pooled takes one hold, not two.
    auto atlas = BundleAssets::LoadAtlas(*first, "ui", error);
    ASSERT_TRUE(atlas) << error;
    auto twin = open(UiBundle(), "twin");
    std::vector<std::string> errors;
    // If twin took one hold for finding the atlas and another for loading it, its single release
    // would leave one over and the sprites would still be there at the end.
    EXPECT_EQ(BundleAssets::LoadAtlases(*twin, {"ui"}, errors).front(), atlas);
    first->ReleaseCached();
    twin->ReleaseCached();
    EXPECT_TRUE(atlas->Sprites().empty()) << "the last bundle to let go unloads it";
}

// exit() from inside a frame (the display library's way out when the window is gone under it) finds
// the bundles still open, lending their fonts, atlas and texture to the registries; each gives them
// back as the bundle list goes, after those registries. The process ends with the code it was given.
TEST(BundleAssetsDeathTest, ExitWithBundlesStillOpenEndsCleanly) {
    std::ifstream file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    const std::string font{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The test needs this system font to be installed and fails here where it is not, before any
    // bundle is opened.
    ASSERT_FALSE(font.empty());
    std::string error;
    auto ui = Assets::LoadMemory(Quorlin::Testing::ZipMaker()
                                     .Add("fonts/Sans.ttf", font)
                                     .Add("fonts/Sans-Bold.ttf", font)
                                     .Add("atlases/ui.atlas.json", R"({"pages":["ui_0.png"],"sprites":{"kit/dot":)"
                                                                   R"({"page":0,"x":0,"y":0,"w":2,"h":2}}})")
                                     .Add("atlases/ui_0.png", Quorlin::Testing::SolidPng(4, 4, 0xff0000ff))
                                     .Add("art/logo.png", Quorlin::Testing::SolidPng(3, 2, 0x00ff00ff))
                                     .Build(),
                                 "ui", error);
    ASSERT_TRUE(ui) << error;
    // The two fonts, the atlas and the texture are loaded so that the registries have something
    // borrowed from the bundle when the process exits.
    ASSERT_TRUE(BundleAssets::LoadFont(*ui, "Sans", error)) << error;
    ASSERT_TRUE(BundleAssets::LoadFont(*ui, "Sans-Bold", error)) << error;
    ASSERT_TRUE(BundleAssets::LoadAtlas(*ui, "ui", error)) << error;
    ASSERT_TRUE(BundleAssets::LoadTexture(*ui, "logo", error)) << error;
    // Dropping the local reference leaves the bundle open in the registry, which is the state the
    // exit has to cope with.
    ui.Reset();
    // In this style the child process starts the test program afresh and runs this test again up
    // to the exit, so it opens its own bundle. A bare fork would copy the memory but not the
    // worker threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::exit runs the destructors of static objects, which is the part under test. A crash
    // among them would change the exit status from 0.
    EXPECT_EXIT(std::exit(0), ::testing::ExitedWithCode(0), "");
}

TEST(BundleAssets, BadAssetsGiveErrorsNamingBundleAndEntry) {
    std::string error;
    auto ui = Bundle::OpenMemory(UiBundle(), "ui", error);
    ASSERT_TRUE(ui) << error;
    EXPECT_FALSE(BundleAssets::LoadTexture(*ui, "bad", error));
    // Only the prefix is compared, because what follows comes from the decoder.
    EXPECT_TRUE(error.starts_with("bundle 'ui': texture 'art/bad.png': ")) << error;
    EXPECT_FALSE(BundleAssets::LoadAtlas(*ui, "broken", error));
    EXPECT_TRUE(error.starts_with("bundle 'ui': atlas 'atlases/broken.atlas.json': ")) << error;
    EXPECT_FALSE(BundleAssets::LoadFont(*ui, "Broken", error));
    EXPECT_TRUE(error.starts_with("bundle 'ui': font 'fonts/Broken.ttf': ")) << error;
    // A logo does exist, under "art". Clips are looked up under "sounds", so the type of the load
    // limits where a name can match.
    EXPECT_FALSE(BundleAssets::LoadClip(*ui, "logo", error));
    EXPECT_EQ(error, "bundle 'ui': no entry 'logo' under 'sounds'");
    // A failed load leaves nothing in the cache, so asking again would try again and not return a
    // stored null.
    EXPECT_EQ(ui->CachedCount(), 0u) << "failures are not kept";
}

TEST(BundleAssets, LoadsInTheBackgroundAndFindsClipsForTemplates) {
    // Lookups that miss on purpose follow, so log echo is off until the end of the test.
    Core::Log::SetEcho(false);
    std::string error;
    auto ui = Assets::LoadMemory(UiBundle(), "ui", error);
    ASSERT_TRUE(ui) << error;
    Shared<Texture> texture;
    Shared<AudioClip> clip;
    int answers = 0;
    BundleAssets::LoadTextureAsync(ui, "logo",
                                   BundleAssets::Loaded<Texture>::Unowned([&](Shared<Texture> t, const std::string& e) {
                                       EXPECT_EQ(e, "");
                                       texture = t;
                                       ++answers;
                                   }));
    BundleAssets::LoadClipAsync(ui, "click",
                                BundleAssets::Loaded<AudioClip>::Unowned([&](Shared<AudioClip> c, const std::string&) {
                                    clip = c;
                                    ++answers;
                                }));
    Assets::WaitIdle();
    // Both callbacks count themselves, so a lost answer or a repeated one shows up here.
    ASSERT_EQ(answers, 2);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    // The background load puts its result in the same cache that the direct load reads, hence the
    // same object.
    EXPECT_EQ(clip, BundleAssets::LoadClip(*ui, "click", error));

    // A whole-bundle preload in the background: a good bundle, then one with a broken atlas.
    auto good = Assets::LoadMemory(
        Quorlin::Testing::ZipMaker()
            .Add("atlases/hud.atlas.json",
                 R"({"pages":["hud_0.png"],"sprites":{"hud/star":{"page":0,"x":0,"y":0,"w":1,"h":1}}})")
            .Add("atlases/hud_0.png", Quorlin::Testing::SolidPng(2, 2, 0xffffffff))
            .Build(),
        "hud", error);
    ASSERT_TRUE(good) << error;
    std::vector<std::string> results;
    // Both loads are posted before either is waited for. Answers come in the order posted, so the
    // first result belongs to hud and the second to ui, and the failure of ui does not affect hud.
    for (auto bundle : {good, ui}) {
        BundleAssets::LoadAllAsync(
            bundle, BundleAssets::Finished::Unowned([&](const std::string& e) { results.push_back(e); }));
    }
    Assets::WaitIdle();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0], "");
    auto star = SpriteRegistry::Instance().Find("hud/star");
    ASSERT_TRUE(star);
    EXPECT_TRUE(star->GetTexture()->IsDecodingAhead() && !star->GetTexture()->IsLoaded())
        << "its page decoded ahead, on the worker, and sent to video memory when first drawn";
    EXPECT_TRUE(star->GetTexture()->IsReleasable()) << "and freed once no screen draws it";
    // The sprite is let go before the bundles are unloaded at the end of the test.
    star = nullptr;
    EXPECT_TRUE(results[1].starts_with("bundle 'ui': atlas 'atlases/broken.atlas.json': ")) << results[1];

    // From here on, names given to Audio, Clips and Templates are looked up in the open bundles.
    // "kit/click" reaches sounds/kit/click.wav and gives the very clip loaded above;
    // "kit/WindowShow" and "kit/Window" reach the entries ending in .clip and .states.
    BundleAssets::InstallFinders();
    EXPECT_EQ(Audio::FindClip("kit/click"), clip);
    EXPECT_FALSE(Audio::FindClip("nothing"));
    auto show = Clips::Load("kit/WindowShow");
    ASSERT_TRUE(show);
    EXPECT_FLOAT_EQ(show->length, 0.42f);
    auto states = Clips::LoadStates("kit/Window");
    ASSERT_TRUE(states);
    EXPECT_EQ(states->states.size(), 1u);
    EXPECT_FALSE(Clips::Load("kit/Missing"));
    auto dot = Templates::Instantiate("kit/Dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->Name(), "Dot") << "not the variant beside it";
    dot->Destroy();
    World::Instance().Step(0);
    Assets::UnloadAll();
    Core::Log::SetEcho(true);
}

TEST(Assets, TypedLoadsFindTheOneEntryInTheOpenBundles) {
    Core::Log::SetEcho(false);
    std::string error;
    auto ui = Assets::LoadMemory(UiBundle(), "ui", error);
    ASSERT_TRUE(ui) << error;
    // The second bundle repeats art/logo.png, so "logo" is ambiguous across bundles, and it has
    // two stars of its own, so "star" is ambiguous within one. The star sizes, 5 and 6, tell which
    // one was loaded.
    auto other = Assets::LoadMemory(Quorlin::Testing::ZipMaker()
                                        .Add("art/logo.png", Quorlin::Testing::SolidPng(1, 1, 0xffffffff))
                                        .Add("art/title/star.png", Quorlin::Testing::SolidPng(5, 5, 0xffffffff))
                                        .Add("art/hud/star.png", Quorlin::Testing::SolidPng(6, 6, 0xffffffff))
                                        .Build(),
                                    "other", error);
    ASSERT_TRUE(other) << error;

    auto atlas = Assets::Load<Atlas>("UI");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas, BundleAssets::LoadAtlas(*ui, "ui", error)) << "the same object as the bundle-in-hand load";
    EXPECT_EQ(Assets::Load<AudioClip>("Sounds/Kit/Click.WAV"), BundleAssets::LoadClip(*ui, "click", error));
    // One more path component is enough to settle a name: "title/star.png" matches one star, while
    // "star" alone matches two.
    auto title = Assets::Load<Texture>("title/star.png");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->Width(), 5);

    struct Miss {
        std::function<bool(std::string&)> load;
        std::string error;
    };
    // The rows cover different ways to fail: no match anywhere, one match in each of two bundles,
    // two matches inside one bundle, a name that exists under another type, and an entry that is
    // found but cannot be decoded. An empty expected text marks the last kind, where just the
    // start of the message is compared. The double negation turns a handle into a plain bool.
    for (const auto& [load, expected] : std::vector<Miss>{
             {[](std::string& e) { return !!Assets::Load<Texture>("nothing", e); },
              "no texture 'nothing' in the open bundles (ui, other)"},
             {[](std::string& e) { return !!Assets::Load<Texture>("logo", e); },
              "texture 'logo' is ambiguous (ui:art/logo.png, other:art/logo.png)"},
             {[](std::string& e) { return !!Assets::Load<Texture>("star", e); },
              "bundle 'other': 'star' is ambiguous (art/title/star.png, art/hud/star.png)"},
             {[](std::string& e) { return !!Assets::Load<AudioClip>("logo", e); },
              "no audio clip 'logo' in the open bundles (ui, other)"},
             {[](std::string& e) { return !!Assets::Load<Font>("Broken", e); }, ""},
         }) {
        std::string why;
        EXPECT_FALSE(load(why));
        if (expected.empty()) {
            EXPECT_TRUE(why.starts_with("bundle 'ui': font 'fonts/Broken.ttf': ")) << why;
        } else {
            EXPECT_EQ(why, expected);
        }
    }
    // Without an error argument a miss gives an empty handle, and using it throws instead of
    // reading through null.
    EXPECT_THROW(Assets::Load<Atlas>("nothing")->Name(), Core::NullRefError) << "a miss cannot be used unnoticed";

    // In the background, for every type; a gone owner is never called.
    auto owner = Core::MakeShared<Core::Object>();
    Shared<Texture> texture;
    Shared<Atlas> sameAtlas;
    std::vector<std::string> errors;
    // An owner is passed with the callback. This one lives until the end of the test, so its
    // answers are delivered.
    Assets::LoadAsync<Texture>(owner.Get(), "Art/HUD/star.png", [&](Shared<Texture> t, const std::string& e) {
        texture = t;
        errors.push_back(e);
    });
    Assets::LoadAsync<Atlas>(owner.Get(), "ui", [&](Shared<Atlas> a, const std::string&) { sameAtlas = a; });
    Assets::LoadAsync<Font>(owner.Get(), "Broken",
                            [&](Shared<Font> f, const std::string& e) { errors.push_back(f ? "made" : e); });
    Assets::LoadAsync<AudioClip>(owner.Get(), "nothing",
                                 [&](Shared<AudioClip> c, const std::string& e) { errors.push_back(c ? "made" : e); });
    int orphaned = 0;
    {
        // This owner is destroyed before WaitIdle delivers answers, so the counter has to stay at
        // zero although the clip itself exists.
        auto gone = Core::MakeShared<Core::Object>();
        Assets::LoadAsync<AudioClip>(gone.Get(), "click", [&](Shared<AudioClip>, const std::string&) { ++orphaned; });
    }
    Assets::WaitIdle();
    // Three of the callbacks add an entry, in the order posted: the star with an empty error, then
    // the font, then the missing clip. The atlas callback adds none.
    EXPECT_EQ(errors.size(), 3u);
    ASSERT_TRUE(texture) << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ(texture->Width(), 6);
    EXPECT_EQ(sameAtlas, atlas) << "made once, whichever way it was asked for";
    EXPECT_EQ(orphaned, 0);
    // The size check above does not stop the test, so this guard keeps the indexing in range when
    // an answer is missing.
    if (errors.size() == 3) {
        EXPECT_TRUE(errors[1].starts_with("bundle 'ui': font 'fonts/Broken.ttf': ")) << errors[1];
        EXPECT_EQ(errors[2], "no audio clip 'nothing' in the open bundles (ui, other)");
    }
    Assets::UnloadAll();
    Core::Log::SetEcho(true);
}

}  // namespace
}  // namespace Quorlin::Stage

namespace Quorlin::Stage {
namespace {

// Several atlases of several pages each: the pages are decoded side by side, so each must land
// on its own atlas and page, premultiplied, and a broken page still reports its atlas.
TEST(BundleAssets, LoadsManyAtlasesWithTheirOwnPages) {
    Quorlin::Testing::ZipMaker zip;
    std::vector<std::string> names;
    for (int a = 0; a < 5; ++a) {
        const auto name = "set" + std::to_string(a);
        names.push_back(name);
        std::string atlas = "{\"pages\":[\"";
        atlas.append(name).append("_0.png\",\"").append(name).append("_1.png\"],\"sprites\":{\"");
        // The sprite lies on page 1 and not on page 0, so the second page of each atlas is in use
        // as well.
        atlas.append(name).append("/a\":{\"page\":1,\"x\":0,\"y\":0,\"w\":2,\"h\":2}}}");
        zip.Add("atlases/" + name + ".atlas.json", atlas);
        // Size identifies a page: first pages are 2 + a by 3 and second pages 4 + a by 5. The
        // first page of set2 and the second page of set0 are both 4 wide, and their heights of 3
        // and 5 tell them apart.
        zip.Add("atlases/" + name + "_0.png", Quorlin::Testing::SolidPng(2 + a, 3, 0xff0000ff));
        // The alpha of 0x80 makes this page partly transparent, so premultiplying really changes
        // its pixels.
        zip.Add("atlases/" + name + "_1.png", Quorlin::Testing::SolidPng(4 + a, 5, 0xffffff80));
    }
    zip.Add("atlases/broken.atlas.json", R"({"pages":["broken_0.png"],"sprites":{}})");
    zip.Add("atlases/broken_0.png", "not a png");
    names.push_back("broken");
    // Nothing in the archive has this name. It fails at lookup, whereas "broken" is found and
    // fails when its page is decoded.
    names.push_back("absent");
    std::string error;
    auto bundle = Assets::LoadMemory(zip.Build(), "sets", error);
    ASSERT_TRUE(bundle) << error;

    std::vector<std::string> errors;
    auto atlases = BundleAssets::LoadAtlases(*bundle, names, errors);
    // Seven names go in and five atlases come out, so failures leave no empty slots. Indexing
    // names and atlases alike works below because the two failing names stand last.
    ASSERT_EQ(atlases.size(), 5u);
    for (int a = 0; a < 5; ++a) {
        const auto& pages = atlases[a]->Pages();
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(pages[0]->Width(), 2 + a);
        EXPECT_EQ(pages[1]->Width(), 4 + a);
        EXPECT_EQ(pages[1]->Height(), 5);
        EXPECT_TRUE(pages[1]->IsPremultiplied());
        EXPECT_TRUE(SpriteRegistry::Instance().Contains("set" + std::to_string(a) + "/a"));
        EXPECT_EQ(BundleAssets::LoadAtlas(*bundle, names[a], error), atlases[a]) << "made once";
    }
    ASSERT_EQ(errors.size(), 2u);
    // The absent atlas is reported first although it was asked for last, so errors follow the
    // stage at which a load failed and not the order of the names.
    EXPECT_NE(errors[0].find("absent"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("broken"), std::string::npos) << errors[1];
    EXPECT_NE(errors[1].find("not a PNG"), std::string::npos) << errors[1];
    Assets::Unload("sets");
}

TEST(Texture, DecodedPixelsArePremultipliedOnlyWhenAsked) {
    const auto png = Quorlin::Testing::SolidPng(1, 1, 0xffffff80);
    std::vector<std::uint8_t> bytes(png.begin(), png.end());
    // The default options premultiply, so the straight result has to be asked for.
    auto straight = Texture::DecodePng(bytes, {.premultiply = false}, "dot");
    auto premultiplied = Texture::DecodePng(bytes, {}, "dot");
    EXPECT_EQ(straight.rgba, (std::vector<std::uint8_t>{255, 255, 255, 128}));
    // With alpha 128 each colour channel becomes 255 * 128 / 255 = 128, and alpha itself is
    // unchanged.
    EXPECT_EQ(premultiplied.rgba, (std::vector<std::uint8_t>{128, 128, 128, 128}));
    EXPECT_THROW(Texture::DecodePng(std::vector<std::uint8_t>{1, 2, 3}, {}, "junk"), std::runtime_error);
    // A 2 by 2 image needs 16 bytes of RGBA, and 4 are given, so the size mismatch is refused
    // before a texture is made.
    EXPECT_THROW(Texture::FromDecoded({2, 2, {0, 0, 0, 0}, false}, {}, "short"), std::runtime_error);
}

}  // namespace
}  // namespace Quorlin::Stage
