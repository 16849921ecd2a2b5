/*
 * Runs the location screen from init to disposal: it borrows the shared game camera, loads the art
 * scene of the target character's location in a serial process, then enters one mode when work
 * begins. The load parameters settle that mode, and the load steps, the start of work and the idle
 * set-up all read it from the same members. Two cameras share the view: the cutscene camera is
 * placed on a decor or a timeline's start, and the main camera then glides or jumps to it.
 * Controllers reached through an instance may be absent, so they are looked up at the point of use
 * and checked. Unloading drops the current art scene but leaves it in the storage, which is
 * emptied on disposal.
 */
#include "location/screen/LocationScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/Debug.h"
#include "framework/app/AppContent.h"
#include "framework/process/SerialProcess.h"
#include "framework/screen/ScreenWatcher.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcLibrary.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorLibrary.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestLibrary.h"
#include "library/records/story/QuestRangeLibItem.h"
#include "location/characters/NpcsManager.h"
#include "location/cutscenes/CurtainController.h"
#include "location/cutscenes/CutscenesController.h"
#include "location/decor/SceneDecor.h"
#include "location/decor/SceneDecorController.h"
#include "location/screen/CameraController.h"
#include "location/screen/LocationArtScene.h"
#include "location/screen/LocationArtSceneStorage.h"
#include "location/screen/LocationPorts.h"
#include "location/screen/LocationScreenParamsForLoad.h"
#include "location/screen/states/LocationSceneStateMachine.h"
#include "location/story/QuestTimelines.h"
#include "location/story/QuestsCutscenesController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "player/Player.h"
#include "player/controllers/QuestController.h"
#include "player/save/story/QuestData.h"
#include "shell/hud/GameUIController.h"
#include "shell/screens/MainScreenHelper.h"
#include "shell/screens/ScreenManager.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"
#include "stage/timeline/TimelineDirector.h"
#include "ui/fitting/ScreenAspectRatioController.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {
namespace {

// Speeds, in world units per second, of the glides to a decor.
constexpr float kPreviewScrollSpeed = 20.0f;
constexpr float kRewardScrollSpeed = 40.0f;
// Name of the node that carries the director used to read a timeline's start camera; the node is
// created on first use and then kept.
constexpr const char* kStartCamName = "StartCamPos";
// The time of a timeline's first frame, where the start camera is read.
constexpr double kFirstFrameTime = 1.0 / 60.0;

// Empty when there is no app content or it holds no aspect ratio object, so init and disposal
// check the result before they register or remove the camera.
Core::Ref<ScreenAspectRatioController> AspectRatioController() {
    auto* content = Core::AppContent::Instance();
    if (!content || !content->AspectRatioController) return {};
    return content->AspectRatioController->GetComponent<ScreenAspectRatioController>();
}

// Empty while there is no control library; callers need their own fallback for the zoom values
// they read from it.
Core::Shared<ControlClient> Control() {
    auto library = ControlLibrary::Instance();
    return library ? library->Client() : Core::Shared<ControlClient>();
}

// Looked up anew for each use instead of being stored, so a caller sees the present machine or
// none and has to check it.
Core::Ref<LocationSceneStateMachine> Machine() { return LocationSceneStateMachine::Instance(); }

void ShowAllCharacters() {
    if (auto npcs = NpcsManager::Instance()) npcs->ShowAll({});
}

void HideAllCharacters() {
    if (auto npcs = NpcsManager::Instance()) npcs->HideAll({});
}

/// A decor without helper and renderers has its position at negative infinity on every axis.
bool HasPosition(glm::vec3 position) {
    // All three axes must be infinite for the position to count as missing: (-inf, 0, 0) still
    // passes as a position. The test ignores the sign of the infinity.
    return !(std::isinf(position.x) && std::isinf(position.y) && std::isinf(position.z));
}

}  // namespace

// The storage and the helper exist from construction on, so the load and disposal code uses them
// without a check. Whatever replaces the storage must not be null either.
LocationScreen::LocationScreen()
    : BaseScreen(ScreenName),
      _artSceneStorage(Core::MakeShared<LocationArtSceneStorage>()),
      _mainScreenHelper(Core::MakeShared<MainScreenHelper>()) {}

// Defined here, where the storage and helper types are complete; the header only forward declares
// them.
LocationScreen::~LocationScreen() = default;

