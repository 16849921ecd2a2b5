/*
 * Finds a data set on the device and answers with it, restoring the shipped copy over the saved
 * one when needed. TryGetLibrariesData goes straight to Continue, which reads the saved copy, or
 * runs Restore first. Restore reads the language list, picks a shipped file, writes it as the
 * saved copy and comes back to Continue. The _restored flag limits a request to one restore and
 * decides between Cache and Embed. A stored URL marks the saved file as usable, so it is removed
 * before the copy and written after it.
 */
#include "library/core/loading/LocalLibraryProvider.h"

#include <charconv>

#include "base/fields/Json.h"
#include "base/files/Files.h"
#include "base/files/Gzip.h"
#include "base/text/Utf8.h"
#include "device/KeyValueStore.h"
#include "device/network/Http.h"
#include "framework/Debug.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "framework/storage/UniversalFile.h"
#include "library/LibraryPorts.h"
#include "library/core/LibrariesData.h"

namespace Quorlin::Game {

namespace {

// A plain folder path fails this test and is read as a file even with the web loader.
bool HasWebScheme(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://") || address.starts_with("file://");
}

void StoreUrl(const std::string& url) {
    auto& store = LibraryPorts::Get().Store();
    if (url.empty())
        store.DeleteKey(LocalLibraryProvider::LOCAL_LIBRARY_URL_KEY);
    else
        store.SetString(LocalLibraryProvider::LOCAL_LIBRARY_URL_KEY, url);
    if (auto saved = store.Save(); !saved) Core::Debug::LogError("localLibraryUrl not stored: " + saved.message);
}

std::string LibraryFolder() {
    return LibraryPorts::Get().PersistentDataFolder() + "/" + LocalLibraryProvider::LIBRARY_FOLDER;
}

}  // namespace

LocalLibraryProvider::LocalLibraryProvider(LibraryFileType fileType, FileLoaderType loaderType)
    : _fileType(fileType), _loaderType(loaderType) {}

std::string LocalLibraryProvider::SavedCopyPath() { return LibraryFolder() + "/" + LIBRARY_FILE; }

std::int64_t LocalLibraryProvider::GetAppVersionCode() {
    const auto text = Core::OperatingSystem::VersionCode();
    std::int64_t code = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    // The whole text must be a number: "120" gives 120, while "120b", empty text or an overflow
    // gives 0.
    return error == std::errc() && end == text.data() + text.size() ? code : 0;
}

std::string LocalLibraryProvider::GetPreferredLocaleCode() { return Core::Utf8::ToLower(LibraryPorts::Get().Locale()); }

void LocalLibraryProvider::TryGetLibrariesData(Answer answer, bool forceRestore) {
    _answer = std::move(answer);
    _restored = false;
    // After an app update the app's code is the larger one: stored 41 against 42 restores, 42
    // against 42 keeps the saved copy.
    if (forceRestore || LibraryPorts::Get().LibVersionCode() < GetAppVersionCode()) {
        _restored = true;
        Restore(Core::Callback<void()>(this, [this] { Continue(); }));
        return;
    }
    Continue();
}

void LocalLibraryProvider::Continue() {
    const auto url = LibraryPorts::Get().Store().GetString(LOCAL_LIBRARY_URL_KEY);
    // Without a URL the saved file is not even read, unless a restore has just run.
    if (!url.empty() || _restored) {
        Core::Shared<LibrariesData> data;
        const auto text = Core::Files::ReadText(SavedCopyPath());
        if (!text.empty()) {
            std::string error;
            data = LibrariesData::FromJson(text, &error);
            // Not an error: the shipped copy replaces it.
            if (!data) QZ_LOG_WARNING("saved library copy is unreadable: " + error);
        }
        // After a restore the answer goes out even with empty data; otherwise a broken shipped
        // copy would be restored over and over.
        if (data || _restored) {
            // Moved to a local first: the receiver may drop the last reference to this provider
            // during the call, and the callback must outlive that.
            auto answer = std::move(_answer);
            answer(data, url, _restored ? LibrarySource::Embed : LibrarySource::Cache);
            return;
        }
    }
    _restored = true;
    Restore(Core::Callback<void()>(this, [this] { Continue(); }));
}

void LocalLibraryProvider::Restore(Core::Callback<void()> done) {
    ReadShipped(LIBRARY_LIST_FILE,
                Read(this, [this, done](bool ok, const std::string& bytes) { RestoreFromList(bytes, ok, done); }));
}

void LocalLibraryProvider::RestoreFromList(const std::string& listText, bool listRead, Core::Callback<void()> done) {
    _libraryFileList.reset();
    if (listRead) {
        LibraryGetFileListResponseData list;
        std::string error;
        if (Core::Json::FromJson(listText, list, &error))
            _libraryFileList = std::move(list);
        else
            Core::Debug::LogError(std::string(LIBRARY_LIST_FILE) + " is unreadable: " + error);
    }
    auto& ports = LibraryPorts::Get();
    auto locale = GetPreferredLocaleCode();
    // Without a readable list the language stays and no URL is stored.
    if (_libraryFileList && !FindFile(locale)) {
        locale = _libraryFileList->response.localeDefault;
        ports.SetLocale(locale);
    }
    // Locale "en" gives "Library_en.bin" for Gz and "Library_en.txt" for Txt.
    const std::string source = "Library_" + locale + (_fileType == LibraryFileType::Gz ? ".bin" : ".txt");
    Core::UniversalFile::CreateDirectory(LibraryFolder());
    // The URL goes before the file is touched: if the copy fails or the app stops midway, the next
    // request finds none and restores again.
    StoreUrl({});
    ReadShipped(source, Read(this, [this, locale, done](bool ok, const std::string& bytes) {
                    if (ok && CopyShippedToTarget(bytes)) {
                        // Recorded only once the copy is written; otherwise an old file would pass
                        // the version check in TryGetLibrariesData.
                        LibraryPorts::Get().SetLibVersionCode(GetAppVersionCode());
                        if (const auto* file = FindFile(locale); file && !file->fileName.empty())
                            StoreUrl(file->fileName);
                    }
                    // Runs on failure too, since Continue must still answer.
                    done();
                }));
}

// The result points into _libraryFileList and is valid until the next RestoreFromList resets it.
const LibraryFileInfo* LocalLibraryProvider::FindFile(const std::string& locale) const {
    if (!_libraryFileList) return nullptr;
    for (const auto& file : _libraryFileList->response.files)
        if (file.locale == locale) return &file;
    return nullptr;
}

// Reports failure through the flag given to done; for a local file, done runs before this function
// returns.
void LocalLibraryProvider::ReadShipped(const std::string& name, Read done) {
    const auto path = LibraryPorts::Get().ShippedFolder() + "/" + name;
    if (_loaderType == FileLoaderType::EngineWebRequest && HasWebScheme(path)) {
        Device::Http::Send(Device::HttpRequest::Get(path),
                           Device::Http::Done(this, [done](const Device::HttpResponse& response) {
                               done(response.Ok(), response.text);
                           }));
        return;
    }
    std::string bytes;
    const auto read = Core::Files::Read(path, bytes);
    if (!read) Core::Debug::LogError("shipped library file unreadable: " + name + " (" + read.message + ")");
    done(static_cast<bool>(read), bytes);
}

bool LocalLibraryProvider::CopyShippedToTarget(const std::string& bytes) const {
    std::string text;
    if (_fileType == LibraryFileType::Gz) {
        std::string error;
        // The limit, 64u << 20, is 67,108,864 bytes of unpacked text.
        auto unpacked = Core::Gzip::Decompress(Core::AsBytes(bytes), MAX_LIBRARY_BYTES, &error);
        if (!unpacked) {
            Core::Debug::LogError("shipped library does not unpack: " + error);
            return false;
        }
        text = Core::AsText(*unpacked);
    } else {
        text = bytes;
    }
    // Written beside the target and renamed over it, so a failure keeps the old copy whole.
    const auto written = Core::Files::Write(SavedCopyPath(), text);
    if (!written) {
        if (written.DiskFull()) Core::UniversalFile::NotifyDiskFull();
        Core::Debug::LogError("library copy not written: " + written.message);
    }
    return static_cast<bool>(written);
}

bool LocalLibraryProvider::SaveLibrariesData(const LibrariesData& data, const std::string& sourceUrl) {
    Core::UniversalFile::CreateDirectory(LibraryFolder());
    const auto written = Core::Files::Write(SavedCopyPath(), data.ToJson());
    if (!written) {
        if (written.DiskFull()) Core::UniversalFile::NotifyDiskFull();
        Core::Debug::LogError("library copy not written: " + written.message);
        return false;
    }
    // Stored last, so a failed write leaves the old file with its old URL. The library version
    // code is not touched, so the next app update still replaces this copy with the shipped one.
    StoreUrl(sourceUrl);
    return true;
}

}  // namespace Quorlin::Game
