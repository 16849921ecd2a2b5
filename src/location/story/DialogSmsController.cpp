/*
 * Plays a dialogue as a phone chat, one phrase at a time. NextDialogue counts the phrase and
 * LoadPhrase shows it as a bubble or, for the main character with several texts, as a set of
 * options; a picked option then becomes a bubble too. A bubble that has popped in calls
 * NextDialogue again, so the chat advances by itself until the phrases run out and the continue
 * prompt appears. A tap hurries the bubble or closes the finished chat. Tweens, options and
 * bubbles are held in members so that Clear can stop and destroy them.
 */
#include "location/story/DialogSmsController.h"

#include <algorithm>
#include <cmath>

#include "framework/Debug.h"
#include "framework/audio/GameAudioController.h"
#include "framework/log/TestMachineQuestWidget.h"
#include "framework/process/ParallelProcess.h"
#include "framework/util/TimeUtil.h"
#include "library/core/LocaleLibData.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcLibrary.h"
#include "location/cutscenes/CurtainController.h"
#include "location/story/DialogueMessage.h"
#include "location/story/DialogueOption.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/canvas/layout/LayoutRebuilder.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(DialogSmsController);

namespace {

constexpr float kClockPeriod = 1.0f;
constexpr const char* kContinueFlashState = "flash";
constexpr float kOptionStagger = 0.2f;
constexpr float kOptionOffset = 0.1f;
constexpr float kSelectionFirstAlpha = 0.4f;
constexpr float kSelectionFirstFade = 0.3f;
constexpr float kSelectionBlink = 0.45f;

// Null when the library is not there, so callers check the result before reading the record.
Core::Shared<NpcLibItem> Npc(int id) {
    auto library = NpcLibrary::Instance();
    return library ? library->GetItem(id) : Core::Shared<NpcLibItem>();
}

// The pointer is borrowed from the library's locale and is used at once by the caller, not stored.
// It is null without a library or a locale, and the texts set in the scene then stay as they are.
const LocaleLibData* SmsLocale() {
    auto library = LocaleLibrary::Instance();
    return library && library->Locale() ? library->Locale().Get() : nullptr;
}

}  // namespace

void DialogSmsController::Bind(Core::Fields& fields) {
    DialogueController::Bind(fields);
    FIELDS(fields, _phone, _messageGroup, _messageCanvasGroup, _scroll, _answerGroup, _selectAnswer, _continueButton,
           _scrollButton, _continue, _continueArrow, _time, _mainMessageTemplate, _otherMessageTemplate,
           _optionTemplate);
}

void DialogSmsController::PrepareForActivation() {
    DialogueController::PrepareForActivation();
    // A chat kept open is loaded again without a hide: its listeners stay attached once.
    if (!_listenersAttached) {
        _listenersAttached = true;
        if (_continueButton) _continueButton->AddClickListener(this, &DialogSmsController::OnContinueButton);
        if (_scrollButton) _scrollButton->AddClickListener(this, &DialogSmsController::OnContinueButton);
        if (auto curtain = CurtainController::Instance()) curtain->OnSkip.Add(this, &DialogSmsController::SkipDialog);
    }
    // Preparing can happen again without a Clear, so the old clock is stopped before a new one
    // replaces its handle; otherwise two would tick.
    _timeTween.Kill();
    _timeTween = Stage::Sequence(this).AppendInterval(kClockPeriod).AppendCallback([this] { UpdateTime(); });
    _timeTween.SetLoops(-1);
    // The sequence first fires after a full period, so the label is filled once by hand.
    UpdateTime();
    const auto* locale = SmsLocale();
    if (_selectAnswer) {
        // The prompt starts both transparent and inactive; ToggleSelectionBlinking undoes the two
        // together when options are ready.
        _selectAnswer->SetAlpha(0.0f);
        _selectAnswer->GetNode().SetActive(false);
        if (auto label = _selectAnswer->GetNode().GetComponentInChildren<Stage::Text>(true); label && locale)
            label->SetText(locale->windows.dialog.chooseAnswer);
    }
    if (_continueArrow) _continueArrow->SetActive(false);
    if (_continue) {
        _continue->GetNode().SetActive(false);
        if (locale) _continue->SetText(locale->overlays.tap.tapContinue);
    }
}

void DialogSmsController::UpdateTime() {
    if (!_time) return;
    // The timestamp is already local, so it is formatted as UTC to keep the time zone offset from
    // being applied a second time.
    _time->SetText(Core::Utils::TimeUtil::GetDateTimeFormat(Core::Utils::TimeUtil::GetLocalTimestamp(), false,
                                                            "{3}:{4}", Core::Utils::DateTimeKind::Utc));
}

