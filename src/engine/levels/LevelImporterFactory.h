#pragma once

#include <map>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Engines {

class IBaseLevelImporter;
class ILevelLookupPorts;
class LevelsCacheInfo;

namespace Levels {

/// Finds a level file of the content library where it lies (shipped with the app, downloaded
/// before into "Levels", or on the static content host) and builds its importer. When none has it,
/// the shipped file that "LevelsCacheInfo.txt" lists for the same level order and page stands in.
class LevelImporterFactory {
public:
    using ImporterDone = Core::Callback<void(Core::Shared<IBaseLevelImporter> importer, const std::string& error)>;
    using TextDone = Core::Callback<void(const std::string& text, const std::string& address)>;
    using DownloadDone =
        Core::Callback<void(const std::string* text, const std::string& error, const std::string& address)>;
    using LoadDone =
        Core::Callback<void(const std::string& text, const std::string& error, const std::string& address)>;
    using FlagDone = Core::Callback<void(bool)>;

    static constexpr const char* LEVELS_FOLDER = "Levels";
    static constexpr const char* CACHE_INFO_FILE = "LevelsCacheInfo.txt";

    /// Download state per level record, by the record's id (the engine sits below the content
    /// library and cannot name its records): 0 waiting, 1 downloaded, -1 failed.
    static std::map<int, int> LevelsForDownload;

    static void SetPorts(Core::Shared<ILevelLookupPorts> ports);
    static ILevelLookupPorts& Ports();

    /// Calls back exactly once: the importer and an empty text, or null and the error.
    static void CreateImporterFromFileAsync(const std::string& fileName, int levelOrder, int page,
                                            ImporterDone callback);
    /// The shipped file's text (empty when missing) and its address.
    static void FindInStreamingAssets(const std::string& fileName, TextDone callback);
    /// The local copy's text (empty when there is none) and its path, before returning.
    static void FindInPersistentData(const std::string& fileName, TextDone callback);
    /// Fetches the file from the static content host; an answer that imports is saved as the local
    /// copy first. An empty or failed answer calls back with null.
    static void DownloadFromServer(const std::string& fileName, DownloadDone callback);
    /// One GET of the address (a path without scheme reads the file).
    static void LoadFile(const std::string& address, LoadDone callback);
    static void CheckInStreamingAssets(const std::string& fileName, FlagDone callback);
    static void CheckForUpdate(const std::string& fileName, FlagDone callback);
    static int GetDownloadedLevelCount();
    static void CreateImporter(const std::string& text, const std::string& fileName, const ImporterDone& callback,
                               int levelPreprod, const std::string& source);

    /// A name of the content library that may be joined to a folder: not empty, not absolute and
    /// without "..", "." or empty parts.
    static bool IsSafeFileName(const std::string& fileName);
    /// The shipped file's name: every "/" becomes "_".
    static std::string ShippedFileName(const std::string& fileName);
    static std::string LocalPath(const std::string& fileName);

    /// Forgets the shipped index and the download states (tests, a new content folder).
    static void Reset();

private:
    /// A download and, when its text imports, the importer built from it (so it is built once).
    struct Download {
        std::string text;
        Core::Shared<IBaseLevelImporter> importer;
        std::string error;
        std::string address;
    };
    static void DownloadAndCheck(const std::string& fileName, Core::Callback<void(const Download&)> callback);
    static void FindByLevelOrder(const std::string& fileName, int levelOrder, int page, ImporterDone callback);
    static void FindInCacheInfo(int levelOrder, int page, const ImporterDone& callback);
    static void LoadCacheInfo(Core::Callback<void(const std::string& error)> callback);
    static bool TryBuild(const std::string& text, const std::string& fileName, int levelPreprod,
                         const std::string& source, Core::Shared<IBaseLevelImporter>& importer, std::string& error);
    static void FindLocalCopy(const std::string& fileName, int levelOrder, int page, ImporterDone callback);
    static void SaveLocalCopy(const std::string& fileName, const std::string& text);
    static void DeleteLocalCopy(const std::string& path);

    static Core::Shared<LevelsCacheInfo> _levelsCache;
};

}  // namespace Levels
}  // namespace Quorlin::Engines
