/*
 * Finds the one extra bundle a decor offer waits for, going from the drop's first decor skin to
 * its record, its decor and the decor's place in the current location. A failed step logs the skin
 * or bank id and returns false, which the base controller records as an error. The search is
 * static, so that other offer controllers can run it on themselves.
 */
#include "offers/WithSceneDecorSpecialOfferController.h"

#include "framework/Debug.h"
#include "library/core/BundleLibrary.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/rewards/DropItem.h"
#include "offers/OfferPorts.h"
#include "player/controllers/EconomyPorts.h"

namespace Quorlin::Game {

bool WithSceneDecorSpecialOfferController::AdditionallyCheck() { return OfferPorts::HasSceneDecorController(); }

bool WithSceneDecorSpecialOfferController::TryAddAdditionalFactories() {
    return TryAddSceneDecorFactory(*this, _dropData, MainBankId());
}

// The drop and bank id are passed in because `_dropData` and MainBankId are protected and cannot
// be reached through a reference to the base class; AddAdditionalFactory is public and can.
bool WithSceneDecorSpecialOfferController::TryAddSceneDecorFactory(WithAdditionalFactoriesSpecialOfferController& offer,
                                                                   const Drops& drops, std::int32_t bankId) {
    using Core::Debug;
    if (drops.decorSkins.empty()) {
        Debug::LogErrorFormat("GetAdditionalAssetFactories dropData.decorSkins is null, bank id: {0}", bankId);
        return false;
    }
    // Further decor skins in the drop are not looked at.
    const int skinId = drops.decorSkins.front()->id;
    auto skins = DecorSkinLibrary::Instance();
    auto skin = skins ? skins->GetItem(skinId) : Core::Shared<DecorSkinLibItem>();
    if (!skin) {
        Debug::LogErrorFormat("GetAdditionalAssetFactories decorSkinLibItem from decorSkin {0} is null, bank id: {1}",
                              skinId, bankId);
        return false;
    }
    auto decor = skin->Decor();
    if (!decor) {
        Debug::LogErrorFormat(
            "GetAdditionalAssetFactories decor Value from decorSkinLibItem id {0} is null, bank id: {1}", skinId,
            bankId);
        return false;
    }
    auto& location = EconomyPorts::Location;
    if (!location || !location->FindDecor(decor)) {
        Debug::LogErrorFormat(
            "GetAdditionalAssetFactories sceneDecor from decorSkinLibItem id {0} is null, bank id: {1}", skinId,
            bankId);
        return false;
    }
    auto bundles = BundleLibrary::Instance();
    // Without the bundle library an entry with no bundle is added; the base gets no factory for
    // it, so the offer stays not ready.
    offer.AddAdditionalFactory(bundles ? bundles->GetItem(skin->bundleId) : Core::Shared<BundleLibItem>());
    return true;
}

}  // namespace Quorlin::Game
