/*
 * Turns the typed gets into calls on the two virtual gets, GetAsset and GetAssetAsync, which the
 * concrete factory implements. Each wrapper adds an AssetKind on the way in and a cast to the
 * matching object type on the way out, and keeps no state. Kind and type must agree: the kind
 * picks what is looked up, the type only what the caller receives. The asset headers are included
 * here because the interface only forward-declares these classes, while the casts need the full
 * types.
 */
#include "net/assets/factories/IAssetFactory.h"

#include "net/assets/factories/BundleDataAsset.h"
#include "stage/render/textures/Atlas.h"
#include "stage/render/textures/Sprite.h"
#include "stage/render/textures/Texture.h"
#include "stage/text/Font.h"

namespace Quorlin::Game {
namespace {

/// Hands the typed asset on; an asset of another kind counts as none.
template <class T>
IAssetFactory::AssetDone Typed(IAssetFactory::TypedDone<T> callback) {
    // The callback is captured by copy, because the answer may come long after the typed getter
    // has returned. An empty answer is passed on as well, so the caller's callback must be ready
    // for one.
    return IAssetFactory::AssetDone::Unowned(
        [callback](Core::Shared<Core::Object> asset) { callback(Core::SharedCast<T>(asset)); });
}

}  // namespace

// The flag only travels to GetAsset and nothing looks at it again after the cast. The result can
// therefore be empty even with nullResultAllowed false, when the asset found is not a Sprite.
Core::Shared<Stage::Sprite> IAssetFactory::GetSprite(const std::string& name, bool nullResultAllowed) {
    return Core::SharedCast<Stage::Sprite>(GetAsset(AssetKind::Sprite, name, nullResultAllowed));
}

// Like the other synchronous getters, this relies on GetAsset and so needs a finished preload.
Core::Shared<Stage::Texture> IAssetFactory::GetTexture2D(const std::string& name, bool nullResultAllowed) {
    return Core::SharedCast<Stage::Texture>(GetAsset(AssetKind::Texture2D, name, nullResultAllowed));
}

// The stage has no timeline type, so the caller gets the raw bundle entry and reads its bytes
// itself.
Core::Shared<BundleDataAsset> IAssetFactory::GetTimeline(const std::string& name, bool nullResultAllowed) {
    return Core::SharedCast<BundleDataAsset>(GetAsset(AssetKind::Timeline, name, nullResultAllowed));
}

Core::Shared<BundleDataAsset> IAssetFactory::GetMaterial(const std::string& name, bool nullResultAllowed) {
    return Core::SharedCast<BundleDataAsset>(GetAsset(AssetKind::Material, name, nullResultAllowed));
}

// Unlike the raw kinds around it, a font comes back as a real stage object.
Core::Shared<Stage::Font> IAssetFactory::GetFontAsset(const std::string& name, bool nullResultAllowed) {
    return Core::SharedCast<Stage::Font>(GetAsset(AssetKind::FontAsset, name, nullResultAllowed));
}

// Gives the template's data, not a node; InstantiateObject is the call that puts an instance under
// a parent.
Core::Shared<BundleDataAsset> IAssetFactory::GetPrefab(const std::string& name, bool nullResultAllowed) {
    return Core::SharedCast<BundleDataAsset>(GetAsset(AssetKind::Prefab, name, nullResultAllowed));
}

Core::Shared<BundleDataAsset> IAssetFactory::GetRenderTexture(const std::string& name, bool nullResultAllowed) {
    return Core::SharedCast<BundleDataAsset>(GetAsset(AssetKind::RenderTexture, name, nullResultAllowed));
}

// This kind, render textures and animation clips have only a synchronous typed getter; an
// asynchronous caller uses GetAssetAsync with the kind.
Core::Shared<BundleDataAsset> IAssetFactory::GetRuntimeAnimatorController(const std::string& name,
                                                                          bool nullResultAllowed) {
    return Core::SharedCast<BundleDataAsset>(GetAsset(AssetKind::RuntimeAnimatorController, name, nullResultAllowed));
}

Core::Shared<BundleDataAsset> IAssetFactory::GetAnimationClip(const std::string& name, bool nullResultAllowed) {
    return Core::SharedCast<BundleDataAsset>(GetAsset(AssetKind::AnimationClip, name, nullResultAllowed));
}

// Atlases have no synchronous typed getter; a caller that needs one asks GetAsset for
// AssetKind::SpriteAtlas and casts the result.
void IAssetFactory::GetAtlasAsync(const std::string& name, TypedDone<Stage::Atlas> callback, bool nullResultAllowed) {
    GetAssetAsync(AssetKind::SpriteAtlas, name, Typed(std::move(callback)), nullResultAllowed);
}

// Typed wraps the callback, so the implementation sees one callback shape for all kinds and the
// cast runs only when the answer arrives.
void IAssetFactory::GetSpriteAsync(const std::string& name, TypedDone<Stage::Sprite> callback, bool nullResultAllowed) {
    GetAssetAsync(AssetKind::Sprite, name, Typed(std::move(callback)), nullResultAllowed);
}

void IAssetFactory::GetTexture2DAsync(const std::string& name, TypedDone<Stage::Texture> callback,
                                      bool nullResultAllowed) {
    GetAssetAsync(AssetKind::Texture2D, name, Typed(std::move(callback)), nullResultAllowed);
}

void IAssetFactory::GetTimelineAsync(const std::string& name, TypedDone<BundleDataAsset> callback,
                                     bool nullResultAllowed) {
    GetAssetAsync(AssetKind::Timeline, name, Typed(std::move(callback)), nullResultAllowed);
}

void IAssetFactory::GetMaterialAsync(const std::string& name, TypedDone<BundleDataAsset> callback,
                                     bool nullResultAllowed) {
    GetAssetAsync(AssetKind::Material, name, Typed(std::move(callback)), nullResultAllowed);
}

// Asynchronous in spite of its name: the result comes through the callback, as with the getters
// that end in Async.
void IAssetFactory::GetScriptableObject(const std::string& name, TypedDone<BundleDataAsset> callback,
                                        bool nullResultAllowed) {
    GetAssetAsync(AssetKind::ScriptableObject, name, Typed(std::move(callback)), nullResultAllowed);
}

void IAssetFactory::GetShaderAsync(const std::string& name, TypedDone<BundleDataAsset> callback,
                                   bool nullResultAllowed) {
    GetAssetAsync(AssetKind::Shader, name, Typed(std::move(callback)), nullResultAllowed);
}

void IAssetFactory::GetFontAssetAsync(const std::string& name, TypedDone<Stage::Font> callback,
                                      bool nullResultAllowed) {
    GetAssetAsync(AssetKind::FontAsset, name, Typed(std::move(callback)), nullResultAllowed);
}

// Video clips, like shaders and scriptable objects, can be asked for by type only asynchronously.
void IAssetFactory::GetVideoClipAsync(const std::string& name, TypedDone<BundleDataAsset> callback,
                                      bool nullResultAllowed) {
    GetAssetAsync(AssetKind::VideoClip, name, Typed(std::move(callback)), nullResultAllowed);
}

void IAssetFactory::GetPrefabAsync(const std::string& name, TypedDone<BundleDataAsset> callback,
                                   bool nullResultAllowed) {
    GetAssetAsync(AssetKind::Prefab, name, Typed(std::move(callback)), nullResultAllowed);
}

}  // namespace Quorlin::Game
