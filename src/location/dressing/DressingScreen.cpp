/*
 * Runs the wardrobe and makeup screens: it leases a character, renders it into the interface and
 * lets the player turn it, pick a body part, try skins on and accept one. PerformLoad collects the
 * panels and the character, PerformBeginWork attaches the listeners and chooses what opens first,
 * and PerformEndWork and PerformUnload take this down again. Clicks lead from the body parts to
 * the skins panel and back, with the HUD state telling which step is open. A quest or a dropped
 * skin can enter at the skins step, and _onCompleteQuest or _skinDropGet then decides where
 * accepting leads.
 */
#include "location/dressing/DressingScreen.h"

#include <glm/gtc/quaternion.hpp>

#include "framework/Debug.h"
#include "framework/app/AppContent.h"
#include "framework/screen/ScreenUtil.h"
#include "framework/screen/ScreenWatcher.h"
#include "framework/states/BaseState.h"
#include "library/records/characters/NpcBodyPartLibItem.h"
#include "library/records/characters/NpcBodyPartLibrary.h"
#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcLibrary.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "library/records/story/QuestLibItem.h"
#include "library/rewards/DropItem.h"
#include "library/rewards/PaidSettings.h"
#include "location/characters/NpcRotator.h"
#include "location/characters/SceneCharacter.h"
#include "location/cutscenes/CurtainController.h"
#include "location/decor/panels/RotatePanel.h"
#include "location/decor/panels/SelectionEndPanel.h"
#include "location/decor/panels/SelectionPanel.h"
#include "location/decor/skins/SkinPanelItem.h"
#include "location/decor/skins/SkinsPanel.h"
#include "location/dressing/BodyPartsPanel.h"
#include "location/dressing/DressingScreenParamsForLoad.h"
#include "location/dressing/DressingScreenScene.h"
#include "location/screen/states/LocationSceneStateMachine.h"
#include "location/story/QuestsCutscenesController.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/DressingMetaData.h"
#include "player/Player.h"
#include "player/controllers/NpcController.h"
#include "player/controllers/QuestController.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/RenderHandler.h"
#include "shell/screens/MainScreenHelper.h"
#include "shell/screens/ScreenManager.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/physics/Ray.h"
#include "stage/render/Camera.h"
#include "stage/render/textures/RenderTexture.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tween.h"
#include "ui/fitting/ClickDragHandler.h"
#include "ui/fitting/ScreenAspectRatioController.h"
#include "ui/widgets/buttons/IconButton.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {

namespace {

// Empty when the application content or its ratio controller is absent, so callers test the result
// before use.
Core::Ref<ScreenAspectRatioController> DressingAspectRatioController() {
    auto* content = Core::AppContent::Instance();
    if (!content || !content->AspectRatioController) return nullptr;
    return content->AspectRatioController->GetComponent<ScreenAspectRatioController>();
}

// Goes through the player, which may not exist yet; the result is then an empty reference, as it
// is for Quests below.
Core::Ref<NpcController> Npcs() {
    auto player = Player::Instance();
    return player ? player->Npc() : Core::Ref<NpcController>();
}

Core::Ref<QuestController> Quests() {
    auto player = Player::Instance();
    return player ? player->Quests() : Core::Ref<QuestController>();
}

// An empty reference is passed over, which lets loading and unloading switch scene parts without
// testing each one.
template <class T>
void SetActive(const Core::Ref<T>& component, bool active) {
    if (component) component->GetNode().SetActive(active);
}

}  // namespace

// Any kind other than Wardrobe is named "Makeup". The same word serves as both names given to the
// base class.
DressingScreen::DressingScreen(Game::DressingType dressingType)
    : BaseScreenWithScene(dressingType == Game::DressingType::Wardrobe ? "Wardrobe" : "Makeup",
                          dressingType == Game::DressingType::Wardrobe ? "Wardrobe" : "Makeup"),
      _dressingType(dressingType),
      _mainScreenType(MainScreenTypeUtil::FromDressingType(dressingType)),
      _mainScreenHelper(Core::MakeShared<MainScreenHelper>()) {}

DressingScreen::~DressingScreen() = default;

// Derived from the screen's name, giving "WardrobeScreen" or "MakeupScreen", so the two screens
// count as different owners.
std::string DressingScreen::NpcOwnerName() const { return Name() + "Screen"; }

// ---- Scene and loading ----------------------------------------------------------------------

void DressingScreen::OnSceneInitialized(Core::Ref<BaseScreenScene> scene) {
    _sceneRefs = Core::RefCast<DressingScreenScene>(scene);
    if (!_sceneRefs) return;
    PlaceCharPoint();
    // Pairs with the RemoveCamera call in PerformDispose. The camera stays registered across loads
    // and unloads, since neither of those touches the registration.
    if (auto aspect = DressingAspectRatioController(); aspect && _sceneRefs->uiCamera)
        aspect->AddCamera(_sceneRefs->uiCamera);
}

