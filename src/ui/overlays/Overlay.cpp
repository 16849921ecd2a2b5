/*
 * Runs the show and hide cycle of an overlay and its dimming layer. Show brings up the layer and
 * plays the transition, or the child animations when there is none. Hide plays the way back; its
 * end reaches OnAnimateHideDone, which asks the layer to hide, and the layer's own event then
 * leads to OnHideDone. Listeners are removed before they are added, so reuse does not stack them.
 */
#include "ui/overlays/Overlay.h"

#include "framework/Debug.h"
#include "framework/util/AppQuitUtil.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game {

STAGE_REGISTER(Overlay);

Core::Event<Core::Ref<Overlay>>& Overlay::OnHideDoneForTutor() {
    static Core::Event<Core::Ref<Overlay>> event;
    return event;
}

void Overlay::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _overlayTransition);
}

// Null both when no component is set and when the one set does not implement the interface;
// callers then fall back to the child animations.
IOverlayTransition* Overlay::Transition() const { return dynamic_cast<IOverlayTransition*>(_overlayTransition.Get()); }

void Overlay::OnCreated() {
    // Its own dimming layer, drawn behind the content as the first child.
    auto hiderNode = Stage::Node::Create("WindowsHider", NodeRef());
    hiderNode->AddComponent<Stage::RectTransform>();
    hiderNode->SetLocalPosition({0, 0, 0});
    hiderNode->SetAsFirstSibling();
    _hider = hiderNode->AddComponent<WindowsHider>();
    _hider->Prepare();
    hiderNode->SetActive(false);
}

void Overlay::Show() {
    AttachListeners();
    if (_hider) {
        _hider->GetNode().SetActive(true);
        _hider->TryShow();
    }
    auto* transition = Transition();
    if (!transition) {
        AnimateShowChildren();
        return;
    }
    // With such a transition the tap is armed at once, not after the show animation.
    if (transition->NeedClickForHide()) {
        if (_hider) {
            _hider->OnHiderClick.Remove(this, &Overlay::Hide);
            _hider->OnHiderClick.Add(this, &Overlay::Hide);
        }
    } else {
        if (_hider) {
            _hider->OnHiderHide.Remove(this, &Overlay::OnHiderHided);
            _hider->OnHiderHide.Add(this, &Overlay::OnHiderHided);
        }
        // A transition that hides on its own does not pass through Hide, so the two hooks that end
        // the cycle are set here. Without them the layer would stay and OnHideDone would not come.
        transition->SetOnCompleteHiding(Core::Callback<void()>(this, &Overlay::OnAnimateHideDone));
    }
    transition->Show();
}

void Overlay::OnAnimateShowDone() {
    if (!_hider) return;
    _hider->OnHiderClick.Remove(this, &Overlay::Hide);
    _hider->OnHiderClick.Add(this, &Overlay::Hide);
}

void Overlay::Hide() {
    DetachListeners();
    if (_hider) {
        // Disarmed first, so a second tap during the hide animation does not start another hide.
        _hider->OnHiderClick.Remove(this, &Overlay::Hide);
        // Once per hide, however often the overlay was used before.
        _hider->OnHiderHide.Remove(this, &Overlay::OnHiderHided);
        _hider->OnHiderHide.Add(this, &Overlay::OnHiderHided);
    }
    OnHideStarted.Raise(Core::Ref<Overlay>(this));
    if (auto* transition = Transition()) {
        transition->SetOnCompleteHiding(Core::Callback<void()>(this, &Overlay::OnAnimateHideDone));
        transition->Hide();
        return;
    }
    AnimateHideChildren();
}

void Overlay::OnAnimateHideDone() {
    // The layer's hide event must already be subscribed here, as it is what raises OnHideDone.
    if (_hider) _hider->TryHide();
    PerformHide();
}

void Overlay::OnHiderHided() {
    // Unsubscribed before the events, so a listener that shows the overlay again keeps the
    // subscription that show makes.
    if (_hider) _hider->OnHiderHide.Remove(this, &Overlay::OnHiderHided);
    OnHideDone.Raise(Core::Ref<Overlay>(this));
    OnHideDoneForTutor().Raise(Core::Ref<Overlay>(this));
}

void Overlay::Dispose() {
    if (_isDisposed) return;
    // Set before the node is destroyed, because OnDestroy reads it to tell a proper disposal from
    // a missed one.
    _isDisposed = true;
    PerformDispose();
    if (_hider) {
        _hider->OnHiderClick.Remove(this, &Overlay::Hide);
        _hider->OnHiderHide.Remove(this, &Overlay::OnHiderHided);
    }
    ClearAnimation();
    GetNode().Destroy();
}

void Overlay::OnDestroy() {
    if (_isDisposed || Core::AppQuitUtil::isAppQuitting) return;
    // Logged, not thrown: destruction must not throw.
    Core::Debug::LogError("Overlay error: dispose method must be called before destroy, but it wasn't (" +
                          std::string(TypeName()) + ")");
}

}  // namespace Quorlin::Game
