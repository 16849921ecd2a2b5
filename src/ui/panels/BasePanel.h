#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/Event.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class CanvasGroup;
}

namespace Quorlin::Game {

/// The base of every HUD panel: a four-state show/hide machine with merged completion
/// callbacks, a counted interaction lock and a replaceable animator. A new panel is hidden,
/// inactive and holds one lock until its first show completes. Its owner must `Dispose` it
/// before its object goes; a panel destroyed undisposed logs the error (outside app quit).
class BasePanel : public Stage::Component {
public:
    enum class PanelState { Showing = 0, Shown = 1, Hiding = 2, Hided = 3 };

    /// Performs the show and hide animations of a panel.
    class IPanelAnimator {
    public:
        virtual ~IPanelAnimator() = default;
        virtual void InitAndSetHidedState(Core::Ref<BasePanel> ownerPanel,
                                          Core::Ref<Stage::CanvasGroup> ownerPanelCanvasGroup) = 0;
        virtual void AnimateShow(Core::Callback<void()> onDone) = 0;
        virtual void AnimateHide(Core::Callback<void()> onDone) = 0;
        virtual void ForceCurrentAnimationComplete() = 0;
        virtual void Dispose() = 0;
    };
    /// Alpha 1 at init; show and hide complete at once.
    class DefaultAnimator;

    Core::Event<Core::Ref<BasePanel>> OnBeforeShowEvent;
    Core::Event<Core::Ref<BasePanel>> OnAfterShowEvent;
    Core::Event<Core::Ref<BasePanel>> OnBeforeHideEvent;
    Core::Event<Core::Ref<BasePanel>> OnAfterHideEvent;

    PanelState State() const { return _state; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsDisposed() const { return _isDisposed; }

    /// Throws the panel error when not initialised or disposed.
    void Show(Core::Callback<void()> onDone = {});
    /// Ignored (onDone never called) when not initialised or disposed.
    void Hide(Core::Callback<void()> onDone = {});
    void AddInteractionLock(std::string_view callerTag);
    void RemoveInteractionLock(std::string_view callerTag);
    int InteractionLockCount() const { return _interactionLockCount; }
    /// The last lock and unlock records, oldest first (at most 11).
    const std::deque<std::string>& InteractionLockHistory() const { return _interactionLockHistory; }
    /// Once, after initialisation: the animator goes, pending callbacks are dropped, the object is
    /// deactivated and destroyed.
    void Dispose();

    void OnCreated() override;  ///< the creation handler; subclasses call the base
    void OnDestroy() override;

protected:
    /// Installs the animator; a panel given none uses the DefaultAnimator.
    explicit BasePanel(Core::Shared<IPanelAnimator> animator = {});
    ~BasePanel() override;

    virtual void PerformInit() {}
    virtual void PerformBeforeShow() {}
    virtual void PerformAfterShow() {}
    virtual void PerformBeforeHide() {}
    virtual void PerformAfterHide() {}
    virtual void PerformDispose() {}

    Core::Ref<Stage::CanvasGroup> CanvasGroup() const { return _canvasGroup; }
    /// Throws "Panel [" + scene path + "] error: " + message + " (" + class name + ")".
    [[noreturn]] void ThrowPanelError(std::string_view message) const;

private:
    void OnShowAnimationDone();
    void OnHideAnimationDone();
    void CheckState(PanelState expected) const;

    PanelState _state = PanelState::Hided;
    Core::Ref<Stage::CanvasGroup> _canvasGroup;
    int _interactionLockCount = 0;
    std::deque<std::string> _interactionLockHistory;
    Core::Shared<IPanelAnimator> _animator;
    bool _isInitialized = false;
    bool _isDisposed = false;
    std::vector<Core::Callback<void()>> _onShowDone;
    std::vector<Core::Callback<void()>> _onHideDone;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::BasePanel::PanelState, Showing, Shown, Hiding, Hided);
