/*
 * Checks file writing and reading against real temporary folders, with disk errors injected where
 * they matter. FailingFileSystem passes its calls on to the real file system except for one chosen
 * step, and FileSystem::Override puts it in place for the length of a scope. The main promise
 * tested is that a write which fails leaves the old content or the new, with no leftover beside
 * it.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "base/files/FileSystem.h"
#include "base/files/Files.h"
#include "device/TempFolder.h"

namespace Quorlin::Core {
namespace {

/// Fails the n-th counted step of a write (open, write, sync, close, rename, folder sync).
class FailingFileSystem : public FileSystem {
public:
    // Steps count from 1, so failAt 1 fails the very first call, and a number beyond the last step
    // fails nothing.
    FailingFileSystem(int failAt, int error) : _failAt(failAt), _error(error) {}
    int Steps() const { return _steps; }

    int Open(const std::string& path, int flags, int mode, int& fd) override {
        // A failing step returns before the real call, so no file is opened and fd is left as it
        // was.
        if (Fail()) return _error;
        return FileSystem::Open(path, flags, mode, fd);
    }
    int Write(int fd, const void* data, std::size_t size) override {
        if (Fail()) return _error;
        return FileSystem::Write(fd, data, size);
    }
    int Sync(int fd) override { return Fail() ? _error : FileSystem::Sync(fd); }
    int Close(int fd) override {
        int real = FileSystem::Close(fd);  // the descriptor goes whatever the answer
        return Fail() ? _error : real;
    }
    int Rename(const std::string& from, const std::string& to) override {
        return Fail() ? _error : FileSystem::Rename(from, to);
    }
    int SyncFolder(const std::string& path) override { return Fail() ? _error : FileSystem::SyncFolder(path); }

private:
    // Compares for equality, so exactly one step fails and later ones, such as closing after a
    // failed write, work again. Each call counts, whether it fails or not.
    bool Fail() { return ++_steps == _failAt; }
    int _failAt;
    int _error;
    int _steps = 0;
};

// Counts what lies directly in the folder, temporary files included, without looking into
// subfolders.
std::size_t CountEntries(const std::string& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(AtomicWrite, EveryFailedStepLeavesTheOldFileOrTheNew) {
    Quorlin::Testing::TempFolder folder;
    auto path = folder.File("save.json");
    const std::string oldText = "{\"level\":1}", newText = "{\"level\":2,\"coins\":9000}";
    int failAt = 1;
    // Moves the failure one step further each round until the write ends before reaching it. With
    // six steps, rounds 1 to 6 each fail one and round 7 goes through. The bound of 20 only keeps
    // the loop finite.
    for (; failAt < 20; ++failAt) {
        // Puts the old content back with the real file system, so each round starts alike and can
        // tell old from new.
        ASSERT_TRUE(Files::Write(path, oldText));
        auto failing = MakeShared<FailingFileSystem>(failAt, EIO);
        FileResult result;
        {
            // The override ends with this block; the checks after it must read through the real
            // file system, not the failing one.
            FileSystem::Override use(failing);
            result = Files::Write(path, newText);
        }
        std::string now;
        ASSERT_TRUE(Files::Read(path, now)) << "step " << failAt;
        EXPECT_TRUE(now == oldText || now == newText) << "step " << failAt << ": " << now;
        EXPECT_EQ(CountEntries(folder.Path()), 1u) << "a temporary file was left behind at step " << failAt;
        if (failing->Steps() < failAt) {  // nothing failed: the write went through
            EXPECT_TRUE(result);
            EXPECT_EQ(now, newText);
            break;
        }
        // The answer tells the caller which state it is left with: once the rename has put the
        // new content in place, a failed folder sync is no failed write.
        if (now == newText) {
            EXPECT_TRUE(result) << "step " << failAt << " came after the rename: " << result.message;
        } else {
            EXPECT_FALSE(result) << "step " << failAt << " failed but the write reported success";
            EXPECT_EQ(result.code, EIO);
        }
    }
    EXPECT_GE(failAt, 6) << "open, write, sync, close, rename and folder sync are separate steps";
}

TEST(AtomicWrite, TheFirstWriteRemovesTheTemporariesOfStoppedProcesses) {
    Quorlin::Testing::TempFolder folder;
    // What processes stopped between creating their temporary and renaming it left behind.
    for (const char* name : {"save.json.tmp-999999-0", "save.json.tmp-999998-4", "other.json.tmp-999999-0"})
        std::ofstream(folder.File(name)) << "{\"level\":";
    ASSERT_TRUE(Files::Write(folder.File("save.json"), "{}"));
    EXPECT_FALSE(std::filesystem::exists(folder.File("save.json.tmp-999999-0")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("save.json.tmp-999998-4")));
    EXPECT_TRUE(std::filesystem::exists(folder.File("other.json.tmp-999999-0"))) << "another file's is its own";
    // What remains is save.json itself and the neighbour's leftover.
    EXPECT_EQ(CountEntries(folder.Path()), 2u);
}

TEST(AtomicWrite, FullDiskIsToldApartFromOtherFailures) {
    struct Case {
        int error;
        FileOutcome outcome;
    };
    // A used-up quota (EDQUOT) counts as a full disk just like ENOSPC; the other two errors stay
    // general failures.
    for (auto [error, outcome] : {Case{ENOSPC, FileOutcome::DiskFull}, Case{EDQUOT, FileOutcome::DiskFull},
                                  Case{EIO, FileOutcome::Failed}, Case{EACCES, FileOutcome::Failed}}) {
        Quorlin::Testing::TempFolder folder;
        // Step 1, the open, has succeeded by then, so the failure comes with a file already
        // created. The target must still not exist afterwards.
        FileSystem::Override use(MakeShared<FailingFileSystem>(2, error));  // the write itself
        auto result = Files::Write(folder.File("a.bin"), "bytes");
        EXPECT_EQ(result.outcome, outcome) << error;
        EXPECT_NE(result.message.find("a.bin"), std::string::npos) << result.message;
        EXPECT_FALSE(Files::Exists(folder.File("a.bin")));
    }
}

TEST(Files, ReadsMissingFilesAndFoldersPlainly) {
    Quorlin::Testing::TempFolder folder;
    std::string bytes;
    EXPECT_EQ(Files::Read(folder.File("none"), bytes).outcome, FileOutcome::NotFound);
    // ReadText gives an empty text for a missing file, so a caller who must tell missing from
    // empty needs Read and its outcome.
    EXPECT_EQ(Files::ReadText(folder.File("none")), "");
    // Write does not create missing folders; the caller has to do so first.
    EXPECT_EQ(Files::Write(folder.File("no/such/folder/x"), "x").outcome, FileOutcome::NotFound);

    ASSERT_TRUE(Files::CreateFolder(folder.File("a/b")));
    ASSERT_TRUE(Files::CreateFolder(folder.File("a/b")));  // again: no error
    // The three leading bytes are the UTF-8 byte order mark, which ReadText takes off.
    ASSERT_TRUE(Files::Write(folder.File("a/b/t.txt"), "\xEF\xBB\xBFhello"));
    EXPECT_EQ(Files::ReadText(folder.File("a/b/t.txt")), "hello");
    // The length is given because the text begins with a zero byte and would otherwise count as
    // empty. Read must return such bytes unchanged.
    ASSERT_TRUE(Files::Write(folder.File("a/b/t.txt"), std::string("\0\1\2", 3)));
    ASSERT_TRUE(Files::Read(folder.File("a/b/t.txt"), bytes));
    EXPECT_EQ(bytes, std::string("\0\1\2", 3));
    EXPECT_TRUE(Files::Delete(folder.File("a/b/t.txt")));
    EXPECT_FALSE(Files::Exists(folder.File("a/b/t.txt")));
}

}  // namespace
}  // namespace Quorlin::Core
