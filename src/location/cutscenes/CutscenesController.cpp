/*
 * Plays story timelines on one director and prepares what they need: bound scene objects, cameras
 * and visible characters. The play methods build a serial process that repairs bindings, starts
 * the timeline and waits until _currentCutscene is empty before onDone comes. That field is the
 * shared signal: the natural end, skips and aborts clear it through ProcessCutsceneEnded, which
 * releases the waiting coroutine. _infoTrack caches the track that tells which object belongs to
 * which output, so it is reset before another timeline is played. Update sees the natural end only
 * after Activate.
 */
#include "location/cutscenes/CutscenesController.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "base/text/Utf8.h"
#include "framework/Debug.h"
#include "framework/app/AppContent.h"
#include "framework/log/SkipperWidget.h"
#include "framework/process/SerialProcess.h"
#include "library/core/BundleLibItem.h"
#include "library/core/BundleLibrary.h"
#include "library/core/ControlLibrary.h"
#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcLibrary.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "location/characters/NpcsManager.h"
#include "location/characters/SceneNpcController.h"
#include "location/cutscenes/CurrentLocation.h"
#include "location/cutscenes/ScenePaths.h"
#include "location/cutscenes/tracks/TimeMachineTrack.h"
#include "location/cutscenes/tracks/TimelineInfoTrack.h"
#include "location/decor/SceneDecor.h"
#include "location/screen/CameraController.h"
#include "location/screen/LocationScreen.h"
#include "location/story/QuestsCutscenesController.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "player/Player.h"
#include "player/controllers/NpcController.h"
#include "player/controllers/QuestController.h"
#include "player/save/story/NpcData.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"
#include "stage/timeline/ActivationTrack.h"
#include "stage/timeline/ControlTrack.h"
#include "stage/timeline/SignalTrack.h"
#include "stage/timeline/Timeline.h"
#include "stage/timeline/TimelineDirector.h"
#include "stage/timeline/TimelineGraph.h"

