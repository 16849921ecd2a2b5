/*
 * Turns a map of paths and bytes into zip bytes and reads such a file back into a map, using
 * libzip. WriteBundle builds the archive in a scratch file, loads the finished file into memory
 * and deletes it. Both functions report failures as std::runtime_error after releasing the archive
 * handle.
 */
#include "pack/BundleWriter.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Quorlin::Game::Pack {

namespace {

// 2000-01-01 00:00 in MS-DOS date and time fields.
constexpr zip_uint16_t FixedDosTime = 0;
// The DOS date packs years since 1980, month and day: 20 << 9 is 10240, plus 32 for January and 1
// for the day gives 10273.
constexpr zip_uint16_t FixedDosDate = ((2000 - 1980) << 9) | (1 << 5) | 1;
// For Unix entries the file mode sits in the upper 16 bits of the external attributes; 0100644 is
// a regular file, writable by its owner and readable by all.
constexpr zip_uint32_t RegularFileMode = 0100644u << 16;

// Case-sensitive, and a path that is just ".png" does not count.
bool IsPng(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0; }

}  // namespace

std::string WriteBundle(const std::map<std::string, std::string>& entries, const std::string& scratch) {
    // ZIP_EXCL makes zip_open fail on an existing file, so a leftover scratch file has to go
    // first.
    std::filesystem::remove(scratch);
    int code = 0;
    zip_t* archive = zip_open(scratch.c_str(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!archive) throw std::runtime_error("cannot create " + scratch);
    // The message is built before zip_discard, which frees the archive that zip_strerror reads
    // from. It always throws, so no caller continues past it.
    auto fail = [&](const std::string& what) {
        const std::string reason = what + ": " + zip_strerror(archive);
        zip_discard(archive);
        std::filesystem::remove(scratch);
        throw std::runtime_error(reason);
    };
    for (const auto& [path, bytes] : entries) {
        // The final 0 leaves the buffer owned by the map. libzip reads it only in zip_close, so
        // `entries` must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (!source) fail("zip source for " + path);
        const zip_int64_t index = zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // zip_file_add takes over the source only when it succeeds; after a failure it must be
            // freed here.
            zip_source_free(source);
            fail("adding " + path);
        }
        const auto i = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(archive, i, IsPng(path) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9) != 0 ||
            zip_file_set_dostime(archive, i, FixedDosTime, FixedDosDate, 0) != 0 ||
            zip_file_set_external_attributes(archive, i, 0, ZIP_OPSYS_UNIX, RegularFileMode) != 0)
            fail("attributes of " + path);
    }
    // Compression and writing happen in this call. When it fails the archive stays open, so `fail`
    // can still query and discard it.
    if (zip_close(archive) != 0) fail("writing " + scratch);
    std::ifstream file(scratch, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    file.close();
    std::filesystem::remove(scratch);
    return bytes;
}

}  // namespace Quorlin::Game::Pack

namespace Quorlin::Game::Pack {

std::map<std::string, std::string> ReadBundle(const std::string& path) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) throw std::runtime_error("not a bundle: " + path);
    std::map<std::string, std::string> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_file_t* file = nullptr;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
            !(file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0))) {
            zip_discard(archive);
            throw std::runtime_error("unreadable entry in " + path);
        }
        std::string bytes(stat.size, '\0');
        const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        // Catches both a short read and the -1 that zip_fread returns on error.
        if (read != static_cast<zip_int64_t>(stat.size)) {
            zip_discard(archive);
            throw std::runtime_error("truncated entry in " + path);
        }
        entries[stat.name] = std::move(bytes);
    }
    // Nothing was changed, so the handle is dropped without writing.
    zip_discard(archive);
    return entries;
}

}  // namespace Quorlin::Game::Pack
