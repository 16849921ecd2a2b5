/*
 * Runs a dialogue viewer's life from Load through Activate to a single OnDialogueHide, leaving
 * phrases and avatars to the subclass. Load takes a new generation and waits for the characters,
 * Activate animates the viewer in and schedules the first phrase, and CompleteDialogue, reached
 * directly or through a skip, raises the event, after a hide animation when the viewer closes. The
 * callbacks that start and end a dialogue capture its generation and do nothing once that has
 * changed, while _running guards against a second end.
 */
#include "location/story/DialogueController.h"

#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "framework/log/SkipperWidget.h"
#include "library/core/LocaleLibData.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/story/DialogLibItem.h"
#include "location/cutscenes/CutsceneHider.h"
#include "location/decor/panels/HiderController.h"
#include "location/decor/panels/SelectionEndPanel.h"
#include "location/story/QuestsCutscenesController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tween.h"
#include "ui/widgets/buttons/IconButton.h"

namespace Quorlin::Game {

namespace {

using Skipper = Core::SkipperWidget;
// The skip handler is added and removed with this one tag, so that both calls name the same
// registration.
constexpr auto kSkipTag = Skipper::SkipHandlerTagType::NotDefined;

std::string CutsceneHiderText() {
    auto library = LocaleLibrary::Instance();
    return library && library->Locale() ? library->Locale()->overlays.cutsceneHider : std::string();
}

bool QuestCutscenesSkipping() {
    auto cutscenes = QuestsCutscenesController::Instance();
    return cutscenes && cutscenes->IsSkipCutsceneState();
}

}  // namespace

void DialogueController::Bind(Core::Fields& fields) {
    Stage::Component::Bind(fields);
    FIELDS(fields, _skipButton);
}

void DialogueController::Load(Core::Shared<DialogLibItem> dialogue, bool needClose) {
    // Read before the new dialogue replaces the old one; on the first load there is none and the
    // id stays 0.
    if (_dialogueLibItem) _previousDialogueLibItemId = _dialogueLibItem->id;
    _dialogueLibItem = std::move(dialogue);
    _needClose = needClose;
    _phraseIndex = 0;
    _textIndex = 0;
    // Outdates what the previous dialogue still has pending: if the characters of generation 1
    // arrive after a second Load has made it 2, the callback below compares 1 with 2 and does not
    // activate.
    ++_generation;
    _running = true;
    const unsigned generation = _generation;
    LoadCharacters(Core::Callback<void()>(this, [this, generation] {
        if (generation == _generation && _running) Activate();
    }));
    // If LoadCharacters calls back at once, Activate has already run by the time OnLoad is
    // reached.
    OnLoad();
}

void DialogueController::Activate() {
    if (!_dialogueLibItem) {
        Core::Debug::LogError("GameDialogueController:  Activate -> Tried activate null dialogue!");
        _running = false;
        return RaiseHide(_needClose, false);
    }
    if (_skipButton && _skipButton->Btn) {
        // Activate runs again for later dialogues on the same viewer, so the listener comes off
        // before it is added and one tap stays one call.
        _skipButton->Btn->RemoveClickListener(this, &DialogueController::OnSkipButton);
        _skipButton->Btn->AddClickListener(this, &DialogueController::OnSkipButton);
    }
    GetNode().SetActive(true);
    if (_isActive) return NextDialogue();
    PrepareForActivation();
    AnimateShow({});
    const unsigned generation = _generation;
    Stage::Tween::DelayedCall(
        this, FIRST_PHRASE_DELAY, [this, generation] { FirstPhrase(generation); }, false);
}

void DialogueController::FirstPhrase(unsigned generation) {
    if (generation == _generation && _running) NextDialogue();
}

void DialogueController::PrepareForActivation() {
    if (_skipButton) _skipButton->GetNode().SetActive(false);
}

// The skip handler is registered from the button's Show callback, not before; without a usable
// button it is not registered here and onDone follows at once.
void DialogueController::AnimateShow(Core::Callback<void()> onDone) {
    if (!_skipButton) return onDone();
    // A panel is made ready at its first activation.
    _skipButton->GetNode().SetActive(true);
    if (!_skipButton->IsInitialized() || _skipButton->IsDisposed()) return onDone();
    _skipButton->Show(Core::Callback<void()>(this, [this, onDone] {
        Skipper::AddSkipHandler(this, &DialogueController::SkipBySkipper, kSkipTag);
        onDone();
    }));
}

void DialogueController::AnimateHide(Core::Callback<void()> onDone) {
    Skipper::RemoveSkipHandler(this, &DialogueController::SkipBySkipper, kSkipTag);
    if (_skipButton && _skipButton->IsInitialized()) _skipButton->Hide();
    onDone();
}

// Raises no event and leaves the generation alone, so a hide animation under way can still report
// its end. Close moves the generation first, because that callback checks nothing else.
void DialogueController::Deactivate() {
    Clear();
    if (_skipButton && _skipButton->Btn) _skipButton->Btn->RemoveClickListener(this, &DialogueController::OnSkipButton);
    Skipper::RemoveSkipHandler(this, &DialogueController::SkipBySkipper, kSkipTag);
    _running = false;
    GetNode().SetActive(false);
}

void DialogueController::Close() {
    ++_generation;
    _running = false;
    _isActive = false;
    Deactivate();
}

void DialogueController::Dispose() {
    if (_skipButton && _skipButton->IsInitialized() && !_skipButton->IsDisposed()) _skipButton->Dispose();
    GetNode().Destroy();
}

void DialogueController::CompleteDialogue(bool skipped) {
    // Taps during the hide animation and the skip's delayed call come after the end: the
    // dialogue has ended once already.
    if (!_running) return;
    // Cleared before the event goes out: a listener may load the next dialogue from inside it, and
    // clearing the flag afterwards would stop that one.
    _running = false;
    // A cutscene skip forces the closing path: even with _needClose false the listeners get true
    // as their first argument, after the hide animation.
    if (_needClose || QuestCutscenesSkipping()) {
        const unsigned generation = _generation;
        AnimateHide(Core::Callback<void()>(this, [this, generation, skipped] {
            if (generation == _generation) RaiseHide(true, skipped);
        }));
        return;
    }
    RaiseHide(false, skipped);
}

void DialogueController::RaiseHide(bool needClose, bool skipped) { OnDialogueHide.Raise(needClose, skipped); }

void DialogueController::OnSkipButton(Core::Ref<BaseButton> button) {
    (void)button;
    OnSkipBtnClick();
}

void DialogueController::OnSkipBtnClick() { ShowSkipAlert(); }

void DialogueController::ShowSkipAlert() {
    GameWindowManager::OpenSkipQuestWindow({}, Core::Callback<void()>(this, &DialogueController::Skip), false);
}

void DialogueController::SkipBySkipper() {
    Skipper::RemoveSkipHandler(this, &DialogueController::SkipBySkipper, kSkipTag);
    Skip();
}

void DialogueController::Skip() {
    if (!_running) return;
    if (auto hiders = HiderController::Instance()) {
        if (auto hider = hiders->CreateCutsceneHider(CUTSCENE_HIDER_AUTO_CLOSE)) {
            hider->Load(CutsceneHiderText());
            hider->Show();
        }
    }
    // The dialogue keeps running under the cover until the delay is over. A second skip within
    // that time schedules a second call, which CompleteDialogue ignores because _running is false
    // by then.
    const unsigned generation = _generation;
    Stage::Tween::DelayedCall(
        this, SKIP_COMPLETE_DELAY, [this, generation] { CompleteSkipped(generation); }, true);
}

void DialogueController::CompleteSkipped(unsigned generation) {
    // The skip belongs to the dialogue it was asked for, never to the one after it.
    if (generation == _generation) CompleteDialogue(true);
}

}  // namespace Quorlin::Game