namespace Quorlin::Game {

namespace {

using Skipper = Core::SkipperWidget;
using Core::Debug;

constexpr const char* kSecondaryCameraPath = "SecondaryCutSceneCamera";
constexpr const char* kUiCameraPath = "UICutSceneCamera";
constexpr const char* kCharacters = "Characters";
constexpr const char* kRooms = "Rooms";
constexpr const char* kDuring = "During_";
constexpr const char* kTest = "test";
/// The file extension of the object templates in the bundles.
constexpr const char* kTemplateExtension = ".xml";

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Changes the first letter and leaves the rest: "characters" becomes "Characters" with upper set,
// and "Rooms" becomes "rooms" without it. An empty name is returned early because there is no
// first letter to read.
std::string WithFirst(const std::string& name, bool upper) {
    if (name.empty()) return name;
    std::string changed = name;
    const auto first = std::string(1, changed[0]);
    changed.replace(0, 1, upper ? Core::Utf8::ToUpper(first) : Core::Utf8::ToLower(first));
    return changed;
}

/// A path part as the cutscene paths write it: its first letter upper-cased, then lower-cased.
Core::Ref<Stage::Node> LookUp(const Stage::Node* parent, const std::string& name) {
    for (const bool upper : {true, false}) {
        const auto tried = WithFirst(name, upper);
        // A null parent marks the first part of a path, which is searched by name rather than as a
        // child.
        auto found = parent ? ScenePaths::Child(*parent, tried) : ScenePaths::FindActiveByName(tried);
        if (found) return found;
    }
    return {};
}

// Climbs from the app's object to the topmost node. LoadBindingObject uses it as the parent when
// the path itself led to none.
Core::Ref<Stage::Node> AppRoot() {
    auto* content = Core::AppContent::Instance();
    Core::Ref<Stage::Node> node = content ? content->AppGameObject : Core::Ref<Stage::Node>();
    while (node && node->Parent()) node = node->Parent();
    return node;
}

// Serves only the error message in RepairBindings, so 0 is good enough for no player, no quests or
// an empty list.
int FirstCurrentQuestId() {
    auto player = Player::Instance();
    auto quests = player ? player->Quests() : Core::Ref<QuestController>();
    if (!quests) return 0;
    const auto current = quests->CurrentQuests();
    return current.empty() ? 0 : current.front().QuestId;
}

}  // namespace

namespace {

// Looks at root tracks and their direct children; a track nested two groups deep is not found. A
// root is tested before its own children, and the first match wins.
template <class T>
Core::Ref<T> FindRootTrack(const CutscenesController::Timeline& timeline) {
    for (const auto& track : timeline->RootTracks()) {
        if (auto* typed = dynamic_cast<T*>(track.Get())) return Core::Ref<T>(typed);
        for (const auto& child : track->Children())
            if (auto* typed = dynamic_cast<T*>(child.Get())) return Core::Ref<T>(typed);
    }
    return {};
}

}  // namespace

CutscenesController::CutscenesController(Core::Ref<Stage::TimelineDirector> director) : _director(std::move(director)) {
    if (!_director) {
        // Logged rather than thrown. ProcessPlayingCutscene then returns before it sets
        // _currentCutscene, so the wait step has nothing to wait for and the process can go on.
        Debug::LogError("CutsceneManager -> Init: Playable director not found!");
    } else {
        // The director must not start a timeline by itself, before its bindings are repaired.
        _director->SetPlayOnAwake(false);
    }
    if (auto library = ControlLibrary::Instance(); library && library->Client())
        _cutsceneRewindSpeed = library->Client()->cutsceneRewindSpeed;
}

// A player that goes while active drops out of the frame hub by itself: the hub skips handlers
// whose owner is gone.
CutscenesController::~CutscenesController() = default;

void CutscenesController::Activate() {
    // The flag keeps the update handler from being added twice. Without a director Update would
    // have nothing to watch.
    if (_isActive || !_director) return;
    Core::Juggler::AddUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
    _isActive = true;
}

void CutscenesController::Deactivate() {
    if (!_isActive) return;
    Core::Juggler::RemoveUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
    _isActive = false;
    if (_director) {
        _director->Stop();
        _director->SetTimeline(nullptr);
    }
    // The cached track belongs to a timeline, so it goes together with the one taken off the
    // director.
    _infoTrack = {};
    _duration = 0;
    if (_testDirector) {
        _testDirector->Stop();
        _testDirector->SetTimeline(nullptr);
    }
}

void CutscenesController::SetActive(bool active) {
    if (_director) _director->GetNode().SetActive(active);
}

// Deactivate comes first, while the director still exists, so that an active player is stopped
// before its node is destroyed. Clearing _currentCutscene lets a pending wait finish.
void CutscenesController::Dispose() {
    Deactivate();
    if (_director) _director->GetNode().Destroy();
    if (_testDirector) _testDirector->GetNode().Destroy();
    _director = {};
    _testDirector = {};
    _currentCutscene = {};
    OnCutsceneStart.Clear();
    OnCutsceneEnded.Clear();
}

std::string CutscenesController::GetName() const {
    if (!_director || !_director->GetTimeline()) return {};
    return _director->GetTimeline()->Name();
}

void CutscenesController::PutOnDirector(const Timeline& timeline) {
    if (_director) _director->SetTimeline(Core::Shared<Stage::Timeline>(timeline));
}

// Play sequences.

void CutscenesController::PlayDialogCutscene(const Timeline& timeline, bool forceLoop, const QuestStep* dialogue,
                                             bool needScrollMainCamera, Done onDone) {
    auto process = Core::MakeShared<Core::SerialProcess>(false, "CutscenesController.PlayDialogCutscene");
    // The steps run later, when the caller's pointer may no longer be valid, so the dialogue is
    // copied. A null pointer means no dialogue.
    std::optional<QuestStep> step;
    if (dialogue) step = *dialogue;
    if (timeline) {
        // Left in place, the track of the timeline played before would be returned by InfoTrack
        // for this one too.
        _infoTrack = {};
        // The handler stays registered while the process runs; its last step removes it, or the
        // abort itself does.
        Skipper::AddSkipHandler(this, &CutscenesController::AbortCurrentCutsceneBySkipper,
                                Skipper::SkipHandlerTagType::NotDefined);
        const std::string name = timeline->Name();
        // The name decides which steps are taken. A timeline called "During_Talk" gets neither the
        // camera scroll nor the change of characters, and one with "test" in its name leaves the
        // characters as they are.
        const bool during = Contains(name, kDuring);
        const bool test = Contains(name, kTest);
        if (Debug::isDebugBuild()) {
            process->AddSyncAction(Core::Callback<void()>(this, [this, timeline] { InfoTrackTest(timeline); }));
            process->AddSyncAction(Core::Callback<void()>(this, [this, timeline] { SkipFlagTest(timeline); }));
        }
        process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
            this, [this, timeline](Core::ProcessDone done) { RepairBindings(timeline, std::move(done)); }));
        if (!during && needScrollMainCamera) {
            // The camera steps evaluate whatever the director holds, so the timeline is put on it
            // here. They are queued after the binding repair, because the camera moves with the
            // timeline only once its track is bound.
            PutOnDirector(timeline);
            process->AddSyncAction(Core::Callback<void()>(this, &CutscenesController::ValidateCutsceneCam));
            process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
                this, [this](Core::ProcessDone done) { ScrollMainToCutsceneCamera(std::move(done)); }));
            process->AddSyncAction(Core::Callback<void()>(this, &CutscenesController::DisableSceneCamera));
        }
        if (!during && !test)
            process->AddSyncAction(Core::Callback<void()>(this, [this, timeline] { ShowHideNpcs(timeline); }));
        // A dialogue switches the forced loop off. Update does not end a looping timeline, so such
        // a play lasts until it is skipped, aborted or released by BreakLoop.
        const bool loop = forceLoop && !step;
        process->AddSyncAction(
            Core::Callback<void()>(this, [this, timeline, loop] { ProcessPlayingCutscene(timeline, loop); }));
        // Queued between the start and the wait, so the dialogue runs while the timeline is
        // already playing; the wait then covers what is left of it.
        if (step) CreateShowDialogueProcessHelper(*process, timeline, *step);
        process->AddCoroutine(Core::Callback<Core::Routine()>(
            this, [this] { return WaitForCutsceneEnd(Core::Ref<CutscenesController>(this)); }));
        process->AddSyncAction(Core::Callback<void()>(this, &CutscenesController::RemoveFromSkipper));
    } else if (step) {
        // Without a timeline only the dialogue is shown. With neither, the process has no steps.
        CreateShowDialogueProcessHelper(*process, timeline, *step);
    }
    process->Execute(std::move(onDone));
}

void CutscenesController::CreateShowDialogueProcessHelper(Core::SerialProcess& process, const Timeline& timeline,
                                                          const QuestStep& dialogue) {
    process.AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, [this, timeline,
                                                                          dialogue](Core::ProcessDone done) {
        auto quests = QuestsCutscenesController::Instance();
        // The process stays on this step until done is called, so it is called even when there is
        // nobody to show the dialogue.
        if (!quests) return done();
        quests->CreateShowDialogueProcess(Core::Ref<CutscenesController>(this), timeline, dialogue, std::move(done));
    }));
}

// The plain form of PlayDialogCutscene: bindings, play and wait, without skip handler, camera
// scroll or change of characters. An empty timeline leaves a process without steps.
void CutscenesController::PlayCutscene(const Timeline& timeline, Done onDone) {
    _infoTrack = {};
    auto process = Core::MakeShared<Core::SerialProcess>(false, "CutscenesController.PlayCutscene");
    if (timeline) {
        if (Debug::isDebugBuild())
            process->AddSyncAction(Core::Callback<void()>(this, [this, timeline] { InfoTrackTest(timeline); }));
        process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
            this, [this, timeline](Core::ProcessDone done) { RepairBindings(timeline, std::move(done)); }));
        process->AddSyncAction(
            Core::Callback<void()>(this, [this, timeline] { ProcessPlayingCutscene(timeline, false); }));
        process->AddCoroutine(Core::Callback<Core::Routine()>(
            this, [this] { return WaitForCutsceneEnd(Core::Ref<CutscenesController>(this)); }));
    }
    process->Execute(std::move(onDone));
}

