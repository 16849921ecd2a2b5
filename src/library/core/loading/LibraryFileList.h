#pragma once

#include <string>
#include <vector>

#include "base/fields/Fields.h"

namespace Quorlin::Game {

/// One shipped data set of "LibraryList.txt": a lower-case language code and the source URL
/// recorded for it.
struct LibraryFileInfo {
    std::string locale;
    std::string fileName;
    void Bind(Core::Fields& fields) { FIELDS(fields, locale, fileName); }
};

/// The `response` object of "LibraryList.txt".
struct LibraryGetFileListData {
    std::vector<LibraryFileInfo> files;
    std::string localeDefault;
    void Bind(Core::Fields& fields) { FIELDS(fields, files, localeDefault); }
};

/// The whole of "LibraryList.txt".
struct LibraryGetFileListResponseData {
    LibraryGetFileListData response;
    void Bind(Core::Fields& fields) { FIELDS(fields, response); }
};

}  // namespace Quorlin::Game
