/*
 * Collects rewards into one set, from records or typed items, and turns that set into rows,
 * records, lootbox draws or player credit. AddToDrops picks a handler by record id: money and
 * boosts merge by id there, skins are kept once per id, and lootbox entries go into one weighted
 * list. Copies of a set share item handles, so the methods that change an amount go through Own,
 * which first swaps a shared item for a clone. The two life counters are read without a null check
 * and must always point to an item.
 */
#include "library/rewards/Drops.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/Debug.h"
#include "framework/game/TimeUtil.h"
#include "framework/process/SerialProcess.h"
#include "library/records/RecordPorts.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Game {

namespace {

// Sort weights of the reward rows, as the reward widgets order them.
constexpr int MONEY_ROW_WEIGHT = 1;
constexpr int BOOST_ROW_WEIGHT = 2;
constexpr int LIVES_ROW_WEIGHT = 4;
constexpr int INFINITE_LIVES_ROW_WEIGHT = 5;
constexpr int SKIN_ROW_WEIGHT = 6;

// Reuses the handle when the item already has class T, so the set then shares it with the caller.
// Otherwise a new T is built from the numbers: money and boosts take id and value, lives and skins
// take value alone, which the skin constructors set equal to the id.
template <class T>
Core::Shared<T> AsKind(const Core::Shared<DropItem>& item) {
    if (auto typed = Core::SharedCast<T>(item)) return typed;
    if constexpr (std::is_constructible_v<T, int, int>)
        return Core::MakeShared<T>(item->id, item->value);
    else
        return Core::MakeShared<T>(item->value);
}

template <class T>
bool HasId(const std::vector<Core::Shared<T>>& items, int id) {
    for (const auto& item : items)
        if (item->id == id) return true;
    return false;
}

}  // namespace

// Takes the handle by reference because the clone has to replace it inside this set. With two sets
// holding a lives item of value 2, adding 3 through one makes a clone that becomes 5, while the
// other set still reads 2. An extra handle held by a caller or a queued row triggers the clone
// too.
template <class T>
T& Drops::Own(Core::Shared<T>& item) {
    // Another set (or a library's cached set) may hold this item: change a copy of our own.
    if (item.Std().use_count() > 1) item = Core::SharedCast<T>(item->CloneItem());
    return *item;
}

// The other constructors delegate here first, so both counters exist before items are added.
Drops::Drops() : lives(Core::MakeShared<LivesDropItem>(0)), infiniteLives(Core::MakeShared<InfiniteLivesDropItem>(0)) {}

Drops::Drops(const DropDataList& records) : Drops() { AddToDrops(records); }

Drops::Drops(const DropItemList& items) : Drops() { AddDropItemsToDrops(items); }

Drops::Drops(const SharedDropDataList& records) : Drops() { AddToDrops(records); }

void Drops::AddToDrops(const DropDataList& records) {
    for (const auto& record : records) AddToDrops(record);
}

void Drops::AddToDrops(const SharedDropDataList& records) {
    for (const auto& record : records)
        if (record) AddToDrops(*record);
}

void Drops::AddToDrops(const DropData& record) {
    switch (record.id) {
        case DropItem::CURRENCY_DROP:
            AddMoneyDrop(record);
            break;
        case DropItem::BOOST_DROP:
            AddBoostDrop(record);
            break;
        case DropItem::LIVES_DROP:
            AddLivesDrop(record);
            break;
        case DropItem::INFINITE_LIVES_DROP:
            AddInfiniteLivesDrop(record);
            break;
        case DropItem::DECOR_SKIN:
            AddDecorSkinDrop(record);
            break;
        case DropItem::WARDROBE_SKIN:
            AddWardrobeSkinDrop(record);
            break;
        case DropItem::CATEGORY_CURRENCY:
            AddLootboxCurreny(record);
            break;
        case DropItem::CATEGORY_BOOSTS:
            AddLootboxBoost(record);
            break;
        case DropItem::CATEGORY_INFLIFES:
            AddLootboxInfLives(record);
            break;
        case DropItem::CATEGORY_WARDROBESKINS:
            AddLootboxWardrobeSkins(record);
            break;
        case DropItem::CATEGORY_DECOR:
            AddLootboxDecor(record);
            break;
        case DropItem::CATEGORY_UNLIMITED_BOOSTS:
            AddLootboxUnlimitedBoost(record);
            break;
        default:
            throw std::runtime_error("Unknown drop type! id = " + std::to_string(record.id));
    }
}

