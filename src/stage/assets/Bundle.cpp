/*
 * Opens a zip archive, checks and indexes its entry names, then answers lookups and reads from
 * that index. OpenFile and OpenMemory differ only in how they get a zip handle. Both hand it to
 * Finish, which fills the path list and the key map that Resolve searches. ReadBytes resolves a
 * name first and then reads through the shared zip handle under one mutex, while the cache of made
 * objects has a mutex of its own. The paths and keys are not changed once Finish returns, so
 * lookups take no lock.
 */
#include "stage/assets/Bundle.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <zip.h>

#include <fmt/format.h>

namespace Quorlin::Stage {

// Owns the zip handle together with the memory it may read from. The destructor body runs before
// the members are destroyed, so the handle is closed while `bytes` still exists.
struct Bundle::Archive {
    zip_t* zip = nullptr;
    std::string bytes;  // a bundle opened from memory keeps its bytes here
    ~Archive() {
        if (zip) zip_discard(zip);
    }
};

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 0x7f would be where char is signed.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool IsTruncation(int code) {
    return code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS || code == ZIP_ER_EOF || code == ZIP_ER_READ ||
           code == ZIP_ER_SEEK;
}

std::string OpenError(const std::string& name, const std::string& source, zip_error_t* error) {
    int code = zip_error_code_zip(error);
    if (IsTruncation(code)) return fmt::format("bundle '{}': truncated or not a zip file", name);
    return fmt::format("bundle '{}': cannot open {}: {}", name, source, zip_error_strerror(error));
}

/// Every key an entry answers to: the path and each tail after a "/", with and without its
/// extension ("ui.atlas.json" counts ".atlas.json" as one, so "ui" finds it; "Button.green.xml"
/// answers to "Button.green", never to "Button").
std::vector<std::string> KeysOf(const std::string& lowerPath) {
    constexpr std::string_view AtlasExtension = ".atlas.json";
    std::vector<std::string> keys;
    auto addTails = [&](const std::string& text) {
        keys.push_back(text);
        for (std::size_t slash = text.find('/'); slash != std::string::npos; slash = text.find('/', slash + 1)) {
            keys.push_back(text.substr(slash + 1));
        }
    };
    // For "atlases/ui.atlas.json" the three calls give "atlases/ui.atlas.json" and
    // "ui.atlas.json", then "atlases/ui.atlas" and "ui.atlas", then "atlases/ui" and "ui".
    addTails(lowerPath);
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, the start of the whole path.
    auto fileStart = lowerPath.rfind('/') + 1;
    auto lastDot = lowerPath.rfind('.');
    // The dot must come after the first character of the file name, so ".hidden" gets no empty key
    // and a dot in a folder name is not taken for an extension.
    if (lastDot != std::string::npos && lastDot > fileStart) addTails(lowerPath.substr(0, lastDot));
    if (lowerPath.ends_with(AtlasExtension) && lowerPath.size() - AtlasExtension.size() > fileStart) {
        addTails(lowerPath.substr(0, lowerPath.size() - AtlasExtension.size()));
    }
    // A key listed twice would record the same entry twice in Finish, and Resolve would then call
    // that single entry ambiguous.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

}  // namespace

bool IsSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.size() >= 2 && name[1] == ':') return false;
    for (char c : name) {
        // Compared as unsigned, so the bytes of UTF-8 names, negative in a signed char, do not
        // count as control characters.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '\\') return false;
    }
    std::size_t start = 0;
    // Looks at whole parts between slashes: "a/../b" is refused but "a..b" passes. A trailing
    // slash leaves an empty last part, which is allowed because folder entries end that way.
    while (start <= name.size()) {
        auto end = name.find('/', start);
        auto part = name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

Shared<Bundle> Bundle::OpenFile(const std::string& path, std::string name, std::string& error) {
    std::error_code sizeError;
    // A path that is missing or cannot be examined does not match here and goes on to zip_open,
    // which supplies the error for it.
    if (std::filesystem::is_regular_file(path, sizeError) && std::filesystem::file_size(path, sizeError) == 0) {
        error = fmt::format("bundle '{}': truncated or not a zip file", name);  // the library reads it as empty
        return nullptr;
    }
    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!zip) {
        zip_error_t zipError;
        // zip_open reports only a number; it is wrapped in a zip_error_t so that OpenError can get
        // the library's text for it.
        zip_error_init_with_code(&zipError, code);
        error = code == ZIP_ER_NOENT ? fmt::format("bundle '{}': no file '{}'", name, path)
                                     : OpenError(name, "'" + path + "'", &zipError);
        zip_error_fini(&zipError);
        return nullptr;
    }
    auto archive = std::make_unique<Archive>();
    archive->zip = zip;
    auto bundle = Finish(std::move(archive), std::move(name), error);
    if (bundle) bundle->_file = path;
    return bundle;
}

