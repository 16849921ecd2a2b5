#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Canvas;
class CanvasGroup;
class Image;
class Node;
class RectTransform;
class Sequence;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

using Core::Ref;
using Core::Shared;

class BaseButton;
class DropItem;
class DummyButton;
class UIDrop;
struct UIDropData;

/// One box of the mystery case's window: closed, then filled with a reward or left empty (the
/// box with the bills), then opened lid first while the reward pops up.
class MysteryCaseBoxItem : public Stage::Component {
    STAGE_COMPONENT(MysteryCaseBoxItem)

public:
    Core::Event<Ref<MysteryCaseBoxItem>> OnBoxClick;

    /// The box's place in the window's list; starts taking taps.
    void Load(int id);
    void RemoveClickListener();
    int ID() const { return _id; }
    bool HasBills() const { return _hasBills; }
    void SetHasBills(bool value) { _hasBills = value; }
    bool Selected() const { return _selected; }
    const Shared<DropItem>& Drop() const { return _drop; }
    Ref<UIDrop> Reward() const { return _reward; }

    /// Holds the reward; its view is filled and stays hidden until the box opens.
    void SetReward(const Shared<DropItem>& drop);
    /// Holds nothing at all: a box the level had no reward for.
    void SetNoReward();
    void SetHasDropState();
    void SetIdleState();
    void ResetSuitcase();
    void ResetAfterFailSuitcase();
    void HideRevardCanvas();
    /// Inserts the box's opening into the window's sequence at `delay`, in time units of `unit`.
    void OpenSuitcase(Stage::Sequence& sequence, float delay, float unit);

    void Bind(Core::Fields& fields) override;
    void OnDestroy() override;

private:
    /// The opening of this box from `t`, in steps of `unit`.
    void PlayOpenBox(Stage::Sequence& sequence, float t, float unit);
    void OnClick(Ref<BaseButton> button);
    void FillReward(const std::vector<UIDropData>& rows);
    void HideRewardView();

    Ref<DummyButton> _button;
    Ref<UIDrop> _reward;
    Ref<Stage::Image> _backImage;
    Ref<Stage::Node> _topEmptyBoxImage;
    std::string _withDropBackSprite;
    std::string _badBoxBackSprite;
    Ref<Stage::Image> _badBoxBackImage;
    Ref<Stage::Canvas> _rewardCanvas;
    Ref<Stage::Node> _boxBack;
    Ref<Stage::Node> _boxCap;
    Ref<Stage::CanvasGroup> _boxCapCanvasGroup;
    Ref<Stage::Node> _boxGlowLights;
    Ref<Stage::Node> _boxGlow;
    Ref<Stage::Node> _rewardGlow;
    Ref<Stage::Node> _boxDustParticle;

    bool _hasBills = false;
    Shared<DropItem> _drop;
    int _id = 0;
    bool _selected = false;
};

}  // namespace Quorlin::Game
