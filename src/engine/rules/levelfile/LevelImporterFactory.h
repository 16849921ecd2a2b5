#pragma once

#include <functional>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Engines {

class IBaseLevelImporter;
struct BackupLevelData;

/// How the engine fetches a level file by address. The engine links without a network, so the
/// program wires one (the library ports of app/, over the device's HTTP client); without one every
/// fetch fails.
class ILevelFileFetcher {
public:
    using Done = std::function<void(bool ok, const std::string& body, const std::string& error)>;
    virtual ~ILevelFileFetcher() = default;
    /// A GET of the address; `done` is called once, with the body or the request's error text.
    virtual void Get(const std::string& address, Done done) = 0;
};

/// Makes level importers from a text, a file, an address or block data in memory.
class LevelImporterFactory {
public:
    using AsyncDone = Core::Callback<void(Core::Shared<IBaseLevelImporter>, const std::string& error)>;

    static Core::Shared<IBaseLevelImporter> CreateImporterFromJsonText(const std::string& text,
                                                                       const std::string& fileName, int levelPreprod);
    /// Reads the whole file (an unreadable file reads as empty text, code 1).
    static Core::Shared<IBaseLevelImporter> CreateImporterFromFile(const std::string& path);
    /// Calls back with the importer and an empty text, or with null and "error: " and the reason.
    static void CreateImporterFromFileAsync(const std::string& address, AsyncDone callback);
    static Core::Shared<IBaseLevelImporter> CreateImporterFromBackup(const BackupLevelData& backup,
                                                                     const std::string& fileName, int levelPreprod);

    static void SetFileFetcher(Core::Shared<ILevelFileFetcher> fetcher);
};

}  // namespace Quorlin::Engines
