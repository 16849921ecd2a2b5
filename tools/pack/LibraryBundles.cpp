/*
 * Turns the bundle records of the content library into real zip files and then writes each file's
 * name, checksum and size back into the records. BuildLibraryBundles joins the record files, reads
 * which content bundles each record id takes, gathers their entries, adds a manifest, zips them
 * and names the result by its hash. PatchBundleRecords later walks a record list and finds the
 * made files by record id. The build has to come first, since its LibraryBundleFiles result is all
 * that passes between the two.
 */
#include "pack/LibraryBundles.h"

#include <fmt/format.h>
#include <algorithm>
#include <optional>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/crypto/Crypto.h"
#include "base/fields/FieldTree.h"
#include "base/fields/Json.h"
#include "framework/data/BundlesCacheInfo.h"
#include "framework/data/ClipsCacheInfo.h"
#include "net/assets/platform/BundleNames.h"
#include "pack/BundleWriter.h"
#include "pack/ContentError.h"

namespace Quorlin::Game::Pack {
namespace {

namespace fs = std::filesystem;
using Core::FieldTree;

// Lies directly in the content folder and may be missing, unlike the record files, which lie in
// its library folder.
constexpr const char* MappingFile = "library-bundles.txt";
constexpr const char* RecordsFile = "library/bundle.json";
// Hexadecimal digits of the SHA-256 that form the last "-" part of a made file's name.
constexpr std::size_t FileHashLength = 4;

// Binary mode keeps the bytes as they are on disk. A file that does not open gives an empty text
// here, not an exception.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Record id -> content bundle names, from "ID CONTENT_BUNDLE..." lines: a record's file may join
/// several content bundles (the main UI holds the kit and the windows).
std::map<std::int64_t, std::vector<std::string>> ReadMapping(
    const fs::path& file, const std::map<std::string, std::map<std::string, std::string>>& known) {
    std::map<std::int64_t, std::vector<std::string>> mapping;
    // Without a mapping file no record takes a content bundle, and each made file holds just its
    // manifest.
    if (!fs::exists(file)) return mapping;
    std::istringstream lines(ReadText(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // A line that is all comment has no word left and is skipped below, but it has already
        // been counted, so the line numbers in faults stay right.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string id;
        if (!(words >> id)) continue;
        std::vector<std::string> bundles;
        for (std::string bundle; words >> bundle;) bundles.push_back(bundle);
        if (bundles.empty()) throw ContentError(file.generic_string(), number, "expected: RECORD_ID CONTENT_BUNDLE...");
        std::int64_t value = 0;
        try {
            // stoll throws both for a text that is no number and for one too large for 64 bits;
            // both end in the same fault.
            value = std::stoll(id);
        } catch (const std::exception&) {
            throw ContentError(file.generic_string(), number, "a record id is a number");
        }
        // Checking the names here lets the build look them up with at() and not meet an unknown
        // one.
        for (const auto& bundle : bundles)
            if (!known.count(bundle))
                throw ContentError(file.generic_string(), number, "no content bundle \"" + bundle + "\"");
        // emplace keeps the first entry and reports false for a second, so two lines for one id
        // are a fault and are not merged.
        if (!mapping.emplace(value, std::move(bundles)).second)
            throw ContentError(file.generic_string(), number, "record " + id + " is mapped twice");
    }
    return mapping;
}

// The returned reference points into the record, so it is good only while that record stays where
// it is.
const FieldTree& Member(const FieldTree& record, const char* key, const std::string& file) {
    const auto* value = record.Find(key);
    if (!value) throw ContentError(file, 0, fmt::format("a bundle record lacks \"{}\"", key));
    return *value;
}

/// A whole number of the JSON, whichever kind the reader gave it.
std::int64_t NumberOf(const FieldTree& value) {
    // A reader may store a non-negative number as UInt, so the kind is asked before the value is
    // taken.
    return value.GetKind() == FieldTree::Kind::UInt ? static_cast<std::int64_t>(value.UInt()) : value.Int();
}

/// "android/main-ui-ab12" without its last "-" part: "android/main-ui".
std::string Stem(const std::string& binary) {
    auto slash = binary.find_last_of('/');
    auto dash = binary.find_last_of('-');
    // A dash before the last slash belongs to a folder name, so "my-app/main" is returned whole,
    // while "my-app/main-1c3e" gives "my-app/main".
    if (dash == std::string::npos || (slash != std::string::npos && dash < slash)) return binary;
    return binary.substr(0, dash);
}

// Refuses "/a", "a//b" and "a/../b" and accepts "android/main-ui-1c3e". The path becomes a key of
// the host files, which the packer writes below its output folder.
bool SafePath(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

}  // namespace

LibraryBundleFiles BuildLibraryBundles(const std::string& contentFolder,
                                       const std::map<std::string, std::map<std::string, std::string>>& contentBundles,
                                       const std::string& scratch) {
    LibraryBundleFiles made;
    const fs::path recordsFile = fs::path(contentFolder) / RecordsFile;
    // Without records the result stays wholly empty: the two index files made at the end are left
    // out as well.
    if (!fs::exists(recordsFile)) return made;
    const auto file = recordsFile.generic_string();
    // The records of "bundle.json" and of its parts ("bundle.offers.json"), joined in file order
    // as the library's data set joins them.
    std::vector<fs::path> parts{recordsFile};
    std::vector<fs::path> more;
    for (const auto& entry : fs::directory_iterator(recordsFile.parent_path())) {
        const auto name = entry.path().filename().string();
        // "bundle.json" itself fits the prefix and the ending, so it is excluded by name;
        // otherwise its records would be read twice.
        if (name != "bundle.json" && name.starts_with("bundle.") && name.ends_with(".json"))
            more.push_back(entry.path());
    }
    // A folder is listed in no particular order, so the parts are sorted to make the joined list
    // the same on each machine.
    std::sort(more.begin(), more.end());
    parts.insert(parts.end(), more.begin(), more.end());
    auto records = std::optional<FieldTree>(FieldTree::MakeList());
    std::vector<std::string> origins;  // the file each record was read from, by record
    for (const auto& part : parts) {
        std::string error;
        auto list = Core::Json::ParseTree(ReadText(part), &error);
        if (!list) throw ContentError(part.generic_string(), 0, error);
        if (list->GetKind() != FieldTree::Kind::List)
            throw ContentError(part.generic_string(), 0, "the bundle records are a list");
        for (auto& record : list->Items()) {
            records->Items().push_back(std::move(record));
            // Grows in step with the records, so origins[index] names the source of the record at
            // that index.
            origins.push_back(part.lexically_relative(contentFolder).generic_string());
        }
    }
    auto mapping = ReadMapping(fs::path(contentFolder) / MappingFile, contentBundles);

    Core::BundlesCacheInfo shippedIndex;
    // The game keeps a bundle under its file name without the hash part (and finds the shipped
    // ones so), so two records whose names differ only there would be one file, the later
    // silently standing for both. Every record is held to it: a downloaded one may ship later.
    struct Claim {
        std::int64_t id;
        std::string title;
        std::string binary;
        std::string origin;
    };
    std::map<std::string, Claim> claims;
    fs::create_directories(scratch);
    for (std::size_t index = 0; index < records->Items().size(); ++index) {
        const auto& record = records->Items()[index];
        const auto id = NumberOf(Member(record, "id", file));
        const auto& title = Member(record, "title", file).Text();
        const auto& binary = Member(Member(record, "file", file), "binary", file).Text();
        const auto* inBuild = record.Find("inBuild");
        if (!SafePath(binary))
            throw ContentError(file, 0, fmt::format("bundle {}: \"{}\" is not a plain relative path", id, binary));
        // The hash part is emptied before the name is formed: "android/main-ui-ab12" and
        // "android/main-ui-cd34" both become "android/main-ui-" and so claim the same kept name.
        const auto kept = BundleNames::ShippedName(Stem(binary) + "-");
        const Claim mine{id, title, binary, origins[index]};
        // try_emplace leaves the earlier claim in place, so the fault can name both records.
        if (auto [claim, fresh] = claims.try_emplace(kept, mine); !fresh) {
            const auto& other = claim->second;
            throw ContentError(
                mine.origin, 0,
                fmt::format("bundle records {} \"{}\" (\"{}\", {}) and {} \"{}\" (\"{}\", {}) would be "
                            "kept as one file \"{}\": their file names differ only after the last \"-\"",
                            other.id, other.title, other.binary, other.origin, id, title, binary, mine.origin, kept));
        }

        std::map<std::string, std::string> entries;
        if (auto mapped = mapping.find(id); mapped != mapping.end())
            for (const auto& bundle : mapped->second) {
                for (const auto& [path, bytes] : contentBundles.at(bundle))
                    if (!entries.emplace(path, bytes).second)
                        throw ContentError(MappingFile, 0,
                                           fmt::format("bundle {}: two content bundles give {}", id, path));
            }
        // The manifest is filled before its own entry is added, so it names the content but not
        // itself, in path order because entries is a sorted map.
        auto manifest = FieldTree::MakeList();
        for (const auto& [path, bytes] : entries) manifest.Items().emplace_back(path);
        entries["data/" + title + ".json"] = Core::Json::WriteTree(manifest);
        auto bytes = WriteBundle(entries, (fs::path(scratch) / fmt::format("library-bundle-{}.zip", id)).string());

        // The hash replaces the record's own last part: "android/main-ui-ab12" becomes
        // "android/main-ui-1c3e" when the SHA-256 of the zip starts with 1c3e. The size is taken
        // here because the bytes are moved away below.
        LibraryBundleFiles::Made file{Stem(binary) + "-" + Core::Crypto::Sha256Hex(bytes).substr(0, FileHashLength),
                                      fmt::format("{:08x}", Core::Crypto::Crc32(bytes)),
                                      static_cast<std::uint32_t>(bytes.size())};
        // A missing inBuild, or one that is not a boolean, counts as false.
        if (inBuild && inBuild->GetKind() == FieldTree::Kind::Bool && inBuild->Bool()) {
            made.shipped[BundleNames::ShippedName(file.binary)] = bytes;
            shippedIndex.bundles.push_back({static_cast<std::int32_t>(id), file.binary});
        }
        // The bytes are moved last, after the shipped copy was made, and file gives its name as
        // the key before it is moved itself.
        made.host[file.binary] = std::move(bytes);
        made.records[id] = std::move(file);
    }
    made.shipped[Core::BundlesCacheInfo::FileName] = Core::Json::ToJson(shippedIndex, true) + "\n";
    // The clips index is written from a default object, so that file exists beside the bundle
    // index even though nothing here adds clips.
    made.shipped[Core::ClipsCacheInfo::FileName] = Core::Json::ToJson(Core::ClipsCacheInfo(), true) + "\n";
    return made;
}

// Changes the tree in place. PackLibrary's patch hands over one record file at a time, so a list
// may hold just some of the made ids.
void PatchBundleRecords(FieldTree& bundleList, const LibraryBundleFiles& files) {
    if (bundleList.GetKind() != FieldTree::Kind::List) return;
    for (auto& record : bundleList.Items()) {
        const auto* id = record.Find("id");
        auto* file = record.Find("file");
        if (!id || !file || file->GetKind() != FieldTree::Kind::Map) continue;
        auto made = files.records.find(NumberOf(*id));
        // A record with no made file keeps the values it was written with.
        if (made == files.records.end()) continue;
        file->Members()["binary"] = FieldTree(made->second.binary);
        file->Members()["crc"] = FieldTree(made->second.crc);
        file->Members()["size"] = FieldTree(static_cast<std::int64_t>(made->second.size));
    }
}

}  // namespace Quorlin::Game::Pack
