#pragma once

#include <string>
#include <string_view>

#include "base/Ref.h"
#include "base/files/FileResult.h"

namespace Quorlin::Core {

class FileSystem;

/// Writes a file so that a crash or a full disk leaves either the old content or the new one:
/// a temporary file in the same folder, synced, renamed over the target, the folder synced. The
/// first write of a file in a process removes the temporaries that stopped processes left of it.
class AtomicWriter {
public:
    explicit AtomicWriter(std::string path);
    ~AtomicWriter();  ///< abandons an uncommitted write
    AtomicWriter(const AtomicWriter&) = delete;
    AtomicWriter& operator=(const AtomicWriter&) = delete;

    FileResult Begin();
    FileResult Append(std::string_view bytes);
    /// Syncs, renames into place and syncs the folder. Once the rename is done the write counts as
    /// done: a failed folder sync after it is logged as a warning, not returned.
    FileResult Commit();
    /// Closes and removes the temporary file.
    void Abandon();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
    Shared<FileSystem> _files;  ///< the seam in place when the write began, used for all its steps
    std::string _temporary;
    int _fd = -1;
    bool _failed = false;
};

/// Whole-file reads and writes through the file system seam. Writes are atomic.
class Files {
public:
    static FileResult Write(const std::string& path, std::string_view bytes);
    /// The file's bytes into `bytes`; NotFound when it does not exist.
    static FileResult Read(const std::string& path, std::string& bytes);
    /// The file as UTF-8 text (a leading byte-order mark dropped), or empty when unreadable.
    static std::string ReadText(const std::string& path);
    static FileResult Delete(const std::string& path);
    static bool Exists(const std::string& path);
    static FileResult CreateFolder(const std::string& path);
    /// Keeps a file that cannot be used for a person to look at: renames it to the first free
    /// name of "<path>.corrupt", "<path>.corrupt-2", ... Returns that name, or empty when the file
    /// could not be moved.
    static std::string SetAside(const std::string& path);
};

}  // namespace Quorlin::Core
