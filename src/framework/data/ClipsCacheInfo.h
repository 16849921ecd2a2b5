#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields/Fields.h"

namespace Quorlin::Core {

/// The shipped index "ClipsCacheInfo.txt": the video clip pairs among the app's read-only files.
class ClipsCacheInfo {
public:
    static constexpr const char* FileName = "ClipsCacheInfo.txt";

    class ClipInfo {
    public:
        std::int32_t id = 0;
        std::string startFileName;
        std::string finishFileName;
        void Bind(Fields& fields) { FIELDS(fields, id, startFileName, finishFileName); }
    };

    std::vector<ClipInfo> Clips;  // capital C, as the file names it
    void Bind(Fields& fields) { FIELDS(fields, Clips); }
};

}  // namespace Quorlin::Core
