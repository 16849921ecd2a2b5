/*
 * Takes one box through filling, tapping, opening and resetting. SetReward stores the drop and
 * asks for its pictures, which arrive later in FillReward; a tap sets _selected and raises
 * OnBoxClick; OpenSuitcase then writes the whole opening into the caller's sequence. The opening
 * reads _hasBills, _selected and _drop at the moment it is built, so they must be set before it.
 * Both resets clear _selected, ResetSuitcase also clears _hasBills, and both end in SetIdleState,
 * which undoes what the opening moved, scaled, turned or faded.
 */
#include "events/timed/ui/mysterycase/MysteryCaseBoxItem.h"

#include <glm/gtc/quaternion.hpp>

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/rewards/DropItem.h"
#include "library/rewards/Drops.h"
#include "shell/flights/UIDrop.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/effects/ParticleSystem.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tween.h"
#include "ui/widgets/TemplateParts.h"
#include "ui/widgets/buttons/DummyButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(MysteryCaseBoxItem);

namespace {

using D = Core::DebugTweenShortcutExtensions;

// Places in the box template's units.
constexpr glm::vec2 RewardRestPosition{0.0f, -8.0f};
// The reward overshoots: it rises from -8 to 64 while it grows to 1.16, then settles at 48 and at
// full size.
constexpr glm::vec2 RewardRaisedPosition{0.0f, 64.0f};
constexpr glm::vec2 RewardOpenPosition{0.0f, 48.0f};
constexpr glm::vec2 CapClosedPosition{0.0f, 100.0f};
// The cap goes from 100 up to this height, then down to CapDropY while it fades, sliding CapSlideX
// sideways meanwhile.
constexpr float CapLiftY = 429.33f;
constexpr float CapSlideX = 68.795f;
constexpr float CapDropY = 356.07f;
constexpr int RewardSortingOrder = 2;
// Lower than RewardSortingOrder; SetIdleState puts the usual order back.
constexpr int HiddenRewardSortingOrder = -1;

}  // namespace

void MysteryCaseBoxItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _button, _reward, _backImage, _topEmptyBoxImage, _withDropBackSprite, _badBoxBackSprite,
           _badBoxBackImage, _rewardCanvas, _boxBack, _boxCap, _boxCapCanvasGroup, _boxGlowLights, _boxGlow,
           _rewardGlow, _boxDustParticle);
}

void MysteryCaseBoxItem::Load(int id) {
    _id = id;
    if (!_button) return;
    // Removed before it is added, so that a box loaded twice still raises OnBoxClick once per tap.
    _button->RemoveClickListener(this, &MysteryCaseBoxItem::OnClick);
    _button->AddClickListener(this, &MysteryCaseBoxItem::OnClick);
}

void MysteryCaseBoxItem::RemoveClickListener() {
    if (_button) _button->RemoveClickListener(this, &MysteryCaseBoxItem::OnClick);
}

void MysteryCaseBoxItem::OnDestroy() { RemoveClickListener(); }

void MysteryCaseBoxItem::OnClick(Ref<BaseButton> /*button*/) {
    // Set before the event, so that a listener opening the box at once already finds it selected.
    _selected = true;
    OnBoxClick.Raise(Ref<MysteryCaseBoxItem>(this));
}

// Clears the bills flag, so SetHasBills(true) must follow this call, not precede it. An empty drop
// leaves the box as SetNoReward does.
void MysteryCaseBoxItem::SetReward(const Shared<DropItem>& drop) {
    _drop = drop;
    _hasBills = false;
    HideRewardView();
    if (!drop) return;
    // The pictures load in their own time; the answer is dropped once the box is gone.
    Drops(DropItemList{drop})
        .ToUIDrops(Core::Callback<void(std::vector<UIDropData>)>(this, &MysteryCaseBoxItem::FillReward));
}

void MysteryCaseBoxItem::SetNoReward() {
    _drop = {};
    _hasBills = false;
    HideRewardView();
}

void MysteryCaseBoxItem::FillReward(const std::vector<UIDropData>& rows) {
    // Without rows the view stays as it was, hidden by SetReward.
    if (!_reward || rows.empty()) return;
    // A later SetReward may have changed the box while the pictures loaded.
    if (!_drop || !rows.front().DropItem || rows.front().DropItem->type != _drop->type ||
        rows.front().DropItem->id != _drop->id)
        return;
    // Type and id decide the match above, so a late answer for an equal drop is still accepted.
    _reward->SetData(rows.front(), true);
}

