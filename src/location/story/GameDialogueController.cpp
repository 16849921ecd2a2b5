/*
 * Plays a conversation phrase by phrase in the common viewer. LoadCharacters fills the left and
 * right slots and their name plates from the record's members, and PrepareForActivation connects
 * the curtain, whose next tap reaches TryContinueDialogue and then NextDialogue. NextDialogue
 * advances _phraseIndex over the phrases and _textIndex over those that had text, while LoadPhrase
 * updates the panel and both slots for the current index. The characters are drawn through a
 * render handler that is taken in AnimateShow, retaken in OnUpdate when sizes change, and released
 * on hide, close or dispose.
 */
#include "location/story/GameDialogueController.h"

#include <array>
#include <utility>

#include "framework/Debug.h"
#include "framework/log/TestMachineQuestWidget.h"
#include "framework/process/ParallelProcess.h"
#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcLibrary.h"
#include "library/records/story/DialogLibItem.h"
#include "location/cutscenes/CurtainController.h"
#include "location/cutscenes/CutscenesController.h"
#include "location/cutscenes/SkipCutsceneReceiver.h"
#include "location/story/DialogCharacter.h"
#include "location/story/DialoguePhrasePanel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/MetaRecords.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/RenderHandler.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/Camera.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(GameDialogueController);

namespace {

/// The start steps of the first dialogue, by phrase index.
constexpr std::array<std::pair<const char*, const char*>, 4> kFirstDialogSteps{{
    {"sms2", "start"},
    {"dialog", "tavik2"},
    {"dialog", "morwe1"},
    {"dialog", "tavik3"},
}};

// Gives an empty result when the library does not exist, so callers test the item before reading
// it; LoadCharacters then skips that member, leaving its slot disabled.
Core::Shared<NpcLibItem> Npc(int id) {
    auto library = NpcLibrary::Instance();
    return library ? library->GetItem(id) : Core::Shared<NpcLibItem>();
}

}  // namespace

void GameDialogueController::Bind(Core::Fields& fields) {
    DialogueController::Bind(fields);
    FIELDS(fields, _chapterBg, _leftCharacter, _rightCharacter, _characterProjection, _phrasePanel);
    METHODS(fields, CheckSkipFlag);
}

void GameDialogueController::Init() {
    if (_phrasePanel) _phrasePanel->Init();
}

void GameDialogueController::Load(Core::Shared<DialogLibItem> dialogue, bool needClose) {
    LoadBg();
    DialogueController::Load(std::move(dialogue), needClose);
}

// Each lookup may come back empty, in which case the background keeps the sprite it already has.
// The factory's sprite serves just to confirm the lookup and to supply the name handed to the
// image.
void GameDialogueController::LoadBg() {
    if (!_chapterBg) return;
    auto assets = GameAssetsController::Instance();
    auto factory =
        assets ? assets->GetAssetFactory(GameAssetsController::MAIN_UI_BUNDLE(), false) : Core::Shared<IAssetFactory>();
    auto sprite = factory ? factory->GetSprite(BACKGROUND_SPRITE, true) : Core::Shared<Stage::Sprite>();
    if (sprite) _chapterBg->SetSprite(sprite->Name());
}

// Both slots are disabled first, so a side with no member in this record does not keep the
// character of the previous dialogue on screen. Each usable member then adds one loading action,
// and onDone is handed to the process that runs them side by side.
void GameDialogueController::LoadCharacters(Core::Callback<void()> onDone) {
    if (_leftCharacter) _leftCharacter->Disable();
    if (_rightCharacter) _rightCharacter->Disable();
    auto preload = Core::MakeShared<Core::ParallelProcess>();
    if (_dialogueLibItem) {
        for (const auto& member : _dialogueLibItem->members) {
            auto npc = Npc(member.npc);
            Core::Ref<DialogCharacter> slot;
            bool isLeft = false;
            if (member.side == DialogLibItem::DIALOGUE_MEMBER_SIDE_LEFT_FIRST) {
                slot = _leftCharacter;
                isLeft = true;
            } else if (member.side == DialogLibItem::DIALOGUE_MEMBER_SIDE_RIGHT_FIRST) {
                slot = _rightCharacter;
            }
            // A member with an unknown side or no NPC record adds neither a name nor a loading
            // action, so the rest of the cast still loads.
            if (!slot || !npc) continue;
            if (_phrasePanel) _phrasePanel->SetName(isLeft, npc->name);
            preload->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, [slot, npc](Core::ProcessDone done) {
                // A slot that has gone by the time the action runs must still report done, or the
                // preload would keep waiting for it.
                if (!slot) return done();
                slot->SetCharacter(npc, std::move(done));
            }));
        }
    }
    preload->Execute(std::move(onDone));
}

