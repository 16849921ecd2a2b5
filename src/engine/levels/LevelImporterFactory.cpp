/*
 * Finds the text of a level file and turns it into an importer, trying the shipped content, the
 * local copy, the static host and the shipped index in that order. The steps are linked by
 * callbacks, and an empty text is the signal that a source has nothing, which sends the lookup on
 * to the next one. Downloads are test-imported before they are written to the local folder. The
 * ports supply folders, addresses and the connection state, and the parsed index is kept in a
 * static member for later lookups.
 */
#include "engine/levels/LevelImporterFactory.h"

#include <filesystem>
#include <utility>

#include "base/fields/Json.h"
#include "base/files/Files.h"
#include "device/network/Http.h"
#include "engine/core/M3Exception.h"
#include "engine/core/level/IBaseLevelImporter.h"
#include "engine/core/levelfile/LevelFileErrors.h"
#include "engine/levels/LevelLookupPorts.h"
#include "engine/levels/LevelsCacheInfo.h"
#include "engine/rules/levelfile/LevelImporterFactory.h"
#include "framework/Debug.h"
#include "framework/storage/UniversalFile.h"

namespace Quorlin::Engines::Levels {
namespace {

using ImporterDone = LevelImporterFactory::ImporterDone;

// These two values are handed on as levelPreprod and tell shipped files from local or downloaded
// ones.
constexpr int kShippedFile = 1;
constexpr int kNotShippedFile = 0;
constexpr int kDownloaded = 1;

// Made on first use, so the default ports exist whenever the first lookup comes, whatever the
// order in which statics are initialised.
Core::Shared<ILevelLookupPorts>& PortsSlot() {
    static Core::Shared<ILevelLookupPorts> ports = Core::MakeShared<DefaultLevelLookupPorts>();
    return ports;
}

bool HasWebScheme(const std::string& address) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It is case-sensitive: an address in capitals is read as a file path.
    return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

std::string ShippedAddress(const std::string& fileName) {
    return LevelImporterFactory::Ports().ContentFolder() + "/" + LevelImporterFactory::ShippedFileName(fileName);
}

}  // namespace

std::map<int, int> LevelImporterFactory::LevelsForDownload;
// Null until the index has been read and parsed once. A failed load leaves it null, so the next
// lookup that needs it tries again.
Core::Shared<LevelsCacheInfo> LevelImporterFactory::_levelsCache;

void LevelImporterFactory::SetPorts(Core::Shared<ILevelLookupPorts> ports) {
    // Null brings the default ports back, so the slot is never left empty and Ports can
    // dereference it.
    PortsSlot() = ports ? std::move(ports) : Core::MakeShared<DefaultLevelLookupPorts>();
}

ILevelLookupPorts& LevelImporterFactory::Ports() { return *PortsSlot(); }

// Forgets the index and the download states but keeps the ports.
void LevelImporterFactory::Reset() {
    _levelsCache.Reset();
    LevelsForDownload.clear();
}

// Accepts relative names with forward slashes only. LocalPath joins the name to a folder
// unchanged, so an absolute name or a ".." part would lead out of the levels folder.
bool LevelImporterFactory::IsSafeFileName(const std::string& fileName) {
    if (fileName.empty() || fileName.front() == '/' || fileName.find('\\') != std::string::npos ||
        fileName.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    // The bound includes the size so that a trailing slash is caught: for "a/" the second round
    // starts at 2, finds an empty part and rejects the name. For "a/b" the start goes 0, 2, 4 and
    // the loop ends with the name accepted.
    while (start <= fileName.size()) {
        // Without a further slash, find returns npos, and the minimum cuts that to the end of the
        // name.
        const std::size_t end = std::min(fileName.find('/', start), fileName.size());
        const std::string part = fileName.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string LevelImporterFactory::ShippedFileName(const std::string& fileName) {
    std::string name = fileName;
    // Shipped files lie flat in the content folder: "a/b.json" is looked for as "a_b.json". Local
    // copies keep their folders instead.
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}

std::string LevelImporterFactory::LocalPath(const std::string& fileName) {
    return Ports().PersistentDataFolder() + "/" + LEVELS_FOLDER + "/" + fileName;
}

void LevelImporterFactory::CreateImporterFromFileAsync(const std::string& fileName, int levelOrder, int page,
                                                       ImporterDone callback) {
    if (!IsSafeFileName(fileName)) {
        callback(nullptr, "error: invalid level file name '" + fileName + "'");
        return;
    }
    // Step 1 of the lookup. A shipped text ends the search even when it does not import: its error
    // is reported and no other source is tried.
    FindInStreamingAssets(fileName, TextDone::Unowned([=](const std::string& text, const std::string& address) {
                              if (!text.empty())
                                  CreateImporter(text, fileName, callback, kShippedFile,
                                                 "streamingAssets path=" + address);
                              else
                                  FindLocalCopy(fileName, levelOrder, page, callback);
                          }));
}

// Step 2 of the lookup: a copy downloaded before.
void LevelImporterFactory::FindLocalCopy(const std::string& fileName, int levelOrder, int page, ImporterDone callback) {
    // This check reads the disk directly and answers before it returns.
    FindInPersistentData(
        fileName, TextDone::Unowned([=](const std::string& text, const std::string& path) {
            if (!text.empty()) {
                Core::Shared<IBaseLevelImporter> importer;
                std::string error;
                // The importer goes out only on success; on failure the error is already logged,
                // and the text stays out of the final answer because a later source may still
                // work.
                if (TryBuild(text, fileName, kNotShippedFile, "persistentData path=" + path, importer, error)) {
                    callback(importer, "");
                    return;
                }
                // A broken copy would win every later lookup: drop it and look further.
                Core::Debug::LogError("removing the broken local level copy " + path);
                DeleteLocalCopy(path);
            }
            FindByLevelOrder(fileName, levelOrder, page, callback);
        }));
}

// Steps 3 and 4 of the lookup: the static content host when online, then the shipped index.
void LevelImporterFactory::FindByLevelOrder(const std::string& fileName, int levelOrder, int page,
                                            ImporterDone callback) {
    // Offline, the host is not asked at all and the index is the last chance.
    if (!Ports().IsConnectionAvailable()) {
        FindInCacheInfo(levelOrder, page, callback);
        return;
    }
    // Three outcomes: an importer ends the search, a text without an importer is a broken level,
    // and no text means that the download failed. In the last case the download's error is
    // dropped, and the caller hears the result of the index step.
    DownloadAndCheck(fileName, Core::Callback<void(const Download&)>::Unowned([=](const Download& download) {
                         if (download.importer) {
                             callback(download.importer, "");
                         } else if (!download.text.empty()) {
                             callback(nullptr, download.error);  // found on the host, but broken: reported, not saved
                         } else {
                             FindInCacheInfo(levelOrder, page, callback);
                         }
                     }));
}

// Looks the level up by order and page instead of by the requested name, so the file it finds may
// have another name. That name is the one the importer gets.
void LevelImporterFactory::FindInCacheInfo(int levelOrder, int page, const ImporterDone& callback) {
    LoadCacheInfo(Core::Callback<void(const std::string&)>::Unowned([=](const std::string& error) {
        // The cached index itself is tested, because it is set only by a load that fully
        // succeeded; the error text matters only when it is missing.
        if (!_levelsCache) {
            callback(nullptr, error);
            return;
        }
        const auto* entry = _levelsCache->Find(levelOrder, page);
        // Names from the index pass the same check as requested ones before they become part of an
        // address.
        if (!entry || !IsSafeFileName(entry->fileName)) {
            callback(nullptr, "error");
            return;
        }
        // Copied because the entry belongs to the cached index, which Reset may drop before the
        // file has arrived.
        const std::string fileName = entry->fileName;
        LoadFile(ShippedAddress(fileName), LoadDone::Unowned([=](const std::string& text, const std::string& loadError,
                                                                 const std::string& address) {
                     if (text.empty()) {
                         callback(nullptr, loadError);
                         return;
                     }
                     CreateImporter(text, fileName, callback, kShippedFile,
                                    "streamingAssets (byLevelOrder) path=" + address);
                 }));
    }));
}

void LevelImporterFactory::LoadCacheInfo(Core::Callback<void(const std::string& error)> callback) {
    // With the index in memory the callback runs before this method returns; otherwise it may run
    // later.
    if (_levelsCache) {
        callback("");
        return;
    }
    LoadFile(Ports().ContentFolder() + "/" + CACHE_INFO_FILE,
             LoadDone::Unowned([=](const std::string& text, const std::string& error, const std::string&) {
                 if (text.empty()) {
                     callback(error);
                     return;
                 }
                 // Parsed into a new object and stored only after Init, so other lookups never see
                 // a half-filled index.
                 auto info = Core::MakeShared<LevelsCacheInfo>();
                 std::string jsonError;
                 if (!Core::Json::FromJson(text, *info, &jsonError)) {
                     callback("error: " + std::string(CACHE_INFO_FILE) + ": " + jsonError);
                     return;
                 }
                 info->Init();
                 _levelsCache = info;
                 callback("");
             }));
}

void LevelImporterFactory::FindInStreamingAssets(const std::string& fileName, TextDone callback) {
    // The load error is dropped here: for this step a missing file is an ordinary result, shown by
    // the empty text.
    LoadFile(ShippedAddress(fileName),
             LoadDone::Unowned([callback](const std::string& text, const std::string&, const std::string& address) {
                 callback(text, address);
             }));
}

void LevelImporterFactory::FindInPersistentData(const std::string& fileName, TextDone callback) {
    const std::string path = LocalPath(fileName);
    // A rejected name counts as absent and the disk is not touched. The path is passed on in
    // either case, since callers use it for logging and deletion.
    const bool present = IsSafeFileName(fileName) && Core::UniversalFile::Exists(path);
    callback(present ? Core::UniversalFile::LoadText(path) : std::string(), path);
}

void LevelImporterFactory::DownloadFromServer(const std::string& fileName, DownloadDone callback) {
    DownloadAndCheck(fileName, Core::Callback<void(const Download&)>::Unowned([callback](const Download& download) {
                         // The text pointer refers to the download record, so it is valid only
                         // during the callback. It is null when the name was refused, the load
                         // failed or the text did not import.
                         callback(download.importer ? &download.text : nullptr, download.error, download.address);
                     }));
}

// One entry for both kinds of address, so the content folder may be a disk folder or a web
// address. A disk file is read at once, with the callback run before the return; a web address is
// answered from the HTTP callback. Failures give an empty text and an error, but an empty file
// also gives an empty text, with no error. That is why callers test the text.
void LevelImporterFactory::LoadFile(const std::string& address, LoadDone callback) {
    if (!HasWebScheme(address)) {
        std::string text;
        const auto result = Core::Files::Read(address, text);
        if (!result) {
            callback("", "error: " + result.message, address);
            return;
        }
        callback(text, "", address);
        return;
    }
    Device::Http::Send(Device::HttpRequest::Get(address),
                       Device::Http::Done::Unowned([callback, address](const Device::HttpResponse& response) {
                           if (!response.Ok()) {
                               callback("", "error: " + response.error, address);
                               return;
                           }
                           callback(response.text, "", address);
                       }));
}

void LevelImporterFactory::CheckInStreamingAssets(const std::string& fileName, FlagDone callback) {
    // The error is ignored: without an index the file counts as not shipped.
    LoadCacheInfo(Core::Callback<void(const std::string&)>::Unowned(
        [=](const std::string&) { callback(_levelsCache && _levelsCache->levelsFilesHash.count(fileName) != 0); }));
}

// Answers true when the file should be fetched: it is not in the shipped index and has no local
// copy with text in it. Contents are not compared, so an existing copy of any age gives false.
void LevelImporterFactory::CheckForUpdate(const std::string& fileName, FlagDone callback) {
    CheckInStreamingAssets(fileName, FlagDone::Unowned([=](bool shipped) {
                               if (shipped) {
                                   callback(false);
                                   return;
                               }
                               FindInPersistentData(fileName,
                                                    TextDone::Unowned([=](const std::string& text, const std::string&) {
                                                        callback(text.empty());
                                                    }));
                           }));
}

int LevelImporterFactory::GetDownloadedLevelCount() {
    int count = 0;
    // Entries with any other state stay in the map but are not counted.
    for (const auto& [level, state] : LevelsForDownload)
        if (state == kDownloaded) ++count;
    return count;
}

void LevelImporterFactory::CreateImporter(const std::string& text, const std::string& fileName,
                                          const ImporterDone& callback, int levelPreprod, const std::string& source) {
    Core::Shared<IBaseLevelImporter> importer;
    std::string error;
    if (TryBuild(text, fileName, levelPreprod, source, importer, error))
        callback(importer, "");
    else
        callback(nullptr, error);
}

// Turns the exceptions of the import into a result, since the lookup steps answer through
// callbacks. On success the error argument keeps its old value, so callers must go by the return
// value or the importer.
bool LevelImporterFactory::TryBuild(const std::string& text, const std::string& fileName, int levelPreprod,
                                    const std::string& source, Core::Shared<IBaseLevelImporter>& importer,
                                    std::string& error) {
    try {
        importer = Engines::LevelImporterFactory::CreateImporterFromJsonText(text, fileName, levelPreprod);
        return true;
    } catch (const M3Exception& exception) {
        Core::Debug::LogError("FAULT SOURCE: " + source);
        // The whole text is logged only for this code; other failures log just the source and
        // return the message.
        if (exception.Code() == LevelFileErrorCode::INVALID_SOURCE) Core::Debug::LogError("FAULT JSON: " + text);
        error = exception.what();
    } catch (const std::exception& exception) {
        Core::Debug::LogError("FAULT SOURCE: " + source);
        error = exception.what();
    }
    // Clears whatever the caller passed in, so a failed build leaves a null importer, which
    // DownloadAndCheck's callers rely on.
    importer.Reset();
    return false;
}

// The file's own folders, however deep the library's name goes. A full disk is reported by
// UniversalFile and leaves no half-written copy behind.
void LevelImporterFactory::SaveLocalCopy(const std::string& fileName, const std::string& text) {
    const std::string path = LocalPath(fileName);
    // The name may contain folders: for "a/b/c.json" the folders "a/b" under the levels folder
    // must exist before the file is written.
    Core::UniversalFile::CreateDirectory(std::filesystem::path(path).parent_path().string());
    Core::UniversalFile::Save(path, std::string_view(text));
}

void LevelImporterFactory::DeleteLocalCopy(const std::string& path) {
    // A failed deletion is only logged so that the lookup can go on to its next source; the copy
    // is then met again by the next lookup.
    try {
        Core::UniversalFile::Delete(path);
    } catch (const Core::FileError& error) {
        Core::Debug::LogError(error.what());
    }
}

void LevelImporterFactory::DownloadAndCheck(const std::string& fileName,
                                            Core::Callback<void(const Download&)> callback) {
    // Refused before the name gets into an address or a local path. The text stays empty, so this
    // looks like a failed download to the callers.
    if (!IsSafeFileName(fileName)) {
        callback(Download{{}, nullptr, "error: invalid level file name '" + fileName + "'", {}});
        return;
    }
    LoadFile(Ports().GetFullStaticUrl(fileName),
             LoadDone::Unowned([=](const std::string& text, const std::string& error, const std::string& address) {
                 // Starts with the load's own error, which is empty for a good load; a failed
                 // import replaces it. The text is kept even then, because text without an
                 // importer is how FindByLevelOrder recognises a broken level.
                 Download download{text, nullptr, error, address};
                 // Only a text that imports is kept: a broken copy would shadow the level's other
                 // sources on every later lookup.
                 if (!text.empty() && TryBuild(text, fileName, kNotShippedFile, "server url=" + address,
                                               download.importer, download.error))
                     SaveLocalCopy(fileName, text);
                 // Runs after the save, so a caller that gets an importer can already expect the
                 // save to have been attempted.
                 callback(download);
             }));
}

}  // namespace Quorlin::Engines::Levels