Shared<Bundle> Bundle::OpenMemory(std::string bytes, std::string name, std::string& error) {
    if (bytes.empty()) {
        error = fmt::format("bundle '{}': truncated or not a zip file", name);  // the library reads it as empty
        return nullptr;
    }
    auto archive = std::make_unique<Archive>();
    // The bytes move into the archive before the source is made, because the source points into
    // this buffer without copying it. Later only the pointer to the archive moves, so the buffer's
    // address stays valid.
    archive->bytes = std::move(bytes);
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &zipError);
    if (source) {
        archive->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
        // A failed open leaves the source with the caller; a successful one passes it to the zip
        // handle, which then frees it.
        if (!archive->zip) zip_source_free(source);
    }
    if (!archive->zip) {
        error = OpenError(name, "its bytes", &zipError);
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);
    return Finish(std::move(archive), std::move(name), error);
}

Shared<Bundle> Bundle::Finish(std::unique_ptr<Archive> archive, std::string name, std::string& error) {
    // The constructor is private, so std::make_shared could not call it.
    Shared<Bundle> bundle(std::shared_ptr<Bundle>(new Bundle()));
    bundle->_name = std::move(name);
    zip_int64_t count = zip_get_num_entries(archive->zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // Names are taken as their stored bytes, without charset conversion. The zip_stat calls
        // use the same flag, so a path kept here finds its entry again.
        const char* raw = zip_get_name(archive->zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        // A name the library cannot give becomes empty, which the check below refuses, so back()
        // is never called on an empty string.
        std::string path = raw ? raw : "";
        if (!IsSafeEntryName(path)) {
            error =
                fmt::format("bundle '{}': entry '{}' has an unsafe name (absolute or with '..')", bundle->_name, path);
            return nullptr;
        }
        if (path.back() == '/') continue;  // a folder entry
        // This is a position in `_paths`, not in the archive: after a skipped folder "ui/", the
        // entry "ui/a.xml" is archive index 1 but path 0.
        auto index = bundle->_paths.size();
        bundle->_paths.push_back(path);
        for (auto& key : KeysOf(Lower(path))) bundle->_keys[key].push_back(index);
    }
    bundle->_archive = std::move(archive);
    return bundle;
}

// Defined here because deleting the unique_ptr's Archive needs its full type, which the header
// only declares.
Bundle::~Bundle() = default;

void Bundle::ReleaseCached(bool unloadObjects) {
    std::map<std::string, CachedObject, std::less<>> released;
    {
        std::lock_guard lock(_cacheMutex);
        // Swapping the map out keeps the lock short: the unload calls and the destructors of the
        // objects run after it is released, so they may use the cache without deadlock.
        released.swap(_cache);
    }
    if (!unloadObjects) return;
    for (auto& [key, entry] : released) {
        if (entry.unload) entry.unload(*entry.object);
    }
}

std::size_t Bundle::ReleaseUnused() {
    std::vector<CachedObject> released;
    {
        std::lock_guard lock(_cacheMutex);
        for (auto it = _cache.begin(); it != _cache.end();) {
            // Atlases and fonts are registrations that last as long as the bundle.
            const bool registration = it->first.starts_with("atlas:") || it->first.starts_with("font:");
            // A count of 1 is the cache's own reference. Cached needs this same mutex to hand out
            // another, so it cannot do so between the test and the erase.
            if (!registration && it->second.object.Std().use_count() == 1) {
                released.push_back(std::move(it->second));
                it = _cache.erase(it);
            } else {
                ++it;
            }
        }
    }
    return released.size();  // freed here, outside the lock
}

std::size_t Bundle::CachedCount() const {
    std::lock_guard lock(_cacheMutex);
    return _cache.size();
}

bool Bundle::HasCached(std::string_view key) const {
    std::lock_guard lock(_cacheMutex);
    return _cache.find(key) != _cache.end();
}

std::string Bundle::Prefix() const { return fmt::format("bundle '{}'", _name); }

std::optional<std::string> Bundle::Resolve(std::string_view name, std::string_view folder, std::string* error) const {
    auto key = Lower(name);
    while (key.starts_with("/")) key.erase(0, 1);
    auto it = _keys.find(key);
    std::vector<std::size_t> matches;
    if (it != _keys.end()) {
        auto lowerFolder = Lower(folder);
        // The added slash makes the prefix end at a folder boundary: "templates" matches
        // "templates/a.xml" but not "templates2/a.xml".
        if (!lowerFolder.empty() && lowerFolder.back() != '/') lowerFolder += '/';
        for (auto index : it->second) {
            if (lowerFolder.empty() || Lower(_paths[index]).starts_with(lowerFolder)) matches.push_back(index);
        }
    }
    if (matches.size() == 1) return _paths[matches[0]];
    if (error) {
        if (matches.empty()) {
            *error = fmt::format("{}: no entry '{}'{}", Prefix(), name,
                                 folder.empty() ? std::string() : fmt::format(" under '{}'", folder));
        } else {
            std::string list;
            for (auto index : matches) list += (list.empty() ? "" : ", ") + _paths[index];
            *error = fmt::format("{}: '{}' is ambiguous ({})", Prefix(), name, list);
        }
    }
    return std::nullopt;
}

bool Bundle::Contains(std::string_view name, std::string_view folder) const {
    return Resolve(name, folder).has_value();
}

std::optional<std::string> Bundle::ReadBytes(std::string_view name, std::string& error, std::string_view folder) const {
    auto path = Resolve(name, folder, &error);
    if (!path) return std::nullopt;
    // Held to the end of the read, since the zip handle and its error state are shared by all
    // reading threads.
    std::lock_guard lock(_mutex);
    zip_t* zip = _archive->zip;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(zip, path->c_str(), ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        error = fmt::format("{}: entry '{}' cannot be read: {}", Prefix(), *path, zip_strerror(zip));
        return std::nullopt;
    }
    // Checked before the buffer is allocated; an entry of exactly MaxEntryBytes is still read.
    if (stat.size > MaxEntryBytes) {
        error = fmt::format("{}: entry '{}' is too large ({} bytes)", Prefix(), *path, stat.size);
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(zip, stat.index, 0);
    if (!file) {
        error = fmt::format("{}: entry '{}' cannot be read: {}", Prefix(), *path, zip_strerror(zip));
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    std::size_t got = 0;
    bool failed = false;
    while (true) {
        // Read until the end, so the library checks the CRC-32 of the whole entry.
        char spare[1];
        // Once the buffer is full, reads go to the one spare byte. For an entry declared as 5
        // bytes, the read after the fifth must return 0; if it returns 1, the entry is longer than
        // declared and the read fails.
        char* into = got < bytes.size() ? bytes.data() + got : spare;
        std::size_t room = got < bytes.size() ? bytes.size() - got : sizeof spare;
        zip_int64_t count = zip_fread(file, into, room);
        if (count < 0) {
            failed = true;
            break;
        }
        if (count == 0) break;
        if (into == spare) {
            failed = true;  // more bytes than the entry declares
            break;
        }
        got += static_cast<std::size_t>(count);
    }
    if (failed || got != bytes.size()) {
        // The error belongs to the open entry, so the message is built before zip_fclose frees it.
        zip_error_t* fileError = zip_file_get_error(file);
        error = zip_error_code_zip(fileError) == ZIP_ER_CRC
                    ? fmt::format("{}: entry '{}' is damaged (CRC mismatch)", Prefix(), *path)
                    : fmt::format("{}: entry '{}' cannot be read: {}", Prefix(), *path,
                                  failed ? zip_error_strerror(fileError) : "shorter than declared");
        zip_fclose(file);
        return std::nullopt;
    }
    zip_fclose(file);
    return bytes;
}

std::optional<std::uint32_t> Bundle::EntryCrc(std::string_view path) const {
    std::lock_guard lock(_mutex);
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Takes the stored path exactly, case included, without going through Resolve. The copy into a
    // string gives the library the terminating null that a string_view may lack.
    if (zip_stat(_archive->zip, std::string(path).c_str(), ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_CRC))
        return std::nullopt;
    return stat.crc;
}

std::optional<std::string> Bundle::ReadText(std::string_view name, std::string& error, std::string_view folder) const {
    auto bytes = ReadBytes(name, error, folder);
    // Drops a leading UTF-8 byte order mark, three bytes long, so that parsers start at the first
    // real character.
    if (bytes && bytes->starts_with("\xEF\xBB\xBF")) bytes->erase(0, 3);
    return bytes;
}

}  // namespace Quorlin::Stage
