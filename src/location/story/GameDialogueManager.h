#pragma once

#include <memory>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class DialogLibItem;
class DialogSmsController;
class DialogueController;
class GameDialogueController;

namespace Dialogue {

/// One dialogue request as the viewers take it: the record and whether the viewer closes after it.
struct DialogInfo {
    Core::Shared<DialogLibItem> libItem;
    bool needClose = false;
};

class ShowDialogueProcess;

}  // namespace Dialogue

/// Shows the story's dialogues one at a time: queues requests that come while one shows, refuses
/// a dialogue already showing or waiting, picks the conversation or the phone-chat viewer by the
/// record's type, counts the player's taps, logs each dialogue's start and end for analytics and
/// calls each requester back exactly once. One per loading run.
class GameDialogueManager : public Core::Object {
public:
    static constexpr const char* COMMON_DIALOGUE_TEMPLATE = "CommonDialogue";
    static constexpr const char* SMS_DIALOGUE_TEMPLATE = "SMSDialogue";

    /// Makes the manager and its instance; a second one throws.
    static Core::Shared<GameDialogueManager> Create();
    static Core::Ref<GameDialogueManager> Instance();

    /// Makes both viewers from their templates under the scene's dialogue layer, inactive.
    void Load(Core::Ref<Stage::Node> dialoguesLayer);
    /// Takes viewers made elsewhere (a test, a tool): each is initialised and deactivated.
    void Load(Core::Ref<DialogueController> commonDialogue, Core::Ref<DialogueController> smsDialogue);

    /// Shows the dialogue now or after those waiting; `onDone` runs when it ends, or at once when
    /// the request is refused (no record, or the same dialogue already showing or waiting).
    void ShowDialogue(Core::Shared<DialogLibItem> dialogue, bool needClose, Core::Callback<void()> onDone);
    /// Withdraws a request whose requester has stopped: a waiting one leaves the queue, the one
    /// showing closes its viewer at once and the next waiting one follows. Either way the
    /// requester is called back, as at an end, so that nothing stays waiting on it.
    void WithdrawDialogue(int dialogueId);
    bool HasActiveDialogue() const;
    std::size_t PendingCount() const { return _pendingDialogues.size(); }
    void Dispose();

    Core::Ref<DialogueController> CommonDialogue() const { return _commonDialogue; }
    Core::Ref<DialogueController> SmsDialogue() const { return _smsDialogue; }

    /// The record of the dialogue that just ended.
    Core::Event<Core::Shared<DialogLibItem>> OnDialogueHide;
    /// A dialogue ended and none waits.
    Core::Event<> OnDialoguesComplete;

private:
    void ShowNextDialogue(Core::Shared<Dialogue::ShowDialogueProcess> request);
    void ProcessShowNextDialogue(const Dialogue::DialogInfo& info, Core::Callback<void()> onShown);
    void OnViewerHide(bool needClose, bool skipped);
    void OnCurrentDialogueHide(bool needClose);
    void TryShowPendingDialogue();
    void DetachViewer();
    Core::Ref<DialogueController> PickViewer(const DialogLibItem& dialogue);

    static inline Core::Shared<GameDialogueManager> _instance;

    Core::Ref<Stage::Node> _dialoguesLayer;
    Core::Ref<DialogueController> _commonDialogue;
    Core::Ref<DialogueController> _smsDialogue;
    std::vector<Core::Shared<Dialogue::ShowDialogueProcess>> _pendingDialogues;
    Core::Shared<Dialogue::ShowDialogueProcess> _currentShowDialogueProcess;
    Core::Ref<DialogueController> _currentDialogueViewer;
    /// The inner completion of the current request: run once, when its viewer ends the dialogue.
    Core::Callback<void()> _currentOnShown;
};

}  // namespace Quorlin::Game