// Gives 0 while no art scene is held, which is the case before the first load has taken one and
// again after an unload.
int LocationScreen::CurrentLocationId() const { return _currentArtScene ? _currentArtScene->LocationId() : 0; }

Core::Ref<Stage::Camera> LocationScreen::CurrentCutsceneCamera() const {
    return _currentArtScene ? _currentArtScene->CutsceneCamera() : Core::Ref<Stage::Camera>();
}

Core::Ref<Stage::Node> LocationScreen::CurrentCutsceneCameraObject() const {
    return _currentArtScene ? _currentArtScene->CutsceneCameraObject() : Core::Ref<Stage::Node>();
}

// The camera belongs to the app content and is only referenced here. Registering it with the
// aspect ratio controller is paired with the removal in PerformDispose.
void LocationScreen::PerformInit(Core::Callback<void()> onDone) {
    if (auto* content = Core::AppContent::Instance()) _mainCamera = content->Cameras.Game;
    if (auto aspect = AspectRatioController(); aspect && _mainCamera) aspect->AddCamera(_mainCamera);
    onDone();
}

// Copies the parameters into members first and starts the load process last, because the process
// is put together from those members and its steps read them.
void LocationScreen::PerformLoad(Core::Shared<BaseScreenParamsForLoad> params, Core::Callback<void()> onDone) {
    auto location = Core::SharedCast<LocationScreenParamsForLoad>(params);
    // Parameters of another kind, or none, are refused before any member changes.
    if (!location) throw std::invalid_argument("LocationScreen -> Load: location screen parameters expected");
    _mainScreenHelper->OnLoad(location.Get());
    _targetNpcId = location->targetNpcId;
    auto npcs = NpcLibrary::Instance();
    auto npc = npcs ? npcs->GetItem(_targetNpcId) : nullptr;
    // A character that the library does not hold gives location id 0, and the load goes on with
    // that id.
    _targetLocationId = npc ? npc->location : 0;
    _isCalledFromQuest = location->isCalledFromQuest;
    _decorsForPreview = location->decors;
    _decorDropGet = location->gettedDecor;
    LastNpcId = _targetNpcId;
    // Both mode tests read the two members assigned just above, so this line must stay below them.
    // Example: an ordinary visit to character 3 followed by a preview for character 5 leaves
    // LastNpcId at 5 and LastNpcIdInPreview at 3.
    if (!IsPreview() && !IsRewardPlacing()) LastNpcIdInPreview = _targetNpcId;
    CreateLoadProcess()->Execute(std::move(onDone));
}

// The steps run one after another, and an asynchronous step holds back the rest until it calls its
// callback, so each such step has to call it on every path. The order matters: the art scene must
// be provided before it is taken, and taken before the camera, decor and display steps, which use
// it without a check. The preview steps are chosen while the process is built, not while it runs.
Core::Shared<Core::Process> LocationScreen::CreateLoadProcess() {
    using Step = Core::Callback<void()>;
    using AsyncStep = Core::Callback<void(Core::Callback<void()>)>;
    auto process = Core::MakeShared<Core::SerialProcess>();
    process->AddSyncAction(Step(this, &LocationScreen::ActivateMainCamera));
    process->AddSyncAction(Step(this, &LocationScreen::DecideIdleState));
    process->AddAsyncAction(AsyncStep(this, &LocationScreen::ProvideArtScene));
    process->AddSyncAction(Step(this, &LocationScreen::TakeArtScene));
    process->AddSyncAction(Step(this, &LocationScreen::LoadCameraController));
    process->AddAsyncAction(AsyncStep(this, &LocationScreen::LoadCurrentCharacters));
    process->AddSyncAction(Step(this, &LocationScreen::LoadLocation));
    if (IsPreview()) process->AddSyncAction(Step(this, &LocationScreen::SetSceneDecors));
    process->AddSyncAction(Step(this, &LocationScreen::ShowArtScene));
    process->AddAsyncAction(AsyncStep(this, &LocationScreen::SetIdleStateOnLoad));
    process->AddAsyncAction(AsyncStep(this, &LocationScreen::UpdateMainCamProperties));
    if (IsPreview()) process->AddAsyncAction(AsyncStep(this, &LocationScreen::TryMoveCameraToPreviewDecor));
    return process;
}

void LocationScreen::ActivateMainCamera() {
    if (_mainCamera) _mainCamera->GetNode().SetActive(true);
}