// The arguments turn off the loop, the dialogue and the camera scroll. Binding repair still runs,
// and so does the change of characters unless the timeline's name rules it out.
void CutscenesController::PlayTestCutSceneDebug(const Timeline& timeline, Done onDone) {
    PlayDialogCutscene(timeline, false, nullptr, false, std::move(onDone));
}

void CutscenesController::ProcessPlayingCutscene(const Timeline& timeline, bool loop) {
    if (!_director) return;
    // Set before the play starts: from here on WaitForCutsceneEnd has something to wait for and
    // Update looks for the end.
    _currentCutscene = timeline;
    _isLoop = loop;
    PutOnDirector(timeline);
    // A loop broken in an earlier play left the shared timeline's time machine muted.
    if (auto machine = timeline ? FindRootTrack<TimeMachineTrack>(timeline) : Core::Ref<TimeMachineTrack>();
        machine && machine->Muted()) {
        machine->SetMuted(false);
        // Rebuilt after the flag has changed, as BreakLoop does after muting, so that the play
        // uses the track as it is now.
        _director->RebuildGraph();
    }
    _duration = _director->Duration();
    // Hold keeps the time at the end, where Update can see it; Loop sends it back to the start.
    _director->SetWrapMode(loop ? Stage::DirectorWrapMode::Loop : Stage::DirectorWrapMode::Hold);
    _director->SetTime(0);
    _director->Play();
    // Comes after Play because SetCutsceneSpeed needs a valid graph. It also undoes a speed left
    // by RewindCutscene.
    SetCutsceneSpeed(1);
    // A handler of these two events may end this cutscene or start another. That is why the check
    // below compares _currentCutscene with the timeline again before it ends anything.
    OnCutsceneStart.Raise(_currentCutscene);
    OnCutsceneReady.Raise();
    // A timeline without length has nothing to show and would never reach its end.
    if (_currentCutscene == timeline && _duration <= 0) DispatchCutsceneEnd();
}

// Waits for the field to become empty, not for a particular cutscene: if another one starts before
// the next check, the wait goes on. A controller that has gone ends it too.
Core::Routine CutscenesController::WaitForCutsceneEnd(Core::Ref<CutscenesController> self) {
    while (self && self->_currentCutscene) co_await Core::WaitFrame{};
}

void CutscenesController::Update() {
    // A loop has no natural end to look for, and a timeline without length was already ended when
    // it started.
    if (!_currentCutscene || !_director || _isLoop || _duration <= 0) return;
    // Frame times seldom hit the duration exactly, so a small distance from it counts as the end.
    if (std::abs(_duration - _director->Time()) < kEndEpsilon) DispatchCutsceneEnd();
}

void CutscenesController::DispatchCutsceneEnd() {
    if (!_director) return;
    // Copied first, so that handlers learn which cutscene ended. The state is cleared before the
    // event, so a handler can start the next cutscene without having it wiped afterwards.
    auto ended = _currentCutscene;
    ProcessCutsceneEnded();
    OnCutsceneEnded.Raise(ended);
}

// Raises no event; callers that want to report the end copy _currentCutscene beforehand. The
// timeline stays on the director, which goes on holding its last pose.
void CutscenesController::ProcessCutsceneEnded() {
    _isLoop = false;
    if (_director) _director->SetWrapMode(Stage::DirectorWrapMode::Hold);
    _currentCutscene = {};
}

// Skips and ends.

void CutscenesController::SkipCutscene(const Timeline& timeline, Done onDone) {
    if (!timeline) {
        if (onDone) onDone();
        return;
    }
    _currentCutscene = timeline;
    _isLoop = false;
    PutOnDirector(timeline);
    _duration = _director ? _director->Duration() : 0;
    // Starting just before the end makes one played frame enough to show the final state. The
    // lower bound keeps the time from going negative when the timeline is shorter than the lead.
    if (_director) _director->SetTime(std::max(0.0, timeline->Duration() - kEndLead));
    _infoTrack = {};
    auto process = Core::MakeShared<Core::SerialProcess>(false, "CutscenesController.SkipCutscene");
    // Bindings come before the played frame, or unbound objects would miss their end state.
    process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
        this, [this, timeline](Core::ProcessDone done) { RepairBindings(timeline, std::move(done)); }));
    process->AddCoroutine(Core::Callback<Core::Routine()>(
        this, [this] { return ProcessSkipCutscene(Core::Ref<CutscenesController>(this)); }));
    process->Execute(std::move(onDone));
}

Core::Routine CutscenesController::ProcessSkipCutscene(Core::Ref<CutscenesController> self) {
    // The lock lasts for this statement only, so the coroutine does not keep the player alive over
    // the wait. It is taken again afterwards, and a player gone by then raises no event.
    if (auto player = self.Lock(); player && player->_director) player->_director->Play();
    // One evaluated frame shows the end state of every track.
    co_await Core::WaitEndOfFrame{};
    auto player = self.Lock();
    if (!player) co_return;
    auto ended = player->_currentCutscene;
    player->ProcessCutsceneEnded();
    player->OnCutsceneEnded.Raise(ended);
}

