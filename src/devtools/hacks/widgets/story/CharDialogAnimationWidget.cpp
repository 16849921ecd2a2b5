/*
 * Builds a two-phrase dialogue from dropdown choices and plays it on the location screen. The left
 * and right lists choose the members, the first and second lists choose which member speaks each
 * phrase, and the emotion lists are refilled from that speaker. Changes therefore run one way:
 * member, speaker, emotions. Apply reads the stored characters and the chosen emotions, switches
 * the location to its cutscene state, starts the dialogue and closes the widget.
 */
#include "devtools/hacks/widgets/story/CharDialogAnimationWidget.h"

#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcLibrary.h"
#include "library/records/story/DialogLibItem.h"
#include "location/screen/states/LocationSceneStateMachine.h"
#include "location/story/GameDialogueManager.h"
#include "stage/canvas/controls/Dropdown.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(CharDialogAnimationWidget);

namespace {

/// The list's chosen option, empty when it has none.
std::string Chosen(const Core::Ref<Stage::Dropdown>& list) {
    if (!list) return {};
    const auto& options = list->Options();
    const int value = list->Value();
    // The range check covers an emotion list that was filled with no entries: the phrase then gets
    // an empty emotion.
    return value >= 0 && value < static_cast<int>(options.size()) ? options[value] : std::string();
}

void FillEmotions(const Core::Ref<Stage::Dropdown>& list, const Core::Shared<NpcLibItem>& npc) {
    // A missing character empties the list, so the emotions of the speaker before it cannot be
    // chosen.
    if (list) list->SetOptions(npc ? npc->emotion : std::vector<std::string>{});
}

DialogLibItem::Phrases Phrase(const Core::Shared<NpcLibItem>& npc, const std::string& emotion) {
    DialogLibItem::Phrases phrase;
    // The spoken text names what is being tested: the title, the joining words, then the emotion.
    // Without a character the title is empty and the id below is 0.
    phrase.text = std::vector<std::string>{(npc ? npc->title : std::string()) +
                                           CharDialogAnimationWidget::kEmotionJoin + emotion};
    phrase.npc = npc ? npc->id : 0;
    phrase.emotion = emotion;
    return phrase;
}

}  // namespace

void CharDialogAnimationWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    FIELDS(fields, _startBtn, _closeBtn, _leftChar, _rightChar, _firstChar, _firstEmotion, _secondChar, _secondEmotion);
}

void CharDialogAnimationWidget::Initialize() {
    if (_startBtn) _startBtn->AddClickListener(this, &CharDialogAnimationWidget::OnApply);
    if (_closeBtn) _closeBtn->AddClickListener(this, &CharDialogAnimationWidget::OnClose);
    if (_firstChar) _firstChar->OnValueChanged.Add(this, &CharDialogAnimationWidget::OnFirstCharChanged);
    if (_secondChar) _secondChar->OnValueChanged.Add(this, &CharDialogAnimationWidget::OnSecondCharChanged);

    std::vector<std::string> titles;
    if (auto npcs = NpcLibrary::Instance())
        for (const auto& npc : npcs->EnumerateItems()) {
            _npcList.push_back(npc);
            titles.push_back(npc->title);
        }
    for (const auto& list : {_leftChar, _rightChar}) {
        if (!list) continue;
        list->SetOptions(titles);
    }
    // Attached only once the titles are in, so filling the lists cannot reach these handlers; the
    // calls below run them with the entry each list settled on.
    if (_leftChar) _leftChar->OnValueChanged.Add(this, &CharDialogAnimationWidget::OnLeftCharChanged);
    if (_rightChar) _rightChar->OnValueChanged.Add(this, &CharDialogAnimationWidget::OnRightCharChanged);

    // A list keeps its value within its entries: with one character the right list starts on it.
    const auto start = [](const Core::Ref<Stage::Dropdown>& list, int entry) {
        if (!list) return 0;
        list->SetValue(entry, false);
        return list->Value();
    };
    // Members come before speakers, because the speaker handlers look the character up in _leftNpc
    // and _rightNpc. With all lists present and two or more entries in each, the first phrase
    // starts with the left member and the second with the right.
    OnLeftCharChanged(start(_leftChar, 0));
    OnRightCharChanged(start(_rightChar, 1));
    OnFirstCharChanged(start(_firstChar, 0));
    OnSecondCharChanged(start(_secondChar, 1));
}

