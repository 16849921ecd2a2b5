/*
 * Runs story dialogues one after another through two viewers kept for the manager's lifetime. A
 * request becomes a ShowDialogueProcess that either starts at once or waits in _pendingDialogues;
 * executing it leads to ProcessShowNextDialogue, which picks a viewer and loads the record. When
 * the viewer reports its hide, the requester is called back, OnCurrentDialogueHide clears the
 * current state, and the next waiting request starts. _currentShowDialogueProcess marks the
 * manager as busy, so the order in which it is set and cleared decides whether a new request shows
 * or queues.
 */
#include "location/story/GameDialogueManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "framework/Debug.h"
#include "library/records/story/DialogLibItem.h"
#include "location/cutscenes/CurtainController.h"
#include "location/story/DialogSmsController.h"
#include "location/story/DialogueController.h"
#include "location/story/GameDialogueController.h"
#include "location/story/ShowDialogueProcess.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/MetaRecords.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

// Any missing piece, from the assets controller to the component, gives an empty viewer instead of
// an exception. The manager can then still be loaded, and dialogues of that type take the path for
// no viewer in ProcessShowNextDialogue.
template <class T>
Core::Ref<T> InstantiateViewer(const char* templateName, const Core::Ref<Stage::Node>& layer) {
    auto assets = GameAssetsController::Instance();
    auto factory =
        assets ? assets->GetAssetFactory(GameAssetsController::MAIN_UI_BUNDLE(), false) : Core::Shared<IAssetFactory>();
    if (!factory) return {};
    auto node = factory->InstantiateObject(templateName, layer, false);
    if (!node) return {};
    auto viewer = node->template GetComponent<T>();
    if (!viewer) Core::Debug::LogErrorFormat("GameDialogueManager: the template {0} has no viewer", templateName);
    return viewer;
}

}  // namespace

Core::Shared<GameDialogueManager> GameDialogueManager::Create() {
    // Dispose empties _instance, so a new manager can be created after the old one has been
    // disposed.
    if (_instance) throw std::logic_error("there must be only one GameDialogueManager!");
    _instance = Core::MakeShared<GameDialogueManager>();
    return _instance;
}

Core::Ref<GameDialogueManager> GameDialogueManager::Instance() { return _instance; }

void GameDialogueManager::Load(Core::Ref<Stage::Node> dialoguesLayer) {
    _dialoguesLayer = dialoguesLayer;
    auto common = InstantiateViewer<GameDialogueController>(COMMON_DIALOGUE_TEMPLATE, dialoguesLayer);
    auto sms = InstantiateViewer<DialogSmsController>(SMS_DIALOGUE_TEMPLATE, dialoguesLayer);
    Load(Core::Ref<DialogueController>(common), Core::Ref<DialogueController>(sms));
}

void GameDialogueManager::Load(Core::Ref<DialogueController> commonDialogue,
                               Core::Ref<DialogueController> smsDialogue) {
    _commonDialogue = std::move(commonDialogue);
    _smsDialogue = std::move(smsDialogue);
    for (const auto& viewer : {_commonDialogue, _smsDialogue}) {
        if (!viewer) continue;
        viewer->Init();
        viewer->Deactivate();
    }
}

bool GameDialogueManager::HasActiveDialogue() const { return static_cast<bool>(_currentShowDialogueProcess); }

void GameDialogueManager::ShowDialogue(Core::Shared<DialogLibItem> dialogue, bool needClose,
                                       Core::Callback<void()> onDone) {
    if (!dialogue) {
        Core::Debug::LogWarning("GameDialogueManager -> ShowDialogue : Tried to show null dialogue!");
        return onDone();
    }
    // Read before the record is moved into the request below.
    const int id = dialogue->id;
    // Duplicates are matched by id, not by object. With 5 showing and 7 waiting, another request
    // for 7 is refused and called back at once, while one for 9 joins the queue.
    const bool showing = _currentShowDialogueProcess && _currentShowDialogueProcess->DialogId() == id;
    const bool pending = std::any_of(_pendingDialogues.begin(), _pendingDialogues.end(),
                                     [id](const auto& request) { return request->DialogId() == id; });
    if (showing || pending) {
        Core::Debug::LogWarningFormat("Trying to show already showing or pending dialogue with id {0}!", id);
        return onDone();
    }
    auto request = Core::MakeShared<Dialogue::ShowDialogueProcess>(
        Dialogue::DialogInfo{std::move(dialogue), needClose},
        Dialogue::ShowDialogueProcess::ShowStep(this, &GameDialogueManager::ProcessShowNextDialogue),
        std::move(onDone));
    if (HasActiveDialogue()) {
        _pendingDialogues.push_back(std::move(request));
        return;
    }
    ShowNextDialogue(std::move(request));
}