void MysteryCaseBoxItem::HideRewardView() {
    if (_reward) _reward->GetNode().SetActive(false);
}

// Gives a box its lit inside again after PlayOpenBox had put in the bad box's sprite; SetIdleState
// leaves that sprite alone.
void MysteryCaseBoxItem::SetHasDropState() {
    if (_backImage) _backImage->SetSprite(_withDropBackSprite);
    SetShown(_topEmptyBoxImage, false);
    if (_badBoxBackImage) _badBoxBackImage->SetEnabled(true);
}

// Closes the box at once, without tweens. It touches neither the flags nor the drop, so the resets
// must read the flags before they clear them.
void MysteryCaseBoxItem::SetIdleState() {
    SetShown(_topEmptyBoxImage, false);
    if (_badBoxBackImage) _badBoxBackImage->SetEnabled(true);
    if (_reward) {
        if (auto rect = _reward->GetNode().GetComponent<Stage::RectTransform>())
            rect->SetAnchoredPosition(RewardRestPosition);
        // Zero scale keeps the reward out of sight even while its node is active, and gives the
        // opening's tween its starting size.
        _reward->GetNode().SetLocalScale(glm::vec3(0.0f));
    }
    SetShown(_rewardGlow, false);
    SetShown(_boxGlowLights, false);
    if (auto cap = RectOf(_boxCap)) cap->SetAnchoredPosition(CapClosedPosition);
    if (_boxCapCanvasGroup) _boxCapCanvasGroup->SetAlpha(1.0f);
    // The identity rotation: glm's constructor takes w first.
    if (_boxCap) _boxCap->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (_boxBack) _boxBack->SetLocalScale(glm::vec3(1.0f));
    SetShown(_boxDustParticle, false);
    GetNode().SetActive(true);
    if (_rewardCanvas) _rewardCanvas->SetSortingOrder(RewardSortingOrder);
    SetShown(_boxGlow, false);
}

// Readies the box for a new round. The bills flag is read first, since it tells whether the back
// sprite has to be changed back, and is cleared after that.
void MysteryCaseBoxItem::ResetSuitcase() {
    if (!_selected && !_hasBills) HideRewardView();
    if (_hasBills) SetHasDropState();
    _selected = false;
    _hasBills = false;
    GetNode().SetActive(true);
    SetIdleState();
}

// Closes the box after a fail but, unlike ResetSuitcase, keeps _hasBills as it is and does not
// activate the box's node.
void MysteryCaseBoxItem::ResetAfterFailSuitcase() {
    if (_hasBills)
        SetHasDropState();
    else
        HideRewardView();
    _selected = false;
    SetIdleState();
}

void MysteryCaseBoxItem::HideRevardCanvas() {
    if (_rewardCanvas) _rewardCanvas->SetSortingOrder(HiddenRewardSortingOrder);
}

void MysteryCaseBoxItem::OpenSuitcase(Stage::Sequence& sequence, float delay, float unit) {
    PlayOpenBox(sequence, delay, unit);
}

