#pragma once

#include <cstdint>
#include <optional>

#include "base/Ref.h"
#include "events/battlepass/ui/items/BattlePassDropItem.h"
#include "library/rewards/Drops.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BattlePass;

/// One stage row of the pass window: the stage's free and paid rewards and its number, or a
/// star once the stage is reached; it plays the row's part of the stage unlock.
class BattlePassDropItemsGroup : public Stage::Component {
    STAGE_COMPONENT(BattlePassDropItemsGroup)

public:
    void Load(Core::Ref<BattlePass> pass, std::optional<Drops> freeDrops, std::optional<Drops> paidDrops,
              std::int32_t stepNumber, const BattlePassDropItem::DecorClick& onDecorClick);
    /// Moves the row under `parent`, keeping its layout; a completed row that is not animated
    /// shows its star at once.
    void SetParent(Core::Ref<Stage::Node> parent, bool completed, bool animated);
    void SetFreeItemState(bool isTaken, bool isAvailable);
    void SetPaidItemState(bool isTaken, bool isAvailable);
    void SetDisabledIfTimeEnd();
    void ClearItems();
    void AddListeners();
    void SetOpenAnim(Stage::Sequence& sequence, float delay);
    /// Shows or hides the row's content, and the paid item's shimmer with it.
    void SetActive(bool active);
    void LockRaycast();
    void UnlockRaycast();
    void ShowStar(bool star);

    Core::Ref<BattlePassDropItem> FreeItem() const { return _freeItem; }
    Core::Ref<BattlePassDropItem> PaidItem() const { return _paidItem; }
    bool IsContentShown() const;
    bool TakesRays() const;

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Node> _levelStar;
    Core::Ref<Stage::Text> _levelNumber;
    Core::Ref<BattlePassDropItem> _freeItem;
    Core::Ref<BattlePassDropItem> _paidItem;
    Core::Ref<Stage::Node> _levelIco;
    Core::Ref<Stage::Node> _content;
    Core::Ref<Stage::CanvasGroup> _canvas;
};

}  // namespace Quorlin::Game
