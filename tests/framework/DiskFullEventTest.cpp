/*
 * Checks that the static disk-full event copes with a handler that removes itself while the event
 * is being raised. Two watchers register, a save on a file system that reports ENOSPC raises the
 * event, and their counters show who heard it.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "base/files/FileSystem.h"
#include "device/TempFolder.h"
#include "framework/FailingFileSystem.h"
#include "framework/FrameworkFixture.h"
#include "framework/storage/UniversalFile.h"

namespace Quorlin::Core {
namespace {

/// Hears the disk-full event; the first one it hears it stops listening, from inside the event.
class DiskFullWatcher : public Object {
public:
    void Listen() { UniversalFile::OnDiskFull.Add(this, &DiskFullWatcher::OnDiskFull); }
    void OnDiskFull() {
        ++heard;
        if (leaveOnFirst) UniversalFile::OnDiskFull.Remove(this, &DiskFullWatcher::OnDiskFull);
    }
    int heard = 0;
    bool leaveOnFirst = false;
};

class DiskFullEventTest : public Testing::FrameworkTest {
protected:
    void TearDown() override {
        // The event is static and outlives the fixture, so both watchers are taken off before the
        // fixture lets go of them.
        for (auto& watcher : {leaving, staying}) UniversalFile::OnDiskFull.RemoveAll(watcher.Get());
        FrameworkTest::TearDown();
    }

    void SaveOnAFullDisk() {
        // A new failing file system per call restarts the step count, so the first step fails in
        // each save; the override ends with this function.
        FileSystem::Override full(MakeShared<Quorlin::Testing::FailingFileSystem>(1, ENOSPC));
        UniversalFile::Save(folder.File("save.json"), std::string_view("{}"));
    }

    Quorlin::Testing::TempFolder folder;
    Shared<DiskFullWatcher> leaving = MakeShared<DiskFullWatcher>();
    Shared<DiskFullWatcher> staying = MakeShared<DiskFullWatcher>();
};

TEST_F(DiskFullEventTest, AFullDiskReachesEachHandlerWhichMayLeaveFromInside) {
    leaving->leaveOnFirst = true;
    leaving->Listen();
    staying->Listen();
    SaveOnAFullDisk();
    EXPECT_EQ(leaving->heard, 1);
    EXPECT_EQ(staying->heard, 1);
    SaveOnAFullDisk();
    EXPECT_EQ(leaving->heard, 1);
    EXPECT_EQ(staying->heard, 2);
    EXPECT_EQ(UniversalFile::OnDiskFull.Count(), 1u);
}

}  // namespace
}  // namespace Quorlin::Core