// A later lives or infinite lives item replaces the counter instead of adding to it: items of 2
// and then 3 leave 3. Skins are appended without the duplicate check of AddDecorSkin and
// AddWardrobeSkin.
void Drops::AddDropItemsToDrops(const DropItemList& items) {
    for (const auto& item : items) {
        switch (item->type) {
            case DropItem::CURRENCY_DROP:
                money.push_back(AsKind<MoneyDropItem>(item));
                break;
            case DropItem::BOOST_DROP:
                boosts.push_back(AsKind<BoostDropItem>(item));
                break;
            case DropItem::LIVES_DROP:
                lives = AsKind<LivesDropItem>(item);
                break;
            case DropItem::INFINITE_LIVES_DROP:
                infiniteLives = AsKind<InfiniteLivesDropItem>(item);
                break;
            case DropItem::DECOR_SKIN:
                decorSkins.push_back(AsKind<DecorSkinDropItem>(item));
                break;
            case DropItem::WARDROBE_SKIN:
                wardrobeSkins.push_back(AsKind<WardrobeSkinDropItem>(item));
                break;
            default:
                throw std::runtime_error("Unknown drop item type! id = " + std::to_string(item->id));
        }
    }
}

// Unlike AddDropItemsToDrops, this adds lives to the counter, merges boosts by id and skips
// repeated skins, while money becomes a separate new item. A kind outside 1 to 6 is ignored
// without an error.
void Drops::AddUpDropPart(const Core::Shared<DropItem>& item) {
    switch (item->type) {
        case DropItem::CURRENCY_DROP:
            money.push_back(Core::MakeShared<MoneyDropItem>(item->id, item->value));
            break;
        case DropItem::BOOST_DROP:
            AddBoostDrop(AsKind<BoostDropItem>(item));
            break;
        case DropItem::LIVES_DROP:
            ChangeLivesItem(item->value);
            break;
        case DropItem::INFINITE_LIVES_DROP:
            AddInfiniteLivesDrop(item->value);
            break;
        case DropItem::DECOR_SKIN:
            AddDecorSkin(item->value);
            break;
        case DropItem::WARDROBE_SKIN:
            AddWardrobeSkin(item->value);
            break;
        default:
            break;
    }
}

// Passes the amount negated to the Change methods, so taking 5 from a stored 3 leaves -2 and logs
// an error. Infinite lives and skins are left as they are.
void Drops::SubstractDropPart(const DropItem& item) {
    switch (item.type) {
        case DropItem::CURRENCY_DROP:
            ChangeMoneyItem(item.id, -item.value);
            break;
        case DropItem::BOOST_DROP:
            ChangeBoostsItem(item.id, -item.value);
            break;
        case DropItem::LIVES_DROP:
            ChangeLivesItem(-item.value);
            break;
        default:
            break;
    }
}

void Drops::AddBoostDrop(const Core::Shared<BoostDropItem>& item) {
    for (auto& boost : boosts) {
        if (boost->id != item->id) continue;
        Own(boost).value += item->value;
        return;
    }
    boosts.push_back(item);
}

// A skin has no amount to add up, so a repeated id changes nothing: adding 7 twice leaves one
// item.
void Drops::AddDecorSkin(int id) {
    if (!HasId(decorSkins, id)) decorSkins.push_back(Core::MakeShared<DecorSkinDropItem>(id));
}

void Drops::AddWardrobeSkin(int id) {
    if (!HasId(wardrobeSkins, id)) wardrobeSkins.push_back(Core::MakeShared<WardrobeSkinDropItem>(id));
}

void Drops::AddInfiniteLivesDrop(int minutes) { Own(infiniteLives).value += minutes; }

// Entries of the same currency add up, also within one record: on an empty set, counts 10 and 5
// for currency 1 give one item of 15.
void Drops::AddMoneyDrop(const DropData& record) {
    if (!record.data.currency) return;
    for (const auto& entry : *record.data.currency) {
        bool added = false;
        for (auto& item : money) {
            if (item->id != entry.currencyID) continue;
            Own(item).value += entry.count;
            added = true;
            break;
        }
        if (!added) money.push_back(Core::MakeShared<MoneyDropItem>(entry.currencyID, entry.count));
    }
}

