#pragma once

#include <vector>

#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

namespace Save {
class SkinAdProgress;
enum class SkinType : std::int32_t;
}  // namespace Save

/// How many rewarded adverts the player has watched towards each skin unlocked by adverts.
class SkinsForAdsController : public PlayerSubcontroller {
public:
    void ReloadData(const Shared<Save::PlayerData>& data) override;
    void Clear() override { _data = {}; }
    void Init() override {}
    void Dispose() override { Clear(); }

    /// The skin's progress; a missing one is added at 0 and marks a change.
    Shared<Save::SkinAdProgress> GetOrCreateItem(int skinId, Save::SkinType type);
    /// The adverts a skin paid with adverts asks for; 0 for any other skin.
    static int GetRequiredAdsCount(int skinId, Save::SkinType type);
    /// One more watched advert, never past the required count.
    void OnShowAds(int skinId, Save::SkinType type);
    int GetAdsCounter(int skinId, Save::SkinType type);
    bool ShowedEnough(int skinId, Save::SkinType type);

private:
    std::vector<Shared<Save::SkinAdProgress>>& Items() const;

    Shared<Save::PlayerData> _data;
};

}  // namespace Quorlin::Game
