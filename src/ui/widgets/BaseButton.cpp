/*
 * Turns the engine button's click, and pointer events on the node, into four listener lists.
 * EnsureStarted makes the single subscription to the engine button, and each entry point that
 * depends on it calls it first, so owners may lock or press a button before it has started.
 */
#include "ui/widgets/BaseButton.h"

#include "framework/audio/GameAudioController.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

constexpr const char* ButtonClickClip = "default_click_v2";
constexpr float ButtonClickVolume = 0.6f;

}  // namespace

// Neither field is required: Engine() finds a missing button on the node, and an empty touch area
// is skipped.
void BaseButton::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _button, _touchArea);
}

void BaseButton::OnCreated() { EnsureStarted(); }

void BaseButton::OnStart() { EnsureStarted(); }

void BaseButton::EnsureStarted() {
    // Without a node the flag stays unset, so a later call tries again. Once set, it keeps OnClick
    // from being added twice, which would run each click twice.
    if (_started || !NodeRef()) return;
    _started = true;
    Engine();
    if (_touchArea) {
        _touchArea->SetRaycastTarget(true);
        if (_button) _button->SetTargetGraphic(Core::Ref<Stage::Graphic>(_touchArea.Get()));
    }
    if (_button) _button->OnClick.Add(this, &BaseButton::OnEngineClick);
}

void BaseButton::OnDestroy() {
    if (_button) _button->OnClick.Remove(this, &BaseButton::OnEngineClick);
    RemoveAllListeners();
}

void BaseButton::OnEngineClick() {
    // Listeners may destroy the button; it stays alive until the click has run.
    auto self = Core::Ref<BaseButton>(this).Lock();
    PerformOnClick();
    const Core::Ref<BaseButton> me(this);
    _clickListener.Raise(me);
    // Raised after the click list, so a click-end listener added by a click listener runs now.
    _clickListenerEnd.Raise(me);
}

void BaseButton::OnPointerDown(Stage::PointerEventData& event) {
    (void)event;
    if (!Engine() || !Engine()->Interactable()) return;
    _onPointerDownListener.Raise();
}

// There is no lock check here, so a button locked in the middle of a press still reports the
// release.
void BaseButton::OnPointerUp(Stage::PointerEventData& event) {
    (void)event;
    _onPointerUpListener.Raise();
}

void BaseButton::RemoveListenersOf(const Core::Object* owner) {
    _clickListener.RemoveAll(owner);
    _clickListenerEnd.RemoveAll(owner);
    _onPointerDownListener.RemoveAll(owner);
    _onPointerUpListener.RemoveAll(owner);
}

void BaseButton::RemoveAllListeners() {
    _clickListener.Clear();
    _clickListenerEnd.Clear();
    _onPointerDownListener.Clear();
    _onPointerUpListener.Clear();
}

// The engine button is looked up on first use as well: owners lock buttons of windows that have
// not started yet.
Core::Ref<Stage::Button> BaseButton::Engine() {
    if (!_button && NodeRef()) _button = GetNode().GetComponent<Stage::Button>();
    return _button;
}

void BaseButton::Lock() {
    EnsureStarted();
    if (auto button = Engine()) button->SetInteractable(false);
}

void BaseButton::Unlock() {
    EnsureStarted();
    if (auto button = Engine()) button->SetInteractable(true);
}

// Being const, this looks the button up without storing it. A node with no engine button counts as
// locked.
bool BaseButton::IsLocked() const {
    auto button = _button ? _button : GetNode().GetComponent<Stage::Button>();
    return !button || !button->Interactable();
}

// Goes through the engine button, so the click comes back by OnEngineClick in the usual order;
// without the subscription made first it would reach no listener.
void BaseButton::Press() {
    EnsureStarted();
    if (auto button = Engine()) button->Press();
}

void BaseButton::PlayClickSound() {
    Core::GameAudioController::PlaySound(*this, ButtonClickClip, ButtonClickVolume, false, Core::EType::Sound);
}

}  // namespace Quorlin::Game
