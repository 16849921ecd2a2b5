/*
 * Animates one part button between hidden and shown and passes its clicks to the owner's callback.
 * Bind fills the references and Init must come after it, since it uses them; from then on Show and
 * Hide run tweens on the canvas group and its node. _disabled blocks both of them, while _isHide
 * keeps a repeated call from restarting the animation. Selection has no flag here and is read back
 * from the button's lock.
 */
#include "location/dressing/BodyPartPanelElement.h"

#include "location/dressing/BodyPartButton.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/tween/Ease.h"
#include "stage/tween/Tweens.h"

namespace Quorlin::Game {

namespace {

constexpr float kShowElasticAmplitude = 1.3f;
constexpr float kShowElasticPeriod = 0.3f;
constexpr float kHideOvershoot = 2.0f;

}  // namespace

void BodyPartPanelElement::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _canvas, _btn, _select);
    REQUIRED(fields, _canvas, _btn);
}

void BodyPartPanelElement::Init(int npcBodyPartId, Core::Callback<void(Core::Ref<BodyPartPanelElement>)> onClick) {
    _npcBodyPartId = npcBodyPartId;
    _onClick = std::move(onClick);
    GetNode().SetActive(false);
    if (_select) _select->SetActive(false);
    _btn->AddClickListener(this, &BodyPartPanelElement::OnButtonClick);
    _isHide = true;
    _canvas->SetAlpha(0.0f);
    _canvas->GetNode().SetLocalScale({0.0f, 0.0f, 0.0f});
    GetNode().SetActive(false);
}

void BodyPartPanelElement::OnButtonClick(Core::Ref<BaseButton>) { _onClick(Core::Ref<BodyPartPanelElement>(this)); }

// Leaves _isHide as it was: a part disabled after it has popped in comes back at full size,
// without the pop, once it is enabled and shown again.
void BodyPartPanelElement::Disable() {
    _disabled = true;
    GetNode().SetActive(false);
}

void BodyPartPanelElement::Select() { _btn->Lock(); }

void BodyPartPanelElement::Unselect() { _btn->Unlock(); }

bool BodyPartPanelElement::IsSelected() const { return _btn->IsLocked(); }

void BodyPartPanelElement::Show() {
    if (_disabled) return;
    GetNode().SetActive(true);
    if (!_isHide) return;
    // A hide still under way would switch the node off when it completes, so it is killed before
    // the new tweens start from the current scale and alpha.
    _hideSequence.Kill();
    auto& canvasNode = _canvas->GetNode();
    Stage::Tweens::KillTarget(canvasNode);
    Stage::Tweens::KillTarget(*_canvas);
    _canvas->DOFade(1.0f, ShowAlphaDuration);
    canvasNode.DOScaleX(1.0f, ShowScaleXDuration);
    canvasNode.DOScaleY(1.0f, ShowScaleYDuration)
        .SetEase(Stage::Ease::OutElastic, kShowElasticAmplitude, kShowElasticPeriod);
    _isHide = false;
}

void BodyPartPanelElement::Hide() {
    if (_disabled || _isHide) return;
    // Set as the hide starts, not when it ends, so a Show that arrives midway gets past its own
    // check and turns the motion round.
    _isHide = true;
    auto& canvasNode = _canvas->GetNode();
    Stage::Tweens::KillTarget(canvasNode);
    Stage::Tweens::KillTarget(*_canvas);
    _hideSequence =
        Stage::Sequence(this)
            .Insert(0.0f, canvasNode.DOScaleY(0.0f, HideScaleYDuration).SetEase(Stage::Ease::InBack, kHideOvershoot))
            .Insert(HideAlphaDelay, _canvas->DOFade(0.0f, HideAlphaDuration))
            .Insert(HideScaleXDelay, canvasNode.DOScaleX(HideScaleXTarget, HideScaleXDuration))
            .OnComplete([this] {
                _canvas->SetAlpha(0.0f);
                GetNode().SetActive(false);
            });
}

STAGE_REGISTER(BodyPartPanelElement);

}  // namespace Quorlin::Game