// Sets the scale and height of the character's stand for the present orientation and leaves x and
// z as the scene has them. It reads _sceneRefs unchecked, so the scene must have been set before
// the call.
void DressingScreen::PlaceCharPoint() {
    const bool vertical = Core::ScreenUtil::IsVertical();
    const float scale = vertical ? _sceneRefs->verticalCharacterScale : _sceneRefs->horizontalCharacterScale;
    const float height = vertical ? _sceneRefs->verticalCharacterYPosition : _sceneRefs->horizontalCharacterYPosition;
    if (auto point = _sceneRefs->charPoint) {
        point->SetLocalScale({scale, scale, scale});
        auto position = point->LocalPosition();
        point->SetLocalPosition({position.x, height, position.z});
    }
}

// Prepares everything that does not need the character first, then asks for the character and
// reports done from that callback. Parameters of another type, or none, leave no character record;
// loading still completes, only without a character.
void DressingScreen::PerformLoad(Core::Shared<BaseScreenParamsForLoad> params, Core::Callback<void()> onDone) {
    auto dressing = Core::SharedCast<DressingScreenParamsForLoad>(params);
    _mainScreenHelper->OnLoad(dressing.Get());
    _skinDropGet = dressing ? dressing->skinDrop : nullptr;
    auto npcs = NpcLibrary::Instance();
    _npcLibItem = dressing && npcs ? npcs->GetItem(dressing->npcId) : nullptr;

    if (_sceneRefs) {
        _sceneRefs->GetNode().SetActive(true);
        if (auto* content = Core::AppContent::Instance(); content && content->Cameras.Game)
            content->Cameras.Game->GetNode().SetActive(false);
        SetActive(_sceneRefs->uiCamera, true);
        SetActive(_sceneRefs->characterCamera, true);
        SetActive(_sceneRefs->uiCanvas, true);
        SetActive(_sceneRefs->mainCamera, true);
        if (_sceneRefs->charPoint) _sceneRefs->charPoint->SetActive(true);
    }

    // The panels belong to the HUD and are looked up on each load. This must come before
    // AttachListeners, which hooks into the references stored here.
    if (auto hud = GameUIController::Instance()) {
        _bodyPartsPanel = hud->GetBodyPartsPanel();
        _rotatePanel = hud->GetRotatePanel();
        _skinsPanel = hud->GetSkinsPanel();
    }
    // No callback is given for taps on empty space, so such a tap only clears the selection in the
    // panel.
    if (_bodyPartsPanel && _npcLibItem)
        _bodyPartsPanel->Load(*_npcLibItem, Core::Callback<void(int)>(this, &DressingScreen::OnBodyPartElementClick),
                              {}, _dressingType);
    if (_rotatePanel) _rotatePanel->Load(_dressingType);

    if (auto curtain = CurtainController::Instance()) curtain->Activate();
    if (auto cutscenes = QuestsCutscenesController::Instance()) cutscenes->Activate();

    // The character camera copies the size, aspect and position of the interface camera, so that
    // both frame the scene alike. Update repeats this after the screen changes size.
    if (_sceneRefs && _sceneRefs->characterCamera && _sceneRefs->uiCamera) {
        auto& camera = *_sceneRefs->characterCamera;
        camera.SetOrthographicSize(_sceneRefs->uiCamera->OrthographicSize());
        camera.SetAspect(_sceneRefs->uiCamera->Aspect());
        camera.GetNode().SetPosition(_sceneRefs->uiCamera->GetNode().Position());
    }

    // Runs once the character is ready or known to be unavailable. The rotator needs the
    // character's node and is therefore created here and not earlier.
    GetCharacter(Core::Callback<void()>(this, [this, onDone] {
        RenderCharacter();
        // Guards the registration, so a repeated load without an unload between does not add the
        // update handler twice.
        if (!_updating) {
            _updating = true;
            Core::Juggler::AddUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
        }
        if (_character && _sceneRefs)
            _npcRotator = NpcRotator::Create(Core::Ref<Stage::Node>(&_character->GetNode()), DefaultRotation,
                                             _sceneRefs->characterClickDragHandler, DRAG_ROTATE_SPEED);
        onDone();
    }));
}

// Leases the character from the storage and places it at the scene's stand. When the storage, the
// record or the scene is absent it reports done at once, because PerformLoad waits for this
// callback to finish the load.
void DressingScreen::GetCharacter(Core::Callback<void()> onDone) {
    auto storage = NpcsStorage::Instance();
    if (!storage || !_npcLibItem || !_sceneRefs) return onDone();
    storage->GetSceneCharacter(_npcLibItem->id, NpcsStorage::NpcType::Scene, _sceneRefs->charPoint, this,
                               NpcsStorage::HandlerDone(this,
                                                        [this, onDone](Core::Shared<NpcsStorage::NpcHandler> handler) {
                                                            OnCharacterLeased(std::move(handler), onDone);
                                                        }),
                               false);
}

void DressingScreen::OnCharacterLeased(Core::Shared<NpcsStorage::NpcHandler> handler, Core::Callback<void()> onDone) {
    // The handler is kept as well as the character: it is the lease, and PerformUnload gives the
    // character back through it.
    _characterHandler = std::move(handler);
    _character = _characterHandler ? _characterHandler->Character() : Core::Ref<SceneCharacter>();
    SetUpCharacter(std::move(onDone));
}

