/*
 * Reads a reward record: the count held for an id, whether it grants anything, and its lootbox
 * category. The helpers take pointers to members, so one search and one sum serve the different
 * entry types. An absent list counts as 0 in the searches but not in the emptiness test.
 */
#include "library/rewards/DropData.h"

#include <stdexcept>

#include "stage/render/textures/Sprite.h"

namespace Quorlin::Game {

namespace {

template <class Entry, class Key, class Value>
int FirstCount(const std::optional<std::vector<Entry>>& list, Key key, int id, Value value) {
    if (!list) return 0;
    // The first match wins and duplicates are not added up: counts 10 and 5 under one id give 10.
    for (const auto& entry : *list)
        if (entry.*key == id) return entry.*value;
    return 0;
}

template <class Entry, class Value>
bool SumsToZero(const std::optional<std::vector<Entry>>& list, Value value) {
    if (!list) return false;
    // The wide sum keeps large int counts from overflowing; a present list with no entries sums to
    // 0 and passes.
    long long sum = 0;
    for (const auto& entry : *list) sum += entry.*value;
    return sum == 0;
}

template <class Entry>
bool HasDropEntries(const std::optional<std::vector<Entry>>& list) {
    return list && !list->empty();
}

}  // namespace

DropData::DropCategoryPreview::DropCategoryPreview(std::string title, Core::Shared<Stage::Sprite> sprite)
    : Title(std::move(title)), Sprite(std::move(sprite)) {}

int DropData::GetCurrencyCount(int currencyId) const {
    return FirstCount(data.currency, &Currency::currencyID, currencyId, &Currency::count);
}

int DropData::GetBoostCount(int boostId) const {
    return FirstCount(data.boost, &Boost::boostID, boostId, &Boost::count);
}

int DropData::GetBoostUnlimitedDuration(int boostId) const {
    // For unlimited boosts the `count` field carries the duration.
    return FirstCount(data.unlBoost, &Boost::boostID, boostId, &Boost::count);
}

bool DropData::IsEmpty() const {
    // A default-made record is not empty by this test, since its lists are absent. Skins have no
    // count, so their ids are summed: one entry with decor 12 gives 12.
    return SumsToZero(data.currency, &Currency::count) && SumsToZero(data.boost, &Boost::count) &&
           SumsToZero(data.unlBoost, &Boost::count) && SumsToZero(data.decorSkin, &DecorSkin::decor) &&
           SumsToZero(data.wardrobeSkin, &WardrobeSkin::wardrobe) && data.lives == 0 && data.unlLives == 0;
}

DropData::DropCategory DropData::GetCategory() const {
    if (HasDropEntries(data.currencyCategory))
        return data.currencyCategory->front().currencyID == 1 ? DropCategory::Coins : DropCategory::Money;
    if (HasDropEntries(data.boostsCategory)) return DropCategory::Boosts;
    if (HasDropEntries(data.unlBoostsCategory)) return DropCategory::UnlBoosts;
    if (HasDropEntries(data.wardrobeSkinsCategory)) return DropCategory::WardrobeSkins;
    if (HasDropEntries(data.decorCategory)) return DropCategory::Decor;
    if (HasDropEntries(data.infLivesCategory)) return DropCategory::InfLives;
    throw std::runtime_error("unknow DropCategory");
}

}  // namespace Quorlin::Game
