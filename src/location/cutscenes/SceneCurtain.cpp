/*
 * Shows and hides a curtain over a scene by setting one animator flag, and raises its show and
 * hide events when the animator enters the matching state, so they can come later than the call.
 * The next button's active state doubles as the record of whether the curtain is up. Changes to
 * the skip button are followed by a sync that keeps the skipper widget's handler in step with it.
 * A skip runs from click to confirmation window, then caption, and after a delay to the skip
 * event.
 */
#include "location/cutscenes/SceneCurtain.h"

#include "framework/app/AppContent.h"
#include "framework/log/SkipperWidget.h"
#include "framework/util/AnimatorStateEvent.h"
#include "location/cutscenes/CutsceneCaption.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/controls/Button.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Game {

STAGE_REGISTER(SceneCurtain);

namespace {

constexpr const char* kHiddenState = "hidden";
constexpr const char* kShownState = "shown";
constexpr const char* kNeedShow = "needShow";
using Skipper = Core::SkipperWidget;

}  // namespace

void SceneCurtain::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _animator, _animationState, _skipButton, _nextButton);
    // The next button is optional, which is why it is checked for null wherever it is used.
    REQUIRED(fields, _animator, _animationState, _skipButton);
}

void SceneCurtain::OnCreated() {
    // The state actions are put in place before the first Play, so they're ready when the animator
    // enters the hidden state.
    SetUpAnimatorActions();
    if (_animator) _animator->Play(kHiddenState, 0, 0);
    if (_skipButton) _skipButton->OnClick.Add(this, &SceneCurtain::OnSkipBtnClick);
    if (_nextButton) {
        // Also makes IsShown report false until the first Show.
        _nextButton->GetNode().SetActive(false);
        _nextButton->OnClick.Add(this, &SceneCurtain::OnNextBtnClick);
    }
}

void SceneCurtain::SetUpAnimatorActions() {
    if (!_animationState) return;
    auto& actions = _animationState->statesEnterActions;
    // An action already registered for a state is kept rather than overwritten; in that case this
    // curtain's own event isn't raised for that state.
    if (!actions.contains(std::string(kHiddenState)))
        actions[std::string(kHiddenState)] = Core::Callback<void()>(this, &SceneCurtain::RaiseHide);
    if (!actions.contains(std::string(kShownState)))
        actions[std::string(kShownState)] = Core::Callback<void()>(this, &SceneCurtain::RaiseShow);
}

void SceneCurtain::RaiseShow() { OnShow.Raise(); }

void SceneCurtain::RaiseHide() { OnHide.Raise(); }

void SceneCurtain::Show(bool showSkipButton, bool now) {
    // Jumps straight to the end state, skipping the transition. The flag is still set below so
    // that the animator's condition agrees with the state it was put in.
    if (now && _animator) _animator->Play(kShownState, 0, 0);
    if (_animator) _animator->SetBool(kNeedShow, true);
    if (_nextButton) _nextButton->GetNode().SetActive(true);
    // Every show offers the skip button again when asked to: a hide takes it away, and nothing
    // else would bring it back for the next scene.
    if (_skipButton) _skipButton->GetNode().SetActive(showSkipButton);
    SyncSkipperWidget();
}

// The buttons vanish at once while the animator is only told to leave, so IsShown can turn false
// before OnHide is raised.
void SceneCurtain::Hide() {
    if (_animator) _animator->SetBool(kNeedShow, false);
    if (_skipButton) _skipButton->GetNode().SetActive(false);
    if (_nextButton) _nextButton->GetNode().SetActive(false);
    SyncSkipperWidget();
}

void SceneCurtain::HideSkipButton() {
    if (_skipButton) _skipButton->GetNode().SetActive(false);
    SyncSkipperWidget();
}

void SceneCurtain::ShowSkipButton() {
    // The skip button belongs to a shown curtain only.
    if (_skipButton && IsShown()) _skipButton->GetNode().SetActive(true);
    SyncSkipperWidget();
}

// Without a next button there is nothing to read the state from, and the curtain counts as shown.
bool SceneCurtain::IsShown() const { return !_nextButton || _nextButton->GetNode().ActiveSelf(); }