void CutscenesController::SkipCutsceneDebug(const Timeline& timeline, Done onDone) {
    if (!timeline) {
        if (onDone) onDone();
        return;
    }
    // The info track of the timeline played before binds by other entries.
    _infoTrack = {};
    // The whole run waits for the bindings, since every evaluated step should reach its objects.
    // The timeline and onDone are captured by value because loads from bundles may finish after
    // this method has returned.
    RepairBindings(timeline, Done(this, [this, timeline, onDone] {
                       _currentCutscene = timeline;
                       _isLoop = false;
                       PutOnDirector(timeline);
                       _duration = timeline->Duration();
                       if (_director) {
                           // Evaluates the timeline in fixed steps within one call, so objects
                           // pass through the states in between and not just the last one. If the
                           // step were 0.4, a duration of 1 would be evaluated at 0, 0.4 and 0.8.
                           for (double t = 0; t < _duration; t += kDebugSkipStep) {
                               _director->SetTime(t);
                               _director->Evaluate();
                           }
                       }
                       if (onDone) onDone();
                   }));
}

void CutscenesController::AbortCurrentCutscene() {
    _isLoop = false;
    if (!_director) return ProcessCutsceneEnded();
    // A running cutscene gives its own length; otherwise a timeline still on the director gives
    // the director's. With neither there is no end to show, so the state is cleared without
    // playing a frame or raising the event.
    double end = 0;
    if (_currentCutscene) {
        end = _currentCutscene->Duration();
    } else if (_director->GetTimeline()) {
        end = _director->Duration();
    } else {
        return ProcessCutsceneEnded();
    }
    // Moves to just before the end, as SkipCutscene does; the coroutine then plays one frame and
    // reports the end. Bindings are not repaired again here.
    _director->SetTime(std::max(0.0, end - kEndLead));
    auto process = Core::MakeShared<Core::SerialProcess>(false, "CutscenesController.AbortCurrentCutscene");
    process->AddCoroutine(Core::Callback<Core::Routine()>(
        this, [this] { return ProcessSkipCutscene(Core::Ref<CutscenesController>(this)); }));
    process->Execute();
}

void CutscenesController::AbortCurrentCutsceneBySkipper() {
    // Removed first, so that the skipper cannot call the handler again while the abort is waiting
    // for its frame.
    RemoveFromSkipper();
    AbortCurrentCutscene();
}

void CutscenesController::RemoveFromSkipper() {
    Skipper::RemoveSkipHandler(this, &CutscenesController::AbortCurrentCutsceneBySkipper,
                               Skipper::SkipHandlerTagType::NotDefined);
}

// Ends the cutscene at once where it stands. Unlike an abort it does not move the director to the
// end, so the final state is not applied.
void CutscenesController::RewindCurrentCutscene() {
    if (_currentCutscene) DispatchCutsceneEnd();
}

void CutscenesController::ManualSkip() { DispatchCutsceneEnd(); }

// Lets a loop run out instead of cutting it off. The time machine track can send the play back to
// a marker; once it is muted, time runs on to the end, where Update finishes the cutscene.
void CutscenesController::BreakLoop() {
    _isLoop = false;
    if (_director) _director->SetWrapMode(Stage::DirectorWrapMode::Hold);
    if (!_currentCutscene || !_director) return;
    auto machine = FindTimeMachineTrack(_currentCutscene);
    if (!machine) return;
    machine->SetMuted(true);
    // The position is read before the rebuild and set again after it, so the play goes on from the
    // same place. The mute stays on the shared timeline until ProcessPlayingCutscene takes it off.
    const double time = _director->Time();
    _director->RebuildGraph();
    _director->SetTime(time);
}

void CutscenesController::FastEndCurrentCutscene(Done onDone) {
    if (!_currentCutscene) {
        if (onDone) onDone();
        return;
    }
    // Must come before the fast run: a jump of the time machine could send the time back again and
    // again, and FastEnd would not reach the duration.
    BreakLoop();
    auto process = Core::MakeShared<Core::SerialProcess>(false, "CutscenesController.FastEnd");
    process->AddCoroutine(Core::Callback<Core::Routine()>(
        this, [this, onDone] { return FastEnd(Core::Ref<CutscenesController>(this), onDone); }));
    // onDone is left to the coroutine instead of being passed here, because FastEnd calls it even
    // when the player goes midway.
    process->Execute();
}

Core::Routine CutscenesController::FastEnd(Core::Ref<CutscenesController> self, Done onDone) {
    // A player let go of mid-way has nothing left to run through: the callback still comes.
    while (true) {
        {
            // The inner block drops these references before the wait, so the player can be
            // destroyed between two steps.
            auto player = self.Lock();
            auto director = player ? player->_director : Core::Ref<Stage::TimelineDirector>();
            // If the step were 0.5, a time of 9.8 out of 10 would ask for 10.3, and the next pass
            // would stop here.
            if (!director || director->Time() >= director->Duration()) break;
            director->SetTime(director->Time() + kFastEndStep);
        }
        co_await Core::WaitSeconds{kFastEndWait};
    }
    if (onDone) onDone();
}

// The speed belongs to the graph and is not remembered: without a valid graph the call has no
// effect on a later play.
void CutscenesController::SetCutsceneSpeed(float speed) {
    if (!_director) return;
    if (auto graph = _director->Graph(); graph && graph->IsValid()) graph->SetSpeed(speed);
}

// Lasts until the speed is set again, which ProcessPlayingCutscene does at the next start.
void CutscenesController::RewindCutscene() { SetCutsceneSpeed(_cutsceneRewindSpeed); }

void CutscenesController::ClearDirector() {
    if (_director) _director->SetTimeline(nullptr);
    // With a duration of 0 Update no longer looks for an end.
    _duration = 0;
}

// Bindings.

Core::Ref<TimelineInfoTrack> CutscenesController::InfoTrack(const Timeline& timeline) {
    // Once filled, the cache ignores the timeline argument, so it has to be reset before another
    // timeline is asked about. A failed search is not kept and is repeated on the next call.
    if (!_infoTrack) _infoTrack = FindInfoTrack(timeline);
    return _infoTrack;
}

