#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Core {
class AnimatorStateEvent;
}
namespace Quorlin::Stage {
class Animator;
class Button;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The cinematic frame over the location while story scenes play: bars that slide in and out
/// (animator states "hidden" and "shown", flag "needShow"), a skip button that asks before it
/// skips, and a next button that advances a dialogue.
class SceneCurtain : public Stage::Component {
    STAGE_COMPONENT(SceneCurtain)
public:
    /// Seconds between a confirmed skip and OnSkip; the caption covers them.
    static constexpr float kSkipDelay = 1.0f;
    /// Seconds the skip caption stays before it hides by itself.
    static constexpr float kSkipCaptionSeconds = 5.0f;

    Core::Event<> OnShow;  ///< the animator entered "shown"
    Core::Event<> OnHide;  ///< the animator entered "hidden"
    Core::Event<> OnSkip;  ///< 1 s after the player confirmed a skip
    Core::Event<> OnNext;  ///< a tap on the next button

    /// Slides the curtain in (at once with `now`); the skip button shows when asked for.
    void Show(bool showSkipButton, bool now);
    /// Slides the curtain out; both buttons go.
    void Hide();
    void HideSkipButton();
    void ShowSkipButton();
    /// The curtain is meant to be shown: its next button is active (true without one).
    bool IsShown() const;
    bool IsSkipButtonShown() const;

    /// The skip button's tap: asks the player to confirm.
    void OnSkipBtnClick();
    /// Covers the jump with a caption and raises OnSkip a second later.
    void Skip();

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnDestroy() override;

private:
    void OnNextBtnClick();
    void SetUpAnimatorActions();
    void RaiseShow();
    void RaiseHide();
    /// Keeps the developer skip registry in step with the skip button's visibility.
    void SyncSkipperWidget();
    void ShowSkipAlert();
    void OnSkipCancelled();
    void OnSkipConfirmed();
    void RestoreDialogLayer();

    Core::Ref<Stage::Animator> _animator;
    Core::Ref<Core::AnimatorStateEvent> _animationState;
    Core::Ref<Stage::Button> _skipButton;
    Core::Ref<Stage::Button> _nextButton;
    int _dialogSiblingIndex = -1;
    bool _skipperHandlerAdded = false;
};

}  // namespace Quorlin::Game