void DialogSmsController::LoadCharacters(Core::Callback<void()> onDone) {
    if (auto curtain = CurtainController::Instance()) curtain->ShowCurtainNow();
    // Avatars belong to one dialogue; a character whose sprite is missing this time must not show
    // one left from the last load.
    _characterIcons.clear();
    auto avatars = Core::MakeShared<Core::ParallelProcess>();
    if (_dialogueLibItem) {
        for (const auto& member : _dialogueLibItem->members) {
            // Read before the checks below, so the main character is known even when it has no
            // avatar bundle. This id decides later which bubble template a phrase uses and whether
            // its texts become options.
            if (member.side == DialogLibItem::DIALOGUE_MEMBER_SIDE_LEFT_FIRST) _mainNpcId = member.npc;
            auto npc = Npc(member.npc);
            auto bundle = npc ? npc->BaseAssetBundle() : Core::Shared<BundleLibItem>();
            auto assets = GameAssetsController::Instance();
            // A member skipped here adds no action, so the group does not wait for it.
            if (!bundle || !assets) continue;
            auto factory = assets->GetAssetFactory(bundle, false);
            const int npcId = member.npc;
            avatars->AddAsyncAction(
                Core::Callback<void(Core::ProcessDone)>(this, [this, factory, npcId](Core::ProcessDone done) {
                    // A character without its avatar is shown without one.
                    factory->GetSpriteAsync(IconName,
                                            IAssetFactory::TypedDone<Stage::Sprite>(
                                                this,
                                                [this, npcId, done](Core::Shared<Stage::Sprite> sprite) {
                                                    // A missing sprite leaves no map entry, and
                                                    // ShowPhrase then passes a null icon. The action
                                                    // reports done in both cases, or the whole group
                                                    // would never finish.
                                                    if (sprite) _characterIcons[npcId] = sprite;
                                                    done();
                                                }),
                                            true);
                }));
        }
    }
    avatars->Execute(std::move(onDone));
}

// Runs the base class animation and the growing phone side by side, and calls onDone when both
// have ended. The base method is named with its class, since a plain call would come back to this
// override.
void DialogSmsController::AnimateShow(Core::Callback<void()> onDone) {
    Core::GameAudioController::PlaySound(*this, "chat_open");
    auto both = Core::MakeShared<Core::ParallelProcess>();
    both->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
        this, [this](Core::ProcessDone done) { DialogueController::AnimateShow(std::move(done)); }));
    if (_phone) {
        // Set to zero before the tween starts, so the phone grows from nothing even if an earlier
        // show left it at full size.
        _phone->SetLocalScale(glm::vec3(0.0f));
        both->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, [this](Core::ProcessDone done) {
            _phone->DOScale(1.0f, ShowDuration).SetEase(Stage::Ease::OutBack).OnComplete([done] { done(); });
        }));
    }
    both->Execute(std::move(onDone));
}

// Mirrors AnimateShow, but the phone shrinks from whatever scale it has now, so a hide that begins
// halfway through a show does not jump.
void DialogSmsController::AnimateHide(Core::Callback<void()> onDone) {
    auto both = Core::MakeShared<Core::ParallelProcess>();
    both->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
        this, [this](Core::ProcessDone done) { DialogueController::AnimateHide(std::move(done)); }));
    if (_phone) {
        both->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, [this](Core::ProcessDone done) {
            _phone->DOScale(0.0f, HideDuration).SetEase(Stage::Ease::InSine).OnComplete([done] { done(); });
        }));
    }
    both->Execute(std::move(onDone));
}

// _phraseIndex counts the phrases already started, so with three phrases this turns true once it
// reaches 3, while the third may still be popping in. A missing dialogue counts as finished, which
// keeps NextDialogue from reaching LoadPhrase without one.
bool DialogSmsController::IsLastPhraseShown() const {
    return !_dialogueLibItem || _phraseIndex >= static_cast<int>(_dialogueLibItem->phrases.size());
}

void DialogSmsController::TryContinueDialogue() { NextDialogue(); }

void DialogSmsController::NextDialogue() {
    // Bubble callbacks can arrive after the dialogue has stopped, and they end here.
    if (!IsRunning()) return;
    if (IsLastPhraseShown()) return WaitForDialogueComplete();
    // Counted before the phrase shows: a phrase that is passed over moves on from inside it.
    ++_phraseIndex;
    LoadPhrase();
}

