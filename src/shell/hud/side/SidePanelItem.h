#pragma once

#include <string_view>

#include "base/Enum.h"
#include "base/Event.h"
#include "stage/scene/Component.h"
#include "ui/widgets/buttons/DummyButton.h"

namespace Quorlin::Stage {
class Animator;
class CanvasGroup;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// An icon of the main screen's side columns. It decides for itself whether it wants to be shown
/// (`IsVisibleAtPanel`) and its clips report the ends of its show, hide and idle animations, which
/// the column waits for.
class SidePanelItem : public Stage::Component {
    STAGE_COMPONENT(SidePanelItem)

public:
    enum class SidePanelState { Showing = 0, Shown = 1, Hiding = 2, Hided = 3 };

    static constexpr std::string_view ShowTrigger = "playShow";
    static constexpr std::string_view HideTrigger = "playHide";
    static constexpr std::string_view IdleTrigger = "playIdle";

    Core::Event<Core::Ref<SidePanelItem>> VisibilityAtPanelChangedEvent;
    Core::Event<Core::Ref<SidePanelItem>> ShowAnimationFinishedEvent;
    Core::Event<Core::Ref<SidePanelItem>> HideAnimationFinishedEvent;
    Core::Event<Core::Ref<SidePanelItem>> IdleAnimationFinishedEvent;

    bool IsVisibleAtPanel() const { return _isVisibleAtPanel; }
    SidePanelState State() const { return _state; }

    virtual void Init();
    virtual void ActivateAndUpdateVisibilityAtPanel() {}
    virtual void PlayShowAnimation();
    virtual void PlayHideAnimation();
    virtual void PlayIdleAnimation() {}
    virtual void Deactivate() {}
    virtual void Dispose() {}

    // Called by the item's clips at their ends.
    void ShowAnimationFinishedSubmit();
    void HideAnimationFinishedSubmit();
    void IdleAnimationFinishedSubmit();

    void Bind(Core::Fields& fields) override;

protected:
    /// Raises the visibility event when the value changes.
    void SetIsVisibleAtPanel(bool visible);
    /// Fires an animator trigger, when the item has an animator.
    void FireTrigger(std::string_view trigger);
    /// The three play operations of most kinds: the triggers, and for a show or hide the state
    /// it begins (the clips' ends report the state they reach). An icon shown again is therefore
    /// not taken as shown before its clip has ended.
    void PlayShowTrigger() {
        _state = SidePanelState::Showing;
        FireTrigger(ShowTrigger);
    }
    void PlayHideTrigger() {
        _state = SidePanelState::Hiding;
        FireTrigger(HideTrigger);
    }
    void PlayIdleTrigger() { FireTrigger(IdleTrigger); }

    Core::Ref<Stage::Animator> _animator;
    Core::Ref<Stage::CanvasGroup> _iconCanvasGroup;

private:
    bool _isVisibleAtPanel = false;
    SidePanelState _state = SidePanelState::Hided;
};

/// A side item whose show, hide and idle animations are its animator's triggers alone.
class TriggeredSidePanelItem : public SidePanelItem {
public:
    void PlayShowAnimation() override { PlayShowTrigger(); }
    void PlayHideAnimation() override { PlayHideTrigger(); }
    void PlayIdleAnimation() override { PlayIdleTrigger(); }
};

/// A triggered side item whose taps come from the first `DummyButton` among its children (inactive
/// ones included), found when the item initialises. The HUD hub listens to the kinds it handles.
class ButtonSidePanelItem : public TriggeredSidePanelItem {
public:
    void Init() override;

    template <class O, class M>
    void AddClickListener(O* owner, M method) {
        if (_button) _button->AddClickListener(owner, method);
    }
    template <class O, class M>
    void RemoveClickListener(O* owner, M method) {
        if (_button) _button->RemoveClickListener(owner, method);
    }

private:
    Core::Ref<DummyButton> _button;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::SidePanelItem::SidePanelState, Showing, Shown, Hiding, Hided);