void LocationScreen::DecideIdleState() {
    auto player = Player::Instance();
    auto quests = player ? player->Quests() : Core::Ref<QuestController>();
    // Idle unless a current quest waits for its cutscene and the quest cutscenes are there to take
    // the screen; with nobody to play them, waiting would leave it locked. A quest about to begin
    // that has nothing to show first waits for nothing: it goes straight on to its work.
    auto library = QuestLibrary::Instance();
    // One waiting quest is enough. Quests without saved data or in the During state are passed
    // over, and so is a Before quest whose `before` list is empty. A Before quest that the library
    // does not know still counts as waiting, since nothing shows that its list is empty.
    bool waitsForCutscene = false;
    if (quests) {
        for (const auto& current : quests->CurrentQuests()) {
            const auto& item = current.QuestDataItem;
            if (!item || item->state == Save::QuestState::During) continue;
            auto quest = library ? library->GetItem(current.QuestId) : nullptr;
            if (item->state == Save::QuestState::Before && quest && quest->before.empty()) continue;
            waitsForCutscene = true;
        }
    }
    // Example: with one quest in a state other than Before and During, the result is false when
    // the cutscene controller exists and true when it does not. With no current quests it is true
    // either way.
    _activateIdleState = !waitsForCutscene || !QuestsCutscenesController::Instance();
}

void LocationScreen::ProvideArtScene(Core::Callback<void()> onDone) {
    _artSceneStorage->ProvideArtScene(_targetLocationId, std::move(onDone));
}

// Stays empty if the storage has no scene registered for the id; the steps that follow rely on it
// being set.
void LocationScreen::TakeArtScene() { _currentArtScene = _artSceneStorage->GetArtScene(_targetLocationId); }

// Hands over the main camera, the cutscene camera and the bounds of this location, so it must run
// again for each load, after the art scene was taken.
void LocationScreen::LoadCameraController() {
    if (auto camera = CameraController::Instance())
        camera->Load(_mainCamera, _currentArtScene->CutsceneCamera(), _currentArtScene->GetCameraBounds());
}

void LocationScreen::LoadCurrentCharacters(Core::Callback<void()> onDone) {
    // With no loader wired in, the step finishes at once; otherwise the serial process would stop
    // here.
    if (!LocationPorts::LoadCurrentCharacters) return onDone();
    LocationPorts::LoadCurrentCharacters(_targetNpcId, std::move(onDone));
}

void LocationScreen::LoadLocation() { _currentArtScene->LoadSceneDecorController(); }

// Reads the optional preview decors without a check, which holds because the load process adds
// this step only for a preview.
void LocationScreen::SetSceneDecors() { _currentArtScene->LoadPreviewScenes(_decorsForPreview->Decors); }

// Comes after the characters, the decors and the preview variants were loaded, so the roots are
// switched on with their content in place.
void LocationScreen::ShowArtScene() {
    _currentArtScene->ActivateMainRoots();
    if (auto decors = SceneDecorController::Instance()) decors->Activate();
    if (auto cutscenes = QuestsCutscenesController::Instance()) cutscenes->Activate();
    if (auto curtain = CurtainController::Instance()) curtain->Activate();
}

// A visit from a quest, or one that waits for a cutscene, skips the idle set-up, so the camera is
// not reset under the scene about to play. The first argument is true so that the set-up runs
// whatever IsWorking returns during the load.
void LocationScreen::SetIdleStateOnLoad(Core::Callback<void()> onDone) {
    if (!_isCalledFromQuest && _activateIdleState) {
        SetIdleState(true, true, std::move(onDone));
        return;
    }
    onDone();
}