void GameDialogueManager::ShowNextDialogue(Core::Shared<Dialogue::ShowDialogueProcess> request) {
    const auto& record = request->DialogItem();
    GameAnalyticsController::LogEvent(StartCutsceneMetaData(static_cast<std::uint32_t>(record->id), record->name,
                                                            "START_CUTSCENE_META", EBroadcastChannel::Default));
    Core::Debug::LogFormat("GameDialogueManager: START_CUTSCENE_META dialogue {0} ({1})", record->id, record->name);
    // Set before Execute, because the show step may finish the dialogue within that call, and
    // OnCurrentDialogueHide reads the process to learn which record ended.
    _currentShowDialogueProcess = request;
    // The local request keeps the process alive here: when no viewer fits, the dialogue ends
    // inside Execute and _currentShowDialogueProcess is emptied or replaced before this call
    // returns.
    request->Execute(request->OnDone());
}

Core::Ref<DialogueController> GameDialogueManager::PickViewer(const DialogLibItem& dialogue) {
    if (dialogue.type == DialogLibItem::DIALOGUE_TYPE_COMMON || dialogue.type == DialogLibItem::DIALOGUE_TYPE_REMOTE)
        return _commonDialogue;
    if (dialogue.type == DialogLibItem::DIALOGUE_TYPE_SMS) {
        // The phone chat runs without the curtain's skip button; OnViewerHide turns it back on
        // when the chat ends.
        if (auto curtain = CurtainController::Instance()) curtain->showSkipBtn = false;
        return _smsDialogue;
    }
    return {};
}

// The show step that ShowDialogue hands to each process. It keeps onShown in _currentOnShown,
// since the end arrives later through the viewer's event or through WithdrawDialogue.
void GameDialogueManager::ProcessShowNextDialogue(const Dialogue::DialogInfo& info, Core::Callback<void()> onShown) {
    auto viewer = PickViewer(*info.libItem);
    _currentOnShown = std::move(onShown);
    if (!viewer) {
        // No viewer shows this type: the requester goes on as if it had been shown.
        Core::Debug::LogWarningFormat(
            "GameDialogueManager -> ShowDialogue : no viewer for dialogue id {0} of type \"{1}\"", info.libItem->id,
            info.libItem->type);
        // The callback is moved out and the field emptied before it runs, so a call back into the
        // manager cannot run the same completion twice.
        auto callback = std::move(_currentOnShown);
        _currentOnShown = {};
        callback();
        OnCurrentDialogueHide(false);
        return;
    }
    _currentDialogueViewer = viewer;
    // Subscribed before Load, so a hide raised while the record is still loading is heard too.
    viewer->OnDialogueHide.Add(this, &GameDialogueManager::OnViewerHide);
    viewer->Load(info.libItem, info.needClose);
}

// The regular end of a dialogue. It unsubscribes first, then logs, calls the requester back, and
// clears the state last.
void GameDialogueManager::OnViewerHide(bool needClose, bool skipped) {
    DetachViewer();
    // One end per dialogue: a second hide of the same viewer finds nothing to complete.
    if (!_currentOnShown || !_currentShowDialogueProcess) return;
    if (auto curtain = CurtainController::Instance()) curtain->ShowSkipButton();
    // The finish data comes from the process, so it has to be read before OnCurrentDialogueHide
    // lets the process go.
    const auto& request = *_currentShowDialogueProcess;
    const auto& record = request.DialogItem();
    GameAnalyticsController::LogEvent(FinishCutsceneMetaData(
        skipped, static_cast<std::uint32_t>(record->id), record->name, request.Duration(), request.FirstTap(),
        request.TapCount(), "FINISH_CUTSCENE_META", EBroadcastChannel::Default));
    Core::Debug::LogFormat("GameDialogueManager: FINISH_CUTSCENE_META dialogue {0} ({1}) {2}, {3} taps", record->id,
                           record->name, skipped ? "skipped" : "complete", request.TapCount());
    // The requester hears of the end while this request is still current, so a dialogue it asks
    // for now waits in the queue.
    auto callback = std::move(_currentOnShown);
    _currentOnShown = {};
    callback();
    OnCurrentDialogueHide(needClose);
}

