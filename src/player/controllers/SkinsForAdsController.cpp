/*
 * Counts adverts watched per skin and marks a skin once its required number is reached. The
 * progress entries live in the player's save data, which ReloadData must supply before the
 * counting methods are used and which Clear lets go. All of them go through GetOrCreateItem, so
 * even a plain query can add an entry and report a data change.
 */
#include "player/controllers/SkinsForAdsController.h"

#include <algorithm>
#include <stdexcept>

#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "player/save/PlayerData.h"
#include "player/save/story/SkinAdProgress.h"

namespace Quorlin::Game {
namespace {

Shared<SkinLibItem> SkinRecord(std::int32_t skinId, Save::SkinType skinType) {
    switch (skinType) {
        case Save::SkinType::Npc: {
            auto skins = NpcSkinLibrary::Instance();
            return skins ? Shared<SkinLibItem>(skins->GetItem(skinId)) : Shared<SkinLibItem>();
        }
        case Save::SkinType::Decor: {
            auto skins = DecorSkinLibrary::Instance();
            return skins ? Shared<SkinLibItem>(skins->GetItem(skinId)) : Shared<SkinLibItem>();
        }
    }
    // Reached only by a value outside the two cases, such as a number cast to the enum.
    throw std::out_of_range("type");
}

}  // namespace

SkinsForAdsController::SkinsForAdsController() = default;
SkinsForAdsController::~SkinsForAdsController() = default;

void SkinsForAdsController::ReloadData(const Shared<Save::PlayerData>& data) { _data = data; }

void SkinsForAdsController::Clear() { _data.Reset(); }

Shared<Save::SkinAdProgress> SkinsForAdsController::GetOrCreateItem(std::int32_t skinId, Save::SkinType skinType) {
    auto& progresses = _data->skinAdProgresses;
    // Id and type form the key together, so decor skin 7 and character skin 7 have separate
    // counters.
    for (const auto& progress : progresses)
        if (progress->skinId == skinId && progress->skinType == skinType) return progress;
    auto progress = MakeShared<Save::SkinAdProgress>();
    progress->skinType = skinType;
    progress->skinId = skinId;
    progresses.push_back(progress);
    DispatchInternalDataChanged();
    return progress;
}

std::int32_t SkinsForAdsController::GetRequiredAdsCount(std::int32_t skinId, Save::SkinType skinType) {
    auto skin = SkinRecord(skinId, skinType);
    if (!skin || !skin->paidSettings.isPaid) return 0;
    if (skin->paidSettings.PaidType() != PaidSettings::EPaidType::Ads) return 0;
    return skin->paidSettings.paidData.paidMethod.data.count;
}

void SkinsForAdsController::OnShowAds(std::int32_t skinId, Save::SkinType skinType) {
    auto progress = GetOrCreateItem(skinId, skinType);
    const std::int32_t required = GetRequiredAdsCount(skinId, skinType);
    // The cap keeps the counter from passing the requirement. With 3 required, a counter of 2
    // becomes 3 and the skin is marked; a further advert leaves it at 3. A requirement of 0 holds
    // the counter at 0 and marks the skin at once.
    progress->adCounter = std::min(progress->adCounter + 1, required);
    if (progress->adCounter == required) progress->isEnough = true;
    DispatchInternalDataChanged();
}

std::int32_t SkinsForAdsController::GetAdsCounter(std::int32_t skinId, Save::SkinType skinType) {
    return GetOrCreateItem(skinId, skinType)->adCounter;
}

bool SkinsForAdsController::ShowedEnough(std::int32_t skinId, Save::SkinType skinType) {
    return GetOrCreateItem(skinId, skinType)->isEnough;
}

}  // namespace Quorlin::Game
