#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/crypto/Bytes.h"
#include "base/files/FileResult.h"
#include "framework/settings/AtomicEvent.h"

namespace Quorlin::Core {

/// Thrown by the reads and the delete of UniversalFile, which pass their failures on.
class FileError : public std::runtime_error {
public:
    explicit FileError(FileResult result) : std::runtime_error(result.message), _result(std::move(result)) {}
    const FileResult& Result() const { return _result; }

private:
    FileResult _result;
};

/// The game's gate to files in writable storage. Writes never throw: a full storage raises
/// OnDiskFull, any other failure is logged. Every save replaces the file atomically, so a failed
/// save leaves the old content whole.
class UniversalFile {
public:
    static constexpr std::int32_t HR_ERROR_HANDLE_DISK_FULL = -2147024857;  // 0x80070027
    static constexpr std::int32_t HR_ERROR_DISK_FULL = -2147024784;         // 0x80070070

    /// Raised on the thread of the failed call. Handlers may be added and removed from any thread.
    using DiskFullEvent = AtomicEvent<>;
    static DiskFullEvent OnDiskFull;

    static void Save(const std::string& path, ByteView bytes);
    /// The text as UTF-8 without a byte-order mark.
    static void Save(const std::string& path, std::string_view data);
    /// The whole file as text (a leading byte-order mark dropped); the empty text when unreadable.
    static std::string LoadText(const std::string& path);
    /// Throws FileError.
    static Bytes LoadBytes(const std::string& path);
    /// Throws FileError; a file that is not there is no failure.
    static void Delete(const std::string& path);
    static bool Exists(const std::string& path);
    /// Creates the folder and its missing parents; an existing one is no error.
    static void CreateDirectory(const std::string& path);
    static void NotifyDiskFull();

    /// The failure's code as the disk-full test compares it: one of the two disk-full codes for
    /// an out-of-space failure, else the system's error number.
    static std::int32_t HResult(const FileResult& failure);

private:
    static void HandleFailure(const FileResult& failure);
};

}  // namespace Quorlin::Core
