/*
 * Builds level importers from text, files, fetched addresses or backup data. The file and address
 * paths both end in CreateImporterFromJsonText with a levelPreprod of 0, and use the path or
 * address as the file name. The synchronous calls let an importer's exceptions through, while the
 * asynchronous one turns them into error text for its callback.
 */
#include "engine/rules/levelfile/LevelImporterFactory.h"

#include <exception>

#include "base/files/Files.h"
#include "engine/rules/levelfile/BackupLevelImporter.h"
#include "engine/rules/levelfile/JsonLevelImporter.h"

namespace Quorlin::Engines {

using Core::MakeShared;
using Core::Shared;

namespace {
// A function-local static is built on first use, so SetFileFetcher also works during the start-up
// of other statics.
Shared<ILevelFileFetcher>& Fetcher() {
    static Shared<ILevelFileFetcher> fetcher;
    return fetcher;
}
}  // namespace

Shared<IBaseLevelImporter> LevelImporterFactory::CreateImporterFromJsonText(const std::string& text,
                                                                            const std::string& fileName,
                                                                            int levelPreprod) {
    return MakeShared<JsonLevelImporter>(text, fileName, levelPreprod);
}

Shared<IBaseLevelImporter> LevelImporterFactory::CreateImporterFromFile(const std::string& path) {
    return CreateImporterFromJsonText(Core::Files::ReadText(path), path, 0);
}

void LevelImporterFactory::CreateImporterFromFileAsync(const std::string& address, AsyncDone callback) {
    auto fetcher = Fetcher();
    // With no fetcher set, the callback runs before this function returns, so callers must be
    // ready for an immediate answer.
    if (!fetcher) {
        callback(nullptr, "error: no level file fetcher");
        return;
    }
    // The callback and address are captured by value, because the reply may come after this call
    // has returned.
    fetcher->Get(address, [callback, address](bool ok, const std::string& body, const std::string& error) {
        if (!ok) {
            callback(nullptr, "error: " + error);
            return;
        }
        // The result is stored and reported after the try block. Were the callback called inside
        // it, an exception of its own would be caught here and the callback called a second time.
        Shared<IBaseLevelImporter> importer;
        std::string failure;
        try {
            importer = CreateImporterFromJsonText(body, address, 0);
        } catch (const std::exception& exception) {
            failure = exception.what();
        }
        if (importer)
            callback(importer, std::string());
        else
            callback(nullptr, "error: " + failure);
    });
}

Shared<IBaseLevelImporter> LevelImporterFactory::CreateImporterFromBackup(const BackupLevelData& backup,
                                                                          const std::string& fileName,
                                                                          int levelPreprod) {
    return MakeShared<BackupLevelImporter>(backup, fileName, levelPreprod);
}

void LevelImporterFactory::SetFileFetcher(Shared<ILevelFileFetcher> fetcher) { Fetcher() = std::move(fetcher); }

}  // namespace Quorlin::Engines
