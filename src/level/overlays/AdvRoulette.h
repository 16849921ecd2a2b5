#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Animator;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class LevelWinOverlay;
class SimpleTextButton;
struct ShowAdResult;

/// The win overlay's multiplier game: a highlight runs over five rate slots; the first tap on the
/// advert button freezes it, and a fully watched advert multiplies the level's hard reward by the
/// rate under it. The highlight's clip tells the rate and the slot through two animation events.
class AdvRoulette : public Stage::Component {
    STAGE_COMPONENT(AdvRoulette)

public:
    static constexpr const char* FIRST_RATE = "first";
    static constexpr const char* SECOND_RATE = "second";
    static constexpr const char* THIRD_RATE = "third";
    /// The current slot is drawn above its four neighbours.
    static constexpr int CurrentSlotSiblingIndex = 5;
    static constexpr const char* StopSound = "roulette_stop";
    static constexpr float StopSoundVolume = 0.8f;

    float MiniGameRate() const { return _currentMiniGameRate; }
    Core::Ref<Stage::Node> CurrentSlot() const { return _currentSlot; }
    Core::Ref<Stage::Node> ShineBorder() const { return _shineBorder; }
    Core::Ref<Stage::Node> Glow() const { return _glow; }
    bool IsFrozen() const;

    /// R(rate x amount): the product rounded to the nearest whole number, halves to the even one.
    static int Multiply(float rate, int amount);
    /// "x" and the rate as a plain decimal number ("x1.5", "x2").
    static std::string RateText(float rate);

    /// Arms the roulette for one show: highlight running, button unlocked, glow hidden.
    void Load(Core::Ref<LevelWinOverlay> parent, int crystallsCount);
    /// The slots read "x" and their rate: `third` on the edges, `second` beside the centre, `first` in it.
    void SetText();
    /// Animation event: the rate under the highlight ("first", "second" or "third").
    void SetMiniGameRate(const std::string& rateName);
    /// Animation event: the slot under the highlight, by its index in the slot list.
    void SetCurrentSlot(int slotIndex);
    void AttachListeners();
    void DetachListeners();
    void OnAdvButtonClick(Core::Ref<BaseButton> button);
    void OnCompletedShowAd(ShowAdResult result);
    void OnRouletteStop();
    /// The overlay closes: the button locks and the highlight stops for good.
    void LockOnHide();

    void Bind(Core::Fields& fields) override;
    void OnDestroy() override;

private:
    void LowerParent();
    /// Lowers the overlay under the windows while a window the advert policy opened is up.
    void LowerParentWhileWindowsOpen();
    void RaiseParent();
    void SetAnimatorSpeed(float speed);

    Core::Ref<Stage::Text> _leftEdgeSlot;
    Core::Ref<Stage::Text> _leftMiddleSlot;
    Core::Ref<Stage::Text> _centerSlot;
    Core::Ref<Stage::Text> _rightMiddleSlot;
    Core::Ref<Stage::Text> _rightEdgeSlot;
    std::vector<Core::Ref<Stage::Node>> _slots;
    Core::Ref<Stage::Node> _shineBorder;
    Core::Ref<Stage::Node> _glow;
    Core::Ref<SimpleTextButton> _advButton;
    Core::Ref<Stage::Node> _advIcon;
    Core::Ref<Stage::Animator> _animator;

    float _currentMiniGameRate = 0;
    int _crystallsCount = 0;
    Core::Ref<LevelWinOverlay> _parent;
    Core::Ref<Stage::Node> _currentSlot;
    /// The overlay is closing: advert results that still arrive are not paid.
    bool _lockedOnHide = false;
};

}  // namespace Quorlin::Game