void CutscenesController::RepairBindings(bool force, Done onDone) {
    if (!_currentCutscene || !InfoTrack(_currentCutscene)) {
        if (onDone) onDone();
        return;
    }
    // Forcing drops all bindings of the running cutscene, so that they are found anew. Without it
    // only the missing ones are filled in.
    if (force && _director) ClearBindings(*_director, _currentCutscene);
    RepairBindings(_currentCutscene, std::move(onDone));
}

// Binds in three passes: objects already in the scene at once, the others loaded through the
// process, and then a last search for outputs still unbound, which may find nodes the loads
// brought in. Existing bindings are kept. onDone follows the last pass, or comes at once without
// timeline, info track or director.
void CutscenesController::RepairBindings(const Timeline& timeline, Done onDone) {
    auto info = timeline ? InfoTrack(timeline) : Core::Ref<TimelineInfoTrack>();
    if (!timeline || !info || !_director) {
        if (onDone) onDone();
        return;
    }
    auto process = Core::MakeShared<Core::SerialProcess>(false, "CutscenesController.RepairBindings");
    for (const auto& output : timeline->Outputs()) {
        if (!output.track || _director->HasGenericBinding(*output.track)) continue;
        const auto* entry = info->Find(output.streamName);
        if (!entry) continue;
        Core::Ref<Stage::Node> target;
        try {
            // The first search is quiet. Only if it throws is it repeated with logging on, so the
            // log shows where the path broke. An empty result is no failure: the object is not in
            // the scene, and the code below queues a load for it.
            target = FindBindingObject(entry->bingingObject, false);
        } catch (const std::exception& first) {
            try {
                target = FindBindingObject(entry->bingingObject, true);
            } catch (const std::exception&) {
                // A character that lacks the child the cutscene names: the story goes on without it.
                Debug::LogError(
                    fmt::format("FindBindingObjectFailed! questId={} cutscene={}, msg={}, stack={} stackEnd",
                                FirstCurrentQuestId(), timeline->Name(), first.what(), ""));
                continue;
            }
        }
        if (target) {
            _director->SetGenericBinding(*output.track, Core::Ref<Core::Object>(target));
            continue;
        }
        // The load runs after this loop has ended, so the entry is copied rather than captured
        // through its pointer.
        RepairBindingData data{*entry, output.track};
        process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
            this, [this, data](Core::ProcessDone done) { RestoreBindingFromBundle(data, std::move(done)); }));
    }
    process->Execute(Done(this, [this, timeline, onDone] {
        RestoreBindingsFromScene(timeline);
        if (onDone) onDone();
    }));
}

void CutscenesController::RestoreBindingsFromScene(const Timeline& timeline) {
    auto info = InfoTrack(timeline);
    if (!info || !_director) return;
    for (const auto& output : timeline->Outputs()) {
        if (!output.track || _director->HasGenericBinding(*output.track)) continue;
        const auto* entry = info->Find(output.streamName);
        if (!entry) continue;
        // RepairBindings has already made the same search and logged its failures; an output that
        // still finds no object simply stays unbound.
        try {
            if (auto target = FindBindingObject(entry->bingingObject, false))
                _director->SetGenericBinding(*output.track, Core::Ref<Core::Object>(target));
        } catch (const std::exception&) {
        }
    }
}

void CutscenesController::RestoreBindingFromBundle(const RepairBindingData& data, Done onDone) {
    if (data.timeLineInfoItem.bingingObject.empty()) {
        Debug::LogWarning("data.timeLineInfoItem or data.timeLineInfoItem.bingingObject == null");
        if (onDone) onDone();
        return;
    }
    LoadBindingObject(
        data.timeLineInfoItem.bingingObject,
        Core::Callback<void(Core::Ref<Stage::Node>)>(this, [this, data, onDone](Core::Ref<Stage::Node> loaded) {
            if (loaded && data.binding) {
                // An activation track shows its object during its clips, so a newly loaded object
                // starts hidden and does not appear too early.
                if (dynamic_cast<Stage::ActivationTrack*>(data.binding.Get())) loaded->SetActive(false);
                if (_director)
                    _director->SetGenericBinding(*data.binding, Core::Ref<Core::Object>(loaded));
                else
                    Debug::LogError("Director is null!");
            }
            // Called whether or not an object came, so one missing asset does not hold up the
            // other bindings.
            if (onDone) onDone();
        }));
}

void CutscenesController::LoadBindingObject(const std::string& path,
                                            Core::Callback<void(Core::Ref<Stage::Node>)> onLoaded) {
    // onLoaded is not called for an empty path, so callers have to rule it out, as
    // RestoreBindingFromBundle does.
    if (path.empty()) return;
    const auto parts = ScenePaths::Split(path);
    Core::Ref<Stage::Node> parent;
    if (parts.size() >= 2) {
        // Goes as deep as the scene allows. A missing part is passed over and the next one is
        // tried under the last node found: for Rooms/A/B without a B, the parent is A, and the
        // loaded object is put there.
        for (const auto& part : parts) {
            if (!parent) {
                parent = ScenePaths::FindActiveByName(part);
            } else if (auto child = ScenePaths::Child(*parent, part)) {
                parent = child;
            }
        }
    }
    if (!parent) parent = AppRoot();
    // The whole path already exists, apart from upper and lower case, so the node itself is the
    // answer and nothing is loaded.
    if (parent && Core::Utf8::ToLower(parent->Path()) == Core::Utf8::ToLower(path)) return onLoaded(parent);

    const auto info = ConstructBindingInfo(parts, parent);
    if (info.bundleName.empty()) {
        Debug::LogWarning("CutsceneController -> LoadBindingObject: asset bundle name invalid");
        return onLoaded({});
    }
    if (info.assetPath.empty()) {
        Debug::LogWarning("CutsceneController -> LoadBindingObject: assetPath not found: " + info.bundleName);
        return onLoaded({});
    }
    Core::Shared<BundleLibItem> bundle;
    // For a character, the parent's path leads to a saved state, its id to a library record, and
    // that record to the bundle. Other types use the bundle name built from the path. If a link is
    // missing, the bundle stays empty and the load ends with the warning below.
    if (info.gameType == kCharacters) {
        auto player = Player::Instance();
        auto npcs = player ? player->Npc() : Core::Ref<NpcController>();
        auto state = npcs && parent ? npcs->GetNpc(parent->Path()) : Core::Shared<Save::NpcStateItem>();
        auto library = NpcLibrary::Instance();
        auto npc = state && library ? library->GetItem(state->id) : Core::Shared<NpcLibItem>();
        if (npc) bundle = npc->BaseAssetBundle();
    } else if (auto bundles = BundleLibrary::Instance()) {
        bundle = bundles->GetBundleByName(info.bundleName, true);
    }
    auto assets = GameAssetsController::Instance();
    if (!bundle || !assets) {
        Debug::LogWarning("CutsceneController -> LoadBindingObject: asset bundle not found: " + info.bundleName);
        return onLoaded({});
    }
    auto factory = assets->GetAssetFactory(bundle, false);
    if (!factory) return onLoaded({});
    factory->InstantiateObjectAsync(
        info.assetPath,
        IAssetFactory::Instantiated(this,
                                    [onLoaded](Core::Ref<Stage::Node> instance) { onLoaded(std::move(instance)); }),
        parent, true);
}

