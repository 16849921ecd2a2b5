#pragma once

#include <cstddef>
#include <string>

namespace Quorlin::Device {

/// The one seam for file system calls. Every step of a write goes through it, so a test can
/// fail any one step (or fill the disk) and see what the caller is left with. Each operation
/// returns 0 or an errno value. Implementations must be safe to call from several threads.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Opens (creating when asked) a file; `fd` receives the descriptor.
    virtual int Open(const std::string& path, int flags, int mode, int& fd);
    /// Writes all of `size` bytes (a short write is retried).
    virtual int Write(int fd, const void* data, std::size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const std::string& from, const std::string& to);
    virtual int Remove(const std::string& path);
    /// Flushes a folder's entries, so that a rename inside it survives a power cut.
    virtual int SyncFolder(const std::string& path);
    /// Creates the folder and its missing parents; an existing folder is no error.
    virtual int MakeFolders(const std::string& path);
    /// Reads a whole file.
    virtual int Read(const std::string& path, std::string& bytes);

    /// The file system every device class uses.
    static FileSystem& Current();
    /// Replaces it (tests); null restores the real one. The caller keeps ownership.
    static void SetCurrent(FileSystem* fileSystem);
};

}  // namespace Quorlin::Device