// Turns the character to its default rotation and loads it in the dressing state. Both the first
// lease and the return from another owner come through here, and onDone is called even when there
// is no character.
void DressingScreen::SetUpCharacter(Core::Callback<void()> onDone) {
    if (!_character) return onDone();
    _character->GetNode().SetRotation(glm::quat(glm::radians(DefaultRotation)));
    // On the first load there is no rotator yet; the check matters when the character comes back
    // after OnNpcTaken switched the rotator off.
    if (_npcRotator) _npcRotator->SetEnabled(true);
    _character->Load(_npcLibItem->id, SceneCharacter::State::Dressing,
                     Core::Callback<void()>(this,
                                            [this, onDone] {
                                                OnCharacterCreated();
                                                // Checked again, because the character may have been
                                                // let go while its load was running.
                                                if (_character) _character->PlayEmotion(GetIdleEmotion(), false);
                                                onDone();
                                            }),
                     false);
}

void DressingScreen::RenderCharacter() {
    auto hud = GameUIController::Instance();
    if (!hud || !_sceneRefs || !_sceneRefs->characterProjection) return;
    // The previous output is released before a new one is requested, so a second call does not
    // leave two handlers at work on the same projection.
    if (_renderHandler) _renderHandler->Release();
    _renderHandler = hud->RenderCharactersInto(_sceneRefs->characterProjection, _sceneRefs->characterCamera,
                                               _sceneRefs->uiCanvas, Core::Callback<void()>::Unowned([] {}));
}

// Another owner has the character for now, so dragging and the rotate buttons must not turn it.
// The reference is kept for OnNpcReturned.
void DressingScreen::OnNpcTaken(int) {
    if (_character && _npcRotator) _npcRotator->SetEnabled(false);
}

// The other owner may have changed the pose, rotation or state, so the character is set up from
// the start, which also enables the rotator again.
void DressingScreen::OnNpcReturned(int) {
    if (_character) SetUpCharacter(Core::Callback<void()>::Unowned([] {}));
}

// ---- Work -----------------------------------------------------------------------------------

void DressingScreen::PerformBeginWork() {
    // The helper's two calls bracket the whole method: the one at the end comes after the first
    // panel has been chosen and the opening logged.
    _mainScreenHelper->OnBeforeBeginWork();
    if (auto windows = WindowManager::Instance())
        windows->OnFullScreenWindowsToggle.Add(this, &DressingScreen::OnFullScreenWindowsToggle);
    if (auto watcher = Core::ScreenWatcher::Instance(); watcher && _sceneRefs)
        watcher->SetMainCamera(_sceneRefs->mainCamera);
    AttachListeners();
    // Done once per load: the flag is set below and cleared in PerformUnload, so a screen that
    // ends work and begins again without unloading does not restore the cutscenes a second time.
    if (!_firstActivationDone)
        if (auto cutscenes = QuestsCutscenesController::Instance()) cutscenes->RestorePreviousSessionCutscenes();
    // The flag serves for one opening only. The quest decides what is shown in that case, so
    // neither the dropped skin nor the main HUD is brought up here.
    if (IsCalledFromQuest) {
        IsCalledFromQuest = false;
    } else if (_skinDropGet) {
        // A dropped skin opens straight at the skins step. The idle branch that follows is taken
        // only when there is no such skin and no quest cutscene is current.
        ShowSkinDrop();
    } else if (auto quests = Quests(); !quests || quests->CurrentQuests().empty() || !quests->HasCurrentCutscenes()) {
        auto machine = LocationSceneStateMachine::Instance();
        // The idle state shows the main HUD as it is entered; one that is idle already is not
        // entered again, so the HUD is shown here (the selection button comes with it).
        const bool wasIdle = !machine || machine->CurrentStateType() == "Idle";
        if (machine) machine->SwitchToIdleState(true);
        if (auto hud = GameUIController::Instance(); hud && wasIdle) hud->SwitchToMain(true);
        // The hub asks the screen manager for the current dressing screen, which may not be this
        // one yet while it begins work: the selection button is offered here too.
        if (auto hud = GameUIController::Instance(); hud && CanShowSelection())
            if (auto selection = hud->GetSelectionPanel()) selection->Show();
    }
    LogOpen();
    _firstActivationDone = true;
    _mainScreenHelper->OnAfterBeginWork();
}

void DressingScreen::LogOpen() {
    const bool manual = IsEnteredManually;
    // Cleared before the early return below, so that the mark cannot carry over to a later opening
    // when there is no character record.
    IsEnteredManually = false;
    if (!_npcLibItem) return;
    // The id travels in 16 bits, so only values from 0 to 65535 arrive whole. Both kinds of screen
    // use the same event name and differ by _dressingType.
    GameAnalyticsController::LogEvent(
        DressingOpenMetaData(_dressingType, manual, static_cast<std::uint16_t>(_npcLibItem->id), _npcLibItem->title,
                             "WARDROBE_OPEN_META", EBroadcastChannel::Default));
}