void DialogSmsController::LoadPhrase() {
    // The counter is one ahead of the phrase to show: after the first NextDialogue on a counter of
    // 0 it is 1, and phrase 0 is loaded.
    const int index = _phraseIndex - 1;
    const auto& phrase = _dialogueLibItem->phrases[static_cast<std::size_t>(index)];
    // A phrase without text has nothing to show and nothing to pick: the chat goes on.
    if (phrase.Texts().empty()) {
        Core::Debug::LogWarningFormat("DialogSmsController: phrase {0} of dialogue {1} has no text", index,
                                      _dialogueLibItem->id);
        return TryContinueDialogue();
    }
    // Empty phrases were passed over above, so a size other than 1 means at least two texts to
    // pick from. Other characters never offer options; their texts are variants that answer the
    // last pick.
    if (phrase.npc == _mainNpcId && phrase.Texts().size() != 1) return ShowOptions(phrase, index);
    // After option 1 was picked, a reply with two texts uses text 1, while a reply with a single
    // text falls back to text 0. The same happens before any pick, when _lastChoice is negative.
    // The pick stays in force for later phrases until another one is made.
    const int textIndex = _lastChoice >= 0 && _lastChoice < static_cast<int>(phrase.Texts().size()) ? _lastChoice : 0;
    ShowPhrase(phrase, index, textIndex, Core::Callback<void()>(this, &DialogSmsController::TryContinueDialogue));
}

void DialogSmsController::ShowOptions(const DialogLibItem::Phrases& phrase, int phraseIndex) {
    if (!_optionTemplate || !_answerGroup) return;
    const int count = static_cast<int>(phrase.Texts().size());
    for (int choice = 0; choice < count; ++choice) {
        auto node = _optionTemplate->Clone(_answerGroup);
        node->SetActive(true);
        auto option = node->GetComponent<DialogueOption>();
        if (!option) continue;
        option->SetPhrase(phrase, phraseIndex, choice);
        _dialogueOptions.push_back(option);
        // The options appear one after another: choice 0 gets max(-0.1, 0) * 0.2 = 0, choice 1
        // gets 0.9 * 0.2 = 0.18 and choice 2 gets 1.9 * 0.2 = 0.38.
        const float delay = std::max(static_cast<float>(choice) - kOptionOffset, 0.0f) * kOptionStagger;
        // The last option has the longest delay, so its callback alone stands for the whole set
        // being shown.
        const bool last = choice == count - 1;
        option->Show(delay, last ? Core::Callback<void()>(this, &DialogSmsController::OnAllOptionsShown)
                                 : Core::Callback<void()>());
    }
    // The layout has to be brought up to date before the height is read below, or the size could
    // still be that of the group without the new options.
    Stage::LayoutRebuilder::ForceRebuild(*_answerGroup);
    Stage::LayoutRebuilder::ForceRebuild(*_answerGroup);
    // The message list gets room for the answers, rounded up to whole units: a height of 212.4
    // counts as 213 before the additional padding is added.
    if (auto rect = _answerGroup->GetComponent<Stage::RectTransform>())
        SetMessagePadding(static_cast<int>(std::ceil(rect->Size().y)) + ChoiceAdditionalPadding);
    ScrollDown();
}

// Click listeners are attached only now, so an option tapped while the set is still appearing does
// not pick anything.
void DialogSmsController::OnAllOptionsShown() {
    ToggleSelectionBlinking(true, false);
    for (auto& option : _dialogueOptions)
        if (option)
            option->SetClickListener(
                Core::Callback<void(Core::Ref<DialogueOption>)>(this, &DialogSmsController::OnChoiceDone));
    if (auto& testMachine = Core::TestMachineQuestWidget::Context()) testMachine->Dialog();
}

