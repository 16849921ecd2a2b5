/*
 * Selects character skins by scanning the whole list on each call, so nothing has to be refreshed
 * when the records change. The list queries return new vectors in library order, which are empty
 * when nothing matches.
 */
#include "library/records/characters/NpcSkinLibrary.h"

#include "library/core/BundleLibItem.h"

namespace Quorlin::Game {

NpcSkinLibrary::NpcSkinLibrary() : BaseItemListLibrary("npcSkins", true) {}

std::vector<Core::Shared<NpcSkinLibItem>> NpcSkinLibrary::EnumerateItemsForNpcAndBodyPart(int npcId,
                                                                                          int bodyPartId) const {
    std::vector<Core::Shared<NpcSkinLibItem>> found;
    // A skin with `npc` 0 fits any character: for npcId 7 and body part 2, skins of part 2 with
    // `npc` 7 or 0 are taken, those with `npc` 8 are not.
    for (const auto& skin : EnumerateItems())
        if (skin->npcBodyPart == bodyPartId && (skin->npc == npcId || skin->npc == 0)) found.push_back(skin);
    return found;
}

std::vector<Core::Shared<NpcSkinLibItem>> NpcSkinLibrary::EnumerateTrashItemsForNpc(int npcId) const {
    std::vector<Core::Shared<NpcSkinLibItem>> found;
    for (const auto& skin : EnumerateItems())
        if (skin->trashSkin && skin->npc == npcId) found.push_back(skin);
    return found;
}

Core::Shared<NpcSkinLibItem> NpcSkinLibrary::GetItemByBundle(const BundleLibItem* bundle) const {
    // A null bundle is answered as absent before its id is read.
    if (!bundle) return {};
    for (const auto& skin : EnumerateItems())
        if (skin->bundle == bundle->id) return skin;
    return {};
}

bool NpcSkinLibrary::IsUserHasWardrobe(int skinId) const {
    (void)skinId;  // every wardrobe counts as the player's
    return true;
}

}  // namespace Quorlin::Game
