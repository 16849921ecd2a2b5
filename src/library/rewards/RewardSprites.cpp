/*
 * Maps currencies to main UI pictures, with both lookups ending in MainUi.
 */
#include "library/rewards/RewardSprites.h"

#include "library/records/RecordPorts.h"
#include "library/records/shop/CurrencyLibrary.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Game {

namespace {
constexpr const char* SOFT_MONEY_SPRITE = "meta_money";
constexpr const char* HARD_MONEY_SPRITE = "hard_money_01";
}  // namespace

Core::Shared<Stage::Sprite> RewardSprites::MainUi(const char* name) {
    // The asset port is asked for on each call, so a lookup made before it is wired gives no
    // picture and a later one can succeed.
    auto* assets = RecordPorts::Assets();
    return assets ? assets->MainUiSprite(name) : Core::Shared<Stage::Sprite>();
}

Core::Shared<Stage::Sprite> RewardSprites::Money(int currencyId) {
    if (currencyId == CurrencyLibrary::SOFT_ID) return MainUi(SOFT_MONEY_SPRITE);
    if (currencyId == CurrencyLibrary::HARD_ID) return MainUi(HARD_MONEY_SPRITE);
    return {};
}

}  // namespace Quorlin::Game