// Turns a path into a bundle name and an asset. For Rooms the first two parts name the bundle and
// the fifth the variant: Rooms/A/B/C/state1 gives Rooms/A and state1. Other types take the last
// part as the asset and the parts before it as the bundle, so Characters/X/Body asks for Body.
CutscenesController::BindingInfo CutscenesController::ConstructBindingInfo(const std::vector<std::string>& parts,
                                                                           Core::Ref<Stage::Node> parent) {
    BindingInfo info;
    if (parts.empty()) return info;
    info.gameType = parts.front();
    if (info.gameType == kRooms) {
        std::vector<std::string> five = parts;
        // Padding to five parts makes the first two readable even in a shorter path. The variant
        // is still taken only if the path really had a fifth part.
        five.resize(5);
        info.bundleName = five[0] + "/" + five[1];
        info.assetPath = parts.size() >= 5 ? five[4] : std::string();
    } else {
        info.bundleName = ScenePaths::Join(parts, 0, parts.size() - 1);
        info.assetPath = parts.back();
        if (info.gameType != kCharacters)
            Debug::LogWarning("Can't get bindingInfo Unknown game type: " + info.gameType);
        return info;
    }

    // Only Rooms paths get this far. The variant decides where the asset comes from: a name
    // containing "state" is a template in the base bundle, and another name is looked up as a skin
    // of the decor.
    const std::string variant = info.assetPath;
    auto decor = parent ? parent->GetComponent<SceneDecor>() : Core::Ref<SceneDecor>();
    if (variant.empty()) {
        Debug::LogWarning(info.bundleName + " not found!");
        return info;
    }
    if (!decor) {
        Debug::LogWarning("SceneDecor not found!");
        info.bundleName += "_base";
        // An empty asset path makes LoadBindingObject stop with a warning and report no object.
        info.assetPath.clear();
        return info;
    }
    if (Contains(Core::Utf8::ToLower(variant), "state")) {
        // An asset path of "Decor/Lamp" and the variant "State2" give "Decor/Lamp/State2.xml".
        info.assetPath = decor->AssetPath + "/" + variant + kTemplateExtension;
        info.bundleName += "_base";
        return info;
    }
    if (auto record = decor->GetDecorLibItem()) {
        // A skin found here replaces only the bundle name; the asset keeps the variant's name.
        // Without a match the bundle name built from the path stays in use.
        if (auto bundle = DecorSkinLibrary::FindBundleById(record->id, variant)) {
            info.bundleName = bundle->title;
        } else {
            Debug::LogWarningFormat("Cutscene warning. Bundle not found. Decor id={0}, variant={1}", record->id,
                                    variant);
        }
    } else {
        Debug::LogWarning("Cutscene warning. Decor lib item is null. Decor path=" + decor->AssetPath);
    }
    return info;
}

// Has three outcomes: the node, an empty result when the object is not in the scene, and an
// exception when a character that is there lacks a child named in the path. RepairBindings treats
// the last two differently, so they must stay distinct. The verbose flag adds log lines and does
// not change the result.
Core::Ref<Stage::Node> CutscenesController::FindBindingObject(const std::string& path, bool verbose) {
    if (verbose) {
        Debug::LogWarning(path.empty() ? std::string("### FindBindingObject fullname == null")
                                       : "### FindBindingObject fullname != null: " + path);
        Debug::LogWarningFormat("### FindBindingObject LocationScreen.Instance == null: {0}", !CurrentLocationScreen());
    }
    if (path == kSecondaryCameraPath || path == kUiCameraPath) return {};
    // The cutscene camera is asked of the current location screen instead of being searched by
    // path.
    if (path == kCutSceneCameraPath) {
        auto screen = CurrentLocationScreen();
        return screen ? screen->CurrentCutsceneCameraObject() : Core::Ref<Stage::Node>();
    }
    if (path.empty()) return {};
    const auto parts = ScenePaths::Split(path);
    const bool character = parts.front() == kCharacters;
    if (verbose) {
        Debug::LogWarningFormat("### FindBindingObject gameObjectPathPartSplit len: {0}", parts.size());
        for (const auto& part : parts) Debug::LogWarning("### FindBindingObject pathPart: " + part);
    }
    // Of a character's path only the first two parts, the group and the character, are walked by
    // name; the rest is handled below. Other paths are walked to the end.
    const std::size_t walked = character ? std::min<std::size_t>(2, parts.size()) : parts.size();
    Core::Ref<Stage::Node> node;
    for (std::size_t i = 0; i < walked; ++i) {
        node = LookUp(i == 0 ? nullptr : node.Get(), parts[i]);
        if (verbose) {
            Debug::LogWarningFormat("### FindBindingObject 2pathPart is null: {0}", !node);
            Debug::LogWarning("### FindBindingObject 2pathPart: " + parts[i]);
        }
        if (!node) return {};
    }
    if (!character || parts.size() < 3) return node;
    // The model root's name follows the skin: the character's last child stands for it.
    if (node->ChildCount() == 0) return {};
    // For Characters/X/Body/Head the node is X, its last child stands for Body, and the loop
    // starts at index 3 with Head.
    Core::Ref<Stage::Node> current = node->Child(node->ChildCount() - 1);
    for (std::size_t i = 3; i < parts.size(); ++i) {
        auto next = ScenePaths::Child(*current, parts[i]);
        if (!next) {
            // An empty result would make RepairBindings queue a load from a bundle; the exception
            // makes it log the output and leave it out.
            throw std::runtime_error("Failed to find binding for " + parts.back() + ",  msg=no child \"" + parts[i] +
                                     "\" under \"" + current->Path() + "\", stack=FindBindingObject stackEnd");
        }
        current = next;
    }
    return current;
}

