#pragma once

#include <string>

#include "base/Enum.h"

namespace Quorlin::Core {

/// How a file operation ended.
enum class FileOutcome { Ok, DiskFull, NotFound, Failed };

/// The outcome of a file operation, with the system's error code and a readable message.
struct FileResult {
    FileOutcome outcome = FileOutcome::Ok;
    int code = 0;         ///< errno of the step that failed, 0 on success
    std::string message;  ///< "write 'settings.json': No space left on device"

    bool Ok() const { return outcome == FileOutcome::Ok; }
    bool DiskFull() const { return outcome == FileOutcome::DiskFull; }
    explicit operator bool() const { return Ok(); }

    static FileResult FromErrno(int code, const std::string& step, const std::string& path);
};

}  // namespace Quorlin::Core

ENUM_NAMES(Quorlin::Core::FileOutcome, Ok, DiskFull, NotFound, Failed);
