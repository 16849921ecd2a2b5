/*
 * Turns each character skin in the offer's drop into one extra bundle for the base controller to
 * load, and fails the listing when there are no skins or a skin has no record.
 */
#include "offers/WithNpcSkinSpecialOfferController.h"

#include "framework/Debug.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "library/rewards/DropItem.h"

namespace Quorlin::Game {

bool WithNpcSkinSpecialOfferController::TryAddAdditionalFactories() {
    if (_dropData.wardrobeSkins.empty()) {
        Core::Debug::LogErrorFormat("GetAdditionalAssetFactories dropData.npcSkins is null, bank id: {0}",
                                    MainBankId());
        return false;
    }
    auto skins = NpcSkinLibrary::Instance();
    for (const auto& skin : _dropData.wardrobeSkins) {
        auto record = skins ? skins->GetItem(skin->id) : Core::Shared<NpcSkinLibItem>();
        if (!record) {
            Core::Debug::LogErrorFormat(
                "GetAdditionalAssetFactories npcSkinLibItem from npcSkin {0} is null, bank id: {1}", skin->id,
                MainBankId());
            // Entries added for earlier skins stay listed but get no factory, so the offer does
            // not count as ready.
            return false;
        }
        AddAdditionalFactory(record->AssetBundle());
    }
    return true;
}

}  // namespace Quorlin::Game
