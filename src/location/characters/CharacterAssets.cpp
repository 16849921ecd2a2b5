/*
 * Fetches skin nodes, sprites and materials from a skin's asset bundle and hands each to a
 * callback. A request first checks for a replacement set through `SetSource`; otherwise it goes
 * through `WhenReady`, which waits for the bundle and its atlases before the asset is taken from
 * the factory. When that wait reports a failure, the caller's callback still runs, with an empty
 * result. The replacement source is shared by all callers and read at the start of each request.
 */
#include "location/characters/CharacterAssets.h"

#include "base/Log.h"
#include "library/core/BundleLibItem.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/BundleDataAsset.h"
#include "net/assets/factories/IAssetFactory.h"
#include "stage/render/effects/MaterialAsset.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

constexpr std::string_view kTemplateFolder = "templates/";

// Built on first use, so it does not depend on the order in which static objects are set up. Its
// functions are empty until `SetSource` fills them.
CharacterAssets::Source& Custom() {
    static CharacterAssets::Source source;
    return source;
}

/// Runs `ready` with the factory once its bundle and atlases are in, or `failed` when it fails.
void WhenReady(const Core::Shared<BundleLibItem>& bundle, Core::Callback<void(Core::Shared<IAssetFactory>)> ready,
               Core::Callback<void()> failed) {
    auto assets = GameAssetsController::Instance();
    if (!bundle || !assets) {
        Core::Log::Warning("CharacterAssets: {}", bundle ? "no asset controller" : "a skin without a bundle record");
        return failed();
    }
    auto factory = assets->GetAssetFactory(bundle, false);
    if (!factory) return failed();
    // Shared by the callbacks below, so that at most one of `ready` and `failed` runs, and only
    // once, even when the factory reports both a ready bundle and an error.
    auto done = std::make_shared<bool>(false);
    factory->HandleOnBundleReady(Core::Callback<void()>::Unowned([factory, ready, done] {
        factory->PreloadAllAtlases(Core::Callback<void()>::Unowned([factory, ready, done] {
            if (*done) return;
            *done = true;
            ready(factory);
        }));
    }));
    factory->HandleOnBundleError(Core::Callback<void()>::Unowned([failed, done, bundle] {
        if (*done) return;
        Core::Log::Warning("CharacterAssets: bundle {} failed", bundle->id);
        *done = true;
        failed();
    }));
}

}  // namespace

void CharacterAssets::SetSource(Source source) { Custom() = std::move(source); }

std::string CharacterAssets::TemplateNameOf(const std::string& path) {
    // Only a leading folder and the last extension are dropped: "templates/hair/dark.mat.xml"
    // gives "hair/dark.mat", and "face" stays as it is.
    auto name = path.starts_with(kTemplateFolder) ? path.substr(kTemplateFolder.size()) : path;
    if (auto dot = name.find_last_of('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

void CharacterAssets::InstantiateSkin(const NpcSkinLibItem& skin, const std::string& templateName,
                                      Core::Ref<Stage::Node> parent, NodeDone onDone) {
    // The replacement takes over the whole request, callback included, so the step below that
    // hides the node does not apply to it.
    if (Custom().instantiate) return Custom().instantiate(skin, templateName, std::move(parent), std::move(onDone));
    WhenReady(skin.AssetBundle(),
              Core::Callback<void(Core::Shared<IAssetFactory>)>::Unowned(
                  [templateName, parent, onDone](Core::Shared<IAssetFactory> factory) {
                      factory->InstantiateObjectAsync(
                          templateName, IAssetFactory::Instantiated::Unowned([onDone](Core::Ref<Stage::Node> node) {
                              // Hidden before the caller sees it, so the caller decides when it
                              // shows. An empty node is passed on as the sign of a missing
                              // template.
                              if (node) node->SetActive(false);
                              onDone(node);
                          }),
                          parent, true);
                  }),
              Core::Callback<void()>::Unowned([onDone] { onDone({}); }));
}

void CharacterAssets::LoadSprite(const NpcSkinLibItem& skin, const std::string& name, SpriteDone onDone) {
    if (Custom().sprite) return Custom().sprite(skin, name, std::move(onDone));
    WhenReady(skin.AssetBundle(),
              Core::Callback<void(Core::Shared<IAssetFactory>)>::Unowned(
                  [name, onDone](Core::Shared<IAssetFactory> factory) { onDone(factory->GetSprite(name, true)); }),
              Core::Callback<void()>::Unowned([onDone] { onDone({}); }));
}

void CharacterAssets::LoadMaterial(const NpcSkinLibItem& skin, const std::string& name, MaterialDone onDone) {
    if (Custom().material) return Custom().material(skin, name, std::move(onDone));
    WhenReady(
        skin.AssetBundle(),
        Core::Callback<void(Core::Shared<IAssetFactory>)>::Unowned([name, onDone](Core::Shared<IAssetFactory> factory) {
            // The prefab serves only to turn the asset name into a path: one at
            // "templates/skins/lips.xml" makes the loader ask for "skins/lips". No prefab gives a
            // null material.
            auto prefab = factory->GetPrefab(name, true);
            onDone(prefab ? Stage::MaterialAsset::Load(TemplateNameOf(prefab->Path())) : nullptr);
        }),
        Core::Callback<void()>::Unowned([onDone] { onDone({}); }));
}

}  // namespace Quorlin::Game
