#pragma once

#include <vector>

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/characters/NpcSkinLibItem.h"

namespace Quorlin::Game {

class BundleLibItem;

/// The character skins, sorted by id.
class NpcSkinLibrary : public BaseItemListLibrary<NpcSkinLibrary, NpcSkinLibItem> {
public:
    NpcSkinLibrary();

    /// The skins of the body part for the character or for any character, by ascending id.
    std::vector<Core::Shared<NpcSkinLibItem>> EnumerateItemsForNpcAndBodyPart(int npcId, int bodyPartId) const;
    /// The character's own trash skins (skins for any character do not count).
    std::vector<Core::Shared<NpcSkinLibItem>> EnumerateTrashItemsForNpc(int npcId) const;
    /// The first skin whose bundle is the record, or absent.
    Core::Shared<NpcSkinLibItem> GetItemByBundle(const BundleLibItem* bundle) const;
    bool IsUserHasWardrobe(int skinId) const;
};

}  // namespace Quorlin::Game
