#include "pack/Cache.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace Quorlin::Game::Pack {

namespace fs = std::filesystem;

Cache::Cache(std::string folder) : _folder(std::move(folder)) { fs::create_directories(_folder); }

std::string Cache::Path(const std::string& key) const { return _folder + "/" + key; }

std::optional<std::string> Cache::Get(const std::string& key) {
    {
        std::lock_guard lock(_mutex);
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
    const auto id = std::hash<std::thread::id>{}(std::this_thread::get_id());
    const auto temporary = Path(key) + ".tmp" + std::to_string(id);
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) throw std::runtime_error("cannot write the cache file " + temporary);
    }
    fs::rename(temporary, Path(key));
}

void Cache::Prune() {
    std::lock_guard lock(_mutex);
    for (const auto& entry : fs::directory_iterator(_folder)) {
        if (!_used.count(entry.path().filename().string())) fs::remove_all(entry.path());
    }
}

}  // namespace Quorlin::Game::Pack
