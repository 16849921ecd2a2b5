#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Ref.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Stage {
class Animator;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class MoneyBoxSpecialOfferController;

/// The older level overlay of the money box, without texts: the box drops in, and the level's
/// crystals go into it once the overlay and its dimming layer have gone.
class DoggyBankLevelOverlay : public Overlay {
    STAGE_COMPONENT(DoggyBankLevelOverlay)

public:
    void Load(Core::Callback<void()> onDone);
    std::int32_t FinalCoins() const { return _finalCoins; }

    void Bind(Core::Fields& fields) override;

protected:
    void AnimateShowChildren() override;
    void PerformDispose() override;

private:
    /// Heard on the dimming layer itself, beside the base's own handler (see MoneyBoxLevelOverlay).
    void AddCrystalsOnHiderHided();
    void Unsubscribe();

    Core::Ref<Stage::Node> _chest;
    Core::Ref<Stage::Text> _currentCoinsCountText;
    Core::Ref<Stage::Text> _takeText;
    Core::Ref<Stage::Text> _addCount;
    Core::Ref<Stage::Animator> _animator;
    std::int32_t _finalCoins = 0;
    Core::Shared<MoneyBoxSpecialOfferController> _offerData;
    std::int32_t _dropCountPerPart = 1;
    std::int32_t _currentCoinsCount = 0;
    std::int32_t _afterCoinsCount = 0;
    std::int32_t _maxCount = 0;
    Core::Callback<void()> _onDone;
};

}  // namespace Quorlin::Game
