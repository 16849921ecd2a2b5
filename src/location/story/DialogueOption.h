/*
 * Declares an answer button that carries its own phrase and indices, so whoever receives the pick
 * can read from the option itself what was chosen.
 */
#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "library/records/story/DialogLibItem.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;

/// One answer button of the phone chat; it takes one click only, then waits to be hidden.
class DialogueOption : public Stage::Component {
    STAGE_COMPONENT(DialogueOption)

public:
    static constexpr float TweenDuration = 0.2f;

    void SetPhrase(const DialogLibItem::Phrases& phrase, int phraseIdx, int choiceIdx);
    void Show(float delay, Core::Callback<void()> onDone);
    // Arms the button and lets it take input; call it again to arm the option after a click.
    void SetClickListener(Core::Callback<void(Core::Ref<DialogueOption>)> onClick);
    void ClearClickListener();
    void Hide();
    void Dispose();

    int ChoiceIdx() const { return _choiceIdx; }
    int PhraseIdx() const { return _phraseIdx; }
    // The reference points into the option and changes with the next SetPhrase.
    const DialogLibItem::Phrases& Phrase() const { return _phrase; }
    Core::Ref<BaseButton> Button() const { return _button; }

    // Raised at the end of the shrink animation started by Hide, not when Hide is called.
    Core::Event<Core::Ref<DialogueOption>> OnHideDone;

    void Bind(Core::Fields& fields) override;

private:
    void OnButton(Core::Ref<BaseButton> button);
    /// A click: the stored callback, taken once.
    void OnClick();

    Core::Ref<Stage::Text> _text;
    Core::Ref<BaseButton> _button;
    Core::Ref<Stage::CanvasGroup> _canvasGroup;
    int _choiceIdx = 0;
    int _phraseIdx = 0;
    DialogLibItem::Phrases _phrase;
    Stage::Tween _tween;
    // Filled while the option is armed and emptied by a click, ClearClickListener or Hide.
    Core::Callback<void(Core::Ref<DialogueOption>)> _onClick;
};

}  // namespace Quorlin::Game