void GameDialogueController::PrepareForActivation() {
    DialogueController::PrepareForActivation();
    // Dropping earlier subscriptions first keeps a repeated activation from adding the handlers
    // twice, which would make one tap count as two.
    UnsubscribeCurtain();
    if (auto curtain = CurtainController::Instance()) {
        curtain->OnSkip.Add(this, &GameDialogueController::SkipDialog);
        curtain->OnNext.Add(this, &GameDialogueController::TryContinueDialogue);
    }
    SkipCutsceneReceiver::OnAvailableSkip.Add(this, &GameDialogueController::OnAvailable_SkipCutscene);
}

void GameDialogueController::UnsubscribeCurtain() {
    if (auto curtain = CurtainController::Instance()) {
        curtain->OnSkip.Remove(this, &GameDialogueController::SkipDialog);
        curtain->OnNext.Remove(this, &GameDialogueController::TryContinueDialogue);
    }
    SkipCutsceneReceiver::OnAvailableSkip.Remove(this, &GameDialogueController::OnAvailable_SkipCutscene);
}

void GameDialogueController::TakeRender() {
    // The old handler goes back before a new one is asked for. If the HUD or the projection is
    // absent, the viewer is left without a handler and OnUpdate does nothing.
    ReleaseRender();
    auto hud = GameUIController::Instance();
    if (!hud || !_characterProjection) return;
    // Both sizes are remembered as they are at this moment; OnUpdate compares against them to
    // decide whether the render is out of date.
    _renderedScreen = Stage::Camera::ScreenSize();
    const Stage::Rect area = _characterProjection->LocalRect();
    _renderedArea = {area.width, area.height};
    _renderHandler = hud->RenderCharactersInto(_characterProjection);
}

void GameDialogueController::OnUpdate() {
    if (!_isActive || !_renderHandler || !_characterProjection) return;
    // A turned screen: the texture takes the new size and the camera the UI camera's new fit,
    // once the canvas has its new size too.
    const glm::ivec2 screen = Stage::Camera::ScreenSize();
    const Stage::Rect area = _characterProjection->LocalRect();
    // Either size can trigger a retake. When a 1080x1920 screen turns to 1920x1080, the changed
    // screen size retakes the render at once; if the canvas is resized a frame later, the changed
    // area retakes it again at the final layout. Screen sizes of 1 or less are ignored.
    if (_renderHandler->IsInitialized() && screen.x > 1 && screen.y > 1 &&
        (screen != _renderedScreen || glm::vec2(area.width, area.height) != _renderedArea))
        TakeRender();
    _renderHandler->UpdateUV();
}

// Emptying the handle makes repeated calls harmless, which matters because hide, close, dispose
// and TakeRender all come through here.
void GameDialogueController::ReleaseRender() {
    if (_renderHandler) _renderHandler->Release();
    _renderHandler = {};
}

void GameDialogueController::AnimateShow(Core::Callback<void()> onDone) {
    _isActive = true;
    TakeRender();
    if (_phrasePanel) _phrasePanel->Show({});
    DialogueController::AnimateShow(std::move(onDone));
}

// Runs in a chain: the panel hides, then the base animation runs, then the render is released,
// then onDone is called. Clearing _isActive first stops OnUpdate from retaking the render during
// the hide, while the handler itself stays until the base animation has ended.
void GameDialogueController::AnimateHide(Core::Callback<void()> onDone) {
    _isActive = false;
    auto hideBase = Core::Callback<void()>(this, [this, onDone] {
        DialogueController::AnimateHide(Core::Callback<void()>(this, [this, onDone] {
            ReleaseRender();
            onDone();
        }));
    });
    if (!_phrasePanel) return hideBase();
    _phrasePanel->Hide(hideBase);
}

void GameDialogueController::Clear() {
    if (_phrasePanel) _phrasePanel->Clear();
    if (_leftCharacter) _leftCharacter->Clear();
    if (_rightCharacter) _rightCharacter->Clear();
    _dialogueLibItem = {};
    UnsubscribeCurtain();
}

void GameDialogueController::Close() {
    DialogueController::Close();
    ReleaseRender();
}

void GameDialogueController::Dispose() {
    Deactivate();
    ReleaseRender();
    DialogueController::Dispose();
}

// Moves to the next phrase that has text, or completes the dialogue when none is left. With the
// texts "Hi", "" and "Bye", and both counters at 0, the first call stops with _phraseIndex 1 and
// _textIndex 1, the second passes the empty phrase and stops at 3 and 2, and the third completes.
void GameDialogueController::NextDialogue() {
    if (_phrasePanel) _phrasePanel->ShowNextPageBtn();
    if (!_dialogueLibItem) {
        if (_previousDialogueLibItemId != 0)
            Core::Debug::LogError("_dialogueLibItem is null, _previousDialogueLibItemId = " +
                                  std::to_string(_previousDialogueLibItemId));
        return CompleteDialogue(false);
    }
    // Phrases without text are passed over in one loop.
    while (true) {
        // Checked on each pass, before the record is read again, so a dialogue that has stopped
        // meanwhile goes no further.
        if (!IsRunning()) return;
        const auto& phrases = _dialogueLibItem->phrases;
        if (_phraseIndex >= static_cast<int>(phrases.size())) return CompleteDialogue(false);
        // LoadPhrase and the step log both read the index of the current phrase, so they must run
        // before the increment. They also run for phrases without text.
        LoadPhrase();
        TryLogFirstDialog(_phraseIndex);
        const auto& phrase = phrases[static_cast<std::size_t>(_phraseIndex)];
        ++_phraseIndex;
        if (!phrase.text) {
            Core::Debug::LogError("phrase is null in _dialogueLibItem id: " + std::to_string(_dialogueLibItem->id));
            continue;
        }
        if (phrase.text->empty()) continue;
        ++_textIndex;
        return;
    }
}

