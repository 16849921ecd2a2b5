/*
 * Holds the state and the wish to be shown of a column icon, and turns both into events for the
 * column. A play call sets the state being entered, and the clip's end comes back through a Submit
 * method, which sets the state reached and raises the matching event.
 */
#include "shell/hud/side/SidePanelItem.h"

#include "stage/animation/Animator.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(SidePanelItem);

void SidePanelItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _animator, _iconCanvasGroup);
    METHODS(fields, ShowAnimationFinishedSubmit, HideAnimationFinishedSubmit, IdleAnimationFinishedSubmit);
}

void SidePanelItem::Init() {
    _state = SidePanelState::Hided;
    // Unless the template names another, the clips play on the item's own node.
    if (!_animator) _animator = GetNode().GetComponent<Stage::Animator>();
}

void ButtonSidePanelItem::Init() {
    TriggeredSidePanelItem::Init();
    _button = GetNode().GetComponentInChildren<DummyButton>(true);
}

// This base version records the state only; kinds with an animator also fire a trigger.
void SidePanelItem::PlayShowAnimation() { _state = SidePanelState::Showing; }

void SidePanelItem::PlayHideAnimation() { _state = SidePanelState::Hiding; }

void SidePanelItem::ShowAnimationFinishedSubmit() {
    // Set before the event is raised, so listeners already read the new state.
    _state = SidePanelState::Shown;
    ShowAnimationFinishedEvent.Raise(Core::Ref<SidePanelItem>(this));
}

void SidePanelItem::HideAnimationFinishedSubmit() {
    _state = SidePanelState::Hided;
    HideAnimationFinishedEvent.Raise(Core::Ref<SidePanelItem>(this));
}

void SidePanelItem::IdleAnimationFinishedSubmit() { IdleAnimationFinishedEvent.Raise(Core::Ref<SidePanelItem>(this)); }

void SidePanelItem::SetIsVisibleAtPanel(bool visible) {
    // Setting the same value again stays silent, so refreshing an item does not replay its clips.
    if (_isVisibleAtPanel == visible) return;
    _isVisibleAtPanel = visible;
    VisibilityAtPanelChangedEvent.Raise(Core::Ref<SidePanelItem>(this));
}

void SidePanelItem::FireTrigger(std::string_view trigger) {
    if (_animator) _animator->SetTrigger(trigger);
}

}  // namespace Quorlin::Game
