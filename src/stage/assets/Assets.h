#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Log.h"
#include "stage/assets/Bundle.h"

namespace Quorlin::Stage {

class Atlas;
class AudioClip;
class Font;
class Texture;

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
    /// Frees the objects of every open bundle that nothing holds any more (the end of a loading
    /// run); returns how many went.
    static std::size_t UnloadUnusedAssets();

    /// A texture, atlas, font or audio clip from the open bundles, by bare name, file name or
    /// path, ignoring case, made once and kept by its bundle:
    ///
    ///     auto atlas = Assets::Load<Atlas>("ui");   // atlases/ui.atlas.json in whichever bundle has it
    ///
    /// A name that no open bundle has, or that more than one entry answers to, logs the reason and
    /// returns an empty Shared (using it throws NullRefError); the second form hands the reason back.
    template <class T>
    static Shared<T> Load(std::string_view name) {
        std::string error;
        auto asset = Load<T>(name, error);
        if (!asset) Core::Log::Error("{}", error);
        return asset;
    }
    template <class T>
    static Shared<T> Load(std::string_view name, std::string& error) {
        return LoadTyped(name, error, static_cast<T*>(nullptr));
    }

    /// The same with the entry read on the worker; `done(asset, error)` runs in Pump, and not at
    /// all once `owner` is gone. A miss answers with its error there too, in the order asked.
    ///
    ///     Assets::LoadAsync<Texture>(this, "logo", [this](Shared<Texture> logo, const std::string& error) { ... });
    template <class T>
    using Loaded = Core::Callback<void(Shared<T> asset, const std::string& error)>;
    template <class T, class O, class F>
    static void LoadAsync(O* owner, std::string_view name, F&& done) {
        LoadAsyncTyped(name, Loaded<T>(owner, std::forward<F>(done)));
    }

    /// The open bundle that the reads below take `name` from: the first added that has it.
    static Ref<Bundle> Holder(std::string_view name, std::string_view folder);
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
    /// Runs `job` on a worker, beside other jobs; the function it returns runs on the main thread in
    /// Pump, in the order the jobs were posted.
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

private:
    // One of each per asset type; defined with the typed loaders in BundleAssets.cpp.
    static Shared<Texture> LoadTyped(std::string_view name, std::string& error, Texture*);
    static Shared<Atlas> LoadTyped(std::string_view name, std::string& error, Atlas*);
    static Shared<Font> LoadTyped(std::string_view name, std::string& error, Font*);
    static Shared<AudioClip> LoadTyped(std::string_view name, std::string& error, AudioClip*);
    static void LoadAsyncTyped(std::string_view name, Loaded<Texture> done);
    static void LoadAsyncTyped(std::string_view name, Loaded<Atlas> done);
    static void LoadAsyncTyped(std::string_view name, Loaded<Font> done);
    static void LoadAsyncTyped(std::string_view name, Loaded<AudioClip> done);
};

}  // namespace Quorlin::Stage
