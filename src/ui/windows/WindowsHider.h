#pragma once

#include <glm/vec4.hpp>

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/Event.h"
#include "stage/canvas/PointerEventData.h"
#include "stage/scene/Component.h"

namespace Quorlin::Core {
class Process;
}
namespace Quorlin::Stage {
class CanvasGroup;
class Image;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The full-screen dimming layer that fades in under the topmost window or overlay and reports
/// taps on it. Fades scale with the distance to travel, measured against FULL_ALPHA.
class WindowsHider : public Stage::Component, public Stage::PointerClickHandler {
    STAGE_COMPONENT(WindowsHider)

public:
    enum class WindowsHiderState { Showing = 0, Show = 1, Hiding = 2, Hide = 3 };
    static constexpr float FULL_ALPHA = 0.7f;
    static constexpr float SHOW_DURATION = 0.2f;
    static constexpr float HIDE_DURATION = 0.15f;

    Core::Event<> OnHiderHide;   ///< the layer has finished hiding
    Core::Event<> OnHiderClick;  ///< the layer was tapped

    /// Once, after the object is made: full-screen, clear, disabled image, not interactive.
    void Prepare();
    void TryShow();
    void TryHide();
    void ChangeTargetColor(glm::vec4 color);
    void LockState();
    void UnlockState();
    WindowsHiderState State() const { return _state; }
    glm::vec4 TargetColor() const { return _targetColor; }
    Core::Ref<Stage::Image> View() const { return _view; }

    void OnPointerClick(Stage::PointerEventData& event) override;
    void OnDestroy() override;  ///< ClearOnDestroy

private:
    void AnimateShow(Core::Callback<void()> onDone);
    void AnimateHide(Core::Callback<void()> onDone);
    void OnShowAnimationDone();
    void OnHideAnimationDone();
    void OnShowProcessKill();
    void OnHideProcessKill();
    void RunFade(bool show);
    float CurrentAlpha() const;

    WindowsHiderState _state = WindowsHiderState::Hide;
    Core::Ref<Stage::Image> _view;
    Core::Shared<Core::Process> _currentProcess;
    Core::Ref<Stage::CanvasGroup> _canvasGroup;
    glm::vec4 _clearColor{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec4 _targetColor{0.0f, 0.0f, 0.0f, FULL_ALPHA};
    bool _isLocked = false;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::WindowsHider::WindowsHiderState, Showing, Show, Hiding, Hide);
