/*
 * Looks up each item's picture through RewardSprites on every call and keeps none, so the result
 * may be empty.
 */
#include "library/rewards/PriceItem.h"

#include "library/rewards/RewardSprites.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Game {

namespace {
constexpr const char* LIVES_PRICE_SPRITE = "lives";
}  // namespace

Core::Shared<Stage::Sprite> MoneyPriceItem::GetPreview() const { return RewardSprites::Money(id); }

Core::Shared<Stage::Sprite> LivesPriceItem::GetPreview() const { return RewardSprites::MainUi(LIVES_PRICE_SPRITE); }

}  // namespace Quorlin::Game
