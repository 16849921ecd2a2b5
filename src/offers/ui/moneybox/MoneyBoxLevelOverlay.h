#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Stage {
class Animator;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class MoneyBoxLevelAnimHelper;
class MoneyBoxSpecialOfferController;

/// Shown after a won level while the money box runs: the box drops in with the level's crystals
/// ("+ 20") and its new count. A tap hurries the animation on; the crystals go into the box only
/// once the overlay and its dimming layer have gone, and the player is saved at once.
class MoneyBoxLevelOverlay : public Overlay {
    STAGE_COMPONENT(MoneyBoxLevelOverlay)

public:
    /// The animator's speed while a tap hurries the box out.
    static constexpr float HurriedSpeed = 5;

    /// Reads the box and the level's share; `onDone` runs once the crystals are in the box.
    void Load(Core::Callback<void()> onDone);

    std::int32_t AddedCrystals() const { return _addedCrystalls; }
    std::int32_t CoinsAfter() const { return _afterCoinsCount; }
    const std::string& AnimState() const { return _animState; }

    void Bind(Core::Fields& fields) override;

protected:
    void AnimateShowChildren() override;
    void AnimateHideChildren() override;
    void PerformDispose() override;

private:
    void OnHideChestDone();
    /// The dimming layer's hide, heard directly: the base's `OnHiderHided` raises the overlay's
    /// hide event, and hooking the crystals onto that as well would add them twice.
    void AddCrystalsOnHiderHided();
    void Unsubscribe();

    Core::Ref<Stage::Node> _chest;
    Core::Ref<Stage::Text> _currentCoinsCountLabel;
    Core::Ref<Stage::Text> _takeLabel;
    Core::Ref<Stage::Text> _addCount;
    Core::Ref<Stage::Animator> _animator;
    Core::Ref<MoneyBoxLevelAnimHelper> _animHelper;

    std::int32_t _addedCrystalls = 0;
    Core::Shared<MoneyBoxSpecialOfferController> _offerData;
    std::int32_t _dropCountPerPart = 1;
    std::int32_t _currentCoinsCount = 0;
    std::int32_t _afterCoinsCount = 0;
    std::int32_t _maxCount = 0;
    Core::Callback<void()> _onDone;
    bool _hideFromOverlay = false;
    std::string _animState;
};

}  // namespace Quorlin::Game
