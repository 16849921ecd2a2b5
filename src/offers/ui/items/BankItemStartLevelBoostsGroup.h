#pragma once

#include <vector>

#include "base/Ref.h"
#include "library/rewards/DropData.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class HorizontalLayoutGroup;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BankBoostItem;

/// The strip of boosts on a bank pack: one slot per boost of the pack's rewards, in the order the
/// rewards list them, as far as the slots go. A strip of the many kind closes its second row up
/// when it holds fewer than six boosts.
class BankItemStartLevelBoostsGroup : public Stage::Component {
    STAGE_COMPONENT(BankItemStartLevelBoostsGroup)

public:
    static constexpr float FewBoostsSpacing = -190;
    static constexpr float ManyBoostsSpacing = -10;
    static constexpr int ManyBoostsCount = 6;

    void Load(const DropDataList& drops, bool many);
    /// Hides every slot.
    void Clear();
    /// The boosts placed by the last `Load`.
    int PlacedCount() const { return _placed; }
    const std::vector<Core::Ref<BankBoostItem>>& Slots() const { return _boostItems; }

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;

private:
    void CollectSlots();

    /// The slots are the children of this node that carry a `BankBoostItem`, in order (by default
    /// the strip's own node).
    Core::Ref<Stage::Node> _slotsRoot;
    Core::Ref<Stage::HorizontalLayoutGroup> _manyItemsSecondGroup;
    std::vector<Core::Ref<BankBoostItem>> _boostItems;
    bool _collected = false;
    int _placed = 0;
};

}  // namespace Quorlin::Game