// Moves the main camera to where the first current quest's cutscene will start, so that the
// cutscene can take over without a jump. This applies only in a decorating range and outside the
// During state. Each condition that fails ends the step through onDone, leaving the camera where
// it is.
void LocationScreen::UpdateMainCamProperties(Core::Callback<void()> onDone) {
    auto player = Player::Instance();
    auto quests = player ? player->Quests() : Core::Ref<QuestController>();
    if (!quests) return onDone();
    auto current = quests->CurrentQuests();
    const auto& range = quests->CurrentRange();
    if (current.empty() || !range || range->Type() != QuestRangeLibItem::EQuestType::Decorating) return onDone();
    auto library = QuestLibrary::Instance();
    auto quest = library ? library->GetItem(current.front().QuestId) : nullptr;
    if (!quest || !quest->GetBundleLibItem()) return onDone();
    const auto state = current.front().QuestDataItem ? current.front().QuestDataItem->state : Save::QuestState::Before;
    // The name is the state followed by "_1", so a quest in Before looks for "Before_1". A quest
    // without saved data is treated as Before.
    const std::string timeline = std::string(Core::EnumName(state)) + "_1";
    if (timeline.find("During") != std::string::npos) return onDone();
    auto factory = QuestTimelines::Factory(quest->GetBundleLibItem());
    if (!factory) return onDone();
    // The handler may run after this method has returned, so it holds its own copies of the
    // factory, the timeline name and the callback.
    factory->PreloadAllAssets(IAssetFactory::Handler(this, [this, factory, timeline, onDone] {
        auto found = QuestTimelines::Find(factory, timeline);
        if (!found) return onDone();
        SetCamProperties(found, onDone);
    }));
}

// Poses the cutscene camera by evaluating the timeline at one moment, copies that pose to the main
// camera, then detaches the timeline again. Without a camera controller, main camera, cutscene
// camera or timeline nothing is moved, but onDone is still called.
void LocationScreen::SetCamProperties(const std::shared_ptr<Stage::Timeline>& timeline, Core::Callback<void()> onDone) {
    // The director node is made once and reused by later calls; PerformDispose destroys it.
    if (!_startCamDirector) {
        _startCamDirector = Stage::Node::Create(kStartCamName);
        _startCamDirector->AddComponent<Stage::TimelineDirector>();
    }
    _startCamDirector->SetActive(true);
    auto director = _startCamDirector->GetComponent<Stage::TimelineDirector>();
    director->SetEnabled(true);
    auto camera = CameraController::Instance();
    auto cutscene = CurrentCutsceneCamera();
    if (camera && camera->MainCamera() && cutscene && timeline) {
        auto& cutsceneObject = cutscene->GetNode();
        CutscenesController::RepairCamera(cutscene->NodeRef(), timeline, *director);
        // The camera takes the timeline's first frame without drawing it.
        cutscene->SetEnabled(false);
        cutsceneObject.SetActive(true);
        // Setting the time alone does not move the camera. Evaluate applies the pose for that
        // time, so the copy to the main camera has to come after it.
        director->SetTime(kFirstFrameTime);
        director->Evaluate();
        cutsceneObject.SetActive(false);
        // The component is enabled again only once its node is inactive: nothing is drawn now, and
        // the camera draws normally when the node is next activated.
        cutscene->SetEnabled(true);
        auto main = camera->MainCamera();
        // Size and position are copied; the main camera keeps its own rotation.
        main->SetOrthographicSize(cutscene->OrthographicSize());
        main->GetNode().SetPosition(cutsceneObject.Position());
        // Bindings, mute flag and timeline are reset so that the reused director carries nothing
        // over into its next call.
        CutscenesController::ClearBindings(*director, timeline);
        CutscenesController::SetMutedFlag(timeline, false);
        director->SetTimeline({});
        director->SetEnabled(false);
    }
    onDone();
}

// Without a machine the result is an empty string, which equals no state name, so a comparison
// with "Idle" simply fails.
std::string LocationScreen::GetCurrentState() const {
    auto machine = Machine();
    return machine ? machine->CurrentStateType() : std::string();
}

void LocationScreen::ShowQuestPopupPanel(int questId) {
    auto machine = Machine();
    if (!machine) return;
    // Confirming and cancelling share one callback, as both lead back to idle.
    Core::Callback<void()> toIdle(this, &LocationScreen::SwitchToDefaultState);
    machine->SwitchToQuestPopupState(questId, toIdle, toIdle, {});
}

// Passes false, unlike EnterIdle at the start of work: the screen is already open and is only
// returning to idle.
void LocationScreen::SwitchToDefaultState() {
    if (auto machine = Machine()) machine->SwitchToIdleState(false);
}

// The chosen variant's string is ignored here, since choosing and aborting both just return to
// idle.
void LocationScreen::EditDecor(Core::Ref<SceneDecor> decor, Core::Callback<void()> onDone) {
    auto machine = Machine();
    if (!machine) return;
    machine->SwitchToBuyDecorState(
        std::move(decor),
        Core::Callback<void(std::string)>(this, [this](const std::string&) { SwitchToDefaultState(); }),
        Core::Callback<void()>(this, &LocationScreen::SwitchToDefaultState), false, std::move(onDone));
}

