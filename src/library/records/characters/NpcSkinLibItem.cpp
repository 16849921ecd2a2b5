/*
 * Connects a character skin to its body part, character and bundle records, and answers ownership
 * and picture requests. The links receive their ids in `PostLoad`, so the link getters and the
 * picture request depend on it having run. Ownership is asked of the player port on each call,
 * while pictures go through the skin's bundle.
 */
#include "library/records/characters/NpcSkinLibItem.h"

#include "framework/Debug.h"
#include "library/core/BundleLibrary.h"
#include "library/records/RecordPorts.h"
#include "library/records/RecordSprites.h"
#include "library/records/characters/NpcBodyPartLibrary.h"
#include "library/records/characters/NpcLibrary.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Game {

namespace {
constexpr const char* PREVIEW_SUFFIX = "_preview.png";
}  // namespace

void NpcSkinLibItem::PostLoad() {
    _bodyPart.SetId(npcBodyPart);
    _npc.SetId(npc);
    _assetBundle.SetId(bundle);
}

Core::Shared<Game::NpcBodyPartLibItem> NpcSkinLibItem::NpcBodyPartLibItem() const { return _bodyPart.Get(); }

Core::Shared<Game::NpcLibItem> NpcSkinLibItem::NpcLibItem() const { return _npc.Get(); }

Core::Shared<BundleLibItem> NpcSkinLibItem::AssetBundle() const { return _assetBundle.Get(); }

bool NpcSkinLibItem::IsOwned() const {
    if (defaultSkin) return false;
    auto* player = RecordPorts::Player();
    // Without a player port the skin counts as not owned.
    return player && player->HasNpcSkin(npc, id);
}

void NpcSkinLibItem::GetSpriteForPreview(const std::string& bodyPartName, SceneDecorSpriteType spriteType,
                                         Core::Callback<void(Core::Shared<Stage::Sprite>)> onLoaded,
                                         bool notLoadingSpriteIsValid) const {
    auto bundleItem = AssetBundle();
    if (!bundleItem) {
        Core::Debug::LogErrorFormat("No bundle found for npcSkinLibItem {0}", id);
        onLoaded({});  // answered as a failed bundle is, so no caller waits for ever
        return;
    }
    // The id is copied so that the lambda holds no pointer to this record, which it could outlive.
    int skinId = id;
    auto onMissing = [skinId, notLoadingSpriteIsValid] {
        // A caller that accepts a sprite still being loaded gets a warning instead of an error.
        if (notLoadingSpriteIsValid)
            QZ_LOG_WARNING_FORMAT("Sprite for npc skin with npcSkinLibItem {0} -  is loading", skinId);
        else
            Core::Debug::LogErrorFormat("No sprite for npc skin with npcSkinLibItem {0}", skinId);
    };
    // For body part "hair", Preview asks for "hair_preview.png"; any other sprite type asks for
    // plain "hair".
    auto name = spriteType == SceneDecorSpriteType::Preview ? bodyPartName + PREVIEW_SUFFIX : bodyPartName;
    RecordSprites::Load(*bundleItem, name, onMissing, std::move(onLoaded));
}

}  // namespace Quorlin::Game