void DressingScreen::AttachListeners() {
    // Work can begin several times per load, while the listeners are detached only on unload.
    // Without this flag, each further start would register the buttons again and one click would
    // act twice.
    if (_listenersAttached) return;
    _listenersAttached = true;
    // OnClicked holds a single callback, so this assignment replaces what was there;
    // DetachListeners sets it back to empty.
    if (_sceneRefs && _sceneRefs->characterClickDragHandler)
        _sceneRefs->characterClickDragHandler->OnClicked =
            Core::Callback<void(const ClickDragHandler::ClickEventData&)>(
                this, [this](const ClickDragHandler::ClickEventData& click) {
                    OnCharacterProjectionClick(glm::length(click.clickMovement), click.clickDuration,
                                               click.clickWorldPosition);
                });
    if (auto hud = GameUIController::Instance()) {
        if (auto selection = hud->GetSelectionPanel(); selection && selection->Btn)
            selection->Btn->AddClickListener(this, &DressingScreen::OnSelectionButton);
        if (auto end = hud->GetSelectionEndPanel(); end && end->Btn)
            end->Btn->AddClickListener(this, &DressingScreen::OnSelectionEndButton);
    }
    if (_rotatePanel) {
        // Press and release are both needed: the rotation speed is a running sum, and each press
        // is taken back by its release.
        if (_rotatePanel->LeftRotateBtn) {
            _rotatePanel->LeftRotateBtn->AddDownListener(this, &DressingScreen::OnLeftRotateDown);
            _rotatePanel->LeftRotateBtn->AddUpListener(this, &DressingScreen::OnLeftRotateUp);
        }
        if (_rotatePanel->RightRotateBtn) {
            _rotatePanel->RightRotateBtn->AddDownListener(this, &DressingScreen::OnRightRotateDown);
            _rotatePanel->RightRotateBtn->AddUpListener(this, &DressingScreen::OnRightRotateUp);
        }
    }
    if (_skinsPanel) {
        _skinsPanel->OnSkinClick.Add(this, &DressingScreen::OnClick_SkinPanelItem);
        _skinsPanel->OnSkinAccept.Add(this, &DressingScreen::OnAccept_SkinPanelItem);
    }
}

// Mirrors AttachListeners and must be changed along with it. It relies on the scene and panel
// references still being set, so it runs before anything here is dropped.
void DressingScreen::DetachListeners() {
    if (!_listenersAttached) return;
    _listenersAttached = false;
    if (_sceneRefs && _sceneRefs->characterClickDragHandler) _sceneRefs->characterClickDragHandler->OnClicked = {};
    if (auto hud = GameUIController::Instance()) {
        if (auto selection = hud->GetSelectionPanel(); selection && selection->Btn)
            selection->Btn->RemoveClickListener(this, &DressingScreen::OnSelectionButton);
        if (auto end = hud->GetSelectionEndPanel(); end && end->Btn)
            end->Btn->RemoveClickListener(this, &DressingScreen::OnSelectionEndButton);
    }
    if (_rotatePanel) {
        if (_rotatePanel->LeftRotateBtn) _rotatePanel->LeftRotateBtn->RemoveListenersOf(this);
        if (_rotatePanel->RightRotateBtn) _rotatePanel->RightRotateBtn->RemoveListenersOf(this);
    }
    if (_skinsPanel) {
        _skinsPanel->OnSkinClick.Remove(this, &DressingScreen::OnClick_SkinPanelItem);
        _skinsPanel->OnSkinAccept.Remove(this, &DressingScreen::OnAccept_SkinPanelItem);
    }
}

// While a full-screen window covers the screen, the interface and character cameras are switched
// off. Only their enabled state changes; their nodes stay active.
void DressingScreen::OnFullScreenWindowsToggle(bool toggledOn) {
    if (!_sceneRefs) return;
    if (_sceneRefs->uiCamera) _sceneRefs->uiCamera->SetEnabled(!toggledOn);
    if (_sceneRefs->characterCamera) _sceneRefs->characterCamera->SetEnabled(!toggledOn);
}

void DressingScreen::PerformEndWork() {
    _mainScreenHelper->OnBeforeEndWork();
    if (auto windows = WindowManager::Instance()) {
        // The windows are closed while the toggle listener is still attached, so a toggle raised
        // by the closing still reaches this screen and can switch its cameras back on.
        windows->CloseAllWindows(false);
        windows->OnFullScreenWindowsToggle.Remove(this, &DressingScreen::OnFullScreenWindowsToggle);
    }
    if (auto hud = GameUIController::Instance()) hud->SwitchToEmpty();
    if (_rotatePanel) {
        // The group is made opaque and interactable again before hiding, so that a dimmed or
        // locked state does not last into the next use of this shared panel.
        if (auto group = _rotatePanel->CanvasGroup) {
            group->SetInteractable(true);
            group->SetAlpha(1.0f);
        }
        _rotatePanel->Hide();
    }
    if (_bodyPartsPanel) _bodyPartsPanel->Hide();
    if (_skinsPanel) _skinsPanel->Hide();
}

