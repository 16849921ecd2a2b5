/*
 * Drives the overlays and small transitions around a level's end, mostly by asking other
 * transitions for a named state and timing what follows with tweens or routines. The win overlay
 * must be prepared before it is shown, since that picks the parts for the screen's orientation and
 * records where the panel rests. The overlay with the ad button undoes what is left of an earlier
 * hide on each show. The last two classes hook their own show and hide events to steer a nested
 * transition.
 */
#include "shell/hud/transitions/LevelTransitions.h"

#include "framework/audio/GameAudioController.h"
#include "framework/log/Syslog.h"
#include "framework/screen/ScreenUtil.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/core/ControlLibrary.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(LevelWinTransition);
STAGE_REGISTER(LevelDoneAdTransition);
STAGE_REGISTER(LevelEndTransition);
STAGE_REGISTER(BoostItemTransition);

using D = Core::DebugTweenShortcutExtensions;

namespace {

// Passes over a transition that is missing or has no animator, so callers need no test.
void SetTransitionOn(const Core::Ref<UiTransition>& transition, bool on) {
    if (transition && transition->Animator()) transition->Animator()->SetBool("TransitionOn", on);
}

}  // namespace

// ---- LevelWinTransition ----

void LevelWinTransition::Bind(Core::Fields& fields) {
    // Both layouts are bound; Prepare later chooses the one to use.
    OverlayTransition::Bind(fields);
    Core::Field(fields, "horDescriptionTransition", _horContent.descriptionTransition);
    Core::Field(fields, "horTapDescription", _horContent.tapDescription);
    Core::Field(fields, "horBottomPanel", _horContent.bottomPanel);
    Core::Field(fields, "verDescriptionTransition", _verContent.descriptionTransition);
    Core::Field(fields, "verTapDescription", _verContent.tapDescription);
    Core::Field(fields, "verBottomPanel", _verContent.bottomPanel);
}

void LevelWinTransition::Prepare() {
    // The layout is chosen once, on the first call; turning the screen later does not switch it.
    if (!_isInitialized) {
        _isInitialized = true;
        const auto& content = Core::ScreenUtil::IsVertical() ? _verContent : _horContent;
        _descriptionTransition = content.descriptionTransition;
        _tapDescription = content.tapDescription;
        _bottomPanel = content.bottomPanel;
    }
    // The resting place has to be read before Show moves the panel, because it is where the panel
    // settles.
    if (_bottomPanel) _contentPos = _bottomPanel->AnchoredPosition();
}

void LevelWinTransition::RegisterListeners() {
    if (_descriptionTransition)
        _descriptionTransition->OnCompleteShowing =
            Core::Callback<void()>(this, &LevelWinTransition::OnDescriptionShown);
    // The state is named by the argument, so this puts the tap hint into "Hide" until the overlay
    // is shown.
    if (_tapDescription) _tapDescription->Show("Hide");
}

// Flash loops without end, so stopping the routines here is what ends it.
void LevelWinTransition::RemoveListeners() {
    if (_descriptionTransition) _descriptionTransition->OnCompleteShowing.Reset();
    _sequence.Kill();
    StopAllRoutines();
}

void LevelWinTransition::Show() {
    if (_bottomPanel) {
        const auto at = _bottomPanel->AnchoredPosition();
        // Starts the panel its own height below its anchor: a panel 200 high goes to y = -200, x
        // unchanged.
        _bottomPanel->SetAnchoredPosition({at.x, -_bottomPanel->Size().y});
    }
    Core::GameAudioController::PlaySound(*this, "victory_background", kMusicVolume, true, Core::EType::Music);
    if (_descriptionTransition) {
        _descriptionTransition->GetNode().SetActive(true);
        _descriptionTransition->Show("Show");
    }
    if (_tapDescription) _tapDescription->Show("Show");
    _sequence.Kill();
    _sequence = Stage::Sequence(this);
    if (!_bottomPanel) return;
    // The panel overshoots its resting y by kRise, then settles back. The second tween is inserted
    // at the time the first one ends, so they do not overlap.
    _sequence
        .Insert(0, D::DOAnchorPosYDbg(_bottomPanel, "LevelWinTransition::Show", _contentPos.y + kRise, kRiseSeconds))
        .Insert(kRiseSeconds,
                D::DOAnchorPosYDbg(_bottomPanel, "LevelWinTransition::Show (2)", _contentPos.y, kSettleSeconds));
}