void CutscenesController::ClearBindings(Stage::TimelineDirector& director, const Timeline& timeline) {
    if (!timeline) return;
    for (const auto& track : timeline->OutputTracks())
        if (track) director.ClearGenericBinding(*track);
}

// The flag lives in the timeline and not in a director, so it outlasts the play that set it.
// PrepareCamera uses this method to undo the mutes of its preview.
void CutscenesController::SetMutedFlag(const Timeline& timeline, bool muted) {
    if (!timeline) return;
    for (const auto& track : timeline->OutputTracks())
        if (track) track->SetMuted(muted);
}

Core::Ref<TimelineInfoTrack> CutscenesController::FindInfoTrack(const Timeline& timeline) {
    if (!timeline) {
        Debug::LogWarning("Asset is null");
        return {};
    }
    auto track = FindRootTrack<TimelineInfoTrack>(timeline);
    // An error, because without this track the names of the bound objects are unknown and nothing
    // can be repaired. A missing time machine track is only a warning: BreakLoop then has nothing
    // to mute.
    if (!track) Debug::LogError("CutsceneController -> cutscene: " + timeline->Name() + " has no TimelineInfoTrack!");
    return track;
}

Core::Ref<TimeMachineTrack> CutscenesController::FindTimeMachineTrack(const Timeline& timeline) {
    if (!timeline) return {};
    auto track = FindRootTrack<TimeMachineTrack>(timeline);
    if (!track) Debug::LogWarning("CutsceneController -> cutscene: " + timeline->Name() + " has no TimeMachineTrack!");
    return track;
}

// Cameras.

void CutscenesController::RepairCamera(Core::Ref<Stage::Node> cameraObject, const Timeline& timeline,
                                       Stage::TimelineDirector& director) {
    // Searches directly instead of through InfoTrack, so the cached track of the running cutscene
    // is left alone.
    auto info = timeline ? FindRootTrack<TimelineInfoTrack>(timeline) : Core::Ref<TimelineInfoTrack>();
    if (!info) return;
    const TimelineInfoTrack::TLInfo* last = nullptr;
    for (const auto& output : timeline->Outputs()) {
        const auto* entry = info->Find(output.streamName);
        if (!entry || entry->bingingObject != kCutSceneCameraPath || !output.track) continue;
        director.SetGenericBinding(*output.track, Core::Ref<Core::Object>(cameraObject));
        // Every output that names the camera is bound, but the last one decides which track stays
        // audible to the evaluation below.
        last = entry;
    }
    if (!last) return;
    // Mutes the tracks with other names, so that evaluating the timeline moves the camera and not
    // the rest of the scene. The timeline goes on the director only after the bindings and mutes
    // are in place.
    for (const auto& track : timeline->OutputTracks())
        if (track && track->Name() != last->bindingName) track->SetMuted(true);
    director.SetTimeline(Core::Shared<Stage::Timeline>(timeline));
}

void CutscenesController::ValidateCutsceneCam() {
    auto screen = CurrentLocationScreen();
    auto camera = screen ? screen->CurrentCutsceneCamera() : Core::Ref<Stage::Camera>();
    if (!camera || !_director) return;
    auto& node = camera->GetNode();
    // The node is switched on so that the timeline can move it, while the camera itself is off so
    // that this is not drawn. Afterwards the two are swapped: an enabled camera on an inactive
    // node, ready for the scroll.
    camera->SetEnabled(false);
    node.SetActive(true);
    // Puts the camera where the cutscene begins, which is the goal of the scroll that follows.
    _director->SetTime(kFirstFrameTime);
    _director->Evaluate();
    camera->SetEnabled(true);
    node.SetActive(false);
}

void CutscenesController::ScrollMainToCutsceneCamera(Done onDone) {
    auto screen = CurrentLocationScreen();
    auto camera = screen ? screen->CurrentCutsceneCamera() : Core::Ref<Stage::Camera>();
    auto controller = CameraController::Instance();
    if (!camera || !controller) {
        // Without a camera or its controller there is nothing to scroll, and the process still
        // needs its answer to go on.
        if (onDone) onDone();
        return;
    }
    // The cutscene camera only marks the goal here, so its node stays inactive while the main
    // camera travels.
    camera->GetNode().SetActive(false);
    camera->SetEnabled(true);
    controller->ScrollMainToCutsceneCamera(std::move(onDone), kScrollToCutsceneSpeed, false);
}

void CutscenesController::DisableSceneCamera() {
    if (auto screen = CurrentLocationScreen()) screen->DisableSceneCamera();
}

// onDone travels through the coroutine to the camera scroll instead of to Execute, so it comes
// when the scroll is done and not when the short preparation is.
void CutscenesController::PrepareCutsceneCamera(const Timeline& timeline, Done onDone) {
    auto process = Core::MakeShared<Core::SerialProcess>(false, "CutscenesController.PrepareCutsceneCamera");
    process->AddCoroutine(Core::Callback<Core::Routine()>(this, [this, timeline, onDone] {
        return PrepareCamera(Core::Ref<CutscenesController>(this), timeline, onDone);
    }));
    process->Execute();
}