void Drops::AddBoostDrop(const DropData& record) {
    if (!record.data.boost) return;
    for (const auto& entry : *record.data.boost)
        AddBoostDrop(Core::MakeShared<BoostDropItem>(entry.boostID, entry.count));
}

void Drops::AddLivesDrop(const DropData& record) { ChangeLivesItem(record.data.lives); }

void Drops::AddInfiniteLivesDrop(const DropData& record) { AddInfiniteLivesDrop(record.data.unlLives); }

void Drops::AddDecorSkinDrop(const DropData& record) {
    if (!record.data.decorSkin) return;
    for (const auto& entry : *record.data.decorSkin) AddDecorSkin(entry.decor);
}

void Drops::AddWardrobeSkinDrop(const DropData& record) {
    if (!record.data.wardrobeSkin) return;
    for (const auto& entry : *record.data.wardrobeSkin) AddWardrobeSkin(entry.wardrobe);
}

// The lootbox handlers append without merging, so the same reward listed twice keeps two entries
// with their own weights. The categories share one list and thus one draw: a currency weighted 30
// and a boost weighted 10 make a total of 40.
void Drops::AddLootboxCurreny(const DropData& record) {
    if (!record.data.currencyCategory) return;
    for (const auto& entry : *record.data.currencyCategory)
        lootboxDrop.push_back(
            Core::MakeShared<LootboxCategoryCurrencyDropItem>(entry.weight, entry.currencyID, entry.count));
}

void Drops::AddLootboxBoost(const DropData& record) {
    if (!record.data.boostsCategory) return;
    for (const auto& entry : *record.data.boostsCategory)
        lootboxDrop.push_back(Core::MakeShared<LootboxCategoryBoostDropItem>(entry.weight, entry.boostID, entry.count));
}

void Drops::AddLootboxInfLives(const DropData& record) {
    if (!record.data.infLivesCategory) return;
    for (const auto& entry : *record.data.infLivesCategory)
        lootboxDrop.push_back(Core::MakeShared<LootboxInfLivesDropItem>(entry.weight, entry.duration));
}

void Drops::AddLootboxWardrobeSkins(const DropData& record) {
    if (!record.data.wardrobeSkinsCategory) return;
    for (const auto& entry : *record.data.wardrobeSkinsCategory)
        lootboxDrop.push_back(Core::MakeShared<LootboxWardrobeSkinDropItem>(entry.weight, entry.wardrobeID));
}

void Drops::AddLootboxDecor(const DropData& record) {
    if (!record.data.decorCategory) return;
    for (const auto& entry : *record.data.decorCategory)
        lootboxDrop.push_back(Core::MakeShared<LootboxDecorDropItem>(entry.weight, entry.decorID));
}

void Drops::AddLootboxUnlimitedBoost(const DropData& record) {
    if (!record.data.unlBoostsCategory) return;
    for (const auto& entry : *record.data.unlBoostsCategory)
        lootboxDrop.push_back(
            Core::MakeShared<LootboxCategoryUnlimitedBoostDropItem>(entry.weight, entry.boostID, entry.count));
}

// An id that is not in the set changes nothing, and no item is created for it.
template <class T>
void Drops::ChangeItems(std::vector<Core::Shared<T>>& items, int id, int delta, const char* negativeMessage) {
    for (auto& item : items) {
        if (item->id != id) continue;
        int value = Own(item).value += delta;
        if (value < 0) Core::Debug::LogError(negativeMessage + std::to_string(id) + ", " + std::to_string(value));
    }
}

void Drops::ChangeMoneyItem(int currencyId, int delta) {
    ChangeItems(money, currencyId, delta, "Drops : ChangeMoneyItem -> CurrencyID : ");
}

void Drops::ChangeBoostsItem(int boostId, int delta) {
    ChangeItems(boosts, boostId, delta, "Drops : ChangeBoostItem -> BoostID : ");
}

void Drops::ChangeLivesItem(int delta) {
    int value = Own(lives).value += delta;
    if (value < 0) Core::Debug::LogError("Drops : ChangeLivesItem -> " + std::to_string(value));
}

// A found item is the set's own handle. While the caller keeps it, a later ChangeMoneyItem works
// on a clone, so the caller goes on seeing the old amount.
Core::Shared<MoneyDropItem> Drops::GetMoneyDropByCurrencyId(int currencyId) const {
    for (const auto& item : money)
        if (item->id == currencyId) return item;
    return Core::MakeShared<MoneyDropItem>(currencyId, 0);
}