void DressingScreen::PerformUnload() {
    if (auto* content = Core::AppContent::Instance(); content && content->Cameras.Game)
        content->Cameras.Game->GetNode().SetActive(false);
    // Comes first, so that no click or rotate event can reach the screen while its character and
    // scene are being taken down.
    DetachListeners();
    // The plain reference is dropped before the lease is released, so nothing here goes on using a
    // character that has been handed back.
    _character = {};
    if (_characterHandler) _characterHandler->Release();
    _characterHandler = {};
    if (_sceneRefs) {
        SetActive(_sceneRefs->uiCamera, false);
        SetActive(_sceneRefs->characterCamera, false);
        SetActive(_sceneRefs->uiCanvas, false);
        SetActive(_sceneRefs->mainCamera, false);
        if (_sceneRefs->charPoint) _sceneRefs->charPoint->SetActive(false);
        _sceneRefs->GetNode().SetActive(false);
    }
    // As on the location: quest content that starts while the screen goes (a quest announced on
    // the way to a level) must not play over the next screen, where no curtain carries it; the
    // quest keeps its state and plays again when a main screen restores it.
    if (auto cutscenes = QuestsCutscenesController::Instance()) cutscenes->Deactivate();
    if (auto curtain = CurtainController::Instance()) curtain->Deactivate();
    if (auto machine = LocationSceneStateMachine::Instance();
        machine && machine->CurrentStateType() != Core::EmptyState::TYPE)
        machine->SwitchToEmptyState();
    // The next load counts as a first activation again and restores the cutscenes.
    _firstActivationDone = false;
    if (_renderHandler) _renderHandler->Release();
    if (_updating) {
        _updating = false;
        Core::Juggler::RemoveUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
    }
    if (_npcRotator) _npcRotator->Dispose();
    _npcRotator = {};
    if (_sceneRefs && _sceneRefs->characterClickDragHandler) _sceneRefs->characterClickDragHandler->Clear();
    // A button held down during the unload never delivers its release, since the listeners are
    // gone. Without the reset, its share would stay in the sum and turn the next character.
    _rotationFromButtons = 0;
}

// Repeats the releases of the unload for whatever is still held, then takes the camera out of the
// ratio controller before the base class tears its part down.
void DressingScreen::PerformDispose() {
    if (_renderHandler) _renderHandler->Release();
    _renderHandler = {};
    if (_characterHandler) _characterHandler->Release();
    _characterHandler = {};
    if (auto aspect = DressingAspectRatioController(); aspect && _sceneRefs && _sceneRefs->uiCamera)
        aspect->RemoveCamera(_sceneRefs->uiCamera);
    BaseScreenWithScene::PerformDispose();
}

void DressingScreen::Update() {
    // The handler exists only after RenderCharacter has succeeded, which also means that the scene
    // references were present.
    if (!_renderHandler) return;
    // A turned screen: the texture takes the new size, and for a few frames, until the canvas
    // has its new size too, the character takes its place and the camera its fit again.
    const glm::ivec2 screen = Stage::Camera::ScreenSize();
    // A screen size of 1 or less on either side is ignored, so the texture is never shrunk to an
    // unusable size while no real size is known.
    if (auto texture = _renderHandler->Texture();
        texture && screen.x > 1 && screen.y > 1 && (texture->Width() != screen.x || texture->Height() != screen.y)) {
        texture->Resize(screen.x, screen.y);
        // A further size change sets the count back to its full value, so the refit lasts
        // REFIT_FRAMES updates from the last change.
        _refitFrames = REFIT_FRAMES;
    }
    if (_refitFrames > 0) {
        --_refitFrames;
        PlaceCharPoint();
        if (_sceneRefs && _sceneRefs->characterCamera && _sceneRefs->uiCamera) {
            _sceneRefs->characterCamera->SetOrthographicSize(_sceneRefs->uiCamera->OrthographicSize());
            _sceneRefs->characterCamera->SetAspect(_sceneRefs->uiCamera->Aspect());
            _sceneRefs->characterCamera->GetNode().SetPosition(_sceneRefs->uiCamera->GetNode().Position());
        }
        OnCharacterCreated();
    }
    _renderHandler->UpdateUV();
}

// ---- Taps and panels ------------------------------------------------------------------------

bool DressingScreen::IsDressingTap(const TapInput& tap) {
    // All conditions must hold. The movement limit is exclusive and the time limit inclusive: a
    // tap of exactly MIN_TIME_TO_DRESS passes, one that moved exactly MIN_DELTA_TO_MOVE does not
    // and counts as a drag.
    return tap.movement < MIN_DELTA_TO_MOVE && tap.duration >= MIN_TIME_TO_DRESS && tap.hudInMain &&
           tap.selectionAllowed && tap.bodyPartsHidden && tap.hasCharacter;
}

// Adds the button's share on press and takes it away on release. From 0, left down gives
// -ROTATE_SPEED; right down as well gives 0; left up then gives +ROTATE_SPEED, and right up
// returns to 0. The sum comes back to 0 only if each press has its release.
float DressingScreen::RotationAfterButton(float current, bool left, bool pressed) {
    const float change = left ? -ROTATE_SPEED : ROTATE_SPEED;
    return current + (pressed ? change : -change);
}

