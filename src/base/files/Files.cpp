/*
 * Turns the errno values of the file system seam into FileResult and builds whole-file operations
 * on them. A write runs through AtomicWriter as Begin, Append any number of times, then Commit;
 * the target keeps its old content until the rename. Any failure before that leads to Abandon,
 * directly or through the destructor, which closes and removes the temporary.
 */
#include "base/files/Files.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/files/FileSystem.h"

namespace Quorlin::Core {
namespace {

// Together with the process id this gives each write its own temporary name, even when two threads
// write the same file.
std::atomic<unsigned> temporaryCounter{0};
/// How many ".corrupt" names a file may be set aside under before it stays where it is.
constexpr int MaxSetAsideNames = 1000;

std::string FolderOf(const std::string& path) {
    auto parent = std::filesystem::path(path).parent_path().string();
    // A bare file name has no parent path; "." makes it the current folder.
    return parent.empty() ? "." : parent;
}

/// Removes what writes of this file left in processes stopped before their rename: the temporaries
/// "<file>.tmp-<pid>-<n>" of other processes. Once for each file in a process, at its first write.
void RemoveStaleTemporaries(const std::string& path, FileSystem& files) {
    static std::mutex mutex;
    static std::set<std::string> cleaned;
    {
        // The lock covers only the set, so the folder scan does not hold up writers of other
        // files.
        std::lock_guard hold(mutex);
        // The insert fails for a path already seen, which is what limits the scan to the first
        // write.
        if (!cleaned.insert(path).second) return;
    }
    const auto prefix = std::filesystem::path(path).filename().string() + ".tmp-";
    // The trailing dash matters: without it, process 12 would take the files of process 123 for
    // its own.
    const auto own = prefix + std::to_string(::getpid()) + "-";
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields an empty loop, so a missing
    // folder is reported by the later open.
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(path), error)) {
        const auto name = entry.path().filename().string();
        if (name.starts_with(prefix) && !name.starts_with(own)) files.Remove(entry.path().string());
    }
}

}  // namespace

FileResult FileResult::FromErrno(int code, const std::string& step, const std::string& path) {
    FileResult result;
    // Zero gives a default result, which is Ok, so callers can pass any return value straight in.
    if (code == 0) return result;
    result.code = code;
    // A used-up disk quota counts as a full disk.
    if (code == ENOSPC || code == EDQUOT) {
        result.outcome = FileOutcome::DiskFull;
    } else if (code == ENOENT) {
        result.outcome = FileOutcome::NotFound;
    } else {
        result.outcome = FileOutcome::Failed;
    }
    result.message = fmt::format("{} '{}': {}", step, path, std::strerror(code));
    return result;
}

AtomicWriter::AtomicWriter(std::string path) : _path(std::move(path)) {}

AtomicWriter::~AtomicWriter() { Abandon(); }

FileResult AtomicWriter::Begin() {
    // Drops a write still in progress, using the file system it began with, before _files is
    // replaced below.
    Abandon();
    _failed = false;
    _files = FileSystem::Current();
    RemoveStaleTemporaries(_path, *_files);
    _temporary = fmt::format("{}.tmp-{}-{}", _path, ::getpid(), temporaryCounter++);
    int error = _files->Open(_temporary, O_WRONLY | O_CREAT | O_TRUNC, 0644, _fd);
    if (error) {
        _fd = -1;
        _failed = true;
        return FileResult::FromErrno(error, "create", _temporary);
    }
    return {};
}

FileResult AtomicWriter::Append(std::string_view bytes) {
    // EBADF stands for a missing Begin or an earlier failure; after one failed write no more bytes
    // are accepted, as the temporary may have a gap.
    if (_fd < 0 || _failed) return FileResult::FromErrno(EBADF, "write", _path);
    int error = _files->Write(_fd, bytes.data(), bytes.size());
    if (error) {
        _failed = true;
        return FileResult::FromErrno(error, "write", _path);
    }
    return {};
}

FileResult AtomicWriter::Commit() {
    // Also reached on a second Commit, because a successful one leaves _fd at -1.
    if (_fd < 0 || _failed) {
        Abandon();
        return FileResult::FromErrno(EBADF, "write", _path);
    }
    auto& files = *_files;
    // The sync comes before the rename; otherwise a power cut could leave the new name pointing at
    // content that never reached the disk.
    if (int error = files.Sync(_fd)) {
        Abandon();
        return FileResult::FromErrno(error, "sync", _path);
    }
    // The descriptor is given up before closing, so that Abandon cannot close it a second time
    // when Close fails.
    int fd = std::exchange(_fd, -1);
    if (int error = files.Close(fd)) {
        Abandon();
        return FileResult::FromErrno(error, "close", _path);
    }
    if (int error = files.Rename(_temporary, _path)) {
        Abandon();
        return FileResult::FromErrno(error, "rename", _path);
    }
    // The temporary now lives under the target's name, so Abandon has nothing left to remove.
    _temporary.clear();
    // The new content is in place; a failed folder sync only means it may not survive a power cut.
    if (int error = files.SyncFolder(FolderOf(_path)))
        Log::Warning("{} (the file is written)", FileResult::FromErrno(error, "sync folder of", _path).message);
    return {};
}

// Can be called repeatedly: the descriptor and the name are reset as they are used. Their errors
// are ignored, since the caller already has the result that matters.
void AtomicWriter::Abandon() {
    if (!_files) return;
    if (_fd >= 0) _files->Close(std::exchange(_fd, -1));
    if (!_temporary.empty()) _files->Remove(std::exchange(_temporary, {}));
}

FileResult Files::Write(const std::string& path, std::string_view bytes) {
    AtomicWriter writer(path);
    // On an early return the writer's destructor cleans up the temporary.
    if (auto result = writer.Begin(); !result) return result;
    if (auto result = writer.Append(bytes); !result) return result;
    return writer.Commit();
}

FileResult Files::Read(const std::string& path, std::string& bytes) {
    return FileResult::FromErrno(FileSystem::Current()->Read(path, bytes), "read", path);
}

std::string Files::ReadText(const std::string& path) {
    std::string text;
    if (!Read(path, text)) return {};
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

FileResult Files::Delete(const std::string& path) {
    return FileResult::FromErrno(FileSystem::Current()->Remove(path), "delete", path);
}

bool Files::Exists(const std::string& path) {
    std::error_code error;
    // False for folders too, and for paths that cannot be examined.
    return std::filesystem::is_regular_file(path, error);
}

FileResult Files::CreateFolder(const std::string& path) {
    return FileResult::FromErrno(FileSystem::Current()->MakeFolders(path), "create folder", path);
}

std::string Files::SetAside(const std::string& path) {
    for (int n = 1; n <= MaxSetAsideNames; ++n) {
        auto candidate = n == 1 ? path + ".corrupt" : path + ".corrupt-" + std::to_string(n);
        if (Exists(candidate)) continue;
        // Only the first free name is tried; if this rename fails, the search does not go on.
        return FileSystem::Current()->Rename(path, candidate) == 0 ? candidate : std::string();
    }
    return {};
}

}  // namespace Quorlin::Core
