/*
 * Exercises Bundle over zip archives that ZipMaker builds in memory: looking entries up by name,
 * reading their bytes, refusing malformed archives, and keeping made objects in a cache. KitZip
 * supplies one archive whose names are picked so that some match once, some twice and some not at
 * all. Opening gives back a bundle or nothing and puts the reason in an error string, so the
 * handle is asserted first with that string as the message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "stage/assets/Bundle.h"
#include "stage/assets_ZipMaker.h"

namespace Quorlin::Stage {
namespace {

// The two Pill entries make a bare name ambiguous, and Button exists just as a variant. The page's
// bytes are built with an explicit length of 10, because a plain literal would end at its first
// zero byte. A new entry here changes the count of eight that the reading test expects, and can
// turn a name that matched once into an ambiguous one.
std::string KitZip() {
    return Quorlin::Testing::ZipMaker()
        .Add("templates/kit/Window.xml", "<Node name=\"Window\"/>")
        .Add("templates/kit/Button.green.xml", "<Node/>")
        .Add("templates/kit/Pill.xml", "kit pill")
        .Add("templates/hud/Pill.xml", "hud pill")
        .Add("clips/kit/WindowShow.clip", "clip")
        .Add("atlases/ui.atlas.json", "{}")
        .Add("atlases/ui_0.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10))
        .Add("sounds/kit/click.wav", "RIFF")
        .Build();
}

TEST(Bundle, FindsEntriesByPathFileNameOrBareNameIgnoringCase) {
    std::string error;
    auto bundle = Bundle::OpenMemory(KitZip(), "kit", error);
    ASSERT_TRUE(bundle) << error;
    struct Case {
        const char* name;
        const char* folder;
        const char* path;  // null: not found or ambiguous
    };
    // The folder narrows the search by path: "Pill" alone has two matches, while "Pill" under
    // "templates/kit" has one. "indow" misses because a name has to match from the start of a path
    // component. "ui" finds ui.atlas.json, yet "Button" does not find Button.green.xml, so the
    // double extension of an atlas is dropped and a variant suffix is not.
    const Case cases[] = {
        {"Window", "", "templates/kit/Window.xml"},
        {"window.XML", "", "templates/kit/Window.xml"},
        {"TEMPLATES/kit/window.xml", "", "templates/kit/Window.xml"},
        {"kit/Window", "", "templates/kit/Window.xml"},
        {"Window", "templates", "templates/kit/Window.xml"},
        {"Window", "clips", nullptr},
        {"WindowShow", "", "clips/kit/WindowShow.clip"},
        {"Button.green", "templates", "templates/kit/Button.green.xml"},
        {"Button", "templates", nullptr},  // a variant is not the plain template
        {"ui", "atlases", "atlases/ui.atlas.json"},
        {"ui.atlas.json", "", "atlases/ui.atlas.json"},
        {"ui_0", "", "atlases/ui_0.png"},
        {"click", "sounds", "sounds/kit/click.wav"},
        {"Pill", "", nullptr},
        {"hud/Pill", "", "templates/hud/Pill.xml"},
        {"Pill", "templates/kit", "templates/kit/Pill.xml"},
        {"indow", "", nullptr},
        {"", "", nullptr},
    };
    for (const auto& c : cases) {
        std::string why;
        auto path = bundle->Resolve(c.name, c.folder, &why);
        if (c.path) {
            // The reason for a miss is folded into the compared value, so a failure prints why
            // nothing was found.
            EXPECT_EQ(path.value_or("<none: " + why + ">"), c.path) << c.name;
        } else {
            // The streamed text is evaluated when the check fails, that is, when path holds a
            // value, so dereferencing it there is valid.
            EXPECT_FALSE(path) << c.name << " found " << *path;
            EXPECT_FALSE(why.empty());
        }
    }
    std::string why;
    bundle->Resolve("Pill", "", &why);
    // The candidates are named in the order KitZip adds them.
    EXPECT_EQ(why, "bundle 'kit': 'Pill' is ambiguous (templates/kit/Pill.xml, templates/hud/Pill.xml)");
}

TEST(Bundle, ReadsEntriesFromFileAndMemory) {
    auto path = (std::filesystem::temp_directory_path() / "lumora-kit-test.bundle").string();
    { std::ofstream(path, std::ios::binary) << KitZip(); }
    std::string error;
    auto fromFile = Bundle::OpenFile(path, "kit", error);
    // Removing the file before the first read shows that an open bundle does not go back to its
    // path. It comes ahead of the assertion so that a failed open leaves no file behind either.
    std::filesystem::remove(path);
    ASSERT_TRUE(fromFile) << error;
    auto fromMemory = Bundle::OpenMemory(KitZip(), "kit", error);
    ASSERT_TRUE(fromMemory) << error;
    for (auto* bundle : {fromFile.Get(), fromMemory.Get()}) {
        // If the read fails, value_or puts its message into the comparison.
        EXPECT_EQ(bundle->ReadText("window", error).value_or(error), "<Node name=\"Window\"/>");
        EXPECT_EQ(bundle->ReadBytes("ui_0.png", error).value_or(error), std::string("\x89PNG\r\n\x1a\n\0\0", 10));
        EXPECT_EQ(bundle->Entries().size(), 8u);
    }
    EXPECT_FALSE(fromMemory->ReadBytes("nothing", error));
    EXPECT_EQ(error, "bundle 'kit': no entry 'nothing'");
}

TEST(Bundle, BrokenBundlesGiveClearErrors) {
    auto good = KitZip();
    struct Case {
        std::string bytes;
        std::string error;
    };
    // A zip reader starts from a record at the end of the file, so losing the last 10 bytes is as
    // fatal as losing half. The name cases have intact archives: one bad entry refuses the whole
    // bundle, even beside a good one such as ok.txt.
    const Case cases[] = {
        {good.substr(0, good.size() / 2), "bundle 'kit': truncated or not a zip file"},
        {good.substr(0, good.size() - 10), "bundle 'kit': truncated or not a zip file"},
        {"", "bundle 'kit': truncated or not a zip file"},
        {"just some text, not an archive at all", "bundle 'kit': truncated or not a zip file"},
        {Quorlin::Testing::ZipMaker().Add("../evil.txt", "x").Build(),
         "bundle 'kit': entry '../evil.txt' has an unsafe name (absolute or with '..')"},
        {Quorlin::Testing::ZipMaker().Add("ok.txt", "x").Add("templates/../../etc/passwd", "x").Build(),
         "bundle 'kit': entry 'templates/../../etc/passwd' has an unsafe name (absolute or with '..')"},
        {Quorlin::Testing::ZipMaker().Add("/etc/passwd", "x").Build(),
         "bundle 'kit': entry '/etc/passwd' has an unsafe name (absolute or with '..')"},
        {Quorlin::Testing::ZipMaker().Add("C:/windows/x", "x").Build(),
         "bundle 'kit': entry 'C:/windows/x' has an unsafe name (absolute or with '..')"},
        {Quorlin::Testing::ZipMaker().Add("a\\..\\b", "x").Build(),
         "bundle 'kit': entry 'a\\..\\b' has an unsafe name (absolute or with '..')"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Bundle::OpenMemory(c.bytes, "kit", error)) << c.bytes.size() << " bytes";
        EXPECT_EQ(error, c.error);
    }

    std::string error;
    // The third argument stores a checksum that does not belong to "fine". Opening still succeeds,
    // since checksums are compared when an entry is read, and the sound entry beside it stays
    // readable.
    auto damaged = Bundle::OpenMemory(
        Quorlin::Testing::ZipMaker().Add("a.txt", "hello").Add("b.txt", "fine", 0xdeadbeef).Build(), "kit", error);
    ASSERT_TRUE(damaged) << error;
    EXPECT_EQ(damaged->ReadText("a", error).value_or(error), "hello");
    EXPECT_FALSE(damaged->ReadText("b", error));
    EXPECT_EQ(error, "bundle 'kit': entry 'b.txt' is damaged (CRC mismatch)");

    EXPECT_FALSE(Bundle::OpenFile("/nonexistent/kit_00000000.bundle", "kit", error));
    EXPECT_EQ(error, "bundle 'kit': no file '/nonexistent/kit_00000000.bundle'");
}

TEST(Bundle, EntryNameSafety) {
    // Two dots count when they are a whole path component: "..a" and "a..b/c" pass, "a/.." does
    // not. Empty names, backslashes, colons and line breaks are refused wherever they stand.
    for (const char* safe : {"a", "a/b.txt", "a..b/c", "..a", "a/..b", "x/y/z.png"})
        EXPECT_TRUE(IsSafeEntryName(safe)) << safe;
    for (const char* unsafe : {"", "..", "../a", "a/..", "a/../b", "/a", "\\a", "c:x", "a\\b", "a\nb"}) {
        EXPECT_FALSE(IsSafeEntryName(unsafe)) << unsafe;
    }
}

}  // namespace
}  // namespace Quorlin::Stage

namespace Quorlin::Stage {
namespace {

TEST(Bundle, ReleasingTheUnusedKeepsWhatIsHeldAndTheRegistrations) {
    std::string error;
    auto bundle = Bundle::OpenMemory(KitZip(), "kit", error);
    ASSERT_TRUE(bundle) << error;
    auto make = [] { return Core::MakeShared<Core::Object>(); };
    auto held = bundle->Cached<Core::Object>("texture:held", make);
    bundle->Cached<Core::Object>("texture:loose", make);
    bundle->Cached<Core::Object>("clip:loose", make);
    bundle->Cached<Core::Object>("atlas:ui", make);
    bundle->Cached<Core::Object>("font:Nunito", make);
    // Five objects are cached. The loose texture and the loose clip go; the atlas and the font
    // stay although nobody here holds them, so the kind before the colon matters as well as the
    // holders.
    EXPECT_EQ(bundle->ReleaseUnused(), 2u);
    EXPECT_EQ(bundle->CachedCount(), 3u) << "the held texture, the atlas and the font stay";
    // This maker returns null, so getting the held object back proves that the cached one was
    // used.
    EXPECT_EQ(bundle->Cached<Core::Object>("texture:held", [] { return Shared<Core::Object>(); }), held);
    held.Reset();
    // With its last outside holder gone, the texture has become releasable too.
    EXPECT_EQ(bundle->ReleaseUnused(), 1u);
}

}  // namespace
}  // namespace Quorlin::Stage
