/*
 * Builds one complete data set per language out of the record files in the library folder. The
 * record trees are read and patched once; each language then gets a copy in which "@key" texts are
 * replaced by its own, and the result is checksummed, checked and stored gzipped for shipping and
 * plain for the host. The first language's texts are kept as the measure for the keys of the
 * others. Resolving marks the texts that were used, so unused ones can be looked for only after
 * all record kinds are done.
 */
#include "pack/LibraryPacker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "base/crypto/Bytes.h"
#include "base/crypto/Crypto.h"
#include "base/fields/Json.h"
#include "base/files/Gzip.h"
#include "pack/ContentError.h"

namespace Quorlin::Game::Pack {

namespace fs = std::filesystem;
using Core::FieldTree;

namespace {

constexpr const char* LibraryFolder = "library";
constexpr const char* TextsFolder = "texts";
constexpr const char* SetFile = "library.json";
constexpr const char* ConfigurationFile = "GameConfiguration.json";
/// Record texts are written "@key" and looked up in the language's "records" texts; "@@" keeps an "@".
constexpr char TextMark = '@';
// Digits of the checksum in a host file's name; the checksum field in the data set keeps twice as
// many, 16.
constexpr std::size_t NameHashLength = 8;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path.generic_string(), 0, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

FieldTree Parse(const fs::path& path) {
    std::string error;
    auto tree = Core::Json::ParseTree(Read(path), &error);
    if (!tree) throw ContentError(path.generic_string(), 0, error);
    return std::move(*tree);
}

// A tree that is not a map counts as lacking the key, so a wrong shape, a missing key and a value
// of the wrong kind all end in the same fault.
const FieldTree& Member(const FieldTree& tree, const std::string& key, FieldTree::Kind kind, const fs::path& file) {
    const auto* member = tree.GetKind() == FieldTree::Kind::Map ? tree.Find(key) : nullptr;
    if (!member || member->GetKind() != kind)
        throw ContentError(file.generic_string(), 0, "needs \"" + key + "\" of the right kind");
    return *member;
}

/// The language's texts: the UI text tree and the texts that records name with "@key".
struct Texts {
    // The language's main file. Faults about a missing or unused record text name it even when the
    // text came from a part file.
    fs::path file;
    FieldTree locale;
    std::map<std::string, std::string> records;
    // Keys that ResolveTexts has replaced somewhere. PackLibrary compares this with records to
    // find texts that no record names.
    std::set<std::string> used;
};

void ReadRecordTexts(const FieldTree& records, const fs::path& file, Texts& texts) {
    for (const auto& [key, value] : records.Members()) {
        if (value.GetKind() != FieldTree::Kind::Text)
            throw ContentError(file.generic_string(), 0, "record text \"" + key + "\" is not a text");
        // The map is shared by the main file and its parts, so this also catches a key given once
        // in each of two files.
        if (!texts.records.emplace(key, value.Text()).second)
            throw ContentError(file.generic_string(), 0, "record text \"" + key + "\" is given twice");
    }
}

/// A UI text's dotted key below `path` ("" at the root of the tree).
std::string TextKeyPath(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

/// Joins a part's UI text branch into the language's tree; a text given by two files is a fault, since
/// which one wins would depend on file names.
void JoinTextTree(FieldTree& into, const FieldTree& part, const std::string& path, const fs::path& file) {
    for (const auto& [key, value] : part.Members()) {
        const auto at = TextKeyPath(path, key);
        auto* existing = into.Find(key);
        if (!existing) {
            // A key the tree lacks is taken with its whole branch, so nothing below it needs
            // comparing.
            into.Members().Insert(key, value);
        } else if (existing->GetKind() == FieldTree::Kind::Map && value.GetKind() == FieldTree::Kind::Map) {
            // Two maps are joined key by key: "window.title" in one file and "window.hint" in
            // another end up side by side, but "window.title" in both is a fault.
            JoinTextTree(*existing, value, at, file);
        } else {
            throw ContentError(file.generic_string(), 0, "UI text \"" + at + "\" is given twice");
        }
    }
}

/// A part file may add record texts, a "locale" branch joined into the UI tree, or both.
void ReadTextPart(const fs::path& part, Texts& texts) {
    const auto tree = Parse(part);
    if (tree.GetKind() != FieldTree::Kind::Map || (!tree.Find("records") && !tree.Find("locale")))
        throw ContentError(part.generic_string(), 0, "a text part holds \"records\" or \"locale\"");
    // Find decides whether the branch is there at all, and Member then insists that it is a map.
    if (tree.Find("records")) ReadRecordTexts(Member(tree, "records", FieldTree::Kind::Map, part), part, texts);
    if (tree.Find("locale")) JoinTextTree(texts.locale, Member(tree, "locale", FieldTree::Kind::Map, part), {}, part);
}

/// A language's texts: "<locale>.json" with the UI tree and record texts, and any "<locale>.<part>.json"
/// beside it with more record texts or UI texts.
Texts ReadTexts(const fs::path& file) {
    Texts texts;
    texts.file = file;
    // The main file needs both branches, whereas a part may bring just one of them.
    const auto tree = Parse(file);
    texts.locale = Member(tree, "locale", FieldTree::Kind::Map, file);
    ReadRecordTexts(Member(tree, "records", FieldTree::Kind::Map, file), file, texts);
    std::vector<fs::path> parts;
    // The dot is part of the prefix: for "en.json" it is "en.", which fits "en.offers.json" but
    // not "en-GB.json".
    const auto prefix = file.stem().string() + ".";
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        const auto name = entry.path().filename().string();
        // The main file also starts with the prefix, so it is left out by its path; reading it
        // again would report its texts as given twice.
        if (name.rfind(prefix, 0) == 0 && entry.path() != file && entry.path().extension() == ".json")
            parts.push_back(entry.path());
    }
    std::sort(parts.begin(), parts.end());
    for (const auto& part : parts) ReadTextPart(part, texts);
    return texts;
}

/// Every text of a language: an empty one would show as a blank on screen.
void CheckTextTree(const FieldTree& tree, const std::string& path, const fs::path& file) {
    // Descends through maps only; a list or a number in the text tree is refused like an empty
    // text.
    for (const auto& [key, value] : tree.Members()) {
        const auto at = TextKeyPath(path, key);
        if (value.GetKind() == FieldTree::Kind::Map)
            CheckTextTree(value, at, file);
        else if (value.GetKind() != FieldTree::Kind::Text || value.Text().empty())
            throw ContentError(file.generic_string(), 0, "UI text \"" + at + "\" is empty or not a text");
    }
}

/// The languages must hold the same keys, so a language change changes every text.
void CompareTextTrees(const FieldTree& a, const FieldTree& b, const std::string& path, const fs::path& file) {
    // Looks only for the keys of a in b, so the caller runs it in both directions. The file is the
    // one that belongs to b, where the text is missing.
    for (const auto& [key, value] : a.Members()) {
        const auto at = TextKeyPath(path, key);
        const auto* other = b.Find(key);
        if (!other || other->GetKind() != value.GetKind())
            throw ContentError(file.generic_string(), 0, "UI text \"" + at + "\" is missing");
        if (value.GetKind() == FieldTree::Kind::Map) CompareTextTrees(value, *other, at, file);
    }
}

// Walks a record tree and replaces marked texts in place. Map keys are left alone; only their
// values are visited.
void ResolveTexts(FieldTree& tree, Texts& texts, const fs::path& recordFile) {
    switch (tree.GetKind()) {
        case FieldTree::Kind::Text: {
            const auto& text = tree.Text();
            if (text.empty() || text[0] != TextMark) return;
            // "@@home" becomes the plain text "@home" and is not looked up.
            if (text.size() > 1 && text[1] == TextMark) {
                tree = FieldTree(text.substr(1));
                return;
            }
            // The key is copied out because text refers into the tree and is gone once the tree is
            // assigned.
            const auto key = text.substr(1);
            const auto found = texts.records.find(key);
            if (found == texts.records.end())
                throw ContentError(recordFile.generic_string(), 0,
                                   "text \"" + key + "\" is not in " + texts.file.generic_string());
            texts.used.insert(key);
            // The replacement is not resolved again, so a language text that begins with "@" stays
            // as it is.
            tree = FieldTree(found->second);
            return;
        }
        case FieldTree::Kind::List:
            for (auto& item : tree.Items()) ResolveTexts(item, texts, recordFile);
            return;
        case FieldTree::Kind::Map:
            for (auto& [key, member] : tree.Members()) ResolveTexts(member, texts, recordFile);
            return;
        default:
            return;
    }
}

/// One file of a record kind: "bank.json" or a part of it such as "bank.offers.json".
struct KindPart {
    std::string kind;
    // Kept with its "@key" marks, because each language resolves a copy of its own.
    FieldTree tree;
    fs::path file;
};

/// The kind a file holds: its name up to the first dot.
std::string KindOf(const fs::path& file) {
    const auto name = file.filename().string();
    // "bank.json" and "bank.offers.json" both give "bank", which is how parts find each other in
    // Merge.
    return name.substr(0, name.find('.'));
}

/// Adds a file's records to the data set; the parts of one kind must be lists, and join in file order.
void Merge(FieldTree& data, const KindPart& part, FieldTree resolved) {
    auto* existing = data.Find(part.kind);
    if (!existing) {
        // The first file of a kind may hold any tree, such as a single object; only a second file
        // of that kind demands lists.
        data.Members().Insert(part.kind, std::move(resolved));
        return;
    }
    if (existing->GetKind() != FieldTree::Kind::List || resolved.GetKind() != FieldTree::Kind::List)
        throw ContentError(part.file.generic_string(), 0, "only a list of records can be split over files");
    for (auto& item : resolved.Items()) existing->Items().push_back(std::move(item));
}

/// The record kinds: every .json file of the folder but the set's own file and the configuration.
std::vector<fs::path> KindFiles(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(root)) {
        const auto name = entry.path().filename().string();
        if (entry.is_directory()) {
            // The texts folder is read per language elsewhere; any other folder is refused, so
            // misplaced records do not go unnoticed.
            if (name != TextsFolder)
                throw ContentError(entry.path().generic_string(), 0, "library holds record files and texts/ only");
            continue;
        }
        if (entry.path().extension() != ".json")
            throw ContentError(entry.path().generic_string(), 0, "library holds .json files only");
        if (name == SetFile || name == ConfigurationFile) continue;
        files.push_back(entry.path());
    }
    // Fixes the order in which parts join: "bank.json" comes before "bank.offers.json" because j
    // sorts before o, but a part named "bank.extra.json" would come first.
    std::sort(files.begin(), files.end());
    return files;
}

std::string Compressed(const std::string& text) { return Core::AsText(Core::Gzip::Compress(Core::AsBytes(text), 9)); }

}  // namespace

