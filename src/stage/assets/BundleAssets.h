#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "stage/assets/Bundle.h"

namespace Quorlin::Stage {

class Atlas;
class AudioClip;
class Font;
class Texture;

/// Typed loads from a bundle, by bare name, file name or path: each asset is made once and
/// kept by the bundle until it unloads, which frees textures, atlas pages, fonts and clips.
///
///     auto atlas = BundleAssets::LoadAtlas(*kit, "ui", error);   // atlases/ui.atlas.json
class BundleAssets {
public:
    static Shared<Texture> LoadTexture(Bundle& bundle, std::string_view name, std::string& error);
    /// An atlas and its pages; its sprites join the sprite registry until the bundle unloads.
    static Shared<Atlas> LoadAtlas(Bundle& bundle, std::string_view name, std::string& error);
    /// LoadAtlas for several names at once, their pages decoded side by side; the atlases made
    /// (in the order of `names`) and one error line for each that failed.
    static std::vector<Shared<Atlas>> LoadAtlases(Bundle& bundle, const std::vector<std::string>& names,
                                                  std::vector<std::string>& errors);
    /// A font, added to the font library under its bare name until the bundle unloads.
    static Shared<Font> LoadFont(Bundle& bundle, std::string_view name, std::string& error);
    static Shared<AudioClip> LoadClip(Bundle& bundle, std::string_view name, std::string& error);
    /// Every atlas and font of the bundle (what a whole-bundle preload makes ready).
    static bool LoadAll(Bundle& bundle, std::string& error);
    /// How long pages decoded now keep their pixels: for as long as the atlas is loaded, or only
    /// while screens draw them (`Texture::ReleaseNotDrawnSince` frees the others, and a page freed
    /// is read from its bundle and decoded again when next drawn).
    enum class Kept { Always, WhileDrawn };
    /// LoadAll for several bundles, in their order, the pages of all decoded side by side first;
    /// an atlas two of them carry alike is made once. Stops at the first failure.
    static bool LoadAll(const std::vector<Bundle*>& bundles, std::string& error, Kept kept = Kept::Always);
    /// The pages of several bundles' atlases decoding side by side on threads of their own, from
    /// StartDecoding until LoadAll takes them: work that needs no GL context, begun while the caller
    /// does other work (the window and its context are made). The bundles must stay open until then.
    class PagesDecoding;
    static std::shared_ptr<PagesDecoding> StartDecoding(const std::vector<Bundle*>& bundles);
    /// LoadAll for the bundles whose pages `decoding` decodes; what a page that failed to decode
    /// makes, and the first failure that stops it, are as for LoadAll.
    static bool LoadAll(PagesDecoding& decoding, std::string& error, Kept kept = Kept::Always);
    /// How the pages of bundles loaded when drawn are decoded: all together when the first of them
    /// is drawn, or each one when it is.
    enum class Decode { Together, EachAlone };
    /// LoadAll for several bundles whose atlas pages are decoded only when first drawn (with the
    /// others, or alone): until then a page costs its PNG bytes, not its pixels. An atlas already
    /// open in another bundle is shared as it is.
    static bool LoadAllWhenDrawn(const std::vector<Bundle*>& bundles, std::string& error,
                                 Decode decode = Decode::Together);

    /// The same, with the bytes read on the worker and the asset made on the main thread.
    template <class T>
    using Loaded = Core::Callback<void(Shared<T> asset, const std::string& error)>;
    static void LoadTextureAsync(Ref<Bundle> bundle, const std::string& name, Loaded<Texture> done);
    static void LoadClipAsync(Ref<Bundle> bundle, const std::string& name, Loaded<AudioClip> done);
    /// LoadAll with the entries decompressed and the atlas pages decoded on the worker; `done`
    /// gets the first error or "".
    using Finished = Core::Callback<void(const std::string& error)>;
    static void LoadAllAsync(Ref<Bundle> bundle, Finished done);
    /// LoadAllAsync for the atlases alone.
    static void LoadAtlasesAsync(Ref<Bundle> bundle, Finished done);

    /// Lets the loaders of templates, animation clips and audio sources find what they name in
    /// the open bundles.
    static void InstallFinders();
};

}  // namespace Quorlin::Stage
