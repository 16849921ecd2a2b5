/*
 * Tests how library bundle records get real files, with names, sizes and checksums taken from the
 * packed bytes. A small content folder holds the records and a text list that maps a record id to
 * content bundles. BuildLibraryBundles reads both and returns the files for the host, those
 * shipped with the game, and the new record values. PatchBundleRecords then writes those values
 * into a record tree. Further tests cover records in part files, joined bundles, clashing names
 * and faulty input.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <filesystem>

#include <fstream>

#include "base/crypto/Crypto.h"
#include "base/fields/FieldTree.h"
#include "base/fields/Json.h"
#include "framework/data/BundlesCacheInfo.h"
#include "pack/BundleWriter.h"
#include "pack/ContentError.h"
#include "pack/LibraryBundles.h"

namespace Quorlin::Game::Pack {
namespace {

namespace fs = std::filesystem;

class LibraryBundlesTest : public ::testing::Test {
protected:
    // Two tests also call this by hand inside their loops, so it first removes what an earlier
    // round left behind.
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root = fs::temp_directory_path() / ("lumora-library-bundles-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "content" / "library");
        // Record 4 ships with the game and record 42 does not; the list written below gives
        // content to record 4 alone.
        Write("library/bundle.json", R"([
            {"id": 4, "title": "main-ui", "file": {"version": 1, "crc": "00", "binary": "android/main-ui-ab12"},
             "inBuild": true},
            {"id": 42, "title": "chapter-3", "file": {"version": 1, "crc": "00", "binary": "android/chapter-3-c6e9"},
             "inBuild": false}])");
        Write("library-bundles.txt", "# record bundle\n4 kit\n");
    }
    void TearDown() override { fs::remove_all(root); }
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // build reads it. It makes no folders: the parent must exist already.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / "content" / path) << text; }
    LibraryBundleFiles Build() {
        return BuildLibraryBundles((root / "content").string(), {{"kit", {{"templates/kit/Window.xml", "<Node/>"}}}},
                                   (root / "scratch").string());
    }

    fs::path root;
};

TEST_F(LibraryBundlesTest, EveryRecordGetsAHashedFileAndShippedOnesAreIndexed) {
    auto files = Build();
    const auto& ui = files.records.at(4);
    EXPECT_TRUE(ui.binary.starts_with("android/main-ui-"));
    // The old ending "ab12" is replaced by another of four characters.
    EXPECT_EQ(ui.binary.size(), std::string("android/main-ui-").size() + 4);
    const auto& bytes = files.host.at(ui.binary);
    EXPECT_EQ(ui.size, bytes.size());
    // Eight lower-case hex digits with leading zeros, so a checksum of 0x1a2b would be written as
    // 00001a2b.
    EXPECT_EQ(ui.crc, fmt::format("{:08x}", Core::Crypto::Crc32(bytes)));
    // The shipped name is "bundles_" and the path with its slash turned into "_" and its last "-"
    // part dropped: android/main-ui-ab12 becomes bundles_android_main-ui.
    EXPECT_EQ(files.shipped.at("bundles_android_main-ui"), bytes);
    EXPECT_FALSE(files.shipped.count("bundles_android_chapter-3"));  // left to the web
    // Record 42 has no line in the list and still gets a file on the host.
    EXPECT_TRUE(files.host.count(files.records.at(42).binary));

    // ReadBundle takes a path, so the bytes go to disk first.
    std::ofstream(root / "ui.zip", std::ios::binary) << bytes;
    auto entries = ReadBundle((root / "ui.zip").string());
    EXPECT_TRUE(entries.count("templates/kit/Window.xml"));
    // Besides its content the bundle carries a JSON list, named after the record's title, of the
    // entries packed into it.
    EXPECT_EQ(entries.at("data/main-ui.json"), R"(["templates/kit/Window.xml"])");

    auto index = Core::Json::FromJson<Core::BundlesCacheInfo>(files.shipped.at("BundlesCacheInfo.txt"));
    // The index covers shipped bundles, so record 42 is not in it.
    ASSERT_EQ(index.bundles.size(), 1u);
    EXPECT_EQ(index.bundles[0].id, 4);
    EXPECT_EQ(index.bundles[0].fileName, ui.binary);
    EXPECT_EQ(files.shipped.at("ClipsCacheInfo.txt"), "{\n  \"Clips\": []\n}\n");

    std::string error;
    auto records = Core::Json::ParseTree(R"([{"id": 4, "file": {"binary": "old", "crc": "00", "size": 1}}])", &error);
    // Changes the tree in place; the old name and checksum must give way to those of the build.
    PatchBundleRecords(*records, files);
    const auto& patched = *records->Items()[0].Find("file");
    EXPECT_EQ(patched.Find("binary")->Text(), ui.binary);
    EXPECT_EQ(patched.Find("crc")->Text(), ui.crc);
}

TEST_F(LibraryBundlesTest, RecordsOfAPartFileGetTheirFilesToo) {
    Write("library/bundle.offers.json", R"([
        {"id": 4000, "title": "offer-moneybox", "file": {"version": 1, "crc": "00000000", "binary": "android/offer-moneybox"},
         "inBuild": false}])");
    auto files = Build();
    ASSERT_TRUE(files.records.count(4000));
    const auto& offer = files.records.at(4000);
    // The name in the record has no hash part, so its own last part "moneybox" is taken for one
    // and replaced.
    EXPECT_TRUE(offer.binary.starts_with("android/offer-")) << offer.binary;
    EXPECT_TRUE(files.host.count(offer.binary));
    EXPECT_NE(offer.crc, "00000000");
    EXPECT_TRUE(files.records.count(4));  // the main file's records stay
}

TEST_F(LibraryBundlesTest, ARecordMayJoinSeveralContentBundles) {
    Write("library-bundles.txt", "4 kit windows\n");
    const std::map<std::string, std::map<std::string, std::string>> content = {
        {"kit", {{"templates/kit/Window.xml", "<Node/>"}}},
        {"windows", {{"templates/windows/AlertWindow.xml", "<Node/>"}}}};
    auto files = BuildLibraryBundles((root / "content").string(), content, (root / "scratch").string());
    std::ofstream(root / "ui.zip", std::ios::binary) << files.host.at(files.records.at(4).binary);
    auto entries = ReadBundle((root / "ui.zip").string());
    EXPECT_TRUE(entries.count("templates/kit/Window.xml"));
    EXPECT_TRUE(entries.count("templates/windows/AlertWindow.xml"));

    // Naming one content bundle twice gives the same entry twice, which is refused instead of one
    // copy quietly winning.
    Write("library-bundles.txt", "4 kit kit\n");
    try {
        BuildLibraryBundles((root / "content").string(), content, (root / "scratch").string());
        ADD_FAILURE() << "an entry given twice";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("two content bundles give templates/kit/Window.xml"),
                  std::string::npos)
            << error.what();
    }
}

// The game keeps a bundle under its file name without the part after the last "-", so records
// that differ only there would be one file and one bundle would silently stand for the other.
TEST_F(LibraryBundlesTest, RecordsWhoseFilesWouldBeKeptAsOneAreRefusedByName) {
    struct Case {
        const char* offers;
        const char* clash;  // empty: the records keep files of their own
    };
    // The first three lists clash and the last two do not. A flat name clashes as well, because
    // android/main-ui-ab12 and android_main-ui-0000 both end up as bundles_android_main-ui. By
    // contrast chapter-3-c6e9-x loses just its "-x" and stays apart from chapter-3.
    for (
        auto [offers, clash] : {
            Case{
                R"([{"id": 7, "title": "main-ui-copy", "file": {"binary": "android/main-ui-99ff"}}])",
                R"(library/bundle.offers.json:0: bundle records 4 "main-ui" ("android/main-ui-ab12", library/bundle.json) and 7 "main-ui-copy" ("android/main-ui-99ff", library/bundle.offers.json))"},
            // Names written without a hash part lose their own last part in its place.
            Case{
                R"([{"id": 7, "title": "offer-moneybox", "file": {"binary": "android/offer-moneybox"}},
                      {"id": 8, "title": "offer-comeback", "file": {"binary": "android/offer-comeback"}}])",
                R"(records 7 "offer-moneybox" ("android/offer-moneybox", library/bundle.offers.json) and 8 "offer-comeback")"},
            Case{
                R"([{"id": 7, "title": "flat", "file": {"binary": "android_main-ui-0000"}}])",
                R"(and 7 "flat" ("android_main-ui-0000", library/bundle.offers.json) would be kept as one file "bundles_android_main-ui")"},
            Case{R"([{"id": 43, "title": "chapter-3-extra", "file": {"binary": "android/chapter-3-c6e9-x"}}])", ""},
            Case{R"([{"id": 43, "title": "chapter-4", "file": {"binary": "android/chapter-4-c6e9"}}])", ""},
        }) {
        SCOPED_TRACE(offers);
        // Starts the round from a fresh folder, so nothing of the previous list is left.
        SetUp();
        Write("library/bundle.offers.json", offers);
        if (!*clash) {
            auto files = Build();
            // Records 4 and 42 of the main file and record 43 of the part file, each with a host
            // file of its own.
            EXPECT_EQ(files.records.size(), 3u);
            EXPECT_EQ(files.host.size(), 3u);
            continue;
        }
        try {
            Build();
            ADD_FAILURE() << "kept as one file";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(clash), std::string::npos) << error.what();
        }
    }
}

TEST_F(LibraryBundlesTest, FaultsNameTheirFile) {
    struct Case {
        const char* file;
        const char* text;
        const char* fault;
    };
    // In the last case the list still names record 4, which the rewritten library no longer has;
    // the bad path is what must be reported.
    for (auto [file, text, fault] :
         {Case{"library-bundles.txt", "4 nowhere\n", "no content bundle \"nowhere\""},
          Case{"library-bundles.txt", "4\n", "expected: RECORD_ID CONTENT_BUNDLE"},
          Case{"library/bundle.json", R"([{"id": 1, "title": "x", "file": {"binary": "../up-1"}}])",
               "is not a plain relative path"}}) {
        // Restores the good files first, so a fault from one round cannot be reported in the next.
        SetUp();
        Write(file, text);
        try {
            Build();
            ADD_FAILURE() << fault;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(fault), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Quorlin::Game::Pack