// Finds where the timeline's first frame would place the main camera and scrolls the cutscene
// camera there. A temporary director evaluates that frame, so the player's own director keeps its
// timeline, time and bindings.
Core::Routine CutscenesController::PrepareCamera(Core::Ref<CutscenesController> self, Timeline timeline, Done onDone) {
    // One step, which holds the player; a player already gone calls back at once.
    auto player = self.Lock();
    auto controller = CameraController::Instance();
    auto main = controller ? controller->MainCamera() : Core::Ref<Stage::Camera>();
    auto screen = CurrentLocationScreen();
    auto cutscene = screen ? screen->CurrentCutsceneCamera() : Core::Ref<Stage::Camera>();
    // The preview moves the main camera, so it is made only while that camera's node is inactive.
    // Otherwise the callback comes at once and nothing moves.
    if (!player || !timeline || !main || !cutscene || main->GetNode().ActiveSelf()) {
        if (onDone) onDone();
        co_return;
    }
    if (!player->_testDirector) {
        auto node = Stage::Node::Create(kTestDirectorName);
        player->_testDirector = node->AddComponent<Stage::TimelineDirector>();
        player->_testDirector->SetPlayOnAwake(false);
    }
    ClearBindings(*player->_testDirector, timeline);
    RepairCamera(Core::Ref<Stage::Node>(&main->GetNode()), timeline, *player->_testDirector);

    auto& mainNode = main->GetNode();
    // The camera is off while its node is on, as in ValidateCutsceneCam, so the preview is not
    // drawn.
    main->SetEnabled(false);
    mainNode.SetActive(true);
    player->_testDirector->SetTime(kFirstFrameTime);
    player->_testDirector->Evaluate();
    mainNode.SetActive(false);
    main->SetEnabled(true);
    // Read after the evaluation, when the main camera has the place and size of the first frame.
    // The scroll below takes these as plain values, so the temporary director can be destroyed
    // before it starts.
    const glm::vec3 position = mainNode.Position();
    const float size = main->OrthographicSize();

    ClearBindings(*player->_testDirector, timeline);
    player->_testDirector->Stop();
    player->_testDirector->SetTimeline(nullptr);
    player->_testDirector->GetNode().Destroy();
    player->_testDirector = {};
    // RepairCamera muted tracks in the shared timeline; left that way, the cutscene would later
    // play without them.
    SetMutedFlag(timeline, false);

    CameraController::ScrollCamera(cutscene, position, size, kPrepareCameraSeconds, std::move(onDone));
}

// Characters and content checks.

void CutscenesController::ShowHideNpcs(const Timeline& timeline) {
    auto info = InfoTrack(timeline);
    auto npcs = NpcsManager::Instance();
    // Without the info track the characters in use are unknown, and the loop below would hide
    // every one of them.
    if (!info || !npcs) return;
    std::set<std::string> used;
    for (const auto& output : timeline->Outputs()) {
        const auto* entry = info->Find(output.streamName);
        // Searching back from position 0 tests only the beginning of the text, so "Characters/X"
        // passes and "Rooms/Characters/X" does not.
        if (!entry || entry->bingingObject.rfind(std::string(kCharacters) + "/", 0) != 0) continue;
        const auto parts = ScenePaths::Split(entry->bingingObject);
        // The second part is the character's name: Characters/X/Body adds X. Several tracks of one
        // character add it only once.
        if (parts.size() > 1) used.insert(parts[1]);
    }
    for (const auto& npc : npcs->Npcs()) {
        if (!npc) continue;
        // CharName gives the name of the agent's parent node, so that node must be called exactly
        // what the binding path says. Letter case counts here, unlike in LookUp.
        auto process = used.contains(npc->CharName()) ? npc->Show() : npc->Hide();
        if (process) process->Execute();
    }
}

// Only reports a missing track and does not stop the play, which goes on with the bindings that
// exist.
void CutscenesController::InfoTrackTest(const Timeline& timeline) {
    if (!timeline) return;
    for (const auto& track : timeline->OutputTracks())
        if (dynamic_cast<TimelineInfoTrack*>(track.Get())) return;
    Debug::LogErrorFormat("Cutscene:{0} not contains TimelineInfoTrack", timeline->Name());
}

// Reports a timeline that can loop but offers no skip signal. A time machine clip that jumps to a
// marker counts as a loop. A control clip whose name contains _phoneGoName ends the check without
// a report, wherever it stands among the tracks.
void CutscenesController::SkipFlagTest(const Timeline& timeline) {
    if (!timeline || Contains(timeline->Name(), kDuring)) return;
    bool looping = false;
    bool skipSignal = false;
    for (const auto& track : timeline->OutputTracks()) {
        if (!track) continue;
        if (dynamic_cast<Stage::ControlTrack*>(track.Get())) {
            for (const auto& clip : track->Clips())
                if (Contains(clip->DisplayName(), _phoneGoName)) return;
        } else if (dynamic_cast<TimeMachineTrack*>(track.Get())) {
            for (const auto& clip : track->Clips())
                if (auto* asset = clip->AssetAs<TimeMachineClip>();
                    asset && asset->Template().action == TimeMachineAction::JumpToMarker)
                    looping = true;
        } else if (dynamic_cast<Stage::SignalTrack*>(track.Get())) {
            auto group = track->Parent();
            // The signal's name may stand on the track itself or on the group around it.
            if (track->Name() == _skipCutsceneSignalName || (group && group->Name() == _skipCutsceneSignalName))
                skipSignal = true;
        }
    }
    if (looping && !skipSignal)
        Debug::LogErrorFormat("Cutscene:{0} not contains SkipCutscene signal", timeline->Name());
}

}  // namespace Quorlin::Game