void LevelWinTransition::OnDescriptionShown() { StartRoutine(Flash()); }

// After the first wait, one round lasts kFlashSeconds plus kFlashPause. Prepare is called between
// flashes, ahead of the next one.
Core::Routine LevelWinTransition::Flash() {
    co_await Core::WaitSeconds{kFirstFlashWait};
    while (true) {
        if (_descriptionTransition) _descriptionTransition->Show("flash");
        co_await Core::WaitSeconds{kFlashSeconds};
        if (_descriptionTransition) _descriptionTransition->Prepare("flash");
        co_await Core::WaitSeconds{kFlashPause};
    }
}

// Only announces the hide. Completion is reported through HidePanels and HideTitles, and the music
// plays until HidePanels.
void LevelWinTransition::Hide() {
    _sequence.Kill();
    Core::Syslog::LogInfo("LevelWinTransition. Hide");
    if (OnStartHide) OnStartHide();
}

void LevelWinTransition::HidePanels() {
    Core::Syslog::LogInfo("LevelWinTransition. HidePanels");
    Core::GameAudioController::StopMusic(true);
    HideTitles();
}

void LevelWinTransition::HideTitles() {
    if (_tapDescription) _tapDescription->Show("Hide");
    OnCompleteHide();
}

// ---- LevelDoneAdTransition ----

void LevelDoneAdTransition::Bind(Core::Fields& fields) {
    OverlayTransition::Bind(fields);
    FIELDS(fields, _goldTransition, _adButtonTransition, _boxTransition, _closeButtonTransition, _boxRenderers);
}

void LevelDoneAdTransition::Show() {
    // Left alive, an earlier hide's fades would go on pulling the box to 0, and its delayed report
    // would announce a hide during the new show.
    KillHideTweens();
    if (_goldTransition) _goldTransition->Show("on");
    // Hide fades these images to 0, so their alpha is put back before the box appears.
    if (_boxRenderers)
        for (auto& image : _boxRenderers->GetComponentsInChildren<Stage::Image>(true)) image->SetAlpha(1);
    if (_boxTransition) _boxTransition->Show("on");
    // Stays out of sight until ShowCloseButton has waited out its delay.
    if (_closeButtonTransition) _closeButtonTransition->GetNode().SetActive(false);
    StopRoutines();
    _closeRoutine = StartRoutine(ShowCloseButton());
    _adRoutine = StartRoutine(ShowAdButton());
}

// The delay comes from the client settings on each show and is 0 without them. The flag is held
// off while "on" starts and set kTransitionOnAfter later.
Core::Routine LevelDoneAdTransition::ShowCloseButton() {
    auto control = ControlLibrary::Instance();
    const float delay = control && control->Client() ? static_cast<float>(control->Client()->delayOfCloseLevelAd) : 0;
    co_await Core::WaitSeconds{delay};
    if (!_closeButtonTransition) co_return;
    _closeButtonTransition->GetNode().SetActive(true);
    SetTransitionOn(_closeButtonTransition, false);
    _closeButtonTransition->Show("on");
    co_await Core::WaitSeconds{kTransitionOnAfter};
    SetTransitionOn(_closeButtonTransition, true);
}

Core::Routine LevelDoneAdTransition::ShowAdButton() {
    if (!_adButtonTransition) co_return;
    _adButtonTransition->GetNode().SetActive(true);
    SetTransitionOn(_adButtonTransition, false);
    _adButtonTransition->Show("on");
    co_await Core::WaitSeconds{kTransitionOnAfter};
    SetTransitionOn(_adButtonTransition, true);
}

