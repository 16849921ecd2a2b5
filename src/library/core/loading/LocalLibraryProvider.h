#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "library/core/loading/LibraryFileList.h"
#include "library/core/loading/LibrarySource.h"

namespace Quorlin::Game {

class LibrariesData;

/// The local store of data sets: the saved copy "Library/Library.txt" with its trusted source URL,
/// and the shipped copies it is restored from after an install, an update or a broken save.
/// Made with MakeShared and held by its caller until it has answered.
class LocalLibraryProvider : public Core::Object {
public:
    enum class LibraryFileType { Txt = 0, Gz = 1 };
    enum class FileLoaderType { File = 0, EngineWebRequest = 1 };
    using Answer = Core::Callback<void(Core::Shared<LibrariesData> data, const std::string& url, LibrarySource source)>;

    static constexpr const char* LOCAL_LIBRARY_URL_KEY = "localLibraryUrl";
    static constexpr const char* LIBRARY_FOLDER = "Library";
    static constexpr const char* LIBRARY_FILE = "Library.txt";
    static constexpr const char* LIBRARY_LIST_FILE = "LibraryList.txt";
    /// The largest data set a shipped gzip file may unpack to.
    static constexpr std::size_t MAX_LIBRARY_BYTES = 64u << 20;

    LocalLibraryProvider(LibraryFileType fileType = LibraryFileType::Gz,
                         FileLoaderType loaderType = FileLoaderType::EngineWebRequest);

    /// Answers exactly once: a data set or empty, the stored URL, and Cache or Embed.
    /// With `forceRestore` the shipped copy is restored first whatever the saved copy holds.
    void TryGetLibrariesData(Answer answer, bool forceRestore = false);

    /// Writes the saved copy atomically; the URL is stored only when the file was written.
    static bool SaveLibrariesData(const LibrariesData& data, const std::string& sourceUrl);
    static std::int64_t GetAppVersionCode();
    static std::string GetPreferredLocaleCode();
    static std::string SavedCopyPath();

private:
    using Read = Core::Callback<void(bool ok, const std::string& bytes)>;

    void Restore(Core::Callback<void()> done);
    void RestoreFromList(const std::string& listText, bool listRead, Core::Callback<void()> done);
    void Continue();
    void ReadShipped(const std::string& name, Read done);
    bool CopyShippedToTarget(const std::string& bytes) const;
    const LibraryFileInfo* FindFile(const std::string& locale) const;

    LibraryFileType _fileType;
    FileLoaderType _loaderType;
    std::optional<LibraryGetFileListResponseData> _libraryFileList;
    Answer _answer;
    bool _restored = false;
};

}  // namespace Quorlin::Game