// Sets the widest zoom even when no decor can be found, and then finishes without moving the
// camera. With a decor, the load process waits for the end of the glide.
void LocationScreen::TryMoveCameraToPreviewDecor(Core::Callback<void()> onDone) {
    auto camera = CameraController::Instance();
    auto control = Control();
    const float zoomMax = control ? control->camera.zoomMax : 0.0f;
    if (camera) camera->SetOrthographicSize(zoomMax);
    auto record = PreviewedDecor();
    auto decor = FindSceneDecor(record.Get());
    if (!decor || !camera) return onDone();
    SetCutsceneCameraToDecor(decor);
    camera->ScrollMainToCutsceneCamera(Core::Callback<void()>(this,
                                                              [zoomMax, onDone] {
                                                                  if (auto hud = GameUIController::Instance())
                                                                      hud->SwitchToDecorPreview();
                                                                  // The zoom is set a second time because the glide
                                                                  // heads for the cutscene camera, whose size was just
                                                                  // set from the decor; the preview should end at the
                                                                  // widest zoom.
                                                                  if (auto main = CameraController::Instance())
                                                                      main->SetOrthographicSize(zoomMax);
                                                                  onDone();
                                                              }),
                                       kPreviewScrollSpeed, true);
}

// With one skin its own decor wins and CenterDecorId is not looked at. With several, a
// CenterDecorId of 12 gives decor 12, while 0 gives none. An empty list gives none too.
Core::Shared<DecorLibItem> LocationScreen::PreviewedDecor() const {
    if (!_decorsForPreview) return {};
    const auto& skins = _decorsForPreview->Decors;
    if (skins.size() == 1) return skins.front() ? skins.front()->Decor() : Core::Shared<DecorLibItem>();
    if (skins.size() < 2 || _decorsForPreview->CenterDecorId <= 0) return {};
    auto library = DecorLibrary::Instance();
    return library ? library->GetItem(_decorsForPreview->CenterDecorId) : Core::Shared<DecorLibItem>();
}

// A null record and a missing decor controller both give an empty result, so callers treat them
// like a decor that is not in the scene.
Core::Ref<SceneDecor> LocationScreen::FindSceneDecor(const DecorLibItem* record) const {
    auto decors = SceneDecorController::Instance();
    return record && decors ? decors->FindDecor(record) : Core::Ref<SceneDecor>();
}

void LocationScreen::SetCutsceneCameraToDecor(Core::Ref<SceneDecor> decor) {
    if (!decor) return;
    auto record = decor->GetDecorLibItem();
    SetCutsceneCameraToDecor(decor->GetPosition(), record.Get());
}

void LocationScreen::JumpToQuestDecor(Core::Ref<SceneDecor> decor) {
    auto camera = CameraController::Instance();
    if (!decor || !camera) return;
    SetCutsceneCameraToDecor(decor);
    camera->ScrollMainToCutsceneCamera(Core::Callback<void()>::Unowned([] {}), kRewardScrollSpeed, true);
    // Framed as the choice leaves it: the zoom within the camera's range, the view inside the bounds.
    if (auto main = camera->MainCamera())
        camera->SetOrthographicSize(std::clamp(main->OrthographicSize(), camera->MinZoom(), camera->MaxZoom()));
    // How much of the world the view covers depends on the orthographic size, so the position is
    // clamped after the zoom has been settled. Example: with a zoom range of 3 to 8, a size of 10
    // first becomes 8, and the bounds are then applied to that smaller view.
    camera->ClampCamera();
}

void LocationScreen::SetCutsceneCameraToDecor(glm::vec3 position, const DecorLibItem* record) {
    auto cutscene = CurrentCutsceneCamera();
    if (!cutscene) return;
    if (HasPosition(position)) cutscene->GetNode().SetPosition(position);
    auto control = Control();
    const float fallback = control ? control->defaultDecorZoom : 0.0f;
    // Only a positive zoom in the record counts: 4.5 is used as it is, while 0 or a missing record
    // falls back to the control record's default.
    cutscene->SetOrthographicSize(record && record->zoom > 0.0f ? record->zoom : fallback);
}

