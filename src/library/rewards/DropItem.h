#pragma once

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "library/rewards/DropData.h"

namespace Quorlin::Stage {
class Sprite;
}

namespace Quorlin::Game {

/// One typed reward entry of a reward set: its kind, the id within the kind, and the amount.
/// Items are shared by the sets that hold them; a set clones an item before it changes a shared one.
class DropItem : public Core::Object {
public:
    static constexpr int CURRENCY_DROP = 1;
    static constexpr int BOOST_DROP = 2;
    static constexpr int LIVES_DROP = 3;
    static constexpr int INFINITE_LIVES_DROP = 4;
    static constexpr int DECOR_SKIN = 5;
    static constexpr int WARDROBE_SKIN = 6;
    static constexpr int UNLIMITED_BOOST_DROP = 7;
    static constexpr int CATEGORY_CURRENCY = 8;
    static constexpr int CATEGORY_BOOSTS = 9;
    static constexpr int CATEGORY_INFLIFES = 10;
    static constexpr int CATEGORY_WARDROBESKINS = 11;
    static constexpr int CATEGORY_DECOR = 12;
    static constexpr int CATEGORY_UNLIMITED_BOOSTS = 13;
    static constexpr int CATEGORY_TICKETS = 22;

    int type = 0;
    int id = 0;
    int value = 0;

    /// The item's picture, or none.
    virtual Core::Shared<Stage::Sprite> GetPreview() const = 0;
    /// The picture the golden-tiles event shows; none by default.
    virtual Core::Shared<Stage::Sprite> GetGoldenTilesEventPreview() const;
    /// A new item of the same kind, id and value.
    virtual Core::Shared<DropItem> CloneItem() const = 0;

    /// A record holding this item alone; throws std::invalid_argument for a kind outside 1 to 7.
    DropData ConvertToDropData() const;

protected:
    DropItem(int type, int id, int value) : type(type), id(id), value(value) {}
};

using DropItemList = std::vector<Core::Shared<DropItem>>;

class MoneyDropItem : public DropItem {
public:
    MoneyDropItem(int currencyID, int count) : DropItem(CURRENCY_DROP, currencyID, count) {}
    Core::Shared<Stage::Sprite> GetPreview() const override;
    Core::Shared<DropItem> CloneItem() const override;
};

class BoostDropItem : public DropItem {
public:
    BoostDropItem(int boostID, int count) : DropItem(BOOST_DROP, boostID, count) {}
    Core::Shared<Stage::Sprite> GetPreview() const override;
    Core::Shared<Stage::Sprite> GetGoldenTilesEventPreview() const override;
    Core::Shared<DropItem> CloneItem() const override;
};

class LivesDropItem : public DropItem {
public:
    explicit LivesDropItem(int livesCount) : DropItem(LIVES_DROP, LIVES_DROP, livesCount) {}
    Core::Shared<Stage::Sprite> GetPreview() const override;
    Core::Shared<DropItem> CloneItem() const override;
    Core::Shared<LivesDropItem> Clone() const;
};

class InfiniteLivesDropItem : public DropItem {
public:
    /// `duration` in minutes.
    explicit InfiniteLivesDropItem(int duration) : DropItem(INFINITE_LIVES_DROP, INFINITE_LIVES_DROP, duration) {}
    Core::Shared<Stage::Sprite> GetPreview() const override;
    Core::Shared<Stage::Sprite> GetGoldenTilesEventPreview() const override;
    Core::Shared<DropItem> CloneItem() const override;
    Core::Shared<InfiniteLivesDropItem> Clone() const;
};

/// A skin reward whose picture is loaded from its art bundle before it is shown.
class SkinDropItem : public DropItem {
public:
    Core::Shared<Stage::Sprite> GetPreview() const override { return _sprite; }
    /// Loads the picture and calls back exactly once, also when the skin, its bundle or its
    /// picture cannot be found.
    virtual void SetSprite(Core::Callback<void()> onDone) = 0;

protected:
    using DropItem::DropItem;
    void StoreSprite(Core::Shared<Stage::Sprite> sprite) { _sprite = std::move(sprite); }

private:
    Core::Shared<Stage::Sprite> _sprite;
};

class DecorSkinDropItem : public SkinDropItem {
public:
    explicit DecorSkinDropItem(int id) : SkinDropItem(DECOR_SKIN, id, id) {}
    void SetSprite(Core::Callback<void()> onDone) override;
    Core::Shared<DropItem> CloneItem() const override;
};

class WardrobeSkinDropItem : public SkinDropItem {
public:
    explicit WardrobeSkinDropItem(int id) : SkinDropItem(WARDROBE_SKIN, id, id) {}
    void SetSprite(Core::Callback<void()> onDone) override;
    Core::Shared<DropItem> CloneItem() const override;
};

}  // namespace Quorlin::Game