// All times are t plus a multiple of unit: with t = 2 and unit = 0.1 the cap starts to lift at
// 3.0, the reward starts to grow at 3.5 and the cap has faded out at 6.0.
void MysteryCaseBoxItem::PlayOpenBox(Stage::Sequence& sequence, float t, float unit) {
    // The flags are copied here, so a reset while the sequence plays does not change which steps
    // it holds.
    const bool empty = _hasBills;
    const bool picked = _selected;
    const float d = unit;
    // The look is set now: an empty box shows its bills, a box with a reward its lit inside.
    if (empty) {
        SetShown(_topEmptyBoxImage, true);
        if (_badBoxBackImage) _badBoxBackImage->SetEnabled(false);
        if (_backImage) _backImage->SetSprite(_badBoxBackSprite);
    } else {
        SetShown(_topEmptyBoxImage, false);
        if (_badBoxBackImage) _badBoxBackImage->SetEnabled(true);
        if (_backImage) _backImage->SetSprite(_withDropBackSprite);
        SetShown(_boxGlow, true);
    }
    const auto reward = _reward ? _reward->NodeRef() : Ref<Stage::Node>();
    const auto rewardRect = RectOf(reward);
    const auto capRect = RectOf(_boxCap);
    // A box without bills and without a drop opens lit, but no reward comes out.
    const bool withReward = !empty && reward && _drop;
    const Ref<MysteryCaseBoxItem> self(this);

    // The back is squashed flat for 5 units, stretched tall for 10 and returns to its own shape
    // over 10 more, ending at 25.
    if (_boxBack) {
        sequence.Insert(t, D::DOScaleDbg(_boxBack, "MysteryCaseBoxItem:PlayOpenBox1", glm::vec3(1.2f, 0.8f, 1), 5 * d));
        sequence.Insert(t + 5 * d,
                        D::DOScaleDbg(_boxBack, "MysteryCaseBoxItem:PlayOpenBox2", glm::vec3(0.8f, 1.2f, 1), 10 * d));
        sequence.Insert(t + 15 * d, D::DOScaleDbg(_boxBack, "MysteryCaseBoxItem:PlayOpenBox3", glm::vec3(1), 10 * d));
    }
    if (withReward) {
        // The view is activated at the start, still at zero scale after SetIdleState, and becomes
        // visible only when it grows from 15 units on.
        sequence.InsertCallback(t, [reward] {
            if (reward) reward->SetActive(true);
        });
        sequence.Insert(t + 15 * d, D::DOScaleDbg(reward, "MysteryCaseBoxItem:PlayOpenBox4", 1.16f, 10 * d));
        sequence.Insert(t + 25 * d, D::DOScaleDbg(reward, "MysteryCaseBoxItem:PlayOpenBox5", 1.0f, 5 * d));
        if (rewardRect) {
            sequence.Insert(t + 15 * d, D::DOAnchorPosDbg(rewardRect, "MysteryCaseBoxItem:PlayOpenBox1",
                                                          RewardRaisedPosition, 10 * d));
            sequence.Insert(t + 25 * d, D::DOAnchorPosDbg(rewardRect, "MysteryCaseBoxItem:PlayOpenBox2",
                                                          RewardOpenPosition, 5 * d));
        }
    }
    if (capRect) {
        // The lift ends at 25 units, just when the drop and the fade begin; the sideways slide
        // runs from 10 to 35, across both.
        sequence.Insert(t + 10 * d, D::DOAnchorPosYDbg(capRect, "MysteryCaseBoxItem:PlayOpenBox1", CapLiftY, 15 * d));
        sequence.Insert(t + 10 * d, D::DOAnchorPosXDbg(capRect, "MysteryCaseBoxItem:PlayOpenBox1", CapSlideX, 25 * d));
        sequence.Insert(t + 25 * d, D::DOAnchorPosYDbg(capRect, "MysteryCaseBoxItem:PlayOpenBox2", CapDropY, 15 * d));
    }
    if (_boxCap) {
        sequence.Insert(t + 15 * d,
                        D::DOLocalRotateDbg(_boxCap, "MysteryCaseBoxItem:PlayOpenBox1", glm::vec3(0, 0, -5), 10 * d));
        sequence.Insert(t + 25 * d,
                        D::DOLocalRotateDbg(_boxCap, "MysteryCaseBoxItem:PlayOpenBox2", glm::vec3(0, 0, -10), 10 * d));
    }
    if (_boxCapCanvasGroup)
        sequence.Insert(t + 25 * d, D::DOFadeDbg(_boxCapCanvasGroup, "MysteryCaseBoxItem:PlayOpenBox1", 0, 15 * d));
    // Dust rises only from an empty box the player picked, not from the others opened beside it.
    if (picked && empty) {
        sequence.InsertCallback(t + 10 * d, [self] {
            // The callback runs later than this call, so the box and its parts are tested again.
            if (!self || !self->_boxDustParticle) return;
            self->_boxDustParticle->SetActive(true);
            if (auto dust = self->_boxDustParticle->GetComponentInChildren<Stage::ParticleSystem>()) dust->Play();
        });
        // Does nothing itself, but puts an entry at 55 units, 15 after the cap's fade has ended at
        // 40.
        sequence.InsertCallback(t + 55 * d, [] {});
    }
    if (picked && withReward) {
        sequence.InsertCallback(t + 20 * d, [self] {
            if (self) SetShown(self->_boxGlowLights, true);
        });
        sequence.InsertCallback(t + 25 * d, [self] {
            if (self) SetShown(self->_rewardGlow, true);
        });
        // As with the dust, an empty entry past the last movement, here at 65 units.
        sequence.InsertCallback(t + 65 * d, [] {});
    }
}

}  // namespace Quorlin::Game
