/*
 * Runs KeyValueStore against real files in a temporary folder and checks, through a fresh store on
 * the same path, what a save really left on disk. Disk errors come from small FileSystem
 * subclasses installed by a scoped Override; once its block ends, the tests use the real files
 * again. Text that can be read but not accepted is kept under a second name and the store starts
 * empty, while a file that cannot be read at all blocks saving until a reload works.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <limits>
#include <optional>

#include "base/Log.h"
#include "base/files/FileSystem.h"
#include "base/files/Files.h"
#include "device/KeyValueStore.h"
#include "device/TempFolder.h"

namespace Quorlin::Device {
namespace {

// Turns the log's echo off for its scope. The destructor turns it on again even when a failed
// ASSERT leaves the test early.
struct QuietLog {
    QuietLog() { Core::Log::SetEcho(false); }
    ~QuietLog() { Core::Log::SetEcho(true); }
};

TEST(KeyValueStore, ValuesSurviveSaveAndReopenWithTheirTypes) {
    Quorlin::Testing::TempFolder folder;
    auto path = folder.File("data/settings.json");
    {
        KeyValueStore store(path);
        store.SetString("name", "Zoë \"the\" \\ tiler\n");
        store.SetInt("max", std::numeric_limits<std::int64_t>::max());
        store.SetInt("min", std::numeric_limits<std::int64_t>::min());
        store.SetInt("big", 9007199254740993);  // not exact as a double
        store.SetFloat("volume", 0.1);
        store.SetBool("music", false);
        store.SetString("gone", "x");
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Save());
    }
    KeyValueStore store(path);
    EXPECT_TRUE(store.Problem().empty());
    EXPECT_EQ(store.GetString("name"), "Zoë \"the\" \\ tiler\n");
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(store.GetInt("big"), 9007199254740993);
    EXPECT_EQ(store.GetFloat("volume"), 0.1);
    // The fallback is the opposite of the saved value, so a lost key would read true and fail
    // here.
    EXPECT_FALSE(store.GetBool("music", true));
    EXPECT_TRUE(store.HasKey("music"));
    EXPECT_FALSE(store.HasKey("gone"));

    // A value of another type reads as the fallback; an int reads as a float.
    EXPECT_EQ(store.GetInt("name", -1), -1);
    EXPECT_EQ(store.GetString("max", "none"), "none");
    // 2^53 + 1 lies halfway between two doubles and rounds to the even one, so the last digit goes
    // from 3 to 2.
    EXPECT_EQ(store.GetFloat("big"), 9007199254740992.0);

    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(KeyValueStore(path).HasKey("max"));
}

TEST(KeyValueStore, UnreadableFileIsKeptAsideAndReported) {
    QuietLog quiet;
    // In turn: a cut-off object, an array as root, a nested object, a null value and an empty
    // file. One unsupported value is enough to have the whole file set aside.
    for (std::string bad : {"{\"a\": 1,", "[1,2]", "{\"a\": {\"nested\": 1}}", "{\"a\": null}", ""}) {
        Quorlin::Testing::TempFolder folder;
        auto path = folder.File("settings.json");
        ASSERT_TRUE(Core::Files::Write(path, bad));
        KeyValueStore store(path);
        EXPECT_FALSE(store.Problem().empty()) << bad;
        EXPECT_FALSE(store.HasKey("a"));
        ASSERT_EQ(store.SetAsidePath(), path + ".corrupt");
        EXPECT_EQ(Core::Files::ReadText(store.SetAsidePath()), bad);

        store.SetBool("fresh", true);
        ASSERT_TRUE(store.Save());
        EXPECT_TRUE(KeyValueStore(path).GetBool("fresh"));
        EXPECT_EQ(Core::Files::ReadText(path + ".corrupt"), bad) << "the kept file must not be overwritten";
    }
}

TEST(KeyValueStore, FailedSaveIsReportedAndKeepsTheOldFile) {
    QuietLog quiet;
    Quorlin::Testing::TempFolder folder;
    auto path = folder.File("settings.json");
    KeyValueStore store(path);
    store.SetInt("coins", 10);
    ASSERT_TRUE(store.Save());

    struct FullDisk : Core::FileSystem {
        int Write(int, const void*, std::size_t) override { return ENOSPC; }
    };
    store.SetInt("coins", 20);
    Core::FileResult result;
    {
        Core::FileSystem::Override full(Core::MakeShared<FullDisk>());
        result = store.Save();
    }
    EXPECT_TRUE(result.DiskFull());
    EXPECT_EQ(KeyValueStore(path).GetInt("coins"), 10);
}

TEST(KeyValueStore, AfterAFailedReadSaveIsRefusedUntilAReloadSucceeds) {
    QuietLog quiet;
    Quorlin::Testing::TempFolder folder;
    auto path = folder.File("settings.json");
    {
        KeyValueStore first(path);
        first.SetInt("coins", 10);
        ASSERT_TRUE(first.Save());
    }
    struct Unreadable : Core::FileSystem {
        int Read(const std::string&, std::string&) override { return EIO; }
    };
    // The optional lets the store be built inside the override's block, where its first read
    // fails, and live on after the real file system is back.
    std::optional<KeyValueStore> opened;
    {
        Core::FileSystem::Override unreadable(Core::MakeShared<Unreadable>());
        opened.emplace(path);
    }
    auto& store = *opened;
    EXPECT_FALSE(store.HasKey("coins"));
    store.SetBool("music", false);
    auto refused = store.Save();
    EXPECT_FALSE(refused);
    // The save fails with the earlier read's code although the disk works again: writing now would
    // replace the coins, which this store never read.
    EXPECT_EQ(refused.code, EIO);
    EXPECT_NE(refused.message.find("settings.json"), std::string::npos) << refused.message;
    EXPECT_EQ(KeyValueStore(path).GetInt("coins"), 10) << "the unread settings were written over";

    store.Reload();
    EXPECT_EQ(store.GetInt("coins"), 10);
    store.SetBool("music", false);
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(KeyValueStore(path).GetBool("music", true));
}

}  // namespace
}  // namespace Quorlin::Device