void GameDialogueManager::WithdrawDialogue(int dialogueId) {
    auto waiting = std::find_if(_pendingDialogues.begin(), _pendingDialogues.end(),
                                [dialogueId](const auto& request) { return request->DialogId() == dialogueId; });
    // The queue is searched before the current request. ShowDialogue refuses an id that is already
    // showing or waiting, so at most one request can match.
    if (waiting != _pendingDialogues.end()) {
        // This copy keeps the request alive after the erase. The callback runs last, so a
        // requester that asks for another dialogue from inside it finds the queue already up to
        // date.
        auto request = *waiting;
        _pendingDialogues.erase(waiting);
        if (auto onDone = request->OnDone()) onDone();
        return;
    }
    // An id that is neither waiting nor showing is ignored.
    if (!_currentShowDialogueProcess || _currentShowDialogueProcess->DialogId() != dialogueId) return;
    Core::Debug::LogFormat("GameDialogueManager: dialogue {0} withdrawn", dialogueId);
    // Detached before Close, so a hide raised by closing does not reach OnViewerHide and end the
    // dialogue a second time.
    DetachViewer();
    if (_currentDialogueViewer) _currentDialogueViewer->Close();
    auto callback = std::move(_currentOnShown);
    _currentOnShown = {};
    callback();
    // Passes false because the viewer has just been closed and needs no further Deactivate.
    OnCurrentDialogueHide(false);
}

// Shared last step of the ways a dialogue ends. Listeners are told while the process is still
// current, so a dialogue requested from OnDialogueHide joins the queue, and one with the same id
// is refused.
void GameDialogueManager::OnCurrentDialogueHide(bool needClose) {
    auto viewer = _currentDialogueViewer;
    if (needClose && viewer) viewer->Deactivate();
    auto record =
        _currentShowDialogueProcess ? _currentShowDialogueProcess->DialogItem() : Core::Shared<DialogLibItem>();
    if (record) OnDialogueHide.Raise(record);
    _currentDialogueViewer = {};
    // Must be empty before the next request is tried; if none waits, HasActiveDialogue is then
    // already false when OnDialoguesComplete is raised.
    _currentShowDialogueProcess = {};
    TryShowPendingDialogue();
}

// Takes requests in order of arrival: a queue of 7 and 9 starts 7 and leaves 9. The entry is
// copied and erased before it starts, because starting it can end it at once and come back here.
void GameDialogueManager::TryShowPendingDialogue() {
    if (_pendingDialogues.empty()) return OnDialoguesComplete.Raise();
    auto next = _pendingDialogues.front();
    _pendingDialogues.erase(_pendingDialogues.begin());
    ShowNextDialogue(std::move(next));
}

// Leaves _currentDialogueViewer set, since the callers still need it to close or deactivate the
// viewer.
void GameDialogueManager::DetachViewer() {
    if (_currentDialogueViewer) _currentDialogueViewer->OnDialogueHide.Remove(this, &GameDialogueManager::OnViewerHide);
}

void GameDialogueManager::Dispose() {
    // The queue is emptied and the viewer detached before it is deactivated, so a hide raised
    // during teardown can neither reach OnViewerHide nor start a waiting dialogue.
    _pendingDialogues.clear();
    if (_currentDialogueViewer) {
        DetachViewer();
        _currentDialogueViewer->Deactivate();
    }
    if (_currentShowDialogueProcess) _currentShowDialogueProcess->KillIfIncomplete();
    _currentShowDialogueProcess = {};
    _currentDialogueViewer = {};
    _currentOnShown = {};
    for (const auto& viewer : {_commonDialogue, _smsDialogue})
        if (viewer) viewer->Dispose();
    _commonDialogue = {};
    _smsDialogue = {};
    OnDialogueHide.Clear();
    OnDialoguesComplete.Clear();
    // Kept last: _instance may be the last owner of this object, so no member may be touched after
    // it is emptied. The comparison leaves an instance other than this one in place.
    if (_instance.Get() == this) _instance = {};
}

}  // namespace Quorlin::Game
