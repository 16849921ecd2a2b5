#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Quorlin::Game::Pack {

/// Builds a cache key from several parts, each length-prefixed so that parts never run together.
class KeyBuilder {
public:
    KeyBuilder& Add(std::string_view part);
    /// SHA-256 of the parts, as hex.
    std::string Key() const;

private:
    std::string _text;
};

/// A folder of results keyed by the hash of their inputs. Writes are atomic (temporary file and
/// rename); entries that a successful run did not use can be pruned. Safe across threads.
class Cache {
public:
    explicit Cache(std::string folder);

    std::optional<std::string> Get(const std::string& key);
    void Put(const std::string& key, const std::string& bytes);
    /// Removes every entry that neither Get nor Put touched since construction.
    void Prune();

private:
    std::string Path(const std::string& key) const;

    std::string _folder;
    std::mutex _mutex;
    std::set<std::string> _used;
};

}  // namespace Quorlin::Game::Pack