void DressingScreen::OnCharacterProjectionClick(float movement, float duration, glm::vec3 worldPosition) {
    auto hud = GameUIController::Instance();
    TapInput tap;
    tap.movement = movement;
    tap.duration = duration;
    tap.hudInMain = hud && hud->State() == GameUIController::UIState::Main;
    tap.selectionAllowed = hud && hud->CanShowSelectionPanel();
    // A missing panel counts as not hidden, so without it a tap on the character opens nothing.
    tap.bodyPartsHidden = _bodyPartsPanel && _bodyPartsPanel->State() == BasePanel::PanelState::Hided;
    tap.hasCharacter = static_cast<bool>(_character);
    if (!IsDressingTap(tap) || !_sceneRefs || !_sceneRefs->characterCamera) return;
    auto& camera = *_sceneRefs->characterCamera;
    // The tap lies on the scene's canvas; its screen point is the same for the character camera,
    // which may be zoomed onto the character.
    glm::vec2 screen(worldPosition);
    if (_sceneRefs->uiCamera) screen = glm::vec2(_sceneRefs->uiCamera->WorldToScreen(worldPosition));
    const Stage::Ray ray = camera.ScreenPointToRay(screen);
    // The reach of the ray grows with the character's distance from the camera. The distance is
    // taken as at least 1, so a very close character still leaves some reach: at 0.2 the limit is
    // TAP_DISTANCE_FACTOR times 1.
    const float distance = glm::length(_character->GetNode().Position() - camera.GetNode().Position());
    if (_character->IsHitBy(ray, TAP_DISTANCE_FACTOR * std::max(distance, 1.0f), _dressingType)) OnSelectionClick();
}

void DressingScreen::OnSelectionButton(Core::Ref<BaseButton>) { OnSelectionClick(); }

void DressingScreen::OnSelectionEndButton(Core::Ref<BaseButton>) { OnSelectionEndClick(); }

// Opens the body-part step, from the HUD button or from a tap on the character. The HUD is
// switched last, and OnSelectionEndClick later reads that state to know which step to leave.
void DressingScreen::OnSelectionClick() {
    Core::Debug::Log(Name() + ": the body parts open");
    if (_bodyPartsPanel && _npcLibItem) {
        // Refreshed before showing, because a part that is still disabled ignores the animation;
        // skins gained since the load thus bring their buttons in now.
        _bodyPartsPanel->UpdateParts(*_npcLibItem);
        _bodyPartsPanel->Show();
    }
    if (_rotatePanel) _rotatePanel->Show();
    CharacterPlayDefaultEmotion();
    if (auto hud = GameUIController::Instance()) hud->SwitchToEditSkin();
}

// Called by the body-parts panel, which hides itself right afterwards. The skins panel is first
// hidden, then shown for the new part after SKINS_PANEL_DELAY, which leaves the body parts time to
// go.
void DressingScreen::OnBodyPartElementClick(int bodyPartId) {
    RestoreRotation();
    if (auto hud = GameUIController::Instance()) hud->SwitchToSelectSkin(false);
    HideSkinsPanel(Core::Callback<void()>(this, [this, bodyPartId] {
        Stage::Tween::DelayedCall(
            this, SKINS_PANEL_DELAY,
            [this, bodyPartId] {
                // The HUD and the record are looked up when the delay ends, not captured before
                // it, as either may be gone by then.
                if (auto hud = GameUIController::Instance(); hud && _npcLibItem)
                    hud->ShowSkinsPanel(_npcLibItem.Get(), bodyPartId, _mainScreenType, nullptr);
            },
            true);
    }));
}

void DressingScreen::OnClick_SkinPanelItem(Core::Ref<SkinPanelItem> item, Core::Callback<void()> onDone) {
    OnSkinTry(item ? item->SkinLibItem : nullptr, std::move(onDone));
}

// Puts the skin on the character without storing it; only OnSkinAccept writes to the player's
// data. The rotation is restored so that the try-on is seen from the front view the screen starts
// with.
void DressingScreen::OnSkinTry(Core::Shared<NpcSkinLibItem> skin, Core::Callback<void()> onDone) {
    RestoreRotation();
    // The skins panel waits for onDone, so it is called even when there is nothing to try on.
    if (!_character || !skin) return onDone();
    _character->TryOnSkin(std::move(skin), Core::Callback<void()>(this, [this, onDone] {
                              OnSkinTried();
                              onDone();
                          }));
}

void DressingScreen::OnAccept_SkinPanelItem(Core::Ref<SkinPanelItem> item) {
    if (item && item->SkinLibItem) OnSkinAccept(item->SkinLibItem);
}

void DressingScreen::OnSkinAccept(Core::Shared<NpcSkinLibItem> skin) {
    RestoreRotation();
    // The choice is stored before the delay and before HideSkinsPanel, whose reload of a changed
    // character therefore happens with the new skin already recorded.
    if (auto npcs = Npcs(); npcs && _npcLibItem) npcs->SetSkin(_npcLibItem->id, skin->id);
    Stage::Tween::DelayedCall(
        this, SKINS_PANEL_DELAY,
        [this, skin] { HideSkinsPanel(Core::Callback<void()>(this, [this, skin] { FinishAccept(skin); })); }, true);
}

