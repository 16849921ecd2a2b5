/*
 * Wraps the Files calls and decides what becomes of a failure in each. Save and CreateDirectory
 * send theirs to HandleFailure, which raises OnDiskFull for a full storage and logs other errors.
 * LoadBytes and Delete throw FileError, while LoadText logs a warning and returns an empty text.
 */
#include "framework/storage/UniversalFile.h"

#include <cerrno>

#include "base/files/Files.h"
#include "framework/Debug.h"

namespace Quorlin::Core {

UniversalFile::DiskFullEvent UniversalFile::OnDiskFull;

std::int32_t UniversalFile::HResult(const FileResult& failure) {
    // A used-up quota counts as a full disk too. Both constants are negative, so they cannot be
    // mistaken for the positive errno values returned below.
    if (failure.code == EDQUOT) return HR_ERROR_HANDLE_DISK_FULL;
    if (failure.code == ENOSPC) return HR_ERROR_DISK_FULL;
    return failure.code;
}

void UniversalFile::HandleFailure(const FileResult& failure) {
    const std::int32_t code = HResult(failure);
    if (code == HR_ERROR_HANDLE_DISK_FULL || code == HR_ERROR_DISK_FULL) {
        QZ_LOG_WARNING(failure.message);
        if (!OnDiskFull.Empty()) OnDiskFull.Raise();
        return;
    }
    Debug::LogErrorFormat("CreateDirectory ex message:{0} HResult={1}", failure.message, code);
}

// Views the bytes as characters without copying them, so both overloads share one write path.
void UniversalFile::Save(const std::string& path, ByteView bytes) {
    Save(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void UniversalFile::Save(const std::string& path, std::string_view data) {
    if (auto result = Files::Write(path, data); !result) HandleFailure(result);
}

std::string UniversalFile::LoadText(const std::string& path) {
    std::string text;
    if (auto result = Files::Read(path, text); !result) {
        QZ_LOG_WARNING("error on LoadText in UniversalFile, path = " + path + " exeption = " + result.message);
        return {};
    }
    // The UTF-8 mark takes three bytes: EF BB BF 7B becomes 7B.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

Bytes UniversalFile::LoadBytes(const std::string& path) {
    std::string bytes;
    if (auto result = Files::Read(path, bytes); !result) throw FileError(result);
    return ToBytes(bytes);
}

void UniversalFile::Delete(const std::string& path) {
    auto result = Files::Delete(path);
    if (!result && result.outcome != FileOutcome::NotFound) throw FileError(result);
}

bool UniversalFile::Exists(const std::string& path) { return Files::Exists(path); }

void UniversalFile::CreateDirectory(const std::string& path) {
    if (auto result = Files::CreateFolder(path); !result) HandleFailure(result);
}

void UniversalFile::NotifyDiskFull() { OnDiskFull.Raise(); }

}  // namespace Quorlin::Core
