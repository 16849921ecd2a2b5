#include "ui/panels/UiTransition.h"

#include "stage/animation/Animator.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(UiTransition);

void UiTransition::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _animator);
    METHODS(fields, OnStartShow, OnCompleteShow, OnCompleteHide, ZeroFrame, FirstFrame);
}

void UiTransition::OnCreated() {
    // A template that names no animator uses the one on the transition's own node.
    if (!_animator) _animator = GetNode().GetComponent<Stage::Animator>();
    RegisterListeners();
}

void UiTransition::OnDestroy() { RemoveListeners(); }

void UiTransition::Show(std::string_view stateName) {
    if (_animator) {
        _animator->SetSpeed(1);
        _animator->Play(stateName, 0, 0);
    }
    OnEnterShowState.Raise();
}

void UiTransition::Hide(std::string_view stateName) {
    if (_animator) {
        _animator->SetSpeed(1);
        _animator->Play(stateName);
    }
    OnEnterHideState.Raise();
}

void UiTransition::Prepare(std::string_view stateName) {
    if (_animator) {
        // Held on its first frame: a state played at speed 0 shows its pose and fires no event.
        _animator->SetSpeed(0);
        _animator->Play(stateName, 0, 0);
    }
    OnEnterPreparedState.Raise();
}

void UiTransition::OnStartShow() { OnStartShowing(); }

void UiTransition::OnCompleteShow() { OnCompleteShowing(); }

void UiTransition::OnCompleteHide() {
    OnCompleteHiding();
    OnCompleteHidingWithTransition(Core::Ref<UiTransition>(this));
}

}  // namespace Quorlin::Game
