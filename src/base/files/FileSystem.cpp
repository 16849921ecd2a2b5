/*
 * Carries out the file operations with POSIX calls and std::filesystem, turning each failure into
 * an errno value. The instance in use sits in one process-wide slot guarded by a mutex: Current
 * copies the shared pointer out, and Override swaps another in and later puts the previous one
 * back. The lock covers only the slot, not the operations.
 */
#include "base/files/FileSystem.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quorlin::Core {
namespace {

struct Seam {
    std::mutex mutex;
    Shared<FileSystem> current = MakeShared<FileSystem>();
};

Seam& GetSeam() {
    // Created on first use, which C++ makes thread-safe, so callers in static initialisers find it
    // ready too.
    static Seam seam;
    return seam;
}

Shared<FileSystem> Exchange(Shared<FileSystem> next) {
    auto& seam = GetSeam();
    std::lock_guard lock(seam.mutex);
    return std::exchange(seam.current, std::move(next));
}

}  // namespace

int FileSystem::Open(const std::string& path, int flags, int mode, int& fd) {
    // O_CLOEXEC keeps the descriptor from leaking into programs started with exec.
    fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    return fd < 0 ? errno : 0;
}

int FileSystem::Write(int fd, const void* data, std::size_t size) {
    auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            // A signal interrupted the call before any byte was written, so the same range is
            // tried again.
            if (errno == EINTR) continue;
            return errno;
        }
        // After 4 of 10 bytes, the next call starts at byte 4 with 6 left.
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

int FileSystem::Sync(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

int FileSystem::Close(int fd) { return ::close(fd) == 0 ? 0 : errno; }

int FileSystem::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int FileSystem::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0 ? 0 : errno; }

int FileSystem::SyncFolder(const std::string& path) {
    int fd = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // The errno value is saved before close, which may overwrite it.
    int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

int FileSystem::MakeFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) return error.value();
    // Confirms that a folder is really there; anything else at that path gives ENOTDIR.
    return std::filesystem::is_directory(path, error) ? 0 : ENOTDIR;
}

int FileSystem::Read(const std::string& path, std::string& bytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    // Cleared only once the file is open, so a failed open leaves the caller's bytes alone, while
    // a later read error can leave part of the file in them.
    bytes.clear();
    char buffer[65536];
    while (true) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            return error;
        }
        // A count of zero is the end of the file; an empty file gives empty bytes and success.
        if (count == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return 0;
}

Shared<FileSystem> FileSystem::Current() {
    auto& seam = GetSeam();
    std::lock_guard lock(seam.mutex);
    return seam.current;
}

FileSystem::Override::Override(Shared<FileSystem> fileSystem) {
    // Checked before the swap, since callers use what Current returns without testing it for null.
    if (!fileSystem) ThrowNullRef("an empty file system override");
    _previous = Exchange(std::move(fileSystem));
}

// Overrides must end in reverse order: if A is set and then B, ending B brings back A, and ending
// A brings back the one before it.
FileSystem::Override::~Override() { Exchange(std::move(_previous)); }

}  // namespace Quorlin::Core
