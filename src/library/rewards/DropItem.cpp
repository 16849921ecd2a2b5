/*
 * Turns single reward entries into pictures, copies and records. Money, boost and life items look
 * their picture up on each call, while the two skin kinds hold a stored sprite that stays empty
 * until SetSprite has loaded one, so a skin's GetPreview is worth reading once the callback has
 * run. CloneItem lets a Drops set replace a shared item before changing it, and ConvertToDropData
 * writes the record form that Drops::AddToDrops dispatches on.
 */
#include "library/rewards/DropItem.h"

#include <stdexcept>
#include <string>

#include "library/records/RecordPorts.h"
#include "library/records/characters/NpcBodyPartLibItem.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/rewards/RewardSprites.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Game {

namespace {

constexpr const char* LIVES_SPRITE = "meta_heart_01";
constexpr const char* INFINITE_LIVES_SPRITE = "ico_infLives";
constexpr const char* INFINITE_LIVES_GOLDEN_SPRITE = "ico_infLives-golden-tile";

// Gives a load callback an owning handle, so the item stays alive while its picture loads even if
// its set is gone. The casts are unchecked: T must be the item's real class, and the item must
// already be held by a shared pointer, since shared_from_this throws otherwise.
template <class T>
Core::Shared<T> SelfOf(const DropItem* item) {
    return Core::Shared<T>(std::static_pointer_cast<T>(
        std::const_pointer_cast<DropItem>(std::static_pointer_cast<const DropItem>(item->shared_from_this()))));
}

}  // namespace

Core::Shared<Stage::Sprite> DropItem::GetGoldenTilesEventPreview() const { return {}; }

// The kind goes into the record's id and the payload into the one field that belongs to it:
// BoostDropItem(4, 3) gives id 2 with boost {{4, 3}}. Lives carry their amount alone and skins
// their id alone.
DropData DropItem::ConvertToDropData() const {
    DropData record;
    record.id = type;
    auto& data = record.data;
    switch (type) {
        case CURRENCY_DROP:
            data.currency = std::vector<DropData::Currency>{{id, value}};
            break;
        case BOOST_DROP:
            data.boost = std::vector<DropData::Boost>{{id, value}};
            break;
        case LIVES_DROP:
            data.lives = value;
            break;
        case INFINITE_LIVES_DROP:
            data.unlLives = value;
            break;
        case DECOR_SKIN:
            data.decorSkin = std::vector<DropData::DecorSkin>{{id}};
            break;
        case WARDROBE_SKIN:
            data.wardrobeSkin = std::vector<DropData::WardrobeSkin>{{id}};
            break;
        case UNLIMITED_BOOST_DROP:
            data.unlBoost = std::vector<DropData::Boost>{{id, value}};
            break;
        default:
            throw std::invalid_argument("Unknown DropItem type: " + std::to_string(type) + " (Parameter 'type')");
    }
    return record;
}

Core::Shared<Stage::Sprite> MoneyDropItem::GetPreview() const { return RewardSprites::Money(id); }
Core::Shared<DropItem> MoneyDropItem::CloneItem() const { return Core::MakeShared<MoneyDropItem>(id, value); }

// Without an asset port the result is an empty sprite, so callers must accept a missing picture.
Core::Shared<Stage::Sprite> BoostDropItem::GetPreview() const {
    auto* assets = RecordPorts::Assets();
    return assets ? assets->BoostSprite(id) : Core::Shared<Stage::Sprite>();
}
Core::Shared<Stage::Sprite> BoostDropItem::GetGoldenTilesEventPreview() const {
    auto* assets = RecordPorts::Assets();
    return assets ? assets->BoostGoldenTilesSprite(id) : Core::Shared<Stage::Sprite>();
}
Core::Shared<DropItem> BoostDropItem::CloneItem() const { return Core::MakeShared<BoostDropItem>(id, value); }

Core::Shared<Stage::Sprite> LivesDropItem::GetPreview() const { return RewardSprites::MainUi(LIVES_SPRITE); }
Core::Shared<DropItem> LivesDropItem::CloneItem() const { return Clone(); }
// The constructor sets type and id to LIVES_DROP, so both public fields are copied over afterwards
// to carry along a changed id.
Core::Shared<LivesDropItem> LivesDropItem::Clone() const {
    auto copy = Core::MakeShared<LivesDropItem>(value);
    copy->type = type;
    copy->id = id;
    return copy;
}

Core::Shared<Stage::Sprite> InfiniteLivesDropItem::GetPreview() const {
    return RewardSprites::MainUi(INFINITE_LIVES_SPRITE);
}
Core::Shared<Stage::Sprite> InfiniteLivesDropItem::GetGoldenTilesEventPreview() const {
    return RewardSprites::MainUi(INFINITE_LIVES_GOLDEN_SPRITE);
}
Core::Shared<DropItem> InfiniteLivesDropItem::CloneItem() const { return Clone(); }
Core::Shared<InfiniteLivesDropItem> InfiniteLivesDropItem::Clone() const {
    auto copy = Core::MakeShared<InfiniteLivesDropItem>(value);
    copy->type = type;  // the id stays that of the kind
    return copy;
}

// The copy starts without a sprite and needs its own SetSprite call before it can show a picture.
Core::Shared<DropItem> DecorSkinDropItem::CloneItem() const { return Core::MakeShared<DecorSkinDropItem>(id); }

void DecorSkinDropItem::SetSprite(Core::Callback<void()> onDone) {
    auto library = DecorSkinLibrary::Instance();
    auto skin = library ? library->GetItem(value) : Core::Shared<DecorSkinLibItem>();
    auto decor = skin ? skin->Decor() : Core::Shared<DecorLibItem>();
    if (!decor) {
        onDone();  // an unknown skin has no picture to wait for
        return;
    }
    auto self = SelfOf<DecorSkinDropItem>(this);
    decor->GetSpriteForPreview(
        skin->systemId, SceneDecorSpriteType::Preview,
        Core::Callback<void(Core::Shared<Stage::Sprite>)>::Unowned([self, onDone](Core::Shared<Stage::Sprite> sprite) {
            // A failed load leaves an earlier stored picture in place, and onDone still runs.
            if (sprite) self->StoreSprite(std::move(sprite));
            onDone();
        }),
        false);
}

Core::Shared<DropItem> WardrobeSkinDropItem::CloneItem() const { return Core::MakeShared<WardrobeSkinDropItem>(id); }

void WardrobeSkinDropItem::SetSprite(Core::Callback<void()> onDone) {
    auto library = NpcSkinLibrary::Instance();
    auto skin = library ? library->GetItem(id) : Core::Shared<NpcSkinLibItem>();
    if (!skin) {
        onDone();  // an unknown skin has no picture to wait for
        return;
    }
    auto bodyPart = skin->NpcBodyPartLibItem();
    auto self = SelfOf<WardrobeSkinDropItem>(this);
    // A skin with no body part is requested with an empty part name instead of being given up.
    skin->GetSpriteForPreview(
        bodyPart ? bodyPart->name : std::string(), SceneDecorSpriteType::Preview,
        Core::Callback<void(Core::Shared<Stage::Sprite>)>::Unowned([self, onDone](Core::Shared<Stage::Sprite> sprite) {
            self->StoreSprite(std::move(sprite));
            // Runs after the store because Drops::ToUIDrops reads GetPreview inside this callback.
            onDone();
        }),
        true);
}

}  // namespace Quorlin::Game
