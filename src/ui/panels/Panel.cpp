/*
 * Places a panel at an offset from an anchor point on the root canvas and slides it between a
 * hidden and a shown offset. The offsets are measured once and kept, while the anchor point is
 * recomputed when the panel shows, the canvas corners change or the safe area moves. That lets the
 * same offsets serve a canvas of another size. An orientation layout that reports a change
 * discards the offsets, and they are measured again from the new place.
 */
#include "ui/panels/Panel.h"

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/SafeArea.h"
#include "stage/scene/Node.h"
#include "ui/fitting/OrientationRect.h"
#include "ui/fitting/RootCanvasController.h"
#include "ui/panels/PanelAnimator.h"

namespace Quorlin::Game {

using D = Core::DebugTweenShortcutExtensions;

namespace {

// Corner values combine two flags: TopLeft is 5, so testing Left (1) and Top (4) both succeed.
// None matches no flag.
bool Has(Panel::Anchor anchor, Panel::Anchor flag) { return (static_cast<int>(anchor) & static_cast<int>(flag)) != 0; }

/// Bottom-left, top-left, top-right, bottom-right of the root canvas in world space.
std::array<glm::vec3, 4> RootCorners(const Stage::Node& node) {
    if (auto root = node.GetComponentInParent<RootCanvasController>()) return root->Corners();
    // Without the controller, the outermost rectangle above the panel stands for the canvas.
    Core::Ref<Stage::RectTransform> outer;
    // The loop runs to the top without stopping, so the last rectangle found is the outermost.
    for (auto parent = node.Parent(); parent; parent = parent->Parent())
        if (auto rect = parent->GetComponent<Stage::RectTransform>()) outer = rect;
    // With no rectangle above, the corners are all zero and offsets are measured from the world
    // origin.
    if (!outer) return {};
    return outer->WorldCorners();
}

}  // namespace

namespace {

Core::Shared<Panel::PanelAnimator> OrStandard(Core::Shared<Panel::PanelAnimator> animator) {
    return animator ? std::move(animator) : Core::MakeShared<Panel::PanelAnimator>();
}

}  // namespace

// The default is filled in before delegating, so the base and `_panelAnimator` receive the same
// object. The integer only selects the other constructor.
Panel::Panel(Core::Shared<PanelAnimator> animator) : Panel(0, OrStandard(std::move(animator))) {}

Panel::Panel(int, Core::Shared<PanelAnimator> animator)
    : BasePanel(Core::Shared<IPanelAnimator>(animator)), _panelAnimator(std::move(animator)) {}

void Panel::Bind(Core::Fields& fields) {
    BasePanel::Bind(fields);
    FIELDS(fields, _showFrom, _anchor, _showDuration, _hideDuration, _showDelay);
}

void Panel::OnCreated() {
    BasePanel::OnCreated();
    auto safeArea = GetNode().GetComponent<Stage::SafeArea>();
    if (!safeArea) return;
    safeArea->SetMoveHandler(Core::Ref<Component>(this));
    // A safe area created first has already moved the element itself; taking the handler over put it
    // back, so the offset of the inset now on screen comes to the panel instead.
    safeArea->Apply();
}

void Panel::PerformInit() {
    // Copies the bound settings; the base calls this hook before the animator is initialised.
    if (_panelAnimator) {
        _panelAnimator->ShowDuration = _showDuration;
        _panelAnimator->HideDuration = _hideDuration;
        _panelAnimator->ShowDelay = _showDelay;
    }
    BasePanel::PerformInit();
}

void Panel::SetOffset(glm::vec3 offset) {
    if (_panelAnimator) _panelAnimator->SetSafeAreaOffset(offset);
}

void Panel::OnLateUpdate() {
    if (_panelAnimator) _panelAnimator->FollowOrientation();
}

glm::vec3 Panel::SafeAreaOffset() const { return _panelAnimator ? _panelAnimator->SafeAreaOffset() : glm::vec3(0); }

// ---- PanelAnimator ----

void Panel::PanelAnimator::InitAndSetHidedState(Core::Ref<BasePanel> ownerPanel,
                                                Core::Ref<Stage::CanvasGroup> canvasGroup) {
    _ownerPanel = Core::Ref<Panel>(dynamic_cast<Panel*>(ownerPanel.Get()));
    _ownerPanelCanvasGroup = std::move(canvasGroup);
    _transform = _ownerPanel ? _ownerPanel->NodeRef() : Core::Ref<Stage::Node>();
}

glm::vec3 Panel::PanelAnimator::ComputeAnchorPoint() const {
    if (!_transform) return {};
    const auto corners = RootCorners(*_transform);
    const auto& bottomLeft = corners[0];
    const auto& topLeft = corners[1];
    const auto& topRight = corners[2];
    const auto& bottomRight = corners[3];
    // Starts at the centre, and each flag replaces one axis. On a canvas from (0, 0) to (10, 20),
    // None gives (5, 10), Bottom (5, 0) and TopLeft (0, 20).
    glm::vec3 point{(topLeft.x + topRight.x) * 0.5f, (bottomLeft.y + topLeft.y) * 0.5f, bottomLeft.z};
    const Anchor anchor = _ownerPanel ? _ownerPanel->_anchor : Anchor::None;
    if (Has(anchor, Anchor::Left))
        point.x = bottomLeft.x;
    else if (Has(anchor, Anchor::Right))
        point.x = bottomRight.x;
    if (Has(anchor, Anchor::Bottom))
        point.y = bottomLeft.y;
    else if (Has(anchor, Anchor::Top))
        point.y = topLeft.y;
    return point;
}

void Panel::PanelAnimator::SetPositionsIfNeeded() {
    if (_positionsSet || !_transform) return;
    _positionsSet = true;
    const glm::vec3 anchor = ComputeAnchorPoint();
    // Whatever place the panel has now counts as its shown place, so it must stand in its layout
    // position when this runs. With the anchor at x 10, the panel at 8 and the start node at 12,
    // the shown offset is -2 and the hidden one 2.
    const glm::vec3 shown = _transform->Position();
    _shownOffset = {shown.x - anchor.x, shown.y - anchor.y, 0};
    auto showFrom = _ownerPanel ? _ownerPanel->_showFrom : Core::Ref<Stage::Node>();
    if (showFrom) {
        const glm::vec3 from = showFrom->Position();
        _hidedOffset = {from.x - anchor.x, from.y - anchor.y, 0};
        // Measuring also moves the panel to its start point, so callers that want it shown must
        // place it afterwards.
        _transform->SetPosition(anchor + _hidedOffset);
    } else {
        // Without a start node both offsets are equal, and the slide has no distance of its own.
        _hidedOffset = _shownOffset;
    }
}

void Panel::PanelAnimator::AnimateShow(Core::Callback<void()> onDone) {
    // A panel that the orientation places takes its places anew at each showing: the screen may
    // have turned while it was hidden, and the places of the last showing belong to the old one.
    if (auto orientation = _transform ? _transform->GetComponent<OrientationRect>() : Core::Ref<OrientationRect>()) {
        orientation->Apply();
        // Forces a new measurement from the place the orientation has just given.
        _positionsSet = false;
    }
    if (_ownerPanel && _ownerPanel->TakeOrientationLayout()) _positionsSet = false;
    SetPositionsIfNeeded();
    // The canvas may have changed size since the last show.
    _anchorPosition = ComputeAnchorPoint();
    const Anchor anchor = _ownerPanel ? _ownerPanel->_anchor : Anchor::None;
    if (_ownerPanel && _ownerPanel->_showFrom && _transform) {
        _transform->SetPosition(_anchorPosition + _hidedOffset);
        // Compares whole values, not flags: only plain Top and Bottom skip the shift, while a
        // corner such as TopLeft still takes it.
        if (anchor != Anchor::Top && anchor != Anchor::Bottom) {
            auto local = _transform->LocalPosition();
            local.y += _safeAreaOffset.y;
            _transform->SetLocalPosition(local);
        }
    }
    // Added after the start placement, so it affects the slide's end point and the later hide
    // target but not the start position set above.
    _anchorPosition += _safeAreaOffset;
    _onCurrentAnimationDone = std::move(onDone);
    _currentAnimation.Kill();
    _currentAnimation = ProceedAnimateShow();
    _animShowing = true;
    WatchRootCanvas();
    _currentAnimation.OnComplete([this] {
        // The slide ran to the end point it was built with; the canvas may have turned since.
        PlaceAtCurrentAnchor();
        // Comes last because the callbacks it runs may hide or dispose the panel.
        OnAnimationComplete();
    });
}

Stage::Sequence Panel::PanelAnimator::ProceedAnimateShow() {
    Stage::Sequence sequence(_ownerPanel.Get());
    sequence.AppendInterval(ShowDelay);
    sequence.Append(D::DOMoveDbg(_transform, "PanelAnimator::AnimateShow>" + std::string(_ownerPanel->TypeName()),
                                 _anchorPosition + _shownOffset, ShowDuration)
                        .SetEase(Stage::Ease::OutElastic, kElasticAmplitude, kElasticPeriod));
    return sequence;
}

void Panel::PanelAnimator::AnimateHide(Core::Callback<void()> onDone) {
    _onCurrentAnimationDone = std::move(onDone);
    _currentAnimation.Kill();
    _currentAnimation = ProceedAnimateHide();
    _currentAnimation.OnComplete([this] { OnAnimationComplete(); });
}

Stage::Sequence Panel::PanelAnimator::ProceedAnimateHide() {
    Stage::Sequence sequence(_ownerPanel.Get());
    sequence.Insert(0, D::DOMoveDbg(_transform, "PanelAnimator::AnimateHide>" + std::string(_ownerPanel->TypeName()),
                                    _anchorPosition + _hidedOffset, HideDuration)
                           .SetEase(Stage::Ease::OutBack));
    return sequence;
}

void Panel::PanelAnimator::OnAnimationComplete() {
    // Moved out before the call: `done` may start the opposite animation, which stores its own
    // callback here, and a reset afterwards would erase it.
    auto done = std::move(_onCurrentAnimationDone);
    _onCurrentAnimationDone.Reset();
    done();
}

// The base checks for the settled state right after this call, so the completion has to run before
// it returns.
void Panel::PanelAnimator::ForceCurrentAnimationComplete() { _currentAnimation.Kill(true); }

void Panel::PanelAnimator::Dispose() {
    // The handler captures `this`, so it must be removed before the animator goes. The panel keeps
    // its own pointer to the animator, and later calls return early on the cleared references.
    if (_rootCanvas) _rootCanvas->CornersChanged.RemoveAll(this);
    _rootCanvas = {};
    _currentAnimation.Kill();
    _currentAnimation = {};
    _onCurrentAnimationDone.Reset();
    _ownerPanel = {};
    _ownerPanelCanvasGroup = {};
    _transform = {};
}

void Panel::PanelAnimator::SetSafeAreaOffset(glm::vec3 offset) {
    // Stored before the checks, so a hidden panel uses the new offset at its next show.
    _safeAreaOffset = offset;
    if (!_animShowing || !_ownerPanel || !_transform) return;
    const auto state = _ownerPanel->State();
    if (state != PanelState::Showing && state != PanelState::Shown) return;
    _anchorPosition = ComputeAnchorPoint() + offset;
    // A running slide keeps its old end point; a finished one moves at once.
    if (!_currentAnimation.State() || _currentAnimation.IsPlaying()) return;
    _currentAnimation.Kill(true);
    _transform->SetPosition(_anchorPosition + _shownOffset);
}

void Panel::PanelAnimator::WatchRootCanvas() {
    // Subscribes at most once, however often the panel is shown.
    if (_rootCanvas || !_transform) return;
    _rootCanvas = _transform->GetComponentInParent<RootCanvasController>();
    if (_rootCanvas) _rootCanvas->CornersChanged.Add(this, [this] { PlaceShown(); });
}

bool Panel::PanelAnimator::ShownOrShowing() const {
    if (!_animShowing || !_ownerPanel || !_transform) return false;
    const auto state = _ownerPanel->State();
    return state == PanelState::Showing || state == PanelState::Shown;
}

void Panel::PanelAnimator::TakeOrientationLayout() {
    if (!_positionsSet || !_ownerPanel || !_transform || !_ownerPanel->TakeOrientationLayout()) return;
    // The layout put the panel at its shown place of the new orientation: the offsets are taken from there.
    _positionsSet = false;
    // May leave the panel at its start point; `PlaceAtCurrentAnchor` moves it to the shown place
    // right after.
    SetPositionsIfNeeded();
}

void Panel::PanelAnimator::FollowOrientation() {
    // Polled on late updates, so a turn during a slide is picked up once the slide has ended. The
    // layout is asked only after these checks, because its true result must lead to a new
    // measurement.
    if (!_positionsSet || !_ownerPanel || !_transform || _currentAnimation.IsPlaying()) return;
    if (!_ownerPanel->TakeOrientationLayout()) return;
    _positionsSet = false;
    SetPositionsIfNeeded();
    // A hidden panel only needs its offsets renewed; the next show computes the anchor itself.
    if (!ShownOrShowing()) return;
    _anchorPosition = ComputeAnchorPoint() + _safeAreaOffset;
    _transform->SetPosition(_anchorPosition + _shownOffset);
}

void Panel::PanelAnimator::PlaceAtCurrentAnchor() {
    if (!ShownOrShowing()) return;
    TakeOrientationLayout();
    _anchorPosition = ComputeAnchorPoint() + _safeAreaOffset;
    _transform->SetPosition(_anchorPosition + _shownOffset);
}

void Panel::PanelAnimator::PlaceShown() {
    // A running slide keeps its end point and takes the new place when it ends.
    if (_currentAnimation.IsPlaying()) return;
    PlaceAtCurrentAnchor();
}

}  // namespace Quorlin::Game
