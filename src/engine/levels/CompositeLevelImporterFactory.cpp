/*
 * Runs the single-file level lookup for one file after another and joins the results into one
 * answer. Each step starts the next from its own callback, so pages stay in file order and the
 * first failure ends the chain. The state of a chain lives in shared pointers held by the pending
 * callback, which keeps it alive after the starting call has returned.
 */
#include "engine/levels/CompositeLevelImporterFactory.h"

#include <stdexcept>

#include "engine/core/level/IBaseLevelImporter.h"
#include "engine/levels/CompositeLevelImporter.h"
#include "engine/levels/LevelImporterFactory.h"

namespace Quorlin::Engines {
namespace {

using Lookup = Levels::LevelImporterFactory;

// One build in flight: the names, the importers so far and where the result goes.
struct Build {
    std::vector<std::string> fileNames;
    int levelOrder = 0;
    // Its size is also the index of the next file to look up.
    std::vector<Core::Shared<IBaseLevelImporter>> importers;
    CompositeLevelImporterFactory::ImporterDone callback;
};

// Needs at least one file name still without an importer, since it reads the name at the current
// index.
void BuildNext(const std::shared_ptr<Build>& build) {
    const std::size_t index = build->importers.size();
    // Pages count from 1 in the lookup: the second file has index 1 and is asked for as page 2.
    Lookup::CreateImporterFromFileAsync(
        build->fileNames[index], build->levelOrder, static_cast<int>(index) + 1,
        Lookup::ImporterDone::Unowned([build](Core::Shared<IBaseLevelImporter> importer, const std::string& error) {
            if (!importer) {
                build->callback(nullptr, error);
                return;
            }
            build->importers.push_back(std::move(importer));
            if (build->importers.size() < build->fileNames.size()) return BuildNext(build);
            Core::Shared<CompositeLevelImporter> composite;
            try {
                // The page limit is checked only here, after every file was looked up. Its
                // exception becomes an error text, because the caller expects its answer through
                // the callback.
                composite = Core::MakeShared<CompositeLevelImporter>(std::move(build->importers));
            } catch (const std::length_error& tooMany) {
                build->callback(nullptr, tooMany.what());
                return;
            }
            build->callback(composite, "");
        }));
}

void DownloadNext(const std::shared_ptr<std::vector<std::string>>& fileNames, std::size_t index,
                  const CompositeLevelImporterFactory::DownloadDone& callback) {
    Lookup::DownloadFromServer(
        (*fileNames)[index],
        Lookup::DownloadDone::Unowned([=](const std::string* text, const std::string&, const std::string&) {
            // Null means that the file failed; an empty text counts as a failure too.
            if (!text || text->empty()) {
                callback(false);
                return;
            }
            if (index + 1 < fileNames->size()) return DownloadNext(fileNames, index + 1, callback);
            callback(true);
        }));
}

}  // namespace

void CompositeLevelImporterFactory::CreateImporterFromFilesAsync(const std::vector<std::string>& fileNames,
                                                                 int levelOrder, ImporterDone callback) {
    if (fileNames.empty()) {
        callback(nullptr, "error: the level has no files");
        return;
    }
    // The names are copied into the build, so the caller's list may go away while lookups are
    // pending.
    BuildNext(std::make_shared<Build>(Build{fileNames, levelOrder, {}, std::move(callback)}));
}

void CompositeLevelImporterFactory::DownloadFromServer(const std::vector<std::string>& fileNames,
                                                       DownloadDone callback) {
    if (fileNames.empty()) {
        callback(false);
        return;
    }
    // One shared copy of the names serves all steps. The empty case was handled above, so index 0
    // exists.
    DownloadNext(std::make_shared<std::vector<std::string>>(fileNames), 0, callback);
}

}  // namespace Quorlin::Engines
