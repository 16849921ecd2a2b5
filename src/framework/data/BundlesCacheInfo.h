#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields/Fields.h"

namespace Quorlin::Core {

/// The shipped index "BundlesCacheInfo.txt": the asset bundles among the app's read-only files.
class BundlesCacheInfo {
public:
    static constexpr const char* FileName = "BundlesCacheInfo.txt";

    class BundleInfo {
    public:
        std::int32_t id = 0;  ///< the bundle's id in the content library
        std::string fileName;
        void Bind(Fields& fields) { FIELDS(fields, id, fileName); }
    };

    std::vector<BundleInfo> bundles;
    void Bind(Fields& fields) { FIELDS(fields, bundles); }
};

}  // namespace Quorlin::Core
