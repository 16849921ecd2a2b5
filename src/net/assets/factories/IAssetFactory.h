#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Atlas;
class Font;
class Node;
class Sprite;
class Texture;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BundleDataAsset;

/// The kinds of asset a bundle hands out. Kinds our stage has no object type for (timelines,
/// materials, shaders, video clips, animator controllers, render textures, data assets) come as
/// a BundleDataAsset: the named entry of the bundle's folder for that kind.
enum class AssetKind : std::int32_t {
    Sprite = 0,
    Texture2D = 1,
    SpriteAtlas = 2,
    Timeline = 3,
    Material = 4,
    ScriptableObject = 5,
    Shader = 6,
    FontAsset = 7,
    VideoClip = 8,
    Prefab = 9,
    RenderTexture = 10,
    RuntimeAnimatorController = 11,
    AnimationClip = 12,
};

/// One opened asset bundle as every feature sees it: its state, the readiness subscriptions, the
/// whole-bundle preloads and the named gets, synchronous once preloaded, or asynchronous.
class IAssetFactory {
public:
    using Handler = Core::Callback<void()>;
    using AssetDone = Core::Callback<void(Core::Shared<Core::Object> asset)>;
    using Instantiated = Core::Callback<void(Core::Ref<Stage::Node> instance)>;
    template <class T>
    using TypedDone = Core::Callback<void(Core::Shared<T> asset)>;

    virtual ~IAssetFactory() = default;

    virtual const std::string& Name() const = 0;
    virtual bool BundleIsLoading() const = 0;
    virtual bool BundleIsReady() const = 0;
    virtual bool BundleIsError() const = 0;

    /// Runs at once when ready, else once the bundle opens; throws once disposed.
    virtual void HandleOnBundleReady(Handler callback) = 0;
    /// Runs at once when the bundle failed, else at its next failure; one given while a failure
    /// is being told (a retry's) waits for the next failure.
    virtual void HandleOnBundleError(Handler callback) = 0;
    virtual void PreloadAllAssets(Handler onDone) = 0;
    virtual void PreloadAllAtlases(Handler onDone) = 0;
    /// Whether the synchronous getters may be asked: its assets or its atlases are preloaded.
    virtual bool AssetsPreloaded() const { return true; }

    /// The synchronous get behind every typed getter; needs a finished preload.
    virtual Core::Shared<Core::Object> GetAsset(AssetKind kind, const std::string& name, bool nullResultAllowed) = 0;
    /// A sprite with the sprites cut from the same picture (the atlas entries named "<name>_<n>").
    virtual std::vector<Core::Shared<Stage::Sprite>> GetMultiSprites(const std::string& name,
                                                                     bool nullResultAllowed) = 0;
    /// The asynchronous get behind every typed asynchronous getter.
    virtual void GetAssetAsync(AssetKind kind, const std::string& name, AssetDone callback, bool nullResultAllowed) = 0;
    /// A new instance of the object template (a template of the bundle) under `parent`.
    virtual Core::Ref<Stage::Node> InstantiateObject(const std::string& name, Core::Ref<Stage::Node> parent,
                                                     bool nullResultAllowed) = 0;
    virtual void InstantiateObjectAsync(const std::string& name, Instantiated callback, Core::Ref<Stage::Node> parent,
                                        bool nullResultAllowed) = 0;

    // Typed gets.
    Core::Shared<Stage::Sprite> GetSprite(const std::string& name, bool nullResultAllowed = false);
    Core::Shared<Stage::Texture> GetTexture2D(const std::string& name, bool nullResultAllowed = false);
    Core::Shared<BundleDataAsset> GetTimeline(const std::string& name, bool nullResultAllowed = false);
    Core::Shared<BundleDataAsset> GetMaterial(const std::string& name, bool nullResultAllowed = false);
    Core::Shared<Stage::Font> GetFontAsset(const std::string& name, bool nullResultAllowed = false);
    Core::Shared<BundleDataAsset> GetPrefab(const std::string& name, bool nullResultAllowed = false);
    Core::Shared<BundleDataAsset> GetRenderTexture(const std::string& name, bool nullResultAllowed = false);
    Core::Shared<BundleDataAsset> GetRuntimeAnimatorController(const std::string& name, bool nullResultAllowed = false);
    Core::Shared<BundleDataAsset> GetAnimationClip(const std::string& name, bool nullResultAllowed = false);

    // Typed asynchronous gets.
    void GetAtlasAsync(const std::string& name, TypedDone<Stage::Atlas> callback, bool nullResultAllowed = false);
    void GetSpriteAsync(const std::string& name, TypedDone<Stage::Sprite> callback, bool nullResultAllowed = false);
    void GetTexture2DAsync(const std::string& name, TypedDone<Stage::Texture> callback, bool nullResultAllowed = false);
    void GetTimelineAsync(const std::string& name, TypedDone<BundleDataAsset> callback, bool nullResultAllowed = false);
    void GetMaterialAsync(const std::string& name, TypedDone<BundleDataAsset> callback, bool nullResultAllowed = false);
    void GetScriptableObject(const std::string& name, TypedDone<BundleDataAsset> callback,
                             bool nullResultAllowed = false);
    void GetShaderAsync(const std::string& name, TypedDone<BundleDataAsset> callback, bool nullResultAllowed = false);
    void GetFontAssetAsync(const std::string& name, TypedDone<Stage::Font> callback, bool nullResultAllowed = false);
    void GetVideoClipAsync(const std::string& name, TypedDone<BundleDataAsset> callback,
                           bool nullResultAllowed = false);
    void GetPrefabAsync(const std::string& name, TypedDone<BundleDataAsset> callback, bool nullResultAllowed = false);

    /// The component of type T on a new instance of the template, or empty (include the node's
    /// header where this is used).
    template <class T, class N = Stage::Node>
    Core::Ref<T> InstantiateObject(const std::string& name, Core::Ref<N> parent, bool nullResultAllowed) {
        Core::Ref<N> instance = InstantiateObject(name, std::move(parent), nullResultAllowed);
        if (!instance) return {};
        return instance->template GetComponent<T>();
    }
};

}  // namespace Quorlin::Game
