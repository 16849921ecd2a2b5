#pragma once

#include <cstddef>
#include <string>

#include "base/Ref.h"

namespace Quorlin::Core {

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

    /// The file system every file write and read of the program goes through. Hold the answer
    /// for the length of one operation, so that all its steps see the same file system.
    static Shared<FileSystem> Current();

    /// Puts a file system in place for its lifetime (tests), then restores the one before.
    /// Overrides nest; the file system stays alive while any operation still uses it.
    class Override {
    public:
        explicit Override(Shared<FileSystem> fileSystem);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Shared<FileSystem> _previous;
    };
};

}  // namespace Quorlin::Core
