/*
 * Plays the star window whose filled stars grow by scale. `Load` resets the stars and the
 * character, `AnimateShow` slides the character in and starts the highlight loop, and a tap ends
 * that loop and starts the fill. The end of the fill sequence calls the common answer routine.
 * Tweens are gathered in `_tweens` and the loop in `_highlight`, so that clearing the window can
 * stop them.
 */
#include "meta/windows/rateus/RateUsWindow1.h"

#include "library/records/prompts/RateUsWindowLibItem.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tweens.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(RateUsWindow1);

namespace {
constexpr float kHighlightWait = 1.0f;
constexpr float kHighlightStep = 0.1f;
constexpr float kHighlightPause = 5.0f;
constexpr float kShrinkTime = 0.4f;
constexpr float kGrowTime = 0.5f;
constexpr float kGrowStagger = 0.05f;
constexpr float kCharacterInTime = 0.6f;
constexpr float kCharacterOutTime = 0.3f;
}  // namespace

void RateUsWindow1::Bind(Core::Fields& fields) {
    RateUsStarsWindow::Bind(fields);
    FIELDS(fields, _character);
}

void RateUsWindow1::Load(Core::Callback<void()> onDone) {
    RateUsStarsWindow::Load(std::move(onDone));
    const auto& texts = Locale().rate;
    SetTitle(texts.title);
    if (_description) _description->SetText(texts.description);
    CollectStars();
    // A previous showing may have left stars filled at scale 1, so they all start again from zero.
    for (auto& star : _stars)
        if (star.full) star.full->SetLocalScale({0, 0, 0});
    if (_character) _character->SetAnchoredPosition({CharacterHiddenX, _character->AnchoredPosition().y});
    LogOpen(_libItem ? _libItem->id : 0);
}

void RateUsWindow1::AnimateShow(Core::Callback<void()> onDone) {
    RateUsStarsWindow::AnimateShow(std::move(onDone));
    if (_character) _tweens.push_back(_character->DOAnchorPosX(CharacterShownX, kCharacterInTime));
    // Stops a loop left from an earlier show, so two never light the stars at once.
    StopRoutine(_highlight);
    _highlight = StartRoutine(Highlight());
}

// With five stars a round takes 1.0 + 5 × 0.1 + 5.0 = 6.5 seconds. The flags are checked again
// before each star, since a tap or a clear can come during a wait.
Core::Routine RateUsWindow1::Highlight() {
    // Each round starts with its own wait: a round lasts the wait, the steps and the pause.
    while (!_isDestroyed && !_onRateClicked) {
        co_await Core::WaitSeconds{kHighlightWait};
        for (std::size_t i = 0; i < _stars.size(); ++i) {
            if (_isDestroyed || _onRateClicked) co_return;
            if (_stars[i].lighting) _stars[i].lighting->Play("highlight", 0, 0);
            if (i == 3 && _stars[i].animator) _stars[i].animator->Play("StarAnimationMove4", 0, 0);
            if (i == 4 && _stars[i].animator) _stars[i].animator->Play("StarAnimationMove5", 0, 0);
            co_await Core::WaitSeconds{kHighlightStep};
        }
        co_await Core::WaitSeconds{kHighlightPause};
    }
}

void RateUsWindow1::OnStarAnswer(int index) {
    for (int i = index + 1; i < StarCount(); ++i)
        if (_stars[i].full) _tweens.push_back(_stars[i].full->DOScale(0.0f, kShrinkTime));
    Stage::Sequence fill(this);
    // Starts are 0.05 seconds apart and each growth lasts 0.5: for index 2 they begin at 0, 0.05
    // and 0.1, so the callback comes at 0.6 seconds.
    for (int i = 0; i <= index; ++i)
        if (_stars[i].full) fill.Insert(kGrowStagger * static_cast<float>(i), _stars[i].full->DOScale(1.0f, kGrowTime));
    fill.AppendCallback([this] { AfterFill(); });
    _tweens.push_back(fill);
}

void RateUsWindow1::AfterFill() {
    AllowAfterFill();
    // Rating 5 passes true whatever the setting is, while a rating of 3 follows
    // `_needCloseCallback`.
    OnRateBtnClick(true, _currentRate > 4 || _needCloseCallback);
}

void RateUsWindow1::OnCloseTriggered() {
    if (_character) _tweens.push_back(_character->DOAnchorPosX(CharacterHiddenX, kCharacterOutTime));
    RateUsStarsWindow::OnCloseTriggered();
}

void RateUsWindow1::KillTweens() {
    for (auto& tween : _tweens)
        if (tween.IsActive() && !tween.IsComplete()) tween.Kill();
    _tweens.clear();
    if (_character) Stage::Tweens::KillTarget(_character->GetNode());
}

// The loop and the tweens stop before the base clears, so an unfinished fill does not go on to
// answer for a window that is gone.
void RateUsWindow1::ClearOnDestroy(bool restart) {
    StopRoutine(_highlight);
    _highlight = {};
    KillTweens();
    RateUsStarsWindow::ClearOnDestroy(restart);
}

}  // namespace Quorlin::Game
