/*
 * Stores results as files named by their key and remembers which keys this run asked for or wrote.
 * Get and Put record the key under the mutex and do their file work outside it, while Prune holds
 * the mutex and deletes files whose names were not recorded.
 */
#include "pack/Cache.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <thread>

#include "base/crypto/Crypto.h"

namespace Quorlin::Game::Pack {

namespace fs = std::filesystem;

KeyBuilder& KeyBuilder::Add(std::string_view part) {
    // The length keeps part borders distinct: "ab", "c" becomes "2:ab1:c", while "a", "bc" becomes
    // "1:a2:bc".
    _text += std::to_string(part.size());
    _text += ':';
    _text += part;
    return *this;
}

std::string KeyBuilder::Key() const { return Core::Crypto::Sha256Hex(_text); }

Cache::Cache(std::string folder) : _folder(std::move(folder)) { fs::create_directories(_folder); }

std::string Cache::Path(const std::string& key) const { return _folder + "/" + key; }

std::optional<std::string> Cache::Get(const std::string& key) {
    {
        std::lock_guard lock(_mutex);
        // Recorded before the file is opened, so a miss counts as used too.
        _used.insert(key);
    }
    std::ifstream file(Path(key), std::ios::binary);
    if (!file) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void Cache::Put(const std::string& key, const std::string& bytes) {
    {
        std::lock_guard lock(_mutex);
        _used.insert(key);
    }
    // The thread id in the name keeps threads that store the same key from sharing a temporary
    // file.
    const auto id = std::hash<std::thread::id>{}(std::this_thread::get_id());
    const auto temporary = Path(key) + ".tmp" + std::to_string(id);
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A failed write throws before the rename, so incomplete bytes never appear under the key
        // itself.
        if (!file.flush()) throw std::runtime_error("cannot write the cache file " + temporary);
    }
    fs::rename(temporary, Path(key));
}

namespace {

// Only files this cache writes are ever pruned: "<kind>-<64 hex>", maybe with a temporary suffix.
bool OursByName(const std::string& name) {
    static const std::regex pattern("[a-z]-[0-9a-f]{64}(\\.tmp[0-9]+|\\.zip)?");
    return std::regex_match(name, pattern);
}

}  // namespace

void Cache::Prune() {
    std::lock_guard lock(_mutex);
    for (const auto& entry : fs::directory_iterator(_folder)) {
        const auto name = entry.path().filename().string();
        // Temporary names are never recorded as used, so leftovers of interrupted writes are
        // removed here too.
        if (entry.is_regular_file() && OursByName(name) && !_used.count(name)) fs::remove(entry.path());
    }
}

}  // namespace Quorlin::Game::Pack
