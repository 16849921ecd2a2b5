#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "base/Object.h"
#include "stage/tween/Tween.h"
#include "ui/panels/Panel.h"

namespace Quorlin::Game {

class RootCanvasController;

/// The standard panel animator: the panel keeps its place relative to an edge or corner of the
/// root canvas (plus the safe-area offset) and springs there from `showFrom`.
class Panel::PanelAnimator : public Core::Object, public BasePanel::IPanelAnimator {
public:
    static constexpr float kElasticAmplitude = 1.2f;
    static constexpr float kElasticPeriod = 0.4f;

    float ShowDuration = DEFAULT_ANIMATION_DURATION;
    float HideDuration = DEFAULT_ANIMATION_DURATION;
    float ShowDelay = DEFAULT_SHOW_DELAY;

    void InitAndSetHidedState(Core::Ref<BasePanel> ownerPanel, Core::Ref<Stage::CanvasGroup> canvasGroup) override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void ForceCurrentAnimationComplete() override;
    void Dispose() override;

    void SetSafeAreaOffset(glm::vec3 offset);
    glm::vec3 SafeAreaOffset() const { return _safeAreaOffset; }
    /// The anchor point of the last show, safe-area offset included (world space).
    glm::vec3 AnchorPosition() const { return _anchorPosition; }
    /// Between animations: the layout of a screen turned since, the panel moved to its place in it.
    void FollowOrientation();

protected:
    virtual Stage::Sequence ProceedAnimateShow();
    virtual Stage::Sequence ProceedAnimateHide();

    /// The edge or corner point of the root canvas named by the panel's anchor, without offset.
    glm::vec3 ComputeAnchorPoint() const;
    void SetPositionsIfNeeded();
    void OnAnimationComplete();
    /// Puts a shown, resting panel at its place by the current anchor point.
    void PlaceShown();
    /// Puts a shown or showing panel at the current anchor point plus its shown offset.
    void PlaceAtCurrentAnchor();
    bool ShownOrShowing() const;
    /// Follows the root canvas's size changes from the first show on.
    void WatchRootCanvas();
    /// The panel's layout for the orientation the screen has now, its shown and hidden offsets measured
    /// from it; a panel that was shown keeps the shown place of the new layout.
    void TakeOrientationLayout();

    glm::vec3 _safeAreaOffset{0.0f};
    Core::Ref<Panel> _ownerPanel;
    Core::Ref<Stage::CanvasGroup> _ownerPanelCanvasGroup;
    Core::Ref<Stage::Node> _transform;
    Stage::Sequence _currentAnimation;
    /// A resize tells the safe areas before the canvas lays itself out again, and the layout puts
    /// the panel back at its template place: the place is taken again once the canvas is laid out.
    Core::Ref<RootCanvasController> _rootCanvas;
    Core::Callback<void()> _onCurrentAnimationDone;
    glm::vec3 _anchorPosition{0.0f};
    glm::vec3 _shownOffset{0.0f};
    glm::vec3 _hidedOffset{0.0f};
    bool _positionsSet = false;
    bool _animShowing = false;
};

}  // namespace Quorlin::Game
