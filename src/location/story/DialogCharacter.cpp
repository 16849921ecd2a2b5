/*
 * Runs one character slot through a serial load: lease the character, report the preload, wait
 * until the slot is first enabled, take the character, then show the slot. SetCharacter starts
 * that chain and Enable releases its wait, in either order, since _onceEnabled records an Enable
 * that came early. The character stands on a separate node that the late update keeps aligned with
 * the slot. Clear stops the load, returns the lease and resets the wait for the next use.
 */
#include "location/story/DialogCharacter.h"

#include "framework/process/SerialProcess.h"
#include "framework/screen/ScreenUtil.h"
#include "library/records/characters/NpcLibItem.h"
#include "location/characters/SceneCharacter.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(DialogCharacter);

void DialogCharacter::Bind(Core::Fields& fields) {
    Stage::Component::Bind(fields);
    FIELDS(fields, _verticalYPosition, _horizontalYPosition);
}

// A lease delivered by Preload does not count yet; it must have been taken with Get in
// TakeCharacter and not given back since.
bool DialogCharacter::HoldsCharacter() const {
    return _npcHandler && _npcHandler->IsGot() && !_npcHandler->IsReleased();
}

void DialogCharacter::SetCharacter(Core::Shared<NpcLibItem> npc, Core::Callback<void()> onPreloaded) {
    if (auto rect = GetNode().GetComponent<Stage::RectTransform>()) {
        auto position = rect->AnchoredPosition();
        position.y = Core::ScreenUtil::IsVertical() ? _verticalYPosition : _horizontalYPosition;
        rect->SetAnchoredPosition(position);
    }
    // A slot loaded again while the viewer stays open gives its character back first, or two
    // characters would stand in it.
    ReleaseLease();
    _npc = std::move(npc);
    _currentEmotion.clear();
    StartLoading(std::move(onPreloaded));
}

void DialogCharacter::StartLoading(Core::Callback<void()> onPreloaded) {
    // Two loads must not run side by side, as both would write _npcHandler.
    if (_characterLoadingProcess) _characterLoadingProcess->KillIfIncomplete();
    auto process = Core::MakeShared<Core::SerialProcess>(false, "DialogCharacter.Load");
    process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &DialogCharacter::Preload));
    process->AddSyncAction(Core::Callback<void()>(this, [onPreloaded] { onPreloaded(); }));
    process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &DialogCharacter::WaitForEnable));
    process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &DialogCharacter::TakeCharacter));
    process->AddSyncAction(Core::Callback<void()>(this, [this] {
        // Moved out and cleared before the call, so the callback runs once and may itself set a
        // new one.
        auto onLoaded = std::move(_onCharLoaded);
        _onCharLoaded = {};
        onLoaded();
    }));
    _characterLoadingProcess = process;
    process->Execute();
}

void DialogCharacter::Preload(Core::ProcessDone done) {
    auto storage = NpcsStorage::Instance();
    // Missing data still reports done, which lets the chain go on to the later steps without a
    // character.
    if (!storage || !_npc) return done();
    storage->GetSceneCharacter(_npc->id, NpcsStorage::NpcType::Scene, MakeStand(), this,
                               NpcsStorage::HandlerDone(this,
                                                        [this, done](Core::Shared<NpcsStorage::NpcHandler> lease) {
                                                            _npcHandler = std::move(lease);
                                                            done();
                                                        }),
                               true);
}

void DialogCharacter::WaitForEnable(Core::ProcessDone done) {
    if (_onceEnabled) return done();
    // Keeps the load paused at this step until Enable calls the stored callback.
    _onEnabled = std::move(done);
}

void DialogCharacter::TakeCharacter(Core::ProcessDone done) {
    if (!_npcHandler || !_npc) return done();
    _npcHandler->Get();
    auto character = _npcHandler->Character();
    if (!character) return done();
    // A camera scale of 1.5 gives a node scale of 1500 / 1.5 = 1000; a zero or negative scale
    // counts as 1 and gives 1500.
    const float scale = character->WardrobeCameraScale() > 0.0f ? character->WardrobeCameraScale() : 1.0f;
    character->GetNode().SetLocalScale(glm::vec3(DialogScale / scale));
    character->Load(_npc->id, SceneCharacter::State::Dialog, done, false);
}

void DialogCharacter::Enable(Core::Callback<void()> onEnabled) {
    if (_onceEnabled) {
        GetNode().SetActive(true);
        return onEnabled();
    }
    _onceEnabled = true;
    // On the first call the slot is not activated directly but by the last step of the load.
    _onCharLoaded = Core::Callback<void()>(this, [this, onEnabled] {
        GetNode().SetActive(true);
        onEnabled();
    });
    auto resume = std::move(_onEnabled);
    _onEnabled = {};
    resume();
}

void DialogCharacter::Disable() { GetNode().SetActive(false); }

void DialogCharacter::SetEmotion(const std::string& emotion, bool force) {
    if (emotion == _currentEmotion && !force) return;
    // Stored even when no character is held, so CurrentEmotion tells what was last asked for.
    _currentEmotion = emotion;
    if (HoldsCharacter())
        if (auto character = _npcHandler->Character()) character->PlayEmotion(emotion, false);
}

void DialogCharacter::ReleaseLease() {
    if (_npcHandler) _npcHandler->Release();
    _npcHandler = {};
}

Core::Ref<Stage::Node> DialogCharacter::MakeStand() {
    return _stand.Make(GetNode(), "DialogCharacter_" + GetNode().Name());
}

void DialogCharacter::OnEnable() {
    // Placed before it is switched on, so the stand does not show for a moment at its old
    // position.
    _stand.Follow(GetNode());
    _stand.SetActive(true);
}

void DialogCharacter::OnDisable() { _stand.SetActive(false); }

void DialogCharacter::OnLateUpdate() { _stand.Follow(GetNode()); }

void DialogCharacter::OnDestroy() {
    // The borrowed character goes back to the store before its stand goes, or it would go too.
    Clear();
    _stand.Destroy();
    Stage::Component::OnDestroy();
}

void DialogCharacter::Clear() {
    // Stopped first, so a load under way does not go on to use the lease released below.
    if (_characterLoadingProcess) _characterLoadingProcess->KillIfIncomplete();
    _characterLoadingProcess = {};
    _onEnabled = {};
    _onCharLoaded = {};
    _npc = {};
    _onceEnabled = false;
    ReleaseLease();
}

}  // namespace Quorlin::Game