// Decides where an accepted skin leads. A dropped skin goes back to the previous screen, an
// ordinary choice returns to the body parts with an emotion for the changed part, and a waiting
// quest is told to go on.
void DressingScreen::FinishAccept(Core::Shared<NpcSkinLibItem> skin) {
    auto hud = GameUIController::Instance();
    if (_skinDropGet) {
        if (auto screens = ScreenManager::Instance()) screens->SwitchPreviousScreenFromPreviewOrDropSetLocationState();
        return;
    }
    if (!_onCompleteQuest) {
        if (_bodyPartsPanel && _npcLibItem) {
            _bodyPartsPanel->UnselectAllItems();
            _bodyPartsPanel->UpdateParts(*_npcLibItem);
            _bodyPartsPanel->Show();
        }
        if (hud) hud->SwitchToEditSkin();
        if (auto part = skin ? skin->NpcBodyPartLibItem() : nullptr)
            ShowBodyPartAnimation(*part, Core::Callback<void()>::Unowned([] {}));
        return;
    }
    // Moved out and cleared before the call: the quest may start its next step at once and store a
    // new callback through ShowQuestItems, which clearing afterwards would wipe out.
    auto onComplete = std::move(_onCompleteQuest);
    _onCompleteQuest = {};
    onComplete();
    if (_bodyPartsPanel && _npcLibItem) _bodyPartsPanel->UpdateParts(*_npcLibItem);
    // Asked only after the quest has gone on, since it may have started another cutscene; the main
    // HUD would then appear over it.
    if (auto quests = Quests(); hud && (!quests || !quests->HasCurrentCutscenes())) hud->SwitchToMain(false);
}

// Hides the panel and reports through onDone, directly when there is no panel, so that callers who
// chain further steps are not left waiting.
void DressingScreen::HideSkinsPanel(Core::Callback<void()> onDone) {
    if (_skinsPanel)
        _skinsPanel->Hide(std::move(onDone));
    else
        onDone();
    // Runs as soon as the hide has been started, not when it has finished, so a change made on the
    // character is dealt with while the panel is still leaving.
    if (_character && _character->IsChanged()) _character->Reload();
}

// Steps back by one level: from the skins to the body parts, and from the body parts to the main
// HUD. In other HUD states the button only restores the rotation.
void DressingScreen::OnSelectionEndClick() {
    RestoreRotation();
    auto hud = GameUIController::Instance();
    if (!hud) return;
    switch (hud->State()) {
        case GameUIController::UIState::SelectSkin:
            HideSkinsPanel(Core::Callback<void()>::Unowned([] {}));
            // A dropped skin was opened without the body-part step, so there is nothing to step
            // back to here and the previous screen returns instead.
            if (_skinDropGet) {
                if (auto screens = ScreenManager::Instance())
                    screens->SwitchPreviousScreenFromPreviewOrDropSetLocationState();
                return;
            }
            if (_bodyPartsPanel) _bodyPartsPanel->Show();
            hud->SwitchToEditSkin();
            break;
        case GameUIController::UIState::EditSkin:
            if (_rotatePanel) _rotatePanel->Hide();
            if (_bodyPartsPanel) _bodyPartsPanel->Hide();
            HideSkinsPanel(Core::Callback<void()>::Unowned([] {}));
            CharacterPlayIdleEmotion();
            hud->SwitchToMain(false);
            break;
        default:
            break;
    }
}

// Keeps the sum in the screen and hands the rotator the new total, not the change, so a total of 0
// stops the turning.
void DressingScreen::OnRotateButton(bool left, bool pressed) {
    _rotationFromButtons = RotationAfterButton(_rotationFromButtons, left, pressed);
    if (_npcRotator) _npcRotator->SetAdditionalRotation(_rotationFromButtons);
}

void DressingScreen::OnLeftRotateDown() { OnRotateButton(true, true); }
void DressingScreen::OnLeftRotateUp() { OnRotateButton(true, false); }
void DressingScreen::OnRightRotateDown() { OnRotateButton(false, true); }
void DressingScreen::OnRightRotateUp() { OnRotateButton(false, false); }

// Called whenever the player moves on between steps, so that the character faces the default way
// for the next choice.
void DressingScreen::RestoreRotation() {
    if (_npcRotator) _npcRotator->RestoreDefaultRotation();
}

// ---- Quests, rewards and emotions -----------------------------------------------------------