void DialogSmsController::OnChoiceDone(Core::Ref<DialogueOption> option) {
    if (!option) return;
    Core::GameAudioController::PlaySound(*this, "chat_click");
    ToggleSelectionBlinking(false, false);
    _lastChoice = option->ChoiceIdx();
    // Taken into locals because the option is disposed and destroyed during the hide, before the
    // final callback uses these values.
    const auto phrase = option->Phrase();
    const int phraseIndex = option->PhraseIdx();
    const int choice = option->ChoiceIdx();
    auto hideAll = Core::MakeShared<Core::ParallelProcess>();
    // The loop runs over a copy, which keeps it independent of _dialogueOptions; each finished
    // hide erases its own option from that list.
    for (auto& shown : std::vector<Core::Ref<DialogueOption>>(_dialogueOptions)) {
        if (!shown) continue;
        hideAll->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, [this, shown](Core::ProcessDone done) {
            // Subscribed before Hide is called, so a hide that ends at once is still noticed.
            shown->OnHideDone.Add(this, [this, done](Core::Ref<DialogueOption> hidden) {
                if (!hidden) return done();
                // The listener is dropped on its first call, so this action reports done only
                // once.
                hidden->OnHideDone.RemoveAll(this);
                std::erase_if(_dialogueOptions, [&](const auto& o) { return o.Get() == hidden.Get(); });
                hidden->Dispose();
                hidden->GetNode().Destroy();
                done();
            });
            shown->Hide();
        }));
    }
    // Runs once all options are gone: the room kept for them is given back and the picked text
    // appears as an ordinary bubble. The phrase was already counted when its options were loaded,
    // so the bubble's callback moves on to the next one.
    hideAll->Execute(Core::Callback<void()>(this, [this, phrase, phraseIndex, choice] {
        SetMessagePadding(NormalPadding);
        ShowPhrase(phrase, phraseIndex, choice,
                   Core::Callback<void()>(this, &DialogSmsController::TryContinueDialogue));
    }));
}

void DialogSmsController::ShowPhrase(const DialogLibItem::Phrases& phrase, int phraseIndex, int textIndex,
                                     Core::Callback<void()> onDone) {
    (void)phraseIndex;
    const bool main = phrase.npc == _mainNpcId;
    auto templateNode = main ? _mainMessageTemplate : _otherMessageTemplate;
    // If the bubble cannot be made, onDone is still called, so one missing template or text does
    // not stop the chat.
    if (!templateNode || !_messageGroup || textIndex < 0 || textIndex >= static_cast<int>(phrase.Texts().size()))
        return onDone();
    auto node = templateNode->Clone(Core::Ref<Stage::Node>(&_messageGroup->GetNode()));
    node->SetActive(true);
    auto message = node->GetComponent<DialogueMessage>();
    if (!message) return onDone();
    // Kept so that Clear can destroy the bubble; earlier bubbles stay in the chat until then.
    _messages.push_back(message);
    auto npc = Npc(phrase.npc);
    auto icon = _characterIcons.find(phrase.npc);
    message->Set(phrase.Texts()[static_cast<std::size_t>(textIndex)], npc ? npc->name : std::string(),
                 icon != _characterIcons.end() ? icon->second : Core::Shared<Stage::Sprite>());
    // Rebuilt before scrolling, so the scroll works with a content height that includes the new
    // bubble.
    Stage::LayoutRebuilder::ForceRebuild(_messageGroup->GetNode());
    ScrollDown();
    // The handle is kept so that a tap can finish the bubble early. It is emptied before onDone
    // runs, because onDone can start the next bubble, which stores its own tween in the same
    // member.
    _showingMessageTween = message->Show(MessageDelay, Core::Callback<void()>(this, [this, onDone] {
                                             _showingMessageTween = {};
                                             onDone();
                                         }));
}

// Turning on fades the prompt from 0 to 0.4 and then loops between 0.4 and 1, at 0.45 for each
// half. Turning off either fades it out or, when called from Clear, hides it at once.
void DialogSmsController::ToggleSelectionBlinking(bool on, bool fromClear) {
    if (!_selectAnswer) return;
    if (on) {
        _selectAnswer->GetNode().SetActive(true);
        _selectAnswer->SetAlpha(0.0f);
        _selectionStartTween = _selectAnswer->DOFade(kSelectionFirstAlpha, kSelectionFirstFade).OnComplete([this] {
            _selectionTween = Stage::Sequence(this)
                                  .Append(_selectAnswer->DOFade(1.0f, kSelectionBlink))
                                  .Append(_selectAnswer->DOFade(kSelectionFirstAlpha, kSelectionBlink));
            _selectionTween.SetLoops(-1);
        });
        return;
    }
    // The first fade is stopped as well, since its completion would start the blinking again after
    // it was turned off.
    _selectionStartTween.Kill();
    _selectionTween.Kill();
    _selectionTween = {};
    if (fromClear) {
        _selectAnswer->SetAlpha(0.0f);
        _selectAnswer->GetNode().SetActive(false);
        return;
    }
    // The completion callback holds its own reference to the label instead of reading the member,
    // and checks that the label still exists.
    Core::Ref<Stage::CanvasGroup> label = _selectAnswer;
    // The length follows the current alpha, so the fade keeps one speed: from 1 it takes 0.45,
    // from 0.4 it takes 0.18.
    _selectionStartTween = _selectAnswer->DOFade(0.0f, _selectAnswer->Alpha() * kSelectionBlink).OnComplete([label] {
        if (label) label->GetNode().SetActive(false);
    });
}

