#pragma once

#include <vector>

#include "base/Callback.h"
#include "library/rewards/DropData.h"
#include "library/rewards/DropItem.h"
#include "library/rewards/LootboxDropItem.h"
#include "library/rewards/UIDropData.h"

namespace Quorlin::Game {

/// A typed reward set: one list or counter per reward kind, plus weighted lootbox entries.
/// A set is a value: copies share their items until one of them changes an item, which it
/// clones first, so a set cached by a library record is never changed through a copy.
class Drops {
public:
    std::vector<Core::Shared<MoneyDropItem>> money;
    Core::Shared<LivesDropItem> lives;
    Core::Shared<InfiniteLivesDropItem> infiniteLives;
    std::vector<Core::Shared<DecorSkinDropItem>> decorSkins;
    std::vector<Core::Shared<WardrobeSkinDropItem>> wardrobeSkins;
    LootboxDropItemList lootboxDrop;
    std::vector<Core::Shared<BoostDropItem>> boosts;

    Drops();
    explicit Drops(const DropDataList& records);
    explicit Drops(const DropItemList& items);
    explicit Drops(const SharedDropDataList& records);

    /// Adds each record by its kind; throws "Unknown drop type! id = " for kinds 7, 22 and any
    /// kind outside 1 to 6 and 8 to 13, keeping what was added before.
    void AddToDrops(const DropDataList& records);
    void AddToDrops(const DropData& record);
    /// Shared records, as the control record holds them; an empty entry adds nothing.
    void AddToDrops(const SharedDropDataList& records);
    /// Makes the items part of this set (no copies, no merging); throws
    /// "Unknown drop item type! id = " for a kind outside 1 to 6.
    void AddDropItemsToDrops(const DropItemList& items);
    /// Adds one part of a reward, as a flight landing on the HUD reports it.
    void AddUpDropPart(const Core::Shared<DropItem>& item);
    /// Lowers the set by one part of a reward.
    void SubstractDropPart(const DropItem& item);

    /// Adds to the first boost item of that id, or appends the given item itself.
    void AddBoostDrop(const Core::Shared<BoostDropItem>& item);
    void AddDecorSkin(int id);
    void AddWardrobeSkin(int id);
    void AddInfiniteLivesDrop(int minutes);

    // The record forms behind the kinds: each reads only the list of its own kind.
    void AddMoneyDrop(const DropData& record);
    void AddBoostDrop(const DropData& record);
    void AddLivesDrop(const DropData& record);
    void AddInfiniteLivesDrop(const DropData& record);
    void AddDecorSkinDrop(const DropData& record);
    void AddWardrobeSkinDrop(const DropData& record);
    void AddLootboxCurreny(const DropData& record);
    void AddLootboxBoost(const DropData& record);
    void AddLootboxInfLives(const DropData& record);
    void AddLootboxWardrobeSkins(const DropData& record);
    void AddLootboxDecor(const DropData& record);
    void AddLootboxUnlimitedBoost(const DropData& record);

    void ChangeMoneyItem(int currencyId, int delta);
    void ChangeBoostsItem(int boostId, int delta);
    void ChangeLivesItem(int delta);

    /// The first money item of the currency, or a new empty one that is not added to the set.
    Core::Shared<MoneyDropItem> GetMoneyDropByCurrencyId(int currencyId) const;
    int GetBoostDropCount(int boostId) const;
    /// Nothing to grant; lootbox entries are not looked at.
    bool IsEmpty() const;
    /// The number of reward rows the set shows.
    int GetAllDropsCount() const;
    /// Boosts, money, lives, infinite lives, decor skins, wardrobe skins; no lootbox entries.
    DropItemList GetAllDropItems() const;
    DropDataList GetAllDropDatas() const;
    /// A set of new items with the same contents; lootbox entries are not copied.
    Drops Clone() const;

    static Drops CreateMoneyDrop(int softCount, int hardCount);
    static std::vector<Core::Shared<MoneyDropItem>> CreateSeparateHardCurrencyMoneyDropItems(const DropData& record);

    /// Builds the reward rows, loading the skins' pictures, and calls back once with them.
    void ToUIDrops(Core::Callback<void(std::vector<UIDropData>)> onRows) const;

    int GetLootboxRewardsWeight() const;
    /// Draws one lootbox entry by weight and adds its reward to this set; throws
    /// "Random value grater than all drops weight!" when nothing can be drawn.
    Drops& GetLootboxReward();

    /// Credits the real values through the player's drop controller, equipping won skins as asked.
    void ApplyRealDrops(bool equipDecorSkins, bool equipNpcSkins) const;
    void ApplyRealDrops(bool equipSkins) const { ApplyRealDrops(equipSkins, equipSkins); }
    /// Moves the displayed counters.
    void ApplyFakeDrops() const;
    void ApplyDrops(bool equipSkins) const;

private:
    std::int64_t TotalLootboxWeight() const;
    template <class T>
    static T& Own(Core::Shared<T>& item);
    /// Adds `delta` to every item of that id; a result below 0 stays and is logged after `negativeMessage`.
    template <class T>
    static void ChangeItems(std::vector<Core::Shared<T>>& items, int id, int delta, const char* negativeMessage);
};

}  // namespace Quorlin::Game