// A fault in any language ends the whole run, so the result holds either all listed languages or,
// without a library folder, nothing.
PackedLibrary PackLibrary(const std::string& contentFolder, const LibraryCheck& check, const KindPatch& patch) {
    PackedLibrary packed;
    const fs::path root = fs::path(contentFolder) / LibraryFolder;
    if (!fs::is_directory(root)) return packed;

    const auto setFile = root / SetFile;
    const auto set = Parse(setFile);
    const auto localeDefault = Member(set, "localeDefault", FieldTree::Kind::Text, setFile).Text();
    std::vector<std::string> locales;
    for (const auto& locale : Member(set, "locales", FieldTree::Kind::List, setFile).Items()) {
        if (locale.GetKind() != FieldTree::Kind::Text || locale.Text().empty())
            throw ContentError(setFile.generic_string(), 0, "locales are language codes");
        locales.push_back(locale.Text());
    }
    if (std::find(locales.begin(), locales.end(), localeDefault) == locales.end())
        throw ContentError(setFile.generic_string(), 0, "localeDefault is not one of the locales");

    std::vector<KindPart> kinds;
    for (const auto& file : KindFiles(root)) {
        kinds.push_back({KindOf(file), Parse(file), file});
        // Patched once, before any language copies the tree, so the data sets of all languages
        // carry the same patched values.
        if (patch) patch(kinds.back().kind, kinds.back().tree);
    }

    std::optional<Texts> first;
    auto list = FieldTree::MakeMap();
    auto files = FieldTree::MakeList();
    for (const auto& locale : locales) {
        auto texts = ReadTexts(root / TextsFolder / (locale + ".json"));
        CheckTextTree(texts.locale, {}, texts.file);
        if (first) {
            // Both directions are needed: the first call finds keys this language lacks, the
            // second finds keys it has and the first language does not.
            CompareTextTrees(first->locale, texts.locale, {}, texts.file);
            CompareTextTrees(texts.locale, first->locale, {}, first->file);
        }

        auto data = FieldTree::MakeMap();
        // These settings are optional: one that "library.json" leaves out is left out of the data
        // set too.
        for (const auto& key : {"version", "abId", "overrideLibrary", "abTrack"})
            if (const auto* value = set.Find(key)) data.Members().Insert(key, *value);
        for (const auto& part : kinds) {
            // A copy, since resolving overwrites the marks that the next language still needs.
            auto resolved = part.tree;
            ResolveTexts(resolved, texts, part.file);
            Merge(data, part, std::move(resolved));
        }
        data.Members().Insert("locale", texts.locale);
        // Runs after all parts are resolved; any earlier, texts named by later parts would look
        // unused.
        for (const auto& [key, text] : texts.records)
            if (!texts.used.count(key))
                throw ContentError(texts.file.generic_string(), 0, "record text \"" + key + "\" is used by no record");

        // The checksum covers the whole set, so the recorded name changes with any edit.
        const auto checksum = Core::Crypto::Sha256Hex(Core::Json::WriteTree(data)).substr(0, 2 * NameHashLength);
        // Added after it was computed, so the checksum covers the data set without the checksum
        // field itself.
        data.Members().Insert("checksum", FieldTree(checksum));
        const auto json = Core::Json::WriteTree(data);
        if (check) {
            // The check sees the final text, checksum included, exactly as it is shipped and
            // hosted.
            const auto faults = check(locale, json);
            if (!faults.empty()) {
                std::string more;
                // The first fault becomes the error itself and the others are appended as lines of
                // their own, so one run shows all of them.
                for (std::size_t i = 1; i < faults.size(); ++i)
                    more += "\n" + (root / locale).generic_string() + ":0: " + faults[i];
                throw ContentError((root / locale).generic_string(), 0, faults[0], more);
            }
        }
        // With locale "en" and checksum "1c3e5a7b90d2f446" the name is
        // "library/Library_en-1c3e5a7b.txt".
        const auto fileName =
            std::string(LibraryFolder) + "/Library_" + locale + "-" + checksum.substr(0, NameHashLength) + ".txt";
        // The shipped name has no hash and its bytes are gzipped; the host copy is plain JSON
        // under the hashed name that the list records.
        packed.shipped["Library_" + locale + ".bin"] = Compressed(json);
        packed.host[fileName] = json;
        auto entry = FieldTree::MakeMap();
        entry.Members().Insert("locale", FieldTree(locale));
        entry.Members().Insert("fileName", FieldTree(fileName));
        files.Items().push_back(std::move(entry));
        // Moved only at the end of the round, when nothing below reads this language's texts any
        // more.
        if (!first) first = std::move(texts);
    }
    auto response = FieldTree::MakeMap();
    response.Members().Insert("files", std::move(files));
    response.Members().Insert("localeDefault", FieldTree(localeDefault));
    list.Members().Insert("response", std::move(response));
    packed.shipped["LibraryList.txt"] = Core::Json::WriteTree(list, true) + "\n";

    const auto configurationFile = root / ConfigurationFile;
    // Parsed only to refuse broken JSON. The file's own bytes are shipped, so its layout is kept,
    // and a missing file is a fault.
    Parse(configurationFile);
    packed.shipped["GameConfiguration"] = Read(configurationFile);
    return packed;
}

}  // namespace Quorlin::Game::Pack
