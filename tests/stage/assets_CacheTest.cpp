/*
 * Tests the disk cache for downloaded bundles and the registry that opens bundles and does work in
 * the background. BundleCache files bytes by name, version and checksum, and takes the current
 * time as a plain argument, so expiry is tested without waiting. Work posted to Assets runs on
 * workers, and its answers run on the thread that calls WaitIdle, so the tests read their captured
 * locals after that call. The registry is shared by the whole process, which is why the tests that
 * open bundles in it unload them again.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "base/Log.h"
#include "base/crypto/Crypto.h"
#include "base/files/FileSystem.h"
#include "stage/assets/Assets.h"
#include "stage/assets/BundleCache.h"
#include "stage/assets_ZipMaker.h"

namespace Quorlin::Stage {
namespace {

namespace fs = std::filesystem;

// The process id keeps test processes that run at once apart. Within one process the path is the
// same for every instance, so two alive together would delete each other's files. The constructor
// clears the folder too, in case an aborted run left something there.
struct CacheFolder {
    std::string root = (fs::temp_directory_path() / ("lumora-cache-" + std::to_string(::getpid()))).string();
    CacheFolder() { fs::remove_all(root); }
    ~CacheFolder() { fs::remove_all(root); }
};

TEST(BundleCache, KeepsVersionsByNameAndChecksum) {
    // This is the well-known check value of CRC-32, which pins the variant before the cache relies
    // on it.
    EXPECT_EQ(Core::Crypto::Crc32("123456789"), 0xCBF43926u);
    CacheFolder folder;
    BundleCache cache(folder.root);
    const std::string v1 = "first bytes", v2 = "second bytes";

    // Flipping one bit gives a checksum that cannot match. Store reports failure as text and
    // success as an empty string, and the refused bytes must not show up as a version.
    EXPECT_EQ(cache.Store("kit", 1, Core::Crypto::Crc32(v1) ^ 1, v1, 1000),
              fmt::format("bundle 'kit': CRC mismatch (expected {:08x}, got {:08x})", Core::Crypto::Crc32(v1) ^ 1,
                          Core::Crypto::Crc32(v1)));
    EXPECT_TRUE(cache.Versions("kit").empty());

    ASSERT_EQ(cache.Store("kit", 1, Core::Crypto::Crc32(v1), v1, 1000), "");
    ASSERT_EQ(cache.Store("kit", 2, Core::Crypto::Crc32(v2), v2, 5000), "");
    ASSERT_EQ(cache.Store("ui", 1, Core::Crypto::Crc32(v1), v1, 5000), "");
    auto versions = cache.Versions("kit");
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[0].version, 1u);
    EXPECT_EQ(versions[1].crc, Core::Crypto::Crc32(v2));
    EXPECT_EQ(fs::path(versions[1].path).parent_path().filename(), "kit");

    // A successful Find is also a use, so this moves the last use of kit version 2 from 5000 to
    // 6000.
    EXPECT_TRUE(cache.Find("kit", 2, Core::Crypto::Crc32(v2), 6000));
    EXPECT_FALSE(cache.Find("kit", 2, Core::Crypto::Crc32(v1), 6000)) << "another checksum is another file";
    EXPECT_FALSE(cache.Find("kit", 3, Core::Crypto::Crc32(v2), 6000));

    // Expiry counts from the last use: v1 of kit was stored at 1000 and not used since.
    EXPECT_EQ(cache.RemoveExpired(7000, 3000), 1u);
    // At time 7000 with a limit of 3000, what was last used before 4000 goes: kit version 1, at
    // 1000. Kit version 2, at 6000, and ui, at 5000, stay.
    ASSERT_EQ(cache.Versions("kit").size(), 1u);
    EXPECT_EQ(cache.Versions("kit")[0].version, 2u);
    EXPECT_EQ(cache.Names(), (std::vector<std::string>{"kit", "ui"}));

    EXPECT_EQ(cache.ClearAll("kit"), 1u);
    EXPECT_TRUE(cache.Versions("kit").empty());
    EXPECT_EQ(cache.Versions("ui").size(), 1u);

    // The name becomes a folder under the root, so names that could lead elsewhere must be refused
    // before anything is written.
    for (const char* bad : {"../escape", "a/b", "", "..", "kit\n"}) {
        EXPECT_NE(cache.Store(bad, 1, Core::Crypto::Crc32(v1), v1, 0), "") << bad;
    }
    EXPECT_FALSE(fs::exists(fs::path(folder.root).parent_path() / "escape"));
}

TEST(BundleCache, WritesThroughTheFileSeamAndToldAFullDisk) {
    // Write reports an errno value as its result. The other file operations keep their base
    // behaviour, so the failure comes after the cache has begun its work.
    struct FullDisk : Core::FileSystem {
        int Write(int, const void*, std::size_t) override { return ENOSPC; }
    };
    CacheFolder folder;
    BundleCache cache(folder.root);
    const std::string bytes = "bundle bytes";
    std::string error;
    {
        // The override lasts as long as this object. The inner block ends it, so the last Store of
        // the test writes to the real disk and succeeds.
        Core::FileSystem::Override full(Core::MakeShared<FullDisk>());
        error = cache.Store("kit", 1, Core::Crypto::Crc32(bytes), bytes, 0);
    }
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    EXPECT_TRUE(cache.Versions("kit").empty());
    // The folder may or may not have been created before the write failed, and iterating a missing
    // one would throw, hence the check first.
    EXPECT_EQ(fs::exists(folder.root + "/kit") ? std::distance(fs::directory_iterator(folder.root + "/kit"), {}) : 0, 0)
        << "no temporary file is left";
    EXPECT_EQ(cache.Store("kit", 1, Core::Crypto::Crc32(bytes), bytes, 0), "");
}

TEST(Assets, LoadsInTheBackgroundAndAnswersOnThePumpingThread) {
    CacheFolder folder;
    fs::create_directories(folder.root);
    auto path = folder.root + "/kit_00000000.bundle";
    // The temporary stream is closed at the end of this statement, so the archive is complete on
    // disk before the load is posted.
    std::ofstream(path, std::ios::binary)
        << Quorlin::Testing::ZipMaker().Add("templates/kit/Window.xml", "<Node/>").Build();

    Ref<Bundle> opened;
    // The starting text tells a callback that never ran from one that ran with an empty error.
    std::string openError = "unset";
    auto main = std::this_thread::get_id();
    Assets::LoadAsync(path, "kit", Assets::Opened::Unowned([&](Ref<Bundle> b, const std::string& e) {
                          EXPECT_EQ(std::this_thread::get_id(), main);
                          opened = b;
                          openError = e;
                      }));
    Assets::WaitIdle();
    ASSERT_NE(openError, "unset");
    ASSERT_TRUE(opened) << openError;
    EXPECT_EQ(Assets::Find("kit"), opened);

    std::optional<std::string> text;
    int orphaned = 0;
    {
        // The owner dies with this block, before WaitIdle delivers answers, so its callback must
        // be dropped. The unowned read of the same entry below shows that the read itself works.
        auto owner = Core::MakeShared<Core::Object>();
        Assets::ReadAsync(
            opened, "Window", "templates",
            Assets::Read(owner.Get(), [&](const std::optional<std::string>&, const std::string&) { ++orphaned; }));
    }
    Assets::ReadAsync(
        opened, "Window", "templates",
        Assets::Read::Unowned([&](std::optional<std::string> bytes, const std::string&) { text = std::move(bytes); }));
    Assets::WaitIdle();
    EXPECT_EQ(Assets::Pending(), 0u);
    EXPECT_EQ(text.value_or("none"), "<Node/>");
    EXPECT_EQ(orphaned, 0);

    std::string error = "unset";
    Assets::LoadAsync(folder.root + "/missing.bundle", "gone",
                      Assets::Opened::Unowned([&](Ref<Bundle>, const std::string& e) { error = e; }));
    Assets::WaitIdle();
    ASSERT_NE(error, "unset");
    EXPECT_EQ(error, "bundle 'gone': no file '" + folder.root + "/missing.bundle'");
    Assets::UnloadAll();
}

TEST(Assets, BackgroundJobsRunSideBySideAndAnswerInTheOrderPosted) {
    // The first job goes on only once the second has run: on a single worker it would wait out the
    // cap, which only a broken pool reaches. A machine of one core has a single worker.
    const bool sideBySide = std::thread::hardware_concurrency() > 1;
    std::promise<void> secondRan;
    std::shared_future<void> second = secondRan.get_future().share();
    bool firstSawSecond = false;
    std::vector<int> answers;
    // A job has two halves: the outer function runs on a worker, and the function it returns runs
    // on the pumping thread. That is why answers and firstSawSecond need no lock.
    Assets::RunInBackground([&]() -> std::function<void()> {
        // With a single worker the condition stops before the wait, because the second job could
        // not start until this one returned.
        const bool saw = sideBySide && second.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
        // The result is captured by value, since the worker's local is gone by the time the answer
        // runs.
        return [&, saw] {
            firstSawSecond = saw;
            answers.push_back(1);
        };
    });
    Assets::RunInBackground([&]() -> std::function<void()> {
        secondRan.set_value();
        return [&] { answers.push_back(2); };
    });
    Assets::RunInBackground([&]() -> std::function<void()> { return [&] { answers.push_back(3); }; });
    Assets::WaitIdle();
    EXPECT_EQ(answers, (std::vector<int>{1, 2, 3}));  // the second finished first, and waited its turn
    EXPECT_EQ(firstSawSecond, sideBySide);

    // Answers dropped by a shutdown hold back none of the jobs posted after it.
    Assets::RunInBackground([&]() -> std::function<void()> { return [&] { answers.push_back(4); }; });
    Assets::Shutdown();
    Assets::RunInBackground([&]() -> std::function<void()> { return [&] { answers.push_back(5); }; });
    Assets::WaitIdle();
    // Just the last answer is compared, so the test does not depend on whether 4 was delivered
    // before the shutdown. It also shows that posting after a shutdown works again.
    EXPECT_EQ(answers.back(), 5);
    EXPECT_EQ(Assets::Pending(), 0u);
}

TEST(Assets, UnloadingReleasesWhatWasMadeFromTheBundle) {
    std::string error;
    auto bundle = Assets::LoadMemory(Quorlin::Testing::ZipMaker().Add("atlases/ui_0.png", "png").Build(), "ui", error);
    ASSERT_TRUE(bundle) << error;
    // A weak pointer watches the object without keeping it alive, so it can tell when the bundle
    // lets go.
    std::weak_ptr<Core::Object> made;
    auto texture =
        bundle->Cached<Core::Object>("texture:atlases/ui_0.png", [] { return Core::MakeShared<Core::Object>(); });
    made = texture.Std();
    // The maker would give null, so equality means that the cached object was returned.
    EXPECT_EQ(bundle->Cached<Core::Object>("texture:atlases/ui_0.png", [] { return Shared<Core::Object>(); }), texture);
    texture.Reset();
    EXPECT_FALSE(made.expired());

    auto source = Assets::TextSource("atlases");
    // The source searches the open bundles under its folder, ignoring case and extension: "UI_0"
    // reaches atlases/ui_0.png.
    EXPECT_EQ(source("UI_0").value_or("none"), "png");
    Core::Log::SetEcho(false);
    EXPECT_FALSE(source("kit/Window"));
    Core::Log::SetEcho(true);

    Assets::Unload("ui");
    EXPECT_TRUE(made.expired());
    EXPECT_FALSE(bundle) << "the registry owned the bundle";
    EXPECT_FALSE(Assets::Find("ui"));
    EXPECT_FALSE(Assets::ReadText("ui_0", "", error));
}

}  // namespace
}  // namespace Quorlin::Stage
