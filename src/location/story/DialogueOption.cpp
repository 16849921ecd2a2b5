/*
 * Drives one answer button: SetPhrase fills it, Show pops it in, SetClickListener arms it, and a
 * click hands the option to the stored callback. Hide shrinks it and then raises OnHideDone.
 * Showing and arming are separate steps, so a tap during the appear animation picks nothing.
 */
#include "location/story/DialogueOption.h"

#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(DialogueOption);

void DialogueOption::Bind(Core::Fields& fields) {
    Stage::Component::Bind(fields);
    FIELDS(fields, _text, _button, _canvasGroup);
}

void DialogueOption::SetPhrase(const DialogLibItem::Phrases& phrase, int phraseIdx, int choiceIdx) {
    _phrase = phrase;
    _phraseIdx = phraseIdx;
    _choiceIdx = choiceIdx;
    // An index outside the phrase's texts leaves the caption as it was, though the phrase and both
    // indices above are stored all the same.
    if (_text && choiceIdx >= 0 && choiceIdx < static_cast<int>(phrase.Texts().size()))
        _text->SetText(phrase.Texts()[static_cast<std::size_t>(choiceIdx)]);
}

void DialogueOption::Show(float delay, Core::Callback<void()> onDone) {
    _tween.Kill();
    GetNode().SetLocalScale(glm::vec3(0.0f));
    // Stays off after the animation too, until SetClickListener turns it on.
    if (_canvasGroup) _canvasGroup->SetInteractable(false);
    _tween = GetNode().DOScale(1.0f, TweenDuration).SetDelay(delay).SetEase(Stage::Ease::OutBack).OnComplete([onDone] {
        onDone();
    });
}

void DialogueOption::SetClickListener(Core::Callback<void(Core::Ref<DialogueOption>)> onClick) {
    _onClick = std::move(onClick);
    if (_button) {
        // Taken off first, so replacing the callback does not register the button twice.
        _button->RemoveClickListener(this, &DialogueOption::OnButton);
        _button->AddClickListener(this, &DialogueOption::OnButton);
    }
    if (_canvasGroup) _canvasGroup->SetInteractable(true);
}

void DialogueOption::ClearClickListener() {
    _onClick = {};
    if (_button) _button->RemoveClickListener(this, &DialogueOption::OnButton);
    if (_canvasGroup) _canvasGroup->SetInteractable(false);
}

void DialogueOption::OnButton(Core::Ref<BaseButton> button) {
    (void)button;
    OnClick();
}

void DialogueOption::OnClick() {
    // One click only: the listener is gone before the pick is handed on.
    auto onClick = std::move(_onClick);
    // This empties _onClick, so the callback had to be moved to a local first.
    ClearClickListener();
    onClick(Core::Ref<DialogueOption>(this));
}

void DialogueOption::Hide() {
    _tween.Kill();
    ClearClickListener();
    _tween = GetNode().DOScale(0.0f, TweenDuration).SetEase(Stage::Ease::InSine).OnComplete([this] {
        OnHideDone.Raise(Core::Ref<DialogueOption>(this));
    });
}

void DialogueOption::Dispose() { _tween.Kill(); }

}  // namespace Quorlin::Game