void LevelDoneAdTransition::StopRoutines() {
    StopRoutine(_closeRoutine);
    StopRoutine(_adRoutine);
}

// Used by both Show and Hide, so tweens of one hide never mix with those of the next.
void LevelDoneAdTransition::KillHideTweens() {
    for (auto& fade : _boxFades) fade.Kill();
    _boxFades.clear();
    _hideReport.Kill();
    _hideReport = {};
}

void LevelDoneAdTransition::Hide() {
    KillHideTweens();
    if (!GetNode().ActiveInHierarchy()) {
        // Nothing to animate while inactive; the overlay still finishes hiding.
        OnCompleteHide();
        return;
    }
    // Otherwise a close button still waiting for its delay would turn up during the hide.
    StopRoutines();
    if (_goldTransition) _goldTransition->Show("off");
    SetTransitionOn(_adButtonTransition, false);
    if (_adButtonTransition) _adButtonTransition->Show("off");
    if (_boxRenderers)
        for (auto& image : _boxRenderers->GetComponentsInChildren<Stage::Image>(true))
            _boxFades.push_back(D::DOFadeDbg(image, "LevelDoneAdTransition::Hide", 0, kBoxFadeSeconds));
    // Inactive when Hide comes before the delay is over; then there is nothing to play.
    if (_closeButtonTransition && _closeButtonTransition->GetNode().ActiveSelf()) {
        SetTransitionOn(_closeButtonTransition, false);
        _closeButtonTransition->Show("off");
    }
    // Lasts as long as the box fade, so the hide is complete when the box is gone; the "off"
    // states are not waited for.
    _hideReport = Stage::Tween::DelayedCall(
        this, kBoxFadeSeconds, [this] { OnCompleteHide(); }, false);
}

// ---- LevelEndTransition ----

void LevelEndTransition::Bind(Core::Fields& fields) {
    UiTransition::Bind(fields);
    FIELDS(fields, _charTransition);
}

// The nested character transition follows this one's show and hide states through these two
// handlers, which RemoveListeners takes off again.
void LevelEndTransition::RegisterListeners() {
    OnEnterShowState.Add(this, &LevelEndTransition::OnShowEntered);
    OnEnterHideState.Add(this, &LevelEndTransition::OnHideEntered);
}

void LevelEndTransition::RemoveListeners() {
    OnEnterShowState.Remove(this, &LevelEndTransition::OnShowEntered);
    OnEnterHideState.Remove(this, &LevelEndTransition::OnHideEntered);
}

void LevelEndTransition::OnShowEntered() {
    if (_charTransition) _charTransition->Show("on");
}

void LevelEndTransition::OnHideEntered() {
    if (_charTransition) _charTransition->Show("off");
}

// ---- BoostItemTransition ----

void BoostItemTransition::Bind(Core::Fields& fields) {
    UiTransition::Bind(fields);
    FIELDS(fields, _highlightTransition, _delay);
}

void BoostItemTransition::RegisterListeners() { OnEnterShowState.Add(this, &BoostItemTransition::OnShowEntered); }

void BoostItemTransition::RemoveListeners() {
    OnEnterShowState.Remove(this, &BoostItemTransition::OnShowEntered);
    StopRoutine(_routine);
}

// A second show restarts the loop, so two highlight routines do not run side by side.
void BoostItemTransition::OnShowEntered() {
    StopRoutine(_routine);
    _routine = StartRoutine(Highlight());
}

// The bound delay serves as both the first wait and the pause between highlights: with a delay of
// 3 s they start at 3, then every 3 s plus kHighlightSeconds. The loop ends when RemoveListeners
// stops the routine.
Core::Routine BoostItemTransition::Highlight() {
    co_await Core::WaitSeconds{_delay};
    while (true) {
        if (_highlightTransition) _highlightTransition->Show("highlight");
        co_await Core::WaitSeconds{kHighlightSeconds};
        if (_highlightTransition) _highlightTransition->Prepare("highlight");
        co_await Core::WaitSeconds{_delay};
    }
}

}  // namespace Quorlin::Game
