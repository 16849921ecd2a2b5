#pragma once

#include <cstdint>

#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

namespace Save {
class SkinAdProgress;
enum class SkinType : std::int32_t;
}  // namespace Save

/// How many rewarded adverts the player has watched towards each decor or character skin that
/// adverts unlock.
class SkinsForAdsController : public PlayerSubcontroller {
public:
    SkinsForAdsController();
    ~SkinsForAdsController() override;

    void ReloadData(const Shared<Save::PlayerData>& data) override;
    void Clear() override;
    void Init() override {}
    void Dispose() override { Clear(); }

    /// The skin's progress; a missing one is appended at 0.
    Shared<Save::SkinAdProgress> GetOrCreateItem(std::int32_t skinId, Save::SkinType skinType);
    /// The adverts the skin asks for; 0 unless it is paid with adverts. Throws std::out_of_range
    /// ("type") for a type other than Decor or Npc.
    static std::int32_t GetRequiredAdsCount(std::int32_t skinId, Save::SkinType skinType);
    /// One more advert watched, up to the required count.
    void OnShowAds(std::int32_t skinId, Save::SkinType skinType);
    std::int32_t GetAdsCounter(std::int32_t skinId, Save::SkinType skinType);
    bool ShowedEnough(std::int32_t skinId, Save::SkinType skinType);

private:
    Shared<Save::PlayerData> _data;
};

}  // namespace Quorlin::Game
