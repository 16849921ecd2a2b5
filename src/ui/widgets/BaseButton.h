#pragma once

#include "base/Event.h"
#include "stage/canvas/PointerEventData.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Button;
class Image;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The base of every clickable control of the game's UI. It wraps the stage's button (the
/// "engine button") and turns its click into ordered listener lists: the subclass's click
/// effect first (normally the click sound), then the click listeners, then the click-end
/// listeners. A locked button (its engine button not interactable) takes no press at all.
class BaseButton : public Stage::Component, public Stage::PointerDownHandler, public Stage::PointerUpHandler {
public:
    using Listener = Core::Event<Core::Ref<BaseButton>>;

    /// Listener lists: each behaves as a multicast event (order of adding; twice added runs twice;
    /// removing takes out the last registration; removing an unknown one does nothing).
    template <class O, class M>
    void AddClickListener(O* owner, M method) {
        _clickListener.Add(owner, method);
    }
    template <class O, class M>
    void RemoveClickListener(O* owner, M method) {
        _clickListener.Remove(owner, method);
    }
    template <class O, class M>
    void AddClickListenerEnd(O* owner, M method) {
        _clickListenerEnd.Add(owner, method);
    }
    template <class O, class M>
    void RemoveClickListenerEnd(O* owner, M method) {
        _clickListenerEnd.Remove(owner, method);
    }
    template <class O, class M>
    void AddDownListener(O* owner, M method) {
        _onPointerDownListener.Add(owner, method);
    }
    template <class O, class M>
    void RemoveDownListener(O* owner, M method) {
        _onPointerDownListener.Remove(owner, method);
    }
    template <class O, class M>
    void AddUpListener(O* owner, M method) {
        _onPointerUpListener.Add(owner, method);
    }
    template <class O, class M>
    void RemoveUpListener(O* owner, M method) {
        _onPointerUpListener.Remove(owner, method);
    }
    /// Every listener of `owner` in all four lists (a window detaching all its own at once).
    void RemoveListenersOf(const Core::Object* owner);
    /// Empties all four lists; the button's own subscription to the engine button stays.
    void RemoveAllListeners();

    /// The engine button's interactable flag; listeners stay registered.
    void Lock();
    void Unlock();
    bool IsLocked() const;

    void Show() { AnimateShow(); }
    void ForceShowComplete() { ForceAnimateShowComplete(); }
    void Hide() { AnimateHide(); }

    /// Clicks as a tap would (drivers, keyboard shortcuts); nothing while locked.
    void Press();

    Core::Ref<Stage::Button> EngineButton() const { return _button; }

    void Bind(Core::Fields& fields) override;
    /// Hooks up to the engine button as soon as the node comes up, so a tap in the frame that
    /// showed the button already clicks; subclasses that override it call it first.
    void OnCreated() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPointerDown(Stage::PointerEventData& event) override;
    void OnPointerUp(Stage::PointerEventData& event) override;

protected:
    virtual void AnimateShow() {}
    virtual void ForceAnimateShowComplete() {}
    virtual void AnimateHide() {}
    /// The click effect of the kind; subclasses call the base first.
    virtual void PerformOnClick() {}
    /// Plays "default_click_v2" at volume 0.6 on this object: the kinds that sound call it from
    /// PerformOnClick.
    void PlayClickSound();

private:
    void OnEngineClick();
    /// The engine button, taken from this node when the template left it empty.
    Core::Ref<Stage::Button> Engine();
    /// The start steps, run once: at start, or earlier when an owner presses or locks first.
    void EnsureStarted();

    bool _started = false;
    Core::Ref<Stage::Button> _button;
    Core::Ref<Stage::Image> _touchArea;
    Listener _clickListener;
    Listener _clickListenerEnd;
    Core::Event<> _onPointerDownListener;
    Core::Event<> _onPointerUpListener;
};

}  // namespace Quorlin::Game