bool SceneCurtain::IsSkipButtonShown() const { return _skipButton && _skipButton->GetNode().ActiveSelf(); }

// Must be called after any change to the skip button's visibility. The flag limits it to real
// changes, so the handler is added once however often Show is called.
void SceneCurtain::SyncSkipperWidget() {
    const bool active = IsSkipButtonShown();
    if (active && !_skipperHandlerAdded) {
        Skipper::AddSkipHandler(this, &SceneCurtain::OnSkipBtnClick, Skipper::SkipHandlerTagType::SkipBtn);
        _skipperHandlerAdded = true;
    } else if (!active && _skipperHandlerAdded) {
        Skipper::RemoveSkipHandler(this, &SceneCurtain::OnSkipBtnClick, Skipper::SkipHandlerTagType::SkipBtn);
        _skipperHandlerAdded = false;
    }
}

void SceneCurtain::OnSkipBtnClick() { ShowSkipAlert(); }

void SceneCurtain::OnNextBtnClick() { OnNext.Raise(); }

void SceneCurtain::ShowSkipAlert() {
    auto* content = Core::AppContent::Instance();
    auto dialog = content ? content->Layers.Dialog : Core::Ref<Stage::Node>();
    auto lower = content ? content->Layers.UiLower : Core::Ref<Stage::Node>();
    // The indices can only be compared between siblings; under different parents the layers stay
    // as they are.
    if (dialog && lower && dialog->Parent() == lower->Parent()) {
        // The confirmation must show above the curtain, which lies on the lower layer.
        _dialogSiblingIndex = dialog->SiblingIndex();
        // Gives the slot directly above the lower layer. Dialog at 5 and lower at 2 gives 3.
        // Dialog at 1 and lower at 4 gives 4, because taking the dialog out first moves the lower
        // layer down to 3.
        const int after = lower->SiblingIndex() + (dialog->SiblingIndex() > lower->SiblingIndex() ? 1 : 0);
        dialog->SetSiblingIndex(after);
    }
    GameWindowManager::OpenSkipQuestWindow(Core::Callback<void()>(this, &SceneCurtain::OnSkipCancelled),
                                           Core::Callback<void()>(this, &SceneCurtain::OnSkipConfirmed), false);
}

// Both answers to the confirmation pass through here. A negative index means nothing is saved, so
// a second call changes nothing.
void SceneCurtain::RestoreDialogLayer() {
    auto* content = Core::AppContent::Instance();
    if (_dialogSiblingIndex < 0 || !content || !content->Layers.Dialog) return;
    content->Layers.Dialog->SetSiblingIndex(_dialogSiblingIndex);
    _dialogSiblingIndex = -1;
}

void SceneCurtain::OnSkipCancelled() { RestoreDialogLayer(); }

void SceneCurtain::OnSkipConfirmed() {
    RestoreDialogLayer();
    Skip();
}

void SceneCurtain::Skip() {
    // A second skip in the second before OnSkip would reach the scene that follows.
    HideSkipButton();
    ShowCutsceneCaption(CutsceneHider::LocaleText(EHiderLocale::SomeTimeLater), kSkipCaptionSeconds);
    // OnSkip is held back by kSkipDelay, so the caption is already up when listeners switch the
    // scene.
    Stage::Tween::DelayedCall(
        this, kSkipDelay, [this] { OnSkip.Raise(); }, true);
}

void SceneCurtain::OnDestroy() {
    _skipperHandlerAdded = false;
    // Removed directly instead of through SyncSkipperWidget, which would keep the handler as long
    // as the skip button is still active.
    Skipper::RemoveSkipHandler(this, &SceneCurtain::OnSkipBtnClick, Skipper::SkipHandlerTagType::SkipBtn);
    if (_skipButton) _skipButton->OnClick.Remove(this, &SceneCurtain::OnSkipBtnClick);
    if (_nextButton) _nextButton->OnClick.Remove(this, &SceneCurtain::OnNextBtnClick);
}

}  // namespace Quorlin::Game
