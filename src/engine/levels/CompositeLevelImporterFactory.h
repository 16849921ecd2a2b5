#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Engines {

class CompositeLevelImporter;

/// Builds the importer of a whole level from its file names with the level lookup, one file
/// after another, and downloads all files of a level for the background downloader.
class CompositeLevelImporterFactory {
public:
    using ImporterDone = Core::Callback<void(Core::Shared<CompositeLevelImporter> importer, const std::string& error)>;
    using DownloadDone = Core::Callback<void(bool)>;

    /// Calls back once: the importer, or null and the error of the first page that failed.
    static void CreateImporterFromFilesAsync(const std::vector<std::string>& fileNames, int levelOrder,
                                             ImporterDone callback);
    /// True once every file was downloaded (and saved); false at the first that failed.
    static void DownloadFromServer(const std::vector<std::string>& fileNames, DownloadDone callback);
};

}  // namespace Quorlin::Engines