void DialogSmsController::ScrollDown() {
    if (!_scroll) return;
    // A new message can arrive while the list is still scrolling; the old scroll is dropped so
    // that two do not pull on the same position.
    _scrollDownTween.Kill();
    // The messages do not react to input while the list moves. The closing step turns input back
    // on, also when this sequence has replaced one that was cut off.
    _scrollDownTween = Stage::Sequence(this)
                           .AppendCallback([this] {
                               if (_messageCanvasGroup) _messageCanvasGroup->SetInteractable(false);
                           })
                           .Append(_scroll->DOVerticalNormalizedPos(0.0f, ScrollDuration))
                           .AppendCallback([this] {
                               if (_messageCanvasGroup) _messageCanvasGroup->SetInteractable(true);
                           });
}

void DialogSmsController::SetMessagePadding(int padding) {
    if (!_messageGroup) return;
    auto value = _messageGroup->Padding();
    // Changes one component of the padding and writes the other three back as they were.
    value.w = static_cast<float>(padding);
    _messageGroup->SetPadding(value);
}

// Only shows the prompt. The dialogue itself is completed by the next tap, through
// OnContinueButtonClick, or by a skip.
void DialogSmsController::WaitForDialogueComplete() {
    if (_continueArrow) _continueArrow->SetActive(true);
    if (!_continue) return;
    _continue->GetNode().SetActive(true);
    if (auto animator = _continue->GetNode().GetComponent<Stage::Animator>()) animator->Play(kContinueFlashState);
    if (auto& testMachine = Core::TestMachineQuestWidget::Context()) testMachine->Dialog();
}

void DialogSmsController::OnContinueButton(Core::Ref<BaseButton> button) {
    (void)button;
    OnContinueButtonClick();
}

// A tap completes the dialogue only when the last phrase has been started and no bubble is moving.
// A moving bubble is finished instead, so the last one takes one tap to finish and another to
// close. With phrases left and no moving bubble, the tap does nothing.
void DialogSmsController::OnContinueButtonClick() {
    if (!IsRunning()) return;
    if (IsLastPhraseShown() && !_showingMessageTween.IsActive()) return CompleteDialogue(false);
    // A tap on a bubble still popping in finishes it, and the next one starts its delay at once.
    if (_showingMessageTween.IsActive()) {
        // Works on a copy of the handle, because completing the tween can run the callback that
        // empties the member or fills it with the next bubble's tween.
        auto running = _showingMessageTween;
        running.Complete(true);
    }
}

// Unlike a tap, a skip does not wait for the bubble or the remaining phrases.
void DialogSmsController::SkipDialog() { CompleteDialogue(true); }

void DialogSmsController::DetachListeners() {
    if (!_listenersAttached) return;
    // The flag goes down together with the listeners, so the next PrepareForActivation attaches
    // them again and a repeated Clear does nothing here.
    _listenersAttached = false;
    if (_continueButton) _continueButton->RemoveClickListener(this, &DialogSmsController::OnContinueButton);
    if (_scrollButton) _scrollButton->RemoveClickListener(this, &DialogSmsController::OnContinueButton);
    if (auto curtain = CurtainController::Instance()) curtain->OnSkip.Remove(this, &DialogSmsController::SkipDialog);
}

void DialogSmsController::Clear() {
    DetachListeners();
    // Tweens stop before the options and bubbles below are destroyed, so none goes on driving a
    // node that is gone or calls back into the chat.
    for (auto* tween : {&_timeTween, &_scrollDownTween, &_showingMessageTween, &_selectionTween}) {
        tween->Kill();
        *tween = {};
    }
    _selectionStartTween.Kill();
    // Takes the immediate path, leaving the prompt transparent and inactive with no fade still
    // running.
    ToggleSelectionBlinking(false, true);
    for (auto& option : _dialogueOptions) {
        if (!option) continue;
        // Disposed while its node still exists, then the node is destroyed; the bubbles below
        // follow the same order.
        option->Dispose();
        option->GetNode().Destroy();
    }
    _dialogueOptions.clear();
    for (auto& message : _messages) {
        if (!message) continue;
        message->Dispose();
        message->GetNode().Destroy();
    }
    _messages.clear();
}

}  // namespace Quorlin::Game
