#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Stage {

using Core::Ref;
using Core::Shared;

/// One opened asset bundle: a zip file of named entries ("templates/kit/Window.xml"). Every
/// entry name is checked when the bundle opens, so a bundle with an unsafe name never opens.
/// An entry is found by its path, its file name or its bare name, ignoring case. Reads may come
/// from any thread.
class Bundle : public Core::Object {
public:
    /// The largest entry that is read into memory.
    static constexpr std::uint64_t MaxEntryBytes = 256ull << 20;

    /// Opens a bundle file; on failure returns null and sets `error` to a message naming the bundle.
    static Shared<Bundle> OpenFile(const std::string& path, std::string name, std::string& error);
    /// Opens a bundle held in memory.
    static Shared<Bundle> OpenMemory(std::string bytes, std::string name, std::string& error);
    ~Bundle() override;

    const std::string& Name() const { return _name; }
    /// The file the bundle was opened from; empty for one held in memory.
    const std::string& File() const { return _file; }
    /// Entry paths as stored, in the archive's order.
    const std::vector<std::string>& Entries() const { return _paths; }

    /// The stored path that `name` refers to: "templates/kit/Window.xml", "kit/Window",
    /// "Window.xml" and "Window" all find that entry. `folder` narrows the search to paths
    /// under it ("templates"). Null when nothing or more than one entry matches; `error` tells.
    std::optional<std::string> Resolve(std::string_view name, std::string_view folder = {},
                                       std::string* error = nullptr) const;
    bool Contains(std::string_view name, std::string_view folder = {}) const;

    /// An entry's bytes, decompressed and checked against its CRC-32.
    std::optional<std::string> ReadBytes(std::string_view name, std::string& error, std::string_view folder = {}) const;
    std::optional<std::string> ReadText(std::string_view name, std::string& error, std::string_view folder = {}) const;
    /// The CRC-32 an entry was stored with (no bytes are read); null when there is no such entry.
    std::optional<std::uint32_t> EntryCrc(std::string_view path) const;

    /// An object made from this bundle's entries (a texture, a clip), made once and kept until
    /// the bundle is unloaded; `make` returns null on failure, which is not kept. Types with an
    /// Unload() (textures, atlases, clips) are unloaded with the bundle, even while still held.
    template <class T, class F>
    Shared<T> Cached(const std::string& key, F&& make) {
        std::lock_guard lock(_cacheMutex);
        auto it = _cache.find(key);
        if (it != _cache.end()) return Core::SharedCast<T>(it->second.object);
        Shared<T> made = make();
        if (!made) return made;
        CachedObject entry{Shared<Core::Object>(made), {}};
        if constexpr (requires(T & t) { t.Unload(); }) {
            entry.unload = [](Core::Object& object) { static_cast<T&>(object).Unload(); };
        }
        _cache.emplace(key, std::move(entry));
        return made;
    }
    /// Drops every object made from this bundle; with `unloadObjects`, also frees the video
    /// memory and samples of those that others still hold.
    void ReleaseCached(bool unloadObjects = true);
    /// Drops the textures and clips that nothing outside the cache holds any more (atlases and
    /// fonts stay: they are registered for as long as the bundle is open); returns how many.
    std::size_t ReleaseUnused();
    std::size_t CachedCount() const;
    bool HasCached(std::string_view key) const;

    struct Archive;

private:
    Bundle() = default;
    static Shared<Bundle> Finish(std::unique_ptr<Archive> archive, std::string name, std::string& error);
    std::string Prefix() const;

    std::string _name;
    std::string _file;
    std::unique_ptr<Archive> _archive;
    std::vector<std::string> _paths;
    std::map<std::string, std::vector<std::size_t>, std::less<>> _keys;  // lower-case keys to entries
    mutable std::mutex _mutex;
    mutable std::mutex _cacheMutex;
    struct CachedObject {
        Shared<Core::Object> object;
        void (*unload)(Core::Object& object);
    };
    std::map<std::string, CachedObject, std::less<>> _cache;
};

/// Whether an entry name is safe to use as a relative path: not empty, not absolute, no "..",
/// no backslashes, drive letters or control characters.
bool IsSafeEntryName(std::string_view name);

}  // namespace Quorlin::Stage
