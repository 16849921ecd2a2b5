/*
 * Slides a name plate between a shown and a hidden height and sets the text on it. Bind has to
 * fill the two references first, and Init must run while the plate stands at its shown place,
 * because Show and Hide aim at the heights stored there. Both share one tween, so a new move
 * replaces the one under way.
 */
#include "location/story/NamePanel.h"

#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

void NamePanel::Bind(Core::Fields& fields, std::string_view labelKey, std::string_view plateKey) {
    Core::Field(fields, labelKey, _nameLabel);
    Core::Field(fields, plateKey, _rectTransform);
}

void NamePanel::Init(const Core::Object& owner, float transitionTime) {
    _owner = &owner;
    _transitionTime = transitionTime;
    if (!_rectTransform) return;
    _visibleY = _rectTransform->GetNode().LocalPosition().y;
    // A plate 120 high standing at y 40 hides at y -80.
    _hiddenY = _visibleY - _rectTransform->Size().y;
    _rectTransform->GetNode().SetActive(false);
}

// A transition of 0.5 leaves 0.4 for the move; one shorter than the delay gives 0, not a negative
// time.
float NamePanel::MoveTime() const { return std::max(_transitionTime - TransitionDelay, 0.0f); }

void NamePanel::Kill() { _nameTween.Kill(); }

void NamePanel::Show() {
    if (!_rectTransform) return;
    Kill();
    auto& node = _rectTransform->GetNode();
    node.SetActive(true);
    _nameTween = node.DOLocalMoveY(_visibleY, MoveTime()).SetDelay(TransitionDelay).SetEase(Stage::Ease::InOutSine);
}

void NamePanel::Hide() {
    if (!_rectTransform) return;
    Kill();
    Core::Ref<Stage::Node> node(&_rectTransform->GetNode());
    _nameTween = node->DOLocalMoveY(_hiddenY, MoveTime()).SetEase(Stage::Ease::InOutSine).OnComplete([node] {
        if (node) node->SetActive(false);
    });
}

void NamePanel::ResetPosition() {
    if (!_rectTransform) return;
    auto& node = _rectTransform->GetNode();
    auto position = node.LocalPosition();
    node.SetLocalPosition({position.x, _hiddenY, 0.0f});
}

void NamePanel::SetName(const std::string& name) {
    if (_nameLabel) _nameLabel->SetText(name);
}

bool NamePanel::IsShown() const { return _rectTransform && _rectTransform->GetNode().ActiveSelf(); }

}  // namespace Quorlin::Game