// Needs a record and a valid _phraseIndex, which NextDialogue has checked. Of the phrase's texts,
// the first is the one shown.
void GameDialogueController::LoadPhrase() {
    const auto& phrase = _dialogueLibItem->phrases[static_cast<std::size_t>(_phraseIndex)];
    const bool textSet = !phrase.Texts().empty() && !phrase.Texts().front().empty();
    if (textSet && _phrasePanel) _phrasePanel->SetPhraseText(phrase.Texts().front());
    if (_leftCharacter) UpdateSlot(*_leftCharacter, true, phrase.npc, phrase.emotion, textSet);
    if (_rightCharacter) UpdateSlot(*_rightCharacter, false, phrase.npc, phrase.emotion, textSet);
    if (_phrasePanel) {
        // With three phrases, index 2 is the last, since 2 + 1 >= 3.
        const bool last = _phraseIndex + 1 >= static_cast<int>(_dialogueLibItem->phrases.size());
        if (last)
            _phrasePanel->ShowDescriptionPanel();
        else
            _phrasePanel->HideDescriptionPanel();
    }
    // Stored after both slots are updated, so an emotion callback that runs inside UpdateSlot
    // still compares with the speaker of the previous phrase.
    _lastPhraseNpcId = phrase.npc;
}

// Disables the slot unless its character is the speaker. For a speaker whose phrase has no text
// the slot stays as it was, because NextDialogue passes straight on to another phrase.
void GameDialogueController::UpdateSlot(DialogCharacter& slot, bool isLeft, int speaker, const std::string& emotion,
                                        bool textSet) {
    if (!slot.Npc() || slot.Npc()->id != speaker) return slot.Disable();
    if (!textSet) return;
    if (_phrasePanel) _phrasePanel->ShowName(isLeft);
    Core::Ref<DialogCharacter> watched(&slot);
    slot.Enable(Core::Callback<void()>(this, [this, watched, speaker, emotion] {
        // The flag is true when the speaker has changed. The reference is tested here, so a
        // character that has gone by then is skipped.
        if (watched) watched->SetEmotion(emotion, speaker != _lastPhraseNpcId);
    }));
}

// The first tap during a text change just finishes that change; moving on takes another tap, and
// also needs IsSkipAvailable.
void GameDialogueController::TryContinueDialogue() {
    if (!IsRunning()) return;
    if (_phrasePanel && _phrasePanel->CheckPhraseTextEnd()) return;
    if (CutscenesController::IsSkipAvailable) NextDialogue();
}

int GameDialogueController::GetPhrasesAmount() const {
    if (!_dialogueLibItem) return 0;
    int amount = 0;
    for (const auto& phrase : _dialogueLibItem->phrases)
        for (const auto& text : phrase.Texts())
            if (!text.empty()) ++amount;
    return amount;
}

void GameDialogueController::OnAvailable_SkipCutscene() {
    // Equal counts mean the last text is on screen. For "Hi", "" and "Bye", one text to a phrase,
    // the amount is 2, and _textIndex reaches 2 with "Bye".
    if (GetPhrasesAmount() == _textIndex) CheckSkipFlag();
    if (auto& testMachine = Core::TestMachineQuestWidget::Context()) testMachine->Dialog();
}

void GameDialogueController::CheckSkipFlag() {
    if (_phrasePanel) _phrasePanel->ShowNextPageBtn();
}

// Passes true, where running out of phrases passes false; both ends go through CompleteDialogue.
void GameDialogueController::SkipDialog() { CompleteDialogue(true); }

// Index 1 of the first dialogue logs "dialog" with "tavik2"; index 4 and beyond lie outside the
// table and log nothing.
void GameDialogueController::TryLogFirstDialog(int phraseIndex) {
    if (!_dialogueLibItem || _dialogueLibItem->id != FIRST_DIALOGUE_ID) return;
    if (phraseIndex < 0 || phraseIndex >= static_cast<int>(kFirstDialogSteps.size())) return;
    const auto& [type, status] = kFirstDialogSteps[static_cast<std::size_t>(phraseIndex)];
    GameAnalyticsController::LogEvent(StartStepMetaData(type, status, "START_STEP", EBroadcastChannel::Default));
}

}  // namespace Quorlin::Game