int Drops::GetBoostDropCount(int boostId) const {
    for (const auto& item : boosts)
        if (item->id == boostId) return item->value;
    return 0;
}

// Amounts decide for money and boosts, not list sizes: CreateMoneyDrop(0, 0) holds two money items
// and is still empty. Skins have no amount, so one skin is enough to make the set non-empty.
bool Drops::IsEmpty() const {
    for (const auto& item : money)
        if (item->value != 0) return false;
    for (const auto& item : boosts)
        if (item->value != 0) return false;
    return lives->value == 0 && infiniteLives->value == 0 && decorSkins.empty() && wardrobeSkins.empty();
}

// The money items together count as one, while boosts and skins count per item whatever their
// value. Two currencies, two boosts and a positive lives counter give 1 + 2 + 1 = 4.
int Drops::GetAllDropsCount() const {
    int count = static_cast<int>(boosts.size() + decorSkins.size() + wardrobeSkins.size());
    if (!money.empty()) ++count;
    if (lives->value > 0) ++count;
    if (infiniteLives->value > 0) ++count;
    return count;
}

DropItemList Drops::GetAllDropItems() const {
    DropItemList items;
    items.insert(items.end(), boosts.begin(), boosts.end());
    items.insert(items.end(), money.begin(), money.end());
    if (lives->value != 0) items.push_back(lives);
    if (infiniteLives->value != 0) items.push_back(infiniteLives);
    items.insert(items.end(), decorSkins.begin(), decorSkins.end());
    items.insert(items.end(), wardrobeSkins.begin(), wardrobeSkins.end());
    return items;
}

DropDataList Drops::GetAllDropDatas() const {
    DropDataList records;
    for (const auto& item : GetAllDropItems()) records.push_back(item->ConvertToDropData());
    return records;
}

// Differs from copying the set, which shares items until a change. The new skin items have no
// sprite yet, so pictures loaded for the source have to be loaded again for the clone.
Drops Drops::Clone() const {
    Drops copy;
    for (const auto& item : money) copy.money.push_back(Core::MakeShared<MoneyDropItem>(item->id, item->value));
    for (const auto& item : boosts) copy.boosts.push_back(Core::MakeShared<BoostDropItem>(item->id, item->value));
    for (const auto& item : decorSkins) copy.decorSkins.push_back(Core::MakeShared<DecorSkinDropItem>(item->id));
    for (const auto& item : wardrobeSkins)
        copy.wardrobeSkins.push_back(Core::MakeShared<WardrobeSkinDropItem>(item->id));
    copy.lives = lives->Clone();
    copy.infiniteLives = infiniteLives->Clone();
    return copy;
}

Drops Drops::CreateMoneyDrop(int softCount, int hardCount) {
    Drops drops;
    drops.money.push_back(Core::MakeShared<MoneyDropItem>(1, softCount));
    drops.money.push_back(Core::MakeShared<MoneyDropItem>(2, hardCount));
    return drops;
}

// Entries are kept apart rather than summed: hard currency counts 5 and 3 give two items, and
// other currencies are skipped.
std::vector<Core::Shared<MoneyDropItem>> Drops::CreateSeparateHardCurrencyMoneyDropItems(const DropData& record) {
    constexpr int HARD_CURRENCY = 2;
    std::vector<Core::Shared<MoneyDropItem>> items;
    if (!record.data.currency) return items;
    for (const auto& entry : *record.data.currency)
        if (entry.currencyID == HARD_CURRENCY)
            items.push_back(Core::MakeShared<MoneyDropItem>(HARD_CURRENCY, entry.count));
    return items;
}