void CharDialogAnimationWidget::OnDismiss() {
    HUDWidget::OnDismiss();
    for (const auto& button : {_startBtn, _closeBtn})
        if (button) button->RemoveListenersOf(this);
    // The two emotion lists are not here because no listener is put on them; their values are read
    // on apply.
    for (const auto& list : {_leftChar, _rightChar, _firstChar, _secondChar})
        if (list) list->OnValueChanged.RemoveAll(this);
}

Core::Shared<NpcLibItem> CharDialogAnimationWidget::NpcByOption(const Core::Ref<Stage::Dropdown>& list,
                                                                int index) const {
    if (!list || index < 0 || index >= static_cast<int>(list->Options().size())) return {};
    const std::string& title = list->Options()[index];
    // The match is by title, so of two characters with the same title the one earlier in _npcList
    // is returned.
    for (const auto& npc : _npcList)
        if (npc->title == title) return npc;
    return {};
}

Core::Shared<NpcLibItem> CharDialogAnimationWidget::Speaker(int index) const {
    return index == 0 ? _leftNpc : _rightNpc;
}

void CharDialogAnimationWidget::OnLeftCharChanged(int index) {
    _leftNpc = NpcByOption(_leftChar, index);
    // The first speaker may be the member just replaced, so it is looked up again and its emotions
    // are refilled.
    OnFirstCharChanged(_firstChar ? _firstChar->Value() : 0);
}

void CharDialogAnimationWidget::OnRightCharChanged(int index) {
    _rightNpc = NpcByOption(_rightChar, index);
    OnSecondCharChanged(_secondChar ? _secondChar->Value() : 1);
}

void CharDialogAnimationWidget::OnFirstCharChanged(int index) {
    _firstNpc = Speaker(index);
    FillEmotions(_firstEmotion, _firstNpc);
}

void CharDialogAnimationWidget::OnSecondCharChanged(int index) {
    _secondNpc = Speaker(index);
    FillEmotions(_secondEmotion, _secondNpc);
}

Core::Shared<DialogLibItem> CharDialogAnimationWidget::BuildDialogue() const {
    auto dialogue = Core::MakeShared<DialogLibItem>();
    dialogue->id = 0;
    dialogue->type = DialogLibItem::DIALOGUE_TYPE_COMMON;
    // Members go by side and phrases by speaking order. With ids 7 on the left and 9 on the right,
    // and the speaker lists at 1 and 0, the members are 7, 9 and the phrases belong to 9, then 7.
    dialogue->members = {{_leftNpc ? _leftNpc->id : 0, DialogLibItem::DIALOGUE_MEMBER_SIDE_LEFT_FIRST},
                         {_rightNpc ? _rightNpc->id : 0, DialogLibItem::DIALOGUE_MEMBER_SIDE_RIGHT_FIRST}};
    dialogue->phrases = {Phrase(_firstNpc, Chosen(_firstEmotion)), Phrase(_secondNpc, Chosen(_secondEmotion))};
    return dialogue;
}

void CharDialogAnimationWidget::OnApply(Core::Ref<BaseButton>) {
    auto dialogue = BuildDialogue();
    if (auto machine = LocationSceneStateMachine::Instance()) machine->SwitchToCutsceneState();
    // The widget is gone by the dialogue's end: the return to idle belongs to no one.
    auto backToIdle = Core::Callback<void()>::Unowned([] {
        if (auto machine = LocationSceneStateMachine::Instance()) machine->SwitchToIdleState(false);
    });
    if (auto dialogues = GameDialogueManager::Instance())
        dialogues->ShowDialogue(dialogue, true, backToIdle);
    else
        backToIdle();
    CloseWidgetAndMenu();
}

void CharDialogAnimationWidget::OnClose(Core::Ref<BaseButton>) { CloseThroughNode(); }

}  // namespace Quorlin::Game::HUDDebug
