#pragma once

#include "base/Callback.h"
#include "base/Event.h"
#include "stage/scene/Component.h"
#include "ui/overlays/IUIAnimatable.h"

namespace Quorlin::Game {

class WindowsHider;

/// What an overlay needs of the component that plays its show and hide animation (the shell's
/// overlay transitions implement it).
class IOverlayTransition {
public:
    virtual ~IOverlayTransition() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// True: a tap on the dimming layer hides the overlay; false: it hides on its own.
    virtual bool NeedClickForHide() const = 0;
    /// Called when the hide animation has ended; replaced by the overlay at each show and hide.
    virtual void SetOnCompleteHiding(Core::Callback<void()> onCompleteHiding) = 0;
};

/// The base of full-screen overlays shown over the current screen outside the window queue. It
/// brings its own dimming layer, plays its transition (or its own child animations), hides on a
/// tap of the dimming layer once shown, and reports `OnHideDone` once both its content and its
/// dimming layer are gone. Owners reuse it and must `Dispose` it before its object goes.
class Overlay : public Stage::Component, public IUIAnimatable {
    STAGE_COMPONENT(Overlay)  // a plain overlay serves as the loading overlay

public:
    /// Raised for every overlay after its own OnHideDone (the tutorial listens).
    static Core::Event<Core::Ref<Overlay>>& OnHideDoneForTutor();
    Core::Event<Core::Ref<Overlay>> OnHideDone;
    Core::Event<Core::Ref<Overlay>> OnHideStarted;

    void PrepareForAnimation(float delay) override { (void)delay; }
    void Show() override;
    void Hide() override;
    void ClearAnimation() override {}
    /// The back key: hides.
    virtual void OnHideTriggered() { Hide(); }
    /// Subclasses call it when their own hide animation has ended.
    void OnAnimateHideDone();
    void Dispose();
    bool IsDisposed() const { return _isDisposed; }
    Core::Ref<WindowsHider> Hider() const { return _hider; }

    void Bind(Core::Fields& fields) override;  ///< overlayTransition
    void OnCreated() override;                 ///< makes the dimming layer
    void OnDestroy() override;

protected:
    virtual void AnimateShowChildren() { OnAnimateShowDone(); }
    /// From now on a tap on the dimming layer hides the overlay.
    virtual void OnAnimateShowDone();
    virtual void AnimateHideChildren() { OnAnimateHideDone(); }
    virtual void PerformHide() {}
    virtual void OnHiderHided();
    virtual void PerformDispose() {}
    virtual void AttachListeners() {}
    virtual void DetachListeners() {}

    Core::Ref<Stage::Component> _overlayTransition;  ///< a component implementing IOverlayTransition, or none
    IOverlayTransition* Transition() const;

private:
    Core::Ref<WindowsHider> _hider;
    bool _isDisposed = false;
};

}  // namespace Quorlin::Game