void DressingScreen::ShowQuestItems(const Core::Shared<QuestLibItem>& quest, Core::Callback<void()> onDone) {
    // A quest without makeup items has nothing to show and goes on at once.
    if (!quest || quest->makeup.empty()) return onDone();
    if (_onCompleteQuest) {
        // The items of an earlier quest were still on show: that quest goes on now, or its chain
        // would wait for good.
        Core::Debug::LogWarningFormat(
            "DressingScreen: quest {0} shows its items over a quest still waiting for its own", quest->id);
        auto pending = std::move(_onCompleteQuest);
        _onCompleteQuest = {};
        pending();
    }
    // From here on the callback has to be called on each way out: at once when nothing can be
    // shown, after the skin is set when there is one, or from FinishAccept when the player
    // chooses.
    _onCompleteQuest = std::move(onDone);
    auto library = NpcSkinLibrary::Instance();
    auto npcs = Npcs();
    std::vector<Core::Shared<NpcSkinLibItem>> skins;
    // Without a skins panel, ads count as unavailable too. Skins that cost an ad view are then
    // given for free in the loop below, as the player would have no way to earn them.
    const bool adsNever = !_skinsPanel || !_skinsPanel->CanShowAds(false);
    for (int id : quest->makeup) {
        auto skin = library ? library->GetItem(id) : nullptr;
        if (!skin) continue;
        const bool ads = skin->IsPaid() && skin->paidSettings.PaidType() == PaidSettings::EPaidType::Ads;
        // Free skins are added to the player straight away. A skin paid for by other means is not
        // added, yet still joins the list and can be offered in the panel.
        if ((!skin->IsPaid() || (ads && adsNever)) && npcs) npcs->AddSkin(skin->npc, skin->id);
        skins.push_back(skin);
    }
    // Two or more skins make a choice, so the panel opens and the quest waits until one is
    // accepted. A single skin is put on without asking.
    if (skins.size() > 1) {
        if (auto hud = GameUIController::Instance()) {
            hud->SwitchToSelectSkin(true);
            hud->ShowSkinsPanel(skins, _mainScreenType);
        }
        return;
    }
    // Ids unknown to the library were skipped above, so the list can be empty even though the
    // quest names items.
    if (skins.empty() || !_character) {
        auto complete = std::move(_onCompleteQuest);
        _onCompleteQuest = {};
        return complete();
    }
    _character->SetSkin(skins.front(), Core::Callback<void()>(this, [this] {
                            // Taken from the member when the skin is ready, not captured: a later
                            // quest may have claimed and called it in the meantime, and the check
                            // below then finds it empty or calls the newer one.
                            auto complete = std::move(_onCompleteQuest);
                            _onCompleteQuest = {};
                            if (complete) complete();
                        }));
}

// Reads _skinDropGet unchecked, so it may be called only while a dropped skin is set. The skin is
// looked up in the library by id, and an unknown id shows nothing.
void DressingScreen::ShowSkinDrop() {
    auto library = NpcSkinLibrary::Instance();
    auto skin = library ? library->GetItem(_skinDropGet->id) : nullptr;
    if (!skin) return;
    auto show = [skin] {
        auto hud = GameUIController::Instance();
        auto npc = skin->NpcLibItem();
        if (!hud || !npc) return;
        hud->SwitchToSelectSkin(false);
        // The kind follows the dropped skin's own body part, not this screen's kind, so the panel
        // opens for the part that the skin belongs to.
        const auto type = NpcBodyPartLibrary::GetDressingType(skin->npcBodyPart) == Game::DressingType::Makeup
                              ? MainScreenType::Makeup
                              : MainScreenType::Wardrobe;
        hud->ShowSkinsPanel(npc.Get(), skin->npcBodyPart, type, skin);
    };
    // With a character, the panel waits until the skin has been prepared; without one it opens
    // immediately.
    if (!_character) return show();
    _character->PreInstantiateSkin(
        skin, Core::Callback<void(Core::Ref<Stage::Node>)>(this, [show](Core::Ref<Stage::Node>) { show(); }));
}

void DressingScreen::PreInstantiateSkin(Core::Shared<NpcSkinLibItem> skin,
                                        Core::Callback<void(Core::Ref<Stage::Node>)> onDone) {
    // Answers with an empty node when there is no character, so the receiver must be ready for
    // that.
    if (!_character) return onDone({});
    _character->PreInstantiateSkin(std::move(skin), std::move(onDone));
}

// The body part's name doubles as the name of the emotion to play. Without a character the
// callback still runs, so a caller waiting for the end is not held up.
void DressingScreen::ShowBodyPartAnimation(const NpcBodyPartLibItem& bodyPart, Core::Callback<void()> onDone) {
    if (!_character) return onDone();
    _character->PlayEmotion(bodyPart.name, true, std::move(onDone));
}

void DressingScreen::CharacterPlayDefaultEmotion() { CharacterPlayEmotion(DEFAULT_EMOTION); }

void DressingScreen::CharacterPlayEmotion(const std::string& emotion) {
    if (_character) _character->PlayEmotion(emotion, false);
}

void DressingScreen::CharacterPlayIdleEmotion() { CharacterPlayEmotion(GetIdleEmotion()); }

// Hides the panels without changing the HUD state, which is left to the caller. The skins go
// through HideSkinsPanel, so a changed character is reloaded here too.
void DressingScreen::HidePanels() {
    if (_rotatePanel) _rotatePanel->Hide();
    if (_bodyPartsPanel) _bodyPartsPanel->Hide();
    HideSkinsPanel(Core::Callback<void()>::Unowned([] {}));
}

// Rests on what Load and UpdateParts last enabled. Without an owned skin for any part of this
// kind, there would be nothing to open, so the selection is not offered.
bool DressingScreen::CanShowSelection() const { return _bodyPartsPanel && _bodyPartsPanel->HasEnabledParts(); }

}  // namespace Quorlin::Game
