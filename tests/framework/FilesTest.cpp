/*
 * Exercises file storage, the cloud callbacks and the byte conversion of records. The file tests
 * work in a temporary folder, with the log captured and a listener on the disk-full event, and
 * swap in a failing file system through a scoped override to reach error paths. That event is
 * static, so the fixture takes its listener off again after each test. The cloud test drives
 * pending answers by hand, and the last test sends a record to bytes and back.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/Ref.h"
#include "base/files/Files.h"
#include "device/TempFolder.h"
#include "framework/FailingFileSystem.h"
#include "framework/LogCapture.h"
#include "framework/storage/EditorCloud.h"
#include "framework/storage/IO.h"
#include "framework/storage/ReadResult.h"
#include "framework/storage/UniversalFile.h"

namespace Quorlin::Core {
namespace {

/// Counts the disk-full notices it hears.
class DiskFullListener : public Object {
public:
    void OnDiskFull() { ++heard; }
    int heard = 0;
};

class UniversalFileTest : public ::testing::Test {
protected:
    Quorlin::Testing::TempFolder folder;
    Quorlin::Testing::LogCapture log;
    Shared<DiskFullListener> listener = MakeShared<DiskFullListener>();
    void SetUp() override { UniversalFile::OnDiskFull.Add(listener.Get(), &DiskFullListener::OnDiskFull); }
    void TearDown() override { UniversalFile::OnDiskFull.RemoveAll(listener.Get()); }
};

TEST_F(UniversalFileTest, SavesAndLoadsTextAndBytes) {
    const auto path = folder.File("library.json");
    UniversalFile::Save(path, std::string_view("{\"v\":1}"));
    EXPECT_TRUE(UniversalFile::Exists(path));
    EXPECT_EQ(UniversalFile::LoadText(path), "{\"v\":1}");
    // The bytes 0xef, 0xbb, 0xbf are the UTF-8 byte order mark. LoadBytes must keep them, while
    // LoadText below drops them from the start of a text.
    const Bytes binary{0, 0xff, 0xef, 0xbb, 0xbf, 10};
    UniversalFile::Save(path, ByteView(binary));  // replaces, never appends
    EXPECT_EQ(UniversalFile::LoadBytes(path), binary);

    std::ofstream(folder.File("bom.txt"), std::ios::binary) << "\xEF\xBB\xBFtext";
    EXPECT_EQ(UniversalFile::LoadText(folder.File("bom.txt")), "text");

    UniversalFile::Delete(path);
    EXPECT_FALSE(UniversalFile::Exists(path));
    EXPECT_NO_THROW(UniversalFile::Delete(path));        // already gone
    EXPECT_FALSE(UniversalFile::Exists(folder.Path()));  // a folder is not a file
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(UniversalFileTest, ReadFailuresAreTheEmptyTextOrAnError) {
    const auto missing = folder.File("missing.txt");
    // A missing file is an empty text plus a warning for LoadText, but an exception for LoadBytes,
    // so callers of LoadText cannot tell a missing file from an empty one by the result.
    EXPECT_EQ(UniversalFile::LoadText(missing), "");
    ASSERT_EQ(log.Of(LogType::Warning).size(), 1u);
    EXPECT_NE(
        log.Of(LogType::Warning)[0].find("error on LoadText in UniversalFile, path = " + missing + " exeption = "),
        std::string::npos);
    EXPECT_THROW(UniversalFile::LoadBytes(missing), FileError);
    EXPECT_THROW(UniversalFile::Delete(folder.Path()), FileError);  // a folder cannot be unlinked
}

TEST_F(UniversalFileTest, FoldersAreMadeWithTheirParents) {
    const auto deep = folder.File("Levels/level/7");
    UniversalFile::CreateDirectory(deep);
    UniversalFile::CreateDirectory(deep);
    EXPECT_TRUE(std::filesystem::is_directory(deep));
    UniversalFile::Save(deep + "/page1.json", std::string_view("{}"));
    EXPECT_EQ(UniversalFile::LoadText(deep + "/page1.json"), "{}");
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(UniversalFileTest, FailuresAreLoggedAndOnlyAFullDiskIsAnnounced) {
    // Save does not make the missing parent folders; the failure carries ENOENT and is logged as
    // an error without a notice.
    UniversalFile::Save(folder.File("no/such/folder/file.txt"), std::string_view("x"));
    ASSERT_EQ(log.Of(LogType::Error).size(), 1u);
    EXPECT_NE(log.Of(LogType::Error)[0].find("CreateDirectory ex message:"), std::string::npos);
    EXPECT_NE(log.Of(LogType::Error)[0].find("HResult=" + std::to_string(ENOENT)), std::string::npos);
    EXPECT_EQ(listener->heard, 0);

    struct Case {
        int error;
        int notices;
        std::int32_t code;
    };
    const Case cases[] = {{ENOSPC, 1, UniversalFile::HR_ERROR_DISK_FULL},
                          {EDQUOT, 1, UniversalFile::HR_ERROR_HANDLE_DISK_FULL},
                          {EIO, 0, EIO}};
    for (const auto& c : cases) {
        listener->heard = 0;
        log.entries.clear();
        // The first counted step passes and the second fails. The override ends with each round,
        // and each round needs its own object because the step count does not reset.
        FileSystem::Override use(MakeShared<Quorlin::Testing::FailingFileSystem>(2, c.error));
        UniversalFile::Save(folder.File("a.txt"), std::string_view("x"));
        EXPECT_EQ(listener->heard, c.notices) << c.error;
        EXPECT_EQ(log.Of(LogType::Warning).size(), static_cast<std::size_t>(c.notices)) << c.error;
        // A full disk (ENOSPC) or a spent quota (EDQUOT) gives one warning and no error; EIO gives
        // one error and no warning, hence 1 - notices.
        EXPECT_EQ(log.Of(LogType::Error).size(), static_cast<std::size_t>(1 - c.notices)) << c.error;
        EXPECT_EQ(UniversalFile::HResult(FileResult::FromErrno(c.error, "write", "a.txt")), c.code);
    }

    // Folders go through the same handling; with no handler a full disk is only logged.
    UniversalFile::OnDiskFull.RemoveAll(listener.Get());
    listener->heard = 0;
    log.entries.clear();
    class FullFolders : public FileSystem {
        int MakeFolders(const std::string&) override { return ENOSPC; }
    };
    FileSystem::Override use(MakeShared<FullFolders>());
    UniversalFile::CreateDirectory(folder.File("x"));
    EXPECT_EQ(listener->heard, 0);
    EXPECT_EQ(log.Of(LogType::Warning).size(), 1u);
}

TEST_F(UniversalFileTest, FailingEachStepOfASaveLeavesTheOldContentOrTheNew) {
    const auto path = folder.File("PlayerData.json");
    // The two texts differ in letter and length, so a cut or mixed file equals neither.
    const std::string oldText(5000, 'o'), newText(9000, 'n');
    int failAt = 1;
    // Each round fails one step later than the last. The loop ends at the first round whose save
    // finishes before reaching the failing step; a save of five steps would end it at failAt 6.
    for (; failAt < 20; ++failAt) {
        UniversalFile::Save(path, std::string_view(oldText));
        listener->heard = 0;
        auto failing = MakeShared<Quorlin::Testing::FailingFileSystem>(failAt, ENOSPC);
        {
            FileSystem::Override use(failing);
            UniversalFile::Save(path, std::string_view(newText));
        }
        const std::string now = UniversalFile::LoadText(path);
        EXPECT_TRUE(now == oldText || now == newText) << "step " << failAt << " left " << now.size() << " bytes";
        const auto entries = std::distance(std::filesystem::directory_iterator(folder.Path()), {});
        EXPECT_EQ(entries, 1) << "a temporary file was left behind at step " << failAt;
        if (!failing->Failed()) {
            EXPECT_EQ(now, newText);
            break;
        }
        // Only a failure that kept the old content is a failed save worth announcing.
        EXPECT_EQ(listener->heard, now == oldText ? 1 : 0) << "step " << failAt;
    }
    // Ending at 6 or later means that at least five steps of a save were made to fail.
    EXPECT_GE(failAt, 6);
}

TEST_F(UniversalFileTest, DiskFullHandlersMayComeAndGoFromOtherThreads) {
    std::vector<Shared<DiskFullListener>> others;
    others.reserve(8);
    for (int i = 0; i < 8; ++i) others.push_back(MakeShared<DiskFullListener>());
    std::vector<std::thread> threads;
    threads.reserve(others.size());
    // The threads hold references to elements of others, so the vector must stay unchanged until
    // they are joined.
    for (auto& other : others)
        threads.emplace_back([&other] {
            for (int n = 0; n < 200; ++n) {
                UniversalFile::OnDiskFull.Add(other.Get(), &DiskFullListener::OnDiskFull);
                UniversalFile::OnDiskFull.Remove(other.Get(), &DiskFullListener::OnDiskFull);
            }
        });
    for (int n = 0; n < 200; ++n) UniversalFile::NotifyDiskFull();
    for (auto& thread : threads) thread.join();
    // The fixture's listener stays registered throughout and must hear all 200 notices whatever
    // the threads do. The others are not counted, since what they hear depends on timing; each
    // removes itself after adding, so one handler is left.
    EXPECT_EQ(listener->heard, 200);
    EXPECT_EQ(UniversalFile::OnDiskFull.Count(), 1u);
}

/// A cloud store whose answers come later, as a remote one's do.
class LaterCloud : public BaseCloud {
public:
    void Save(std::string_view, std::string_view) override {}
    // Only stores the handler. The answer comes when the test calls NotifySuccess or NotifyFail
    // for the key.
    void Load(std::string_view uniqueName, OnRead onDone) override { AddHandler(uniqueName, std::move(onDone)); }
    void Remove(std::string_view) override {}
};

TEST(CloudTest, OnePendingAnswerPerKey) {
    Quorlin::Testing::LogCapture log;
    std::vector<std::string> answers;
    auto collect = [&answers](const std::string& tag) {
        return BaseCloud::OnRead::Unowned([&answers, tag](const ReadResult& read) {
            answers.push_back(tag + (read.IsSuccess() ? ":ok:" + read.Data().value_or("-") : ":fail:" + *read.Error()));
        });
    };

    auto editor = MakeShared<EditorCloud>();
    editor->Load("save", collect("e1"));
    editor->Load("save", collect("e2"));  // answered at once, so never pending
    editor->Save("save", "data");
    editor->Remove("save");
    EXPECT_EQ(answers, (std::vector<std::string>{"e1:ok:", "e2:ok:"}));
    EXPECT_TRUE(log.Has(LogType::Log, "Fake loading from cloud by uniqueName=save, editor mode"));

    answers.clear();
    auto later = MakeShared<LaterCloud>();
    later->Load("save", collect("first"));
    // The key is still taken, so the second request fails at once and its answer comes before the
    // first one's. The first handler stays pending until NotifyFail removes it, which is why the
    // late success finds nobody.
    later->Load("save", collect("second"));
    later->NotifyFail("save", "offline");
    later->NotifySuccess("save", "late");  // nobody waits any more
    later->Load("other", collect("third"));
    later->RemoveHandler("other");
    later->NotifyFail("other", "x");
    EXPECT_EQ(answers, (std::vector<std::string>{"second:fail:BaseCloud -> AddHandler: key save already exists!",
                                                 "first:fail:offline"}));
    // The refused second load reaches its caller but is not logged as an error; the two errors
    // come from the notices without a handler.
    EXPECT_EQ(log.Of(LogType::Error).size(), 2u);
    EXPECT_TRUE(log.Has(LogType::Error, "BaseCloud -> NotifySuccess: handler not found for key: save"));
    EXPECT_TRUE(log.Has(LogType::Error, "BaseCloud -> NotifyFail: handler not found for key: other"));
}

struct Progress {
    int level = 0;
    std::vector<std::string> rooms;
    void Bind(Fields& fields) { FIELDS(fields, level, rooms); }
};

TEST(IoTest, RecordsRoundTripThroughBytes) {
    const Progress progress{12, {"hall", "kitchen"}};
    const auto back = IO::FromByteArray<Progress>(IO::ToByteArray(progress));
    EXPECT_EQ(back.level, 12);
    EXPECT_EQ(back.rooms, progress.rooms);
    // A level that is text throws instead of coming back as 0.
    EXPECT_THROW(IO::FromByteArray<Progress>(ToBytes("{\"level\":\"x\"}")), JsonError);
}

}  // namespace
}  // namespace Quorlin::Core