// A visit from a quest enters no mode here. Otherwise the first match wins: preview, reward
// placing, idle, and last the catch-up for a machine that is already idle. A load that carries
// both preview decors and a won decor is therefore handled as a preview.
void LocationScreen::PerformBeginWork() {
    _mainScreenHelper->OnBeforeBeginWork();
    // The subscription is undone in PerformEndWork, so each start of work needs its matching end,
    // or the handler would be added again.
    if (auto windows = WindowManager::Instance())
        windows->OnFullScreenWindowsToggle.Add(this, &LocationScreen::OnFullScreenWindowsToggle);
    // Runs before the mode is chosen, because restoring cutscenes may change the state that the
    // last branch below asks for.
    if (auto cutscenes = QuestsCutscenesController::Instance()) cutscenes->RestorePreviousSessionCutscenes();
    if (!_isCalledFromQuest) {
        if (IsPreview()) {
            if (auto machine = Machine()) machine->SwitchToDecorPreviewState(_decorsForPreview->Decors);
        } else if (IsRewardPlacing()) {
            SetupDecorDropGet();
        } else if (_activateIdleState) {
            EnterIdle(true);
        } else if (GetCurrentState() == "Idle") {
            // The quests' cutscenes ended (or had nothing to play) while the loading screen was still
            // shown: the machine turned idle then without this screen, and no cutscene placed the
            // camera, so the screen takes its idle mode now, from the room's middle.
            SetIdleState(false, true, {});
        }
    }
    if (auto watcher = Core::ScreenWatcher::Instance()) watcher->SetMainCamera(_mainCamera);
    _mainScreenHelper->OnAfterBeginWork();
}

void LocationScreen::EnterIdle(bool enteringScreen) {
    if (auto machine = Machine()) machine->SwitchToIdleState(enteringScreen);
}

// Glides to the won decor and opens the variant choice on arrival. Choosing, aborting and a
// missing machine all end in SwitchBackFromPlacing, so the player is not left on this screen
// without a choice to make.
void LocationScreen::SetupDecorDropGet() {
    auto record = _decorDropGet ? _decorDropGet->Decor() : Core::Shared<DecorLibItem>();
    auto decor = FindSceneDecor(record.Get());
    auto camera = CameraController::Instance();
    // Without the decor in the scene the player goes back to where the placing came from.
    if (!decor || !camera) return SwitchBackFromPlacing();
    SetCutsceneCameraToDecor(decor);
    camera->ScrollMainToCutsceneCamera(
        Core::Callback<void()>(this,
                               [this, decor] {
                                   auto machine = Machine();
                                   if (!machine) return SwitchBackFromPlacing();
                                   Core::Callback<void()> back(this, &LocationScreen::SwitchBackFromPlacing);
                                   machine->SwitchToBuyDecorState(
                                       decor,
                                       Core::Callback<void(std::string)>(this, [back](const std::string&) { back(); }),
                                       back, false, {});
                               }),
        kRewardScrollSpeed, false);
}

void LocationScreen::SwitchBackFromPlacing() {
    if (auto screens = ScreenManager::Instance()) screens->SwitchPreviousScreenFromPreviewOrDropSetLocationState();
}

// Differs from the other variant choices in that the quest supplies both outcomes: the callbacks
// go to the state machine unchanged, and this screen does not return to idle by itself.
void LocationScreen::SetupQuestDecor(const Core::Shared<DecorLibItem>& decor,
                                     Core::Callback<void(std::string)> onSelectDone,
                                     Core::Callback<void()> onSelectAborted) {
    if (!decor) throw std::invalid_argument("LocationScreen -> SetupQuestDecor: decor must be not null!");
    HideAllCharacters();
    auto sceneDecor = FindSceneDecor(decor.Get());
    if (!sceneDecor)
        throw std::runtime_error(
            fmt::format("LocationScreen -> SetupQuestDecor: Decor id: {} not found in scene!", decor->id));
    // The cutscene camera serves as the target of the glide, so it must be placed before the main
    // camera starts to scroll.
    SetCutsceneCameraToDecor(sceneDecor);
    auto camera = CameraController::Instance();
    if (!camera) return;
    camera->ScrollMainToCutsceneCamera(Core::Callback<void()>(this,
                                                              [sceneDecor, onSelectDone, onSelectAborted] {
                                                                  if (auto machine = Machine())
                                                                      machine->SwitchToBuyDecorState(
                                                                          sceneDecor, onSelectDone, onSelectAborted,
                                                                          true, {});
                                                              }),
                                       kRewardScrollSpeed, false);
}

