/*
 * Runs the whole content packer on disk, with a small made-up content folder and once with the
 * real content. The fixture writes sources into a random temporary folder, and Options gives each
 * named run its own output, host and cache folders. PackContent reads the sources, reuses cached
 * work and writes bundles with an index beside them. The tests read the results back with the pack
 * helpers or the stage's own readers. They cover identical output, rebuilds, refusals that leave
 * the last good output alone, and the contents of the bundles.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <regex>

#include "base/crypto/Crypto.h"
#include "base/fields/Json.h"
#include "pack/BundleWriter.h"
#include "pack/ContentError.h"
#include "pack/Image.h"
#include "pack/Packer.h"
#include "stage/assets/Bundle.h"
#include "stage/assets/BundleAssets.h"
#include "stage/assets/BundleIndex.h"
#include "stage/audio/AudioClip.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "stage/video/VideoDecoder.h"
#include "stage/video/VideoPlayer.h"

namespace Quorlin::Game::Pack {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison and not as an error here.
std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

/// The index beside the bundles, in the game's record (a host index names shipped bundles it
/// needs without listing them, so the game's checks do not apply to it alone).
Stage::BundleIndex ReadIndex(const fs::path& path) {
    Stage::BundleIndex index;
    std::string error;
    // Not an ASSERT, since gtest allows those only in functions that return void. After a failed
    // parse the caller goes on with what index holds.
    EXPECT_TRUE(Core::Json::FromJson(Read(path), index, &error)) << error;
    return index;
}

/// A member of a parsed document by its path of keys; a null tree when absent.
const Core::FieldTree& At(const Core::FieldTree& tree, std::initializer_list<std::string_view> path) {
    static const Core::FieldTree absent;
    // A pointer walks down the keys, because a reference could not be moved to the next member;
    // the first missing key ends the walk.
    const Core::FieldTree* at = &tree;
    for (auto key : path)
        if (!(at = at->Find(key))) return absent;
    return *at;
}

// Creates missing parent folders, so a test can add content in a new folder with one call. Binary
// mode keeps the newlines as given.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Every file of a folder, by relative path.
std::map<std::string, std::string> Tree(const fs::path& root) {
    // The map sorts by path, so comparing two trees compares names and bytes whatever order the
    // folder was walked in. A missing folder gives an empty map.
    std::map<std::string, std::string> files;
    if (!fs::exists(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // The generic form uses "/" on every platform, so the keys can be compared with literals.
        if (entry.is_regular_file()) files[fs::relative(entry.path(), root).generic_string()] = Read(entry.path());
    }
    return files;
}

// A rounded square with a margin of 2 on each side: size 40 draws a 36 by 36 rectangle.
std::string Svg(const std::string& colour, int size = 40) {
    const auto s = std::to_string(size);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s +
           "\">\n  <rect x=\"2\" y=\"2\" width=\"" + std::to_string(size - 4) + "\" height=\"" +
           std::to_string(size - 4) + "\" rx=\"8\" fill=\"" + colour + "\"/>\n</svg>\n";
}

/// A small content folder with two shipped bundles and one for the host, an icon set and a font.
class PackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        // A random number instead of a fixed name keeps parallel test processes apart.
        _root = fs::temp_directory_path() / ("lumora-pack-test-" + std::to_string(seed()));
        fs::create_directories(_root);
        // Dependencies follow the kind of bundle: room and extra may use what ui holds, but ui may
        // not use room. The refusal cases below rely on that direction.
        Write(C("bundles.txt"), "# test bundles\nui shipped\nroom shipped ui\nextra host version=3 ui\n");
        Write(C("art/ui/button.svg"), Svg("#8FE05A", 60));
        // The button is 60 units wide, so borders of 20 leave a middle of 20 to stretch.
        Write(C("art/ui/button.slice"), "border 20 20 20 20\n");
        Write(C("art/ui/dot.svg"), Svg("#F0568B"));
        // Adds a sprite "heart" from the icon "test-heart" of the fake icon package written below,
        // at 32 units.
        Write(C("art/ui/icons.txt"), "heart test-heart 32\n");
        Write(C("art/room/wall.svg"), Svg("#CDEBE3", 80));
        Write(C("art/extra/star.svg"), Svg("#FFDD6B"));
        Write(C("sounds/ui/click.recipe"), "note triangle E6 len=0.03 decay=0.03 sustain=0 release=0.02\n");
        Write(C("clips/ui/Show.clip"), "length 0.3\n");
        // Refers to the clip and the sound above by bundle and name, so renaming either makes the
        // packer refuse this timeline.
        Write(C("timelines/ui/Intro.timeline"),
              "duration 1\ntrack AnimationTrack Panel\nclip 0 0.3 clip=ui/Show\ntrack AudioTrack Sound\n"
              "clip 0 0.1 sound=ui/click\n");
        Write(C("templates/ui/Panel.xml"),
              "<Node name=\"Panel\" size=\"100 100\">\n  <Image sprite=\"ui/button\"/>\n</Node>\n");
        // The template, the clip and the font used here belong to ui, so this packs because room
        // depends on that bundle.
        Write(C("templates/room/Room.xml"),
              "<Node name=\"Room\">\n  <Image sprite=\"room/wall\"/>\n  <Node name=\"p\" from=\"ui/Panel\">\n"
              "    <Animator inline=\"state Show ui/Show\"/>\n"
              "    <Text font=\"Test\"/>\n  </Node>\n</Node>\n");
        Write(C("fonts/ui/fonts.txt"), "Test.ttf npm fake-font/Test.ttf\n");
        // The packer carries font files along without reading them as fonts, so any bytes will do
        // here.
        Write(_root / "modules/fake-font/Test.ttf", "not really a font");
        Write(_root / "modules/@iconify-json/fluent-emoji/package.json",
              R"({"name":"@iconify-json/fluent-emoji","version":"1.0.0"})");
        Write(
            _root / "modules/@iconify-json/fluent-emoji/icons.json",
            R"({"prefix":"t","width":32,"height":32,"icons":{"test-heart":{"body":"<circle cx=\"16\" cy=\"16\" r=\"12\" fill=\"#F0568B\"/>"}}})");
    }

    void TearDown() override { fs::remove_all(_root); }

    // The path of a source inside the test's content folder.
    fs::path C(const std::string& relative) const { return _root / "content" / relative; }

    // Runs with different names share the sources but no output and no cache. Repeating a name
    // packs over the earlier output with its cache still in place.
    PackOptions Options(const std::string& run = "a") const {
        PackOptions options;
        options.content = (_root / "content").string();
        options.out = (_root / run / "content").string();
        options.hostOut = (_root / run / "host").string();
        options.cache = (_root / run / "cache").string();
        options.modules = (_root / "modules").string();
        // Several jobs at once, so the comparison of two runs also covers work finishing in a
        // different order.
        options.jobs = 3;
        return options;
    }

    static Stage::BundleIndex Index(const std::string& folder) { return ReadIndex(fs::path(folder) / "bundles.json"); }

    fs::path _root;
};

// The second run has a cache of its own, so its bytes are made anew and not copied from the first
// run.
TEST_F(PackerTest, TwoRunsGiveIdenticalBytes) {
    PackContent(Options("a"));
    PackContent(Options("b"));
    const auto a = Tree(Options("a").out), b = Tree(Options("b").out);
    ASSERT_EQ(a.size(), 3u);  // two bundles and the index
    EXPECT_EQ(a, b);
    EXPECT_EQ(Tree(Options("a").hostOut), Tree(Options("b").hostOut));
    // No clock in the output: every local header carries 2000-01-01 00:00 (DOS time 0, date 0x2821).
    for (const auto& [name, bytes] : a) {
        if (name == "bundles.json") continue;
        int headers = 0;
        // Looks for the signature of a local file header, which stands before each entry of a zip.
        for (auto at = bytes.find("PK\x03\x04"); at != std::string::npos;
             at = bytes.find("PK\x03\x04", at + 4), ++headers) {
            // The time sits at offset 10, after the signature and three two-byte fields, and the
            // date follows it. 2000-01-01 is 20 << 9 | 1 << 5 | 1 = 0x2821, stored low byte first.
            // The length is given because the literal holds zero bytes.
            EXPECT_EQ(bytes.substr(at + 10, 4), std::string("\x00\x00\x21\x28", 4)) << name;
        }
        // Without this a bundle with no header at all would pass the loop unchecked.
        EXPECT_GE(headers, 1) << name;
    }
}

// The paths are relative, so the test has to run from the project's root folder. PackOptions keeps
// its default content folder here.
TEST(RealContent, PacksWithEveryReferenceResolved) {
    ASSERT_TRUE(fs::exists("node_modules/@iconify-json/fluent-emoji/icons.json")) << "run npm ci first";
    const auto root = fs::temp_directory_path() / ("lumora-pack-real-" + std::to_string(std::random_device{}()));
    // The packed game is some hundred megabytes: it goes with the test, passed or failed.
    struct RemoveOnExit {
        fs::path path;
        // Runs on an early return from a failed ASSERT too. The error_code form reports a failure
        // instead of throwing, which a destructor must not do.
        ~RemoveOnExit() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } cleanup{root};
    PackOptions options;
    options.out = (root / "content").string();
    options.hostOut = (root / "host").string();
    options.cache = (root / "cache").string();
    options.modules = "node_modules";
    const auto stats = PackContent(options);
    EXPECT_GE(stats.bundles, 2);
    // The drawn levels ship with their index, for the level lookup to find at run time.
    EXPECT_TRUE(fs::exists(root / "content/levels/LevelsCacheInfo.txt"));
    EXPECT_TRUE(fs::exists(root / "content/levels/level_1_1.json"));
    // The intro video ships beside the bundles, square and five seconds long, with its sound.
    {
        Stage::VideoDecoder intro((root / "content/StartVideo.mp4").string());
        EXPECT_EQ(intro.Info().width, 960);
        EXPECT_EQ(intro.Info().height, 960);
        // 150 frames in five seconds are 30 a second.
        EXPECT_EQ(intro.Info().frameCount, 150);
        EXPECT_TRUE(intro.Info().hasSound);
    }
    // The start settings ship beside them, read as the game reads them.
    EXPECT_EQ(Read(root / "content/config/server.json"), Read("content/config/server.json"));
    // So does the store's price list.
    EXPECT_EQ(Read(root / "content/store/prices.json"), Read("content/store/prices.json"));
    const auto index = ReadIndex(root / "content/bundles.json");
    // Stays empty if no bundle is called kit, and then each of the entry checks below fails with
    // its name.
    std::map<std::string, std::string> kit;
    for (const auto& bundle : index.bundles) {
        if (bundle.name == "kit") kit = ReadBundle((root / "content" / bundle.file).string());
    }
    for (const char* entry :
         {"fonts/Nunito-Black.ttf", "fonts/Nunito-ExtraBold.ttf", "fonts/DejaVuSans.ttf", "templates/kit/Window.xml",
          "clips/kit/WindowShow.clip", "clips/kit/WindowHide.clip", "sounds/kit/click.wav", "atlases/kit.atlas.json",
          "atlases/kit_0.png", "timelines/kit/Sample.timeline"})
        EXPECT_TRUE(kit.count(entry)) << entry;
    // The game's own readers accept what was written.
    Stage::BundleIndex games;
    std::string error;
    // Goes through the game's own parser with its checks, unlike ReadIndex above, which just fills
    // the record.
    ASSERT_TRUE(Stage::BundleIndex::Parse(Read(root / "content/bundles.json"), games, error)) << error;
    for (const auto& record : games.bundles) {
        const auto path = root / "content" / record.file;
        // Taken over the whole bundle file as it lies on disk.
        EXPECT_EQ(record.crc, Core::Crypto::Crc32(Read(path))) << record.name;
        const auto bundle = Stage::Bundle::OpenFile(path.string(), record.name, error);
        ASSERT_TRUE(bundle) << error;
        if (record.name == "kit") {
            // Looked up by the short names the game uses, some with a folder and some without,
            // instead of the full entry paths listed above.
            for (const char* name : {"Window", "kit/WindowShow", "click", "Nunito-Black", "kit.atlas.json"})
                EXPECT_TRUE(bundle->Resolve(name, {}, &error)) << name << ": " << error;
            // The game's two main text fonts open under the names it asks for, one of them with a blank.
            for (const char* name : {"MyriadPro-Regular SDF", "Poetsen_One"})
                EXPECT_TRUE(Stage::BundleAssets::LoadFont(*bundle, name, error)) << name << ": " << error;
            const auto wav = bundle->ReadBytes("sounds/kit/click.wav", error);
            ASSERT_TRUE(wav) << error;
            const auto clip = Stage::AudioClip::Decode(*wav, "click", error);
            ASSERT_TRUE(clip) << error;
            EXPECT_TRUE(clip->IsLoaded());
        }
    }
    fs::remove_all(root);
}

// A video recipe of our own art (a dot that grows in over a paper background, with a tone) packs
// into an MP4 beside the bundles that the stage decodes and plays to its end.
TEST_F(PackerTest, VideoRecipeShipsAnMp4ThatPlaysToItsEnd) {
    // 0.6 seconds at 10 frames a second give six frames. The dot starts with scale and opacity 0
    // and has both at 1 from 0.3 seconds on.
    Write(C("video/Intro.video"),
          "size 64 48\nrate 10\nlength 0.6\nbackground #FFF7EA\nsound Intro.recipe\n"
          "layer dot spot at=32,24\nkey dot 0 0 0 0.1 0\nkey dot 0.3 0 0 1 1\n");
    Write(C("video/art/spot.svg"), Svg("#F0568B", 40));
    Write(C("video/Intro.recipe"), "note sine C5 at=0 len=0.3 decay=0.2 sustain=0.3 release=0.1\n");
    PackContent(Options());
    const auto path = fs::path(Options().out) / "Intro.mp4";
    ASSERT_TRUE(fs::exists(path));

    Stage::VideoDecoder decoder(path.string());
    EXPECT_EQ(decoder.Info().width, 64);
    EXPECT_EQ(decoder.Info().height, 48);
    EXPECT_EQ(decoder.Info().frameCount, 6);
    EXPECT_TRUE(decoder.Info().hasSound);
    std::vector<Stage::VideoFrame> frames;
    // The condition decodes the next frame into the loop variable and turns false at the end of
    // the video.
    for (Stage::VideoFrame frame; decoder.NextFrame(frame);) frames.push_back(frame);
    ASSERT_EQ(frames.size(), 6u);
    // Four bytes a pixel, row by row: row 24, column 32 of a picture 64 wide is pixel 1568, byte
    // 6272.
    const auto middle = [](const Stage::VideoFrame& frame) { return &frame.rgba[std::size_t{24 * 64 + 32} * 4]; };
    // First the paper colour alone, at the end the dot's pink over it.
    EXPECT_NEAR(middle(frames.front())[0], 0xFF, 8);
    EXPECT_NEAR(middle(frames.front())[1], 0xF7, 8);
    EXPECT_NEAR(middle(frames.back())[0], 0xF0, 12);
    EXPECT_NEAR(middle(frames.back())[1], 0x56, 12);
    EXPECT_FALSE(decoder.DecodeSound().samples.empty());

    // The world is shared by the whole process; it is reset here and again at the end so that
    // neither earlier nodes nor this player leak into another test.
    Stage::World::Instance().Reset();
    auto node = Stage::Node::Create("video");
    auto player = node->AddComponent<Stage::VideoPlayer>();
    player->SetUrl(path.string());
    int ended = 0;
    auto owner = Core::MakeShared<Core::Object>();
    player->OnEnded.Add(owner.Get(), [&ended] { ++ended; });
    player->Play();
    // At most 60 steps of 1/30 second, two seconds for a video of 0.6, so a player that never ends
    // fails the test instead of hanging it.
    for (int i = 0; i < 60 && !ended; ++i) Stage::World::Instance().Step(1 / 30.0f);
    EXPECT_EQ(ended, 1);
    // Frames count from 0, so this is the last of the six.
    EXPECT_EQ(player->Frame(), 5);
    Stage::World::Instance().Reset();
}

TEST_F(PackerTest, IndexesListBundlesWhereTheyBelong) {
    PackContent(Options());
    // The host index lists the host bundle alone, although that bundle depends on the shipped ui.
    const auto shipped = Index(Options().out), host = Index(Options().hostOut);
    ASSERT_EQ(shipped.bundles.size(), 2u);
    EXPECT_EQ(shipped.bundles[0].name, "ui");
    EXPECT_EQ(shipped.bundles[1].deps, std::vector<std::string>{"ui"});
    ASSERT_EQ(host.bundles.size(), 1u);
    const auto& extra = host.bundles[0];
    // Comes from "version=3" in bundles.txt.
    EXPECT_EQ(extra.version, 3u);
    const auto bytes = Read(fs::path(Options().hostOut) / extra.file);
    EXPECT_EQ(extra.size, bytes.size());
    EXPECT_EQ(extra.crc, Core::Crypto::Crc32(bytes));
    EXPECT_EQ(bytes.substr(0, 2), "PK");
    // The file name carries eight hex digits, which change with the content; the rebuild test
    // below relies on that.
    EXPECT_TRUE(std::regex_match(extra.file, std::regex("extra_[0-9a-f]{8}\\.bundle")));
}

TEST_F(PackerTest, SecondRunDoesNoWorkAndAnEditRebuildsOnlyItsBundle) {
    const auto first = PackContent(Options());
    // The drawn files button, dot, wall and star, and the icon heart.
    EXPECT_EQ(first.svgsRendered, 5);
    EXPECT_EQ(first.soundsSynthesised, 1);
    EXPECT_EQ(first.bundlesWritten, 3);

    // Same folders and same cache, with nothing edited in between.
    const auto second = PackContent(Options());
    EXPECT_EQ(second.svgsRendered, 0);
    EXPECT_EQ(second.soundsSynthesised, 0);
    EXPECT_EQ(second.atlasesBuilt, 0);
    EXPECT_EQ(second.bundlesWritten, 0);

    const auto before = Index(Options().out);
    // Another colour at the same size, so one picture, one atlas and the room bundle have to be
    // made again.
    Write(C("art/room/wall.svg"), Svg("#E2A468", 80));
    const auto third = PackContent(Options());
    EXPECT_EQ(third.svgsRendered, 1);
    EXPECT_EQ(third.atlasesBuilt, 1);
    EXPECT_EQ(third.bundlesWritten, 1);
    const auto after = Index(Options().out);
    // A bundle keeps its file name as long as its content stays the same, and gets another one
    // when the content changes.
    EXPECT_EQ(after.bundles.at(0).file, before.bundles.at(0).file);  // ui unchanged
    EXPECT_NE(after.bundles.at(1).file, before.bundles.at(1).file);  // room rebuilt
    EXPECT_EQ(Tree(Options().out).size(), 3u) << "the old room bundle is gone";
}

TEST_F(PackerTest, BadContentNamesFileAndLineAndKeepsTheLastGoodOutput) {
    struct Case {
        const char* name;
        const char* file;
        const char* text;
        // The path the error must name. It differs from file where a whole folder is at fault, as
        // with art/nobody.
        const char* blamed;
        // 0 where the fault concerns the file or folder as a whole.
        int line;
        const char* reason;
    };
    // Each case replaces or adds one source file, and the rest of the content stays good. Some
    // depend on the fixture's numbers: borders of 30 and 30 use up the 60 units of the button, and
    // ui/button may not be swapped for room/wall because ui does not depend on room.
    const Case cases[] = {
        {"malformed SVG", "art/ui/dot.svg",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\">\n<rect>\n</svg>\n", "art/ui/dot.svg", 3,
         "malformed XML"},
        {"SVG too large for a page", "art/ui/dot.svg",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1100\" height=\"10\"/>\n", "art/ui/dot.svg", 0,
         "too large for an atlas page"},
        {"malformed template", "templates/ui/Panel.xml",
         "<Node name=\"Panel\">\n  <Image sprite=\"ui/button\">\n</Node>\n", "templates/ui/Panel.xml", 3, "XML"},
        {"unknown sprite", "templates/ui/Panel.xml",
         "<Node name=\"Panel\">\n  <Node name=\"a\">\n    <Image sprite=\"ui/nothing\"/>\n  </Node>\n</Node>\n",
         "templates/ui/Panel.xml", 3, "missing sprite 'ui/nothing'"},
        {"sprite of a bundle not depended on", "templates/ui/Panel.xml",
         "<Node name=\"Panel\">\n  <Image sprite=\"room/wall\"/>\n</Node>\n", "templates/ui/Panel.xml", 2,
         "missing sprite"},
        {"unknown template", "templates/room/Room.xml", "<Node name=\"Room\">\n\n  <Node from=\"ui/Nope\"/>\n</Node>\n",
         "templates/room/Room.xml", 3, "unknown template"},
        {"unknown component", "templates/room/Room.xml", "<Node name=\"Room\">\n  <Sprinkler/>\n</Node>\n",
         "templates/room/Room.xml", 2, "unknown component 'Sprinkler'"},
        {"unknown field", "templates/room/Room.xml", "<Node name=\"Room\">\n  <Image sprit=\"ui/dot\"/>\n</Node>\n",
         "templates/room/Room.xml", 2, "no field 'sprit'"},
        {"unknown clip of a state", "templates/room/Room.xml",
         "<Node name=\"Room\">\n  <Animator inline=\"state Show ui/Show; state Hide ui/Hide\"/>\n</Node>\n",
         "templates/room/Room.xml", 2, "missing clip 'ui/Hide'"},
        {"unknown font", "templates/room/Room.xml", "<Node name=\"Room\">\n  <Text font=\"Nunito-Black\"/>\n</Node>\n",
         "templates/room/Room.xml", 2, "missing font"},
        {"timeline with an unknown track kind", "timelines/ui/Intro.timeline", "duration 1\n\ntrack Spline Path\n",
         "timelines/ui/Intro.timeline", 3, "unknown track kind 'Spline'"},
        {"timeline with an unknown field", "timelines/ui/Intro.timeline",
         "track AudioTrack Sound\nclip 0 1 sound=ui/click pitch=2\n", "timelines/ui/Intro.timeline", 2,
         "no field 'pitch'"},
        {"timeline with a missing clip", "timelines/ui/Intro.timeline",
         "track AnimationTrack Panel\nclip 0 1 clip=ui/Hide\n", "timelines/ui/Intro.timeline", 2,
         "missing clip 'ui/Hide'"},
        {"director with a missing timeline", "templates/room/Room.xml",
         "<Node name=\"Room\">\n  <TimelineDirector timeline=\"ui/Outro\"/>\n</Node>\n", "templates/room/Room.xml", 2,
         "missing timeline 'ui/Outro'"},
        {"director binding a track its timeline lacks", "templates/room/Room.xml",
         "<Node name=\"Room\">\n\n  <TimelineDirector timeline=\"ui/Intro\" bindings=\"Panel=. "
         "Door=door\"/>\n</Node>\n",
         "templates/room/Room.xml", 3, "timeline 'ui/Intro' has no track 'Door'"},
        {"clip with an unknown property", "clips/ui/Show.clip", "length 1\ntrack . wobble\n", "clips/ui/Show.clip", 2,
         "unknown property"},
        {"bad recipe", "sounds/ui/click.recipe", "note triangle E6\nnote sine Q9\n", "sounds/ui/click.recipe", 2,
         "bad pitch"},
        {"unknown icon", "art/ui/icons.txt", "heart test-heart 32\nstar no-such-icon 32\n", "art/ui/icons.txt", 2,
         "no icon"},
        {"slice without middle", "art/ui/button.slice", "# insets\nborder 30 30 30 30\n", "art/ui/button.slice", 2,
         "no middle"},
        {"unlisted bundle folder", "art/nobody/x.svg", "<svg/>", "art/nobody", 0, "bundles.txt"},
        {"font outside the packages", "fonts/ui/fonts.txt", "Test.ttf npm ../secret.ttf\n", "fonts/ui/fonts.txt", 1,
         ".."},
        {"font name with an unclosed quote", "fonts/ui/fonts.txt", "\"Test.ttf npm fake-font/Test.ttf\n",
         "fonts/ui/fonts.txt", 1, "plain file names"},
        {"video of unknown art", "video/Intro.video", "size 32 32\nlength 1\nlayer a nowhere/none\n",
         "video/Intro.video", 3, "no art"},
        {"video key before its layer", "video/Intro.video", "size 32 32\nlength 1\nkey a 0 0 0 1 1\n",
         "video/Intro.video", 3, "no layer"},
        {"video of an odd size", "video/Intro.video", "size 33 32\nlength 1\n", "video/Intro.video", 1, "even"},
        {"price list without prices", "store/prices.json", "{\"currency\": \"USD\"}\n", "store/prices.json", 0,
         "\"prices\" object"},
        {"video keys out of order", "video/Intro.video",
         "size 32 32\nlength 1\nlayer a ui/dot\nkey a 0.5 0 0 1 1\nkey a 0.2 0 0 1 1\n", "video/Intro.video", 5,
         "rising time"},
    };
    // One good pack first, so there is output that a failed run could damage.
    PackContent(Options());
    const auto good = Tree(Options().out), goodHost = Tree(Options().hostOut);
    for (const auto& c : cases) {
        const auto path = C(c.file);
        // Some cases add a file the fixture never wrote; the flag decides below between restoring
        // and deleting.
        const bool existed = fs::exists(path);
        const auto original = existed ? Read(path) : std::string();
        Write(path, c.text);
        try {
            PackContent(Options());
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ContentError& error) {
            // File, line and reason are compared separately, so an error that is right in
            // substance but points at the wrong place still fails.
            EXPECT_EQ(error.File(), C(c.blamed).generic_string()) << c.name;
            EXPECT_EQ(error.Line(), c.line) << c.name << ": " << error.what();
            EXPECT_NE(error.Reason().find(c.reason), std::string::npos) << c.name << ": " << error.what();
        }
        // Names and bytes of both output folders must be untouched after a refused pack.
        EXPECT_EQ(Tree(Options().out), good) << c.name;
        EXPECT_EQ(Tree(Options().hostOut), goodHost) << c.name;
        // Undoes the case, or the next one would run into this fault too. An added source is
        // removed by the blamed path, so that for art/nobody the folder goes with its file; an
        // empty folder left there could be refused again.
        if (existed)
            Write(path, original);
        else
            fs::remove_all(C(fs::path(c.blamed).generic_string()));
    }
    // The refused runs in between have not cost the good content its cache entries.
    EXPECT_EQ(PackContent(Options()).bundlesWritten, 0) << "restored content packs from the cache again";
}

// The good content passes first without an output folder appearing; then a missing sprite shows
// that the references are still checked.
TEST_F(PackerTest, CheckOnlyRefusesBadContentAndWritesNoOutput) {
    auto options = Options();
    options.checkOnly = true;
    PackContent(options);
    EXPECT_FALSE(fs::exists(options.out));
    Write(C("templates/ui/Panel.xml"), "<Node name=\"Panel\">\n  <Image sprite=\"ui/none\"/>\n</Node>\n");
    EXPECT_THROW(PackContent(options), ContentError);
}

TEST_F(PackerTest, NeverReplacesOrPrunesFoldersAndFilesItDidNotMake) {
    // The output folder exists before the first pack and holds a file the packer did not write, so
    // the packer must refuse instead of replacing the folder.
    Write(_root / "a/content/notes.txt", "someone's notes");
    Write(_root / "a/cache/keep.me", "not a cache entry");
    EXPECT_THROW(PackContent(Options()), std::runtime_error);
    EXPECT_EQ(Read(_root / "a/content/notes.txt"), "someone's notes");
    // With the foreign folder gone the same options pack, and the unknown file in the cache has to
    // survive that run.
    fs::remove_all(_root / "a/content");
    PackContent(Options());
    EXPECT_EQ(Read(_root / "a/cache/keep.me"), "not a cache entry");

    struct Case {
        const char* name;
        std::string out, hostOut, cache;
    };
    const auto content = (_root / "content").string();
    // The output is replaced as a whole, so an output folder that is the content, or lies inside
    // it, would wipe the sources. Sharing a folder between output and host, or putting the cache
    // inside the output, would let one step remove what another wrote.
    for (const auto& c :
         {Case{"out is the content", content, "", ""}, Case{"out inside the content", content + "/art", "", ""},
          Case{"host beside itself", (_root / "x").string(), (_root / "x").string(), ""},
          Case{"cache inside out", (_root / "y").string(), "", (_root / "y/cache").string()}}) {
        auto options = Options();
        options.out = c.out, options.hostOut = c.hostOut, options.cache = c.cache;
        EXPECT_THROW(PackContent(options), std::runtime_error) << c.name;
    }
    // One of the sources is still there after the runs that were aimed at the content folder.
    EXPECT_TRUE(fs::exists(C("art/ui/button.svg")));
}

TEST_F(PackerTest, BundleHoldsAtlasSoundsTemplatesClipsAndFonts) {
    PackContent(Options());
    const auto index = Index(Options().out);
    const auto entries = ReadBundle((fs::path(Options().out) / index.bundles.at(0).file).string());
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const auto& [name, bytes] : entries) names.push_back(name);
    // The names come out of a map, so the expected list is in alphabetical order and not in
    // packing order.
    EXPECT_EQ(names, (std::vector<std::string>{"atlases/ui.atlas.json", "atlases/ui_0.png", "clips/ui/Show.clip",
                                               "fonts/Test.ttf", "sounds/ui/click.wav", "templates/ui/Panel.xml",
                                               "timelines/ui/Intro.timeline"}));
    std::string error;
    // Falls back to an empty tree when parsing fails; the check below then reports the parser's
    // message.
    const auto atlas = Core::Json::ParseTree(entries.at("atlases/ui.atlas.json"), &error).value_or(Core::FieldTree());
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(Core::Json::WriteTree(At(atlas, {"pages"})), R"(["ui_0.png"])");
    const auto& button = At(atlas, {"sprites", "ui/button"});
    EXPECT_EQ(Core::Json::WriteTree(At(button, {"w"})), "120");  // 60 canvas units at scale 2
    // The borders are written in pixels too: 20 units at scale 2.
    EXPECT_EQ(Core::Json::WriteTree(At(button, {"border"})), "[40,40,40,40]");
    const auto& heart = At(atlas, {"sprites", "ui/heart"});
    EXPECT_EQ(Core::Json::WriteTree(At(heart, {"w"})), "64");  // listed at 32 units
    // The icon's centre is opaque pink on the page.
    const auto page = DecodePng(entries.at("atlases/ui_0.png"));
    // The heart is 64 pixels wide and high, so 32 from its corner is the middle, which the icon's
    // circle covers.
    const auto* centre =
        page.At(static_cast<int>(At(heart, {"x"}).UInt()) + 32, static_cast<int>(At(heart, {"y"}).UInt()) + 32);
    EXPECT_EQ(centre[3], 255);
    // The icon's fill has a red of 240 and a green of 86, so these limits leave room for rounding.
    EXPECT_GT(centre[0], 200);
    EXPECT_LT(centre[1], 120);
    EXPECT_EQ(entries.at("sounds/ui/click.wav").substr(0, 4), "RIFF");
}

// A folder's units.txt measures its sprites in game units: the atlas records pixels per game unit.
TEST_F(PackerTest, UnitsMeasureAFoldersSpritesInGameUnits) {
    // The one number is how many canvas units make one game unit.
    Write(C("art/room/units.txt"), "100\n");
    PackContent(Options());
    const auto index = Index(Options().out);
    std::map<std::string, std::string> room;
    for (const auto& bundle : index.bundles)
        if (bundle.name == "room") room = ReadBundle((fs::path(Options().out) / bundle.file).string());
    const auto atlas = Core::Json::ParseTree(room.at("atlases/room.atlas.json"));
    EXPECT_EQ(Core::Json::WriteTree(At(*atlas, {"sprites", "room/wall", "scale"})),
              "200");  // 2 pixels a unit, 100 units
    // Zero, a word and two numbers: the file must hold a single number above zero.
    for (const char* bad : {"0\n", "a\n", "100 2\n"}) {
        Write(C("art/room/units.txt"), bad);
        EXPECT_THROW(PackContent(Options()), ContentError) << bad;
    }
}

// Drawn levels become the engine's level files: shipped ones beside the index the game looks them
// up by, host ones on the static host only.
TEST_F(PackerTest, DrawnLevelsShipWithTheirIndexOrLieOnTheHost) {
    // The first level has two pages and ships; the "host" line in the second sends its page to the
    // host.
    Write(C("levels/level_01.level"), "level 1\npage\nmarks 2\nlayer\noooooo\npage\nmarks 2\nlayer\nooo\nooo\n");
    Write(C("levels/level_02.level"), "level 2\nhost\npage\nmarks 2\nlayer\noooooo\n");
    PackContent(Options());
    const auto shipped = Tree(_root / "a/content");
    const auto host = Tree(_root / "a/host");
    EXPECT_TRUE(shipped.count("levels/level_1_1.json"));
    EXPECT_TRUE(shipped.count("levels/level_1_2.json"));
    EXPECT_FALSE(shipped.count("levels/level_2_1.json"));
    // On the host the page lies at the top of the folder, without the levels/ part used in the
    // shipped output.
    EXPECT_TRUE(host.count("level_2_1.json"));
    std::string error;
    const auto index = Core::Json::ParseTree(shipped.at("levels/LevelsCacheInfo.txt"), &error);
    ASSERT_TRUE(index) << error;
    // The index lists pages by order and page number, both counted from 1, and leaves out the
    // level on the host.
    EXPECT_EQ(Core::Json::WriteTree(At(*index, {"levels"})),
              R"([{"order":1,"page":1,"fileName":"level_1_1.json"},{"order":1,"page":2,"fileName":"level_1_2.json"}])");

    // The file to add and the reason expected; the map below holds its text under the same key.
    // The second file is called level_03 but draws level 1: the id comes from the text and not
    // from the file name.
    const std::pair<std::string, std::string> faults[] = {
        {"levels/old.json", "levels holds .level drawings only"},
        {"levels/level_03.level", "level 1 is drawn twice"},
        {"levels/level_04.level", "not whole triples"},
    };
    const std::map<std::string, std::string> texts = {
        {"levels/old.json", "{}"},
        {"levels/level_03.level", "level 1\npage\nmarks 2\nlayer\noooooo\n"},
        {"levels/level_04.level", "level 4\npage\nmarks 2\nlayer\nooooo\n"},
    };
    for (const auto& [file, reason] : faults) {
        Write(C(file), texts.at(file));
        try {
            PackContent(Options());
            ADD_FAILURE() << file;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
        // Removed again, so that the next round meets its own fault alone.
        fs::remove(C(file));
    }
    EXPECT_TRUE(Tree(_root / "a/content").count("levels/level_1_2.json"));  // the last good output stays
}

}  // namespace
}  // namespace Quorlin::Game::Pack
