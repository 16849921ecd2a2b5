#include "player/controllers/SkinsForAdsController.h"

#include <algorithm>
#include <stdexcept>

#include "library/records/DecorSkinLibItem.h"
#include "library/records/DecorSkinLibrary.h"
#include "library/records/NpcSkinLibItem.h"
#include "library/records/NpcSkinLibrary.h"
#include "player/save/PlayerData.h"
#include "player/save/SkinAdProgress.h"

namespace Quorlin::Game {
namespace {

// The skin record of either kind; the progress keeps only its id and kind.
const SkinLibItem* SkinRecord(int skinId, Save::SkinType type, Shared<SkinLibItem>& holder) {
    switch (type) {
        case Save::SkinType::Npc:
            if (auto library = NpcSkinLibrary::Instance()) holder = library->GetItem(skinId);
            return holder.Get();
        case Save::SkinType::Decor:
            if (auto library = DecorSkinLibrary::Instance()) holder = library->GetItem(skinId);
            return holder.Get();
    }
    throw std::out_of_range("type");
}

}  // namespace

void SkinsForAdsController::ReloadData(const Shared<Save::PlayerData>& data) { _data = data; }

std::vector<Shared<Save::SkinAdProgress>>& SkinsForAdsController::Items() const {
    if (!_data) throw std::logic_error("SkinsForAdsController has no data");
    return _data->skinAdProgresses;
}

Shared<Save::SkinAdProgress> SkinsForAdsController::GetOrCreateItem(int skinId, Save::SkinType type) {
    auto& items = Items();
    for (const auto& item : items)
        if (item->skinId == skinId && item->skinType == type) return item;
    auto item = MakeShared<Save::SkinAdProgress>();
    item->skinType = type;
    item->skinId = skinId;
    items.push_back(item);
    DispatchInternalDataChanged();
    return item;
}

int SkinsForAdsController::GetRequiredAdsCount(int skinId, Save::SkinType type) {
    Shared<SkinLibItem> holder;
    const auto* skin = SkinRecord(skinId, type, holder);
    if (!skin || !skin->paidSettings.isPaid) return 0;
    if (skin->paidSettings.PaidType() != PaidSettings::EPaidType::Ads) return 0;
    return skin->paidSettings.paidData.paidMethod.data.count;
}

void SkinsForAdsController::OnShowAds(int skinId, Save::SkinType type) {
    auto item = GetOrCreateItem(skinId, type);
    const int required = GetRequiredAdsCount(skinId, type);
    item->adCounter = std::min(item->adCounter + 1, required);
    // A skin that asks for no adverts is unlocked by the first one watched.
    if (item->adCounter == required) item->isEnough = true;
    DispatchInternalDataChanged();
}

int SkinsForAdsController::GetAdsCounter(int skinId, Save::SkinType type) {
    return GetOrCreateItem(skinId, type)->adCounter;
}

bool SkinsForAdsController::ShowedEnough(int skinId, Save::SkinType type) {
    return GetOrCreateItem(skinId, type)->isEnough;
}

}  // namespace Quorlin::Game