// Unless told to ignore it, a screen that is not working changes nothing and just reports
// completion.
void LocationScreen::SetIdleState(bool ignoreNotWorking, bool resetCamera, Core::Callback<void()> onDone) {
    if (!ignoreNotWorking && !IsWorking()) return onDone();
    ShowAllCharacters();
    EnableSceneCamera();
    auto camera = CameraController::Instance();
    if (resetCamera && camera && camera->MainCamera()) {
        auto main = camera->MainCamera();
        // The target is the world origin with the camera's present size, so a reset changes the
        // place and keeps the zoom. The callback goes to the scroll instead of being called here.
        CameraController::ScrollCamera(main, glm::vec3(0.0f), main->OrthographicSize(), 0.0f, std::move(onDone));
        return;
    }
    onDone();
}

// The main camera is switched on before the cutscene camera goes off, so the change leaves no
// moment without an active camera. DisableSceneCamera keeps to the same rule in the other
// direction.
void LocationScreen::EnableSceneCamera() {
    if (_mainCamera) _mainCamera->GetNode().SetActive(true);
    if (_currentArtScene) _currentArtScene->DeactivateCutsceneCamera();
    if (auto camera = CameraController::Instance()) camera->Activate();
}

// Deactivating the camera controller belongs to the switch: it controls the main camera, which is
// off while the cutscene camera shows the scene.
void LocationScreen::DisableSceneCamera() {
    if (_currentArtScene) _currentArtScene->ActivateCutsceneCamera();
    if (_mainCamera) _mainCamera->GetNode().SetActive(false);
    if (auto camera = CameraController::Instance()) camera->Deactivate();
}

void LocationScreen::StopTrackingCurrentSplitModeController() {
    if (_currentArtScene) _currentArtScene->StopTrackingSplitModeController();
}

void LocationScreen::OnFullScreenWindowsToggle(bool toggledOn) {
    // Toggles the camera component, whereas the scene camera switches toggle its node. The two
    // settings are independent, so closing a window does not bring back a main camera that a
    // cutscene has switched off.
    if (_mainCamera) _mainCamera->SetEnabled(!toggledOn);
}

void LocationScreen::PerformEndWork() {
    _mainScreenHelper->OnBeforeEndWork();
    if (auto machine = Machine()) machine->SwitchToLockedIdleState();
    if (auto camera = CameraController::Instance()) camera->Deactivate();
    if (auto windows = WindowManager::Instance()) {
        // Windows are closed while the handler is still subscribed, so a toggle raised by closing
        // a full-screen window still reaches the main camera and enables it again.
        windows->CloseAllWindows(false);
        windows->OnFullScreenWindowsToggle.Remove(this, &LocationScreen::OnFullScreenWindowsToggle);
    }
}

void LocationScreen::PerformUnload() {
    if (auto camera = CameraController::Instance()) {
        camera->Deactivate();
        camera->DetachWindowManagerEventListeners();
    }
    if (_mainCamera) _mainCamera->GetNode().SetActive(false);
    if (_currentArtScene) _currentArtScene->DeactivateCutsceneCamera();
    if (auto cutscenes = QuestsCutscenesController::Instance()) cutscenes->Deactivate();
    if (auto decors = SceneDecorController::Instance()) decors->Deactivate();
    if (auto curtain = CurtainController::Instance()) curtain->Deactivate();
    // The check avoids entering the empty state a second time when the machine is already there.
    if (auto machine = Machine(); machine && machine->CurrentStateType() != "Empty") machine->SwitchToEmptyState();
    // The scene is deactivated through the reference before that is cleared. The storage still
    // holds the scene, so a later visit can take it again without loading.
    if (_currentArtScene) _currentArtScene->Deactivate();
    _currentArtScene = {};
}

// Removes the camera from the aspect ratio controller but does not destroy it, as the app content
// owns it; the director node was created by this screen and is destroyed here.
void LocationScreen::PerformDispose() {
    _artSceneStorage->Dispose();
    if (auto aspect = AspectRatioController(); aspect && _mainCamera) aspect->RemoveCamera(_mainCamera);
    if (_startCamDirector) _startCamDirector->Destroy();
    _startCamDirector = {};
}

}  // namespace Quorlin::Game
