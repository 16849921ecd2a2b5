#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "stage/assets/Bundle.h"

namespace Quorlin::Stage {

/// The bundles that are open, by name, and the background loads from them. Background work
/// (opening, decompressing) runs on a worker thread; its callbacks run on the main thread in
/// Pump, which the host loop calls each frame, and are skipped once their owner is gone.
class Assets {
public:
    using Opened = Core::Callback<void(Ref<Bundle> bundle, const std::string& error)>;
    using Read = Core::Callback<void(std::optional<std::string> bytes, const std::string& error)>;

    /// Opens a bundle file and adds it under `name`, replacing one of that name.
    static Ref<Bundle> Load(const std::string& path, std::string name, std::string& error);
    static Ref<Bundle> LoadMemory(std::string bytes, std::string name, std::string& error);
    static void Add(Shared<Bundle> bundle);
    static Ref<Bundle> Find(std::string_view name);
    static std::vector<Ref<Bundle>> Bundles();
    /// Closes a bundle and releases everything made from it; with `unloadObjects` (the usual
    /// case) textures, atlas pages and clips are freed even where something still holds them.
    static void Unload(std::string_view name, bool unloadObjects = true);
    static void UnloadAll();

    /// An entry from the open bundles, searched in the order they were added.
    static std::optional<std::string> ReadText(std::string_view name, std::string_view folder, std::string& error);
    static std::optional<std::string> ReadBytes(std::string_view name, std::string_view folder, std::string& error);

    /// Text by name from the open bundles under one folder, for the template and clip loaders:
    /// Clips::SetSource(Assets::TextSource("clips", ".clip")) reads "kit/WindowShow" from
    /// "clips/kit/WindowShow.clip". `extension` is added to names that lack it. A miss
    /// returns nothing and logs nothing: the loader that asked reports it.
    using TextReader = std::function<std::optional<std::string>(std::string_view name)>;
    static TextReader TextSource(std::string folder, std::string extension = {});

    /// Opens a bundle file in the background and adds it.
    static void LoadAsync(std::string path, std::string name, Opened done);
    /// Reads (decompresses) an entry in the background.
    static void ReadAsync(Ref<Bundle> bundle, std::string name, std::string folder, Read done);
    /// Runs `job` on the worker; the function it returns runs on the main thread in Pump.
    static void RunInBackground(std::function<std::function<void()>()> job);
    /// Runs the callbacks of finished background work. Main thread only.
    static void Pump();
    /// Blocks until the worker has finished every job, then pumps; again while the callbacks
    /// start further jobs (tests, loading screens). Main thread only.
    static void WaitIdle();
    /// Background jobs not yet delivered.
    static std::size_t Pending();
    /// Waits for the worker and drops undelivered results (at exit; tests).
    static void Shutdown();
};

}  // namespace Quorlin::Stage
