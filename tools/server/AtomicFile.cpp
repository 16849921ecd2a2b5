/*
 * Makes file changes durable with plain POSIX calls, because the order of write, sync and rename
 * matters here. Write fills and syncs a temporary file, renames it over the target and then syncs
 * the folder, while AppendLine adds to the file in place. Both send their bytes through WriteAll,
 * and a failed step ends in Fail, which throws with the system's reason.
 */
#include "server/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Quorlin::Server {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
    throw std::runtime_error(what + " " + path.string() + ": " + std::strerror(errno));
}

void WriteAll(int fd, std::string_view contents, const std::filesystem::path& path) {
    while (!contents.empty()) {
        // write may take only part of the data: if it accepts 4096 of 10000 bytes, the loop goes
        // on with the other 5904. A call interrupted by a signal is simply repeated.
        ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", path);
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the rename is done; a folder that cannot be synced loses no data
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void AtomicFile::Write(const std::filesystem::path& path, std::string_view contents, std::filesystem::perms mode) {
    std::filesystem::path temp = path;
    // The name extends the target's own path, so both lie in one folder and rename can swap them
    // in one step. The process id keeps two processes from sharing a temporary file.
    temp += ".tmp-" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) Fail("cannot create", temp);
    try {
        WriteAll(fd, contents, temp);
        // fchmod sets the exact mode, since open filters it through the umask and ignores it for a
        // file that already exists. The sync must come before the rename, or a crash could leave
        // the new name on incomplete data.
        if (::fchmod(fd, static_cast<mode_t>(mode)) != 0 || ::fsync(fd) != 0) Fail("cannot sync", temp);
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        Fail("cannot close", temp);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        Fail("cannot replace", path);
    }
    SyncFolder(path.parent_path());
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    // An empty file sets a fail flag on `text` only, so it is returned as an empty string and not
    // as nothing.
    if (file.bad()) return std::nullopt;
    return text.str();
}

void AtomicFile::AppendLine(const std::filesystem::path& path, std::string_view line) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, static_cast<mode_t>(Shared));
    if (fd < 0) Fail("cannot open", path);
    std::string text(line);
    // Joined to the line before writing, so that both normally go out in a single append.
    text += '\n';
    try {
        WriteAll(fd, text, path);
        ::fsync(fd);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
}

}  // namespace Quorlin::Server