// Life and money rows are added at once, boost and skin rows by steps queued on the process, so
// the vector is not in weight order and each row carries its weight for sorting. The call may
// return before onRows runs, when a skin picture is still loading.
void Drops::ToUIDrops(Core::Callback<void(std::vector<UIDropData>)> onRows) const {
    using Rows = std::vector<UIDropData>;
    // Shared ownership keeps the rows alive for callbacks that run after this method has returned.
    auto rows = std::make_shared<Rows>();
    auto process = Core::MakeShared<Core::SerialProcess>();
    const std::string multiplier = UIDropData::MultiplierStart;

    for (const auto& boost : boosts) {
        UIDropData row{boost, multiplier + std::to_string(boost->value), {}, false, BOOST_ROW_WEIGHT};
        // The lambda is mutable because it fills in the sprite and then moves its own copy of the
        // row out, so the step must run once.
        process->AddSyncAction(Core::Callback<void()>::Unowned([rows, row, boost]() mutable {
            row.Sprite = boost->GetPreview();
            rows->push_back(std::move(row));
        }));
    }
    if (lives->value != 0)
        rows->push_back(
            {lives, multiplier + std::to_string(lives->value), lives->GetPreview(), false, LIVES_ROW_WEIGHT});
    if (infiniteLives->value != 0)
        rows->push_back({infiniteLives, Utils::TimeUtil::GetHoursOrMinutesText(infiniteLives->value),
                         infiniteLives->GetPreview(), false, INFINITE_LIVES_ROW_WEIGHT});
    for (const auto& item : money)
        if (item->value != 0)
            rows->push_back({item, std::to_string(item->value), item->GetPreview(), false, MONEY_ROW_WEIGHT});

    auto addSkinRow = [&](const Core::Shared<SkinDropItem>& skin) {
        process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>::Unowned([rows, skin](Core::ProcessDone done) {
            // The process waits for done, so SetSprite has to call back even when nothing was
            // loaded; the row then carries whatever GetPreview holds, possibly no sprite. The row
            // is pushed before done, because the last done lets onRows receive the list.
            skin->SetSprite(Core::Callback<void()>::Unowned([rows, skin, done] {
                rows->push_back({skin, {}, skin->GetPreview(), false, SKIN_ROW_WEIGHT});
                done();
            }));
        }));
    };
    for (const auto& skin : wardrobeSkins) addSkinRow(skin);
    for (const auto& skin : decorSkins) addSkinRow(skin);

    process->Execute(Core::Callback<void()>::Unowned([rows, onRows] { onRows(*rows); }));
}

// Sums in 64 bits so that large weights do not overflow before ClampWeight turns the total into an
// int. GetLootboxReward draws from this unclamped total.
std::int64_t Drops::TotalLootboxWeight() const {
    std::int64_t weight = 0;
    for (const auto& entry : lootboxDrop) weight += entry->weight;
    return weight;
}

int Drops::GetLootboxRewardsWeight() const { return LootboxDropItem::ClampWeight(TotalLootboxWeight()); }

// Walks a running sum until it reaches the drawn value. With weights 3, 0 and 5 the sums are 3, 3
// and 8, so a drawn 3 picks the first entry and a drawn 4 the third.
Drops& Drops::GetLootboxReward() {
    std::int64_t drawn = LootboxDropItem::DrawPoint(TotalLootboxWeight());
    std::int64_t sum = 0;
    // The list is walked on a copy of its handles: a reward may not change it, but the entry stays alive.
    auto entries = lootboxDrop;
    for (const auto& entry : entries) {
        sum += entry->weight;
        // The weight test keeps a zero-weight entry at the head of the list from being picked,
        // where its sum of 0 would already meet a drawn 0.
        if (sum >= drawn && entry->weight > 0) return entry->ConvertToApplyingDrops(*this);
    }
    // Reached when the list is empty or no entry has a positive weight.
    throw std::runtime_error("Random value grater than all drops weight!");
}

// Without a player nothing is credited; the failure is logged and the call returns normally.
void Drops::ApplyRealDrops(bool equipDecorSkins, bool equipNpcSkins) const {
    if (auto* player = RecordPorts::Player())
        player->ApplyRealDrops(*this, equipDecorSkins, equipNpcSkins);
    else
        Core::Debug::LogError("Drops : ApplyRealDrops -> no player to grant the rewards to");
}

void Drops::ApplyFakeDrops() const {
    if (auto* player = RecordPorts::Player())
        player->ApplyFakeDrops(*this);
    else
        Core::Debug::LogError("Drops : ApplyFakeDrops -> no player to grant the rewards to");
}

// Credits the values first and moves the displayed counters second; equipSkins applies to both
// skin kinds alike.
void Drops::ApplyDrops(bool equipSkins) const {
    ApplyRealDrops(equipSkins);
    ApplyFakeDrops();
}

}  // namespace Quorlin::Game
