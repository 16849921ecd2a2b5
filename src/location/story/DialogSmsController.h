#pragma once

#include <map>
#include <vector>

#include "library/records/story/DialogLibItem.h"
#include "location/story/DialogueController.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Image;
class Node;
class ScrollRect;
class Sprite;
class Text;
class VerticalLayoutGroup;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class DialogueMessage;
class DialogueOption;

/// The phone-chat viewer ("sms" dialogues): a phone pops up over the location with a clock,
/// message bubbles follow one another, the main character's lines with several texts become
/// answers to pick, and the others' replies follow the pick.
class DialogSmsController : public DialogueController {
    STAGE_COMPONENT(DialogSmsController)

public:
    static constexpr float ShowDuration = 0.3f;
    static constexpr float HideDuration = 0.25f;
    static constexpr float InitialMessageDelay = 1.0f;
    static constexpr float MessageDelay = 1.0f;
    static constexpr float ScrollDuration = 0.4f;
    static constexpr int NormalPadding = 90;
    static constexpr int ChoiceAdditionalPadding = 120;
    static constexpr const char* IconName = "smsIcon";

    void Init() override {}
    void TryContinueDialogue() override;
    void OnChoiceDone(Core::Ref<DialogueOption> option);
    void ToggleSelectionBlinking(bool on, bool fromClear);
    void ScrollDown();
    void SetMessagePadding(int padding);
    void WaitForDialogueComplete();
    void OnContinueButtonClick();
    void SkipDialog();
    void UpdateTime();
    void ShowPhrase(const DialogLibItem::Phrases& phrase, int phraseIndex, int textIndex,
                    Core::Callback<void()> onDone);

    int LastChoice() const { return _lastChoice; }
    int MainNpcId() const { return _mainNpcId; }
    const std::vector<Core::Ref<DialogueOption>>& Options() const { return _dialogueOptions; }
    /// The phone's tap area that ends the chat once its last phrase is shown.
    Core::Ref<BaseButton> ContinueButton() const { return _continueButton; }
    /// The chat has shown its last phrase and waits for the tap that ends it.
    bool WaitsForCompletion() const { return IsRunning() && IsLastPhraseShown(); }
    /// The avatars loaded for the current dialogue, by character id.
    const std::map<int, Core::Shared<Stage::Sprite>>& CharacterIcons() const { return _characterIcons; }

    void Bind(Core::Fields& fields) override;

protected:
    void PrepareForActivation() override;
    void LoadCharacters(Core::Callback<void()> onDone) override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void NextDialogue() override;
    void LoadPhrase() override;
    void Clear() override;

private:
    void ShowOptions(const DialogLibItem::Phrases& phrase, int phraseIndex);
    void OnAllOptionsShown();
    void OnContinueButton(Core::Ref<BaseButton> button);
    void DetachListeners();
    bool IsLastPhraseShown() const;

    Core::Ref<Stage::Node> _phone;
    Core::Ref<Stage::VerticalLayoutGroup> _messageGroup;
    Core::Ref<Stage::CanvasGroup> _messageCanvasGroup;
    Core::Ref<Stage::ScrollRect> _scroll;
    Core::Ref<Stage::Node> _answerGroup;
    Core::Ref<Stage::CanvasGroup> _selectAnswer;
    Core::Ref<BaseButton> _continueButton;
    Core::Ref<BaseButton> _scrollButton;
    Core::Ref<Stage::Text> _continue;
    Core::Ref<Stage::Node> _continueArrow;
    Core::Ref<Stage::Text> _time;
    Core::Ref<Stage::Node> _mainMessageTemplate;
    Core::Ref<Stage::Node> _otherMessageTemplate;
    Core::Ref<Stage::Node> _optionTemplate;

    Stage::Sequence _timeTween;
    Stage::Sequence _scrollDownTween;
    Stage::Sequence _selectionTween;
    Stage::Sequence _showingMessageTween;
    Stage::Tween _selectionStartTween;

    std::vector<Core::Ref<DialogueOption>> _dialogueOptions;
    std::vector<Core::Ref<DialogueMessage>> _messages;
    std::map<int, Core::Shared<Stage::Sprite>> _characterIcons;
    int _mainNpcId = 0;
    int _lastChoice = 0;
    /// The viewer's listeners and clock are attached: once per show, however often it is loaded.
    bool _listenersAttached = false;
};

}  // namespace Quorlin::Game
