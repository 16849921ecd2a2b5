/*
 * Fills a fixed row of slots with the boosts found in a pack's rewards. The slots are gathered
 * once, at creation or at the first `Load` or `Clear`, whichever comes first. A `Load` hides them
 * all through `Clear`, then fills and shows slots from the front as it finds boosts.
 */
#include "offers/ui/items/BankItemStartLevelBoostsGroup.h"

#include "offers/ui/items/BankBoostItem.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(BankItemStartLevelBoostsGroup);

void BankItemStartLevelBoostsGroup::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _slotsRoot, _manyItemsSecondGroup);
}

void BankItemStartLevelBoostsGroup::OnCreated() { CollectSlots(); }

void BankItemStartLevelBoostsGroup::CollectSlots() {
    // Later calls keep the first list, so slots added under the root afterwards are not picked up.
    if (_collected) return;
    _collected = true;
    _boostItems.clear();
    // Slots may sit one level down, in the rows of a strip of the many kind.
    const Stage::Node& root = _slotsRoot ? *_slotsRoot : GetNode();
    for (auto slot : root.GetComponentsInChildren<BankBoostItem>(true)) _boostItems.push_back(slot);
}

void BankItemStartLevelBoostsGroup::Clear() {
    CollectSlots();
    for (const auto& slot : _boostItems)
        if (slot) slot->GetNode().SetActive(false);
    _placed = 0;
}

void BankItemStartLevelBoostsGroup::Load(const DropDataList& drops, bool many) {
    Clear();
    std::size_t position = 0;
    for (const auto& drop : drops) {
        const auto& boosts = drop.GetBoosts();
        if (!boosts) continue;
        for (const auto& boost : *boosts) {
            // A reward with more boosts than slots shows as many as there are slots.
            if (position >= _boostItems.size()) break;
            auto& slot = _boostItems[position++];
            if (!slot) continue;
            slot->SetText(boost.count, "x");
            slot->SetSprite(BankBoostItem::UiSpriteOf(boost.boostID));
            slot->GetNode().SetActive(true);
        }
    }
    _placed = static_cast<int>(position);
    // Six is the first count with the wider spacing: 4 or 5 placed boosts give -190, 6 give -10.
    // Boosts that found no slot are not counted.
    if (many && _manyItemsSecondGroup)
        _manyItemsSecondGroup->SetSpacing(_placed < ManyBoostsCount ? FewBoostsSpacing : ManyBoostsSpacing);
}

}  // namespace Quorlin::Game
