/*
 * Runs the loading of a borrowed character as a chain: Preload gets the lease and makes the skins,
 * beside an optional wait for the window, then Load takes the character and Dressed shows it. The
 * lease is the shared state: each step checks with Holds that it is still the current one before
 * touching the character. Start cancels the loading before it, and the loading count tells late
 * answers from current ones. Rendering runs apart from this chain and has its own start and stop.
 */
#include "location/characters/BorrowedCharacter.h"

#include <exception>
#include <string>
#include <utility>

#include "framework/Debug.h"
#include "framework/process/ParallelProcess.h"
#include "framework/process/SerialProcess.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "location/characters/SceneCharacter.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/RenderHandler.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"
#include "ui/windows/BaseWindow.h"

namespace Quorlin::Game {

namespace {

using SkinStep = void (*)(const Core::Ref<SceneCharacter>&, const Core::Shared<NpcSkinLibItem>&, Core::ProcessDone);

/// Runs the step for every skin side by side and calls `done` when all have answered.
void ForEachSkin(Core::Object* owner, const Core::Ref<SceneCharacter>& character,
                 const std::vector<Core::Shared<NpcSkinLibItem>>& skins, SkinStep step, Core::ProcessDone done) {
    // A step has to call its `next` on each path, or the group waits for it and `done` does not
    // come.
    auto all = Core::MakeShared<Core::ParallelProcess>(false, "BorrowedCharacter.Skins");
    for (const auto& skin : skins) {
        if (!skin) continue;
        all->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
            owner, [character, skin, step](Core::ProcessDone next) { step(character, skin, std::move(next)); }));
    }
    all->Execute(std::move(done));
}

void PreInstantiate(const Core::Ref<SceneCharacter>& character, const Core::Shared<NpcSkinLibItem>& skin,
                    Core::ProcessDone next) {
    // The reference does not keep the character alive, so it may be gone when the step runs;
    // answering at once lets the group finish.
    if (!character) return next();
    character->PreInstantiateSkin(
        skin, Core::Callback<void(Core::Ref<Stage::Node>)>::Unowned([next](Core::Ref<Stage::Node>) { next(); }));
}

void TryOn(const Core::Ref<SceneCharacter>& character, const Core::Shared<NpcSkinLibItem>& skin,
           Core::ProcessDone next) {
    if (!character) return next();
    character->TryOnSkin(skin, Core::Callback<void()>::Unowned([next] { next(); }));
}

}  // namespace

std::vector<Core::Shared<NpcSkinLibItem>> BorrowedCharacter::SkinsOf(const std::vector<int>& ids) {
    std::vector<Core::Shared<NpcSkinLibItem>> skins;
    auto library = NpcSkinLibrary::Instance();
    if (!library) return skins;
    for (int id : ids)
        if (auto skin = library->GetItem(id)) skins.push_back(std::move(skin));
    return skins;
}

int BorrowedCharacter::NpcOfSkin(int skinId, int fallback) {
    auto library = NpcSkinLibrary::Instance();
    auto record = library ? library->GetItem(skinId) : Core::Shared<NpcSkinLibItem>();
    return record ? record->npc : fallback;
}

BorrowedCharacter::~BorrowedCharacter() {
    // An exception that leaves a destructor ends the program, so a failed return is logged
    // instead.
    try {
        if (auto lease = std::exchange(_lease, {}); lease && !lease->IsReleased()) lease->Release();
        StopRender();
    } catch (const std::exception& error) {
        Core::Debug::LogError(std::string("BorrowedCharacter: the character was not given back: ") + error.what());
    }
}

void BorrowedCharacter::Start(Core::Ref<Stage::Node> point, Look look, Steps steps) {
    // Has to run before the new steps are stored: it unsubscribes from the window named in the old
    // ones, which could no longer be reached afterwards.
    Cancel();
    _point = std::move(point);
    _look = std::move(look);
    _steps = std::move(steps);
    auto process = Core::MakeShared<Core::SerialProcess>(false, "BorrowedCharacter");
    // The window is waited for only beside a preload. Both run side by side, and Load starts when
    // both have answered; with preload off, Load is the only step.
    if (_steps.preload) {
        auto first = Core::MakeShared<Core::ParallelProcess>(false, "BorrowedCharacter.Preload");
        first->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &BorrowedCharacter::Preload));
        if (_steps.waitForOpening)
            first->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &BorrowedCharacter::WaitForOpening));
        process->AddItem(first);
    }
    process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &BorrowedCharacter::Load));
    // Stored before it runs, so that a Cancel called from inside a step finds the process to stop.
    _process = process;
    process->Execute();
}

void BorrowedCharacter::Cancel() {
    // Makes a pending lease answer outdated. If a first Start raises the count to 1, its preload
    // remembers 1; a second Start makes it 2, and the lease that then arrives for 1 is given back.
    ++_loading;
    StopWaiting();
    _dressed = false;
    if (auto process = std::exchange(_process, {})) process->KillIfIncomplete();
}

void BorrowedCharacter::Release() {
    Cancel();
    StopRender();
    // A lease still on its way goes back by itself when it arrives (the loading count moved on).
    if (auto lease = std::exchange(_lease, {})) lease->Release();
    // Comes last because the character stands under this node until its lease is released.
    _stand.Destroy();
}

void BorrowedCharacter::RenderInto(Core::Ref<Stage::RawImage> image) {
    // An earlier render ends even when the new image is empty, so passing no image simply stops
    // rendering.
    StopRender();
    _image = image;
    auto hud = GameUIController::Instance();
    if (!hud || !image) return;
    // The sizes are noted as the render starts, since FollowScreen compares against them to decide
    // on a restart.
    _renderedScreen = Stage::Camera::ScreenSize();
    const Stage::Rect area = image->LocalRect();
    _renderedArea = {area.width, area.height};
    _render = hud->RenderCharactersInto(std::move(image));
}

void BorrowedCharacter::FollowScreen() {
    // A size change during the render's initialization is not lost: the noted sizes stay old, so a
    // later call still sees the difference.
    if (!_render || !_render->IsInitialized() || !_image) return;
    const glm::ivec2 screen = Stage::Camera::ScreenSize();
    const Stage::Rect area = _image->LocalRect();
    if (screen.x <= 1 || screen.y <= 1) return;
    // The cameras and canvases take the new screen during the frame that sees it: the render starts
    // again on the next one.
    if (_renderAgain) {
        _renderAgain = false;
        RenderInto(_image);
    } else if (screen != _renderedScreen || glm::vec2(area.width, area.height) != _renderedArea) {
        // When a screen goes from 1080 by 1920 to 1920 by 1080, this call sets the flag, the next
        // one restarts and notes the new size, and the one after compares equal unless the size
        // has changed again.
        _renderAgain = true;
    }
    // The image settles into its new place over a few frames.
    UpdateUV();
}

void BorrowedCharacter::UpdateUV() {
    if (_render) _render->UpdateUV();
}

void BorrowedCharacter::StopRender() {
    // A restart still pending is dropped too, or the flag would make the next render start over
    // needlessly.
    _renderAgain = false;
    if (auto render = std::exchange(_render, {})) render->Release();
}

void BorrowedCharacter::Follow() {
    // Once the slot is gone the stand stays where it was last put.
    if (_point) _stand.Follow(*_point);
}

void BorrowedCharacter::SetShown(bool shown) {
    // Remembered even before the character is dressed, so a view hidden during the loading stays
    // hidden when Dressed applies it.
    _shown = shown;
    _stand.SetActive(shown && _dressed);
}

Core::Ref<SceneCharacter> BorrowedCharacter::Character() const {
    // A lease that has arrived but has not been taken yet gives no character, so callers see one
    // only after Load.
    return Holds(_lease) && _lease->IsGot() ? _lease->Character() : Core::Ref<SceneCharacter>();
}

bool BorrowedCharacter::Holds(const Core::Shared<NpcsStorage::NpcHandler>& lease) const {
    // The comparison with the current lease rejects callbacks that belong to a replaced one; the
    // other checks cover a lease given back meanwhile and a character that is gone.
    return lease && lease == _lease && !lease->IsReleased() && lease->Character();
}

void BorrowedCharacter::Preload(Core::ProcessDone done) {
    auto storage = NpcsStorage::Instance();
    // Returns before the old lease is let go, so Load can still use that one.
    if (!storage || !_point) return done();
    // A lease kept from an earlier loading goes back before the character is asked for again.
    if (auto old = std::exchange(_lease, {})) old->Release();
    auto stand = _stand.Make(*_point, _standName);
    auto owner = _steps.owner ? _steps.owner : Core::Ref<INpcOwner>(this);
    // Copied now, so the answer can be matched with the loading that asked for it.
    const int loading = _loading;
    storage->GetSceneCharacter(
        _look.npcId, NpcsStorage::NpcType::UI, stand, owner,
        NpcsStorage::HandlerDone(this,
                                 [this, loading, done](Core::Shared<NpcsStorage::NpcHandler> lease) {
                                     // `done` is left uncalled on this path because Cancel has
                                     // already stopped the process it belongs to.
                                     if (loading != _loading) {
                                         if (lease) lease->Release();
                                         return;
                                     }
                                     _lease = std::move(lease);
                                     auto character = _lease ? _lease->Character() : Core::Ref<SceneCharacter>();
                                     // Answering without a character lets the chain go on to Load,
                                     // which finds nothing held and ends as well.
                                     if (!character) return done();
                                     ForEachSkin(this, character, _look.skins, &PreInstantiate, done);
                                 }),
        true);
}

void BorrowedCharacter::WaitForOpening(Core::ProcessDone done) {
    auto window = _steps.waitForOpening;
    if (!window) return done();
    _onOpening = std::move(done);
    // Removes an earlier subscription of this object first, so one opening does not call it twice.
    window->OnOpening.RemoveAll(this);
    window->OnOpening.Add(this, [this](Core::Ref<BaseWindow>) {
        // The answer is taken out before StopWaiting, which clears the field; the other way round
        // it would be lost and the loading would never go on.
        auto opened = std::exchange(_onOpening, {});
        StopWaiting();
        if (opened) opened();
    });
}

void BorrowedCharacter::StopWaiting() {
    _onOpening = {};
    if (_steps.waitForOpening) _steps.waitForOpening->OnOpening.RemoveAll(this);
}

void BorrowedCharacter::Load(Core::ProcessDone done) {
    auto lease = _lease;
    // With nothing held the loading ends quietly, and neither onTaken nor onShown runs.
    if (!Holds(lease)) return done();
    // Hidden until Dressed, so the character is not seen while its clothes change.
    _stand.SetActive(false);
    lease->Get();
    auto character = lease->Character();
    if (!character) return done();
    character->GetNode().SetLocalScale(glm::vec3(_look.scale));
    character->GetNode().SetLocalEulerAngles(_look.rotation);
    // Runs after the scale and rotation are set, so the view's own placement can override them.
    if (_steps.onTaken) _steps.onTaken(character);
    if (!_steps.dress) return Dressed(lease, std::move(done));
    // The character keeps its loading's callback, and the lease holds the character: the callbacks
    // only watch the lease, or the two would keep each other.
    const Core::Ref<NpcsStorage::NpcHandler> watched(lease);
    auto dress = Core::Callback<void()>(this, [this, watched, done] {
        auto held = watched.Lock();
        // The lease may have been returned or replaced while the default look was loading. Dressed
        // repeats the check and then only reports the end.
        if (!Holds(held)) return Dressed(held, done);
        ForEachSkin(this, held->Character(), _look.skins, &TryOn,
                    Core::ProcessDone(this, [this, watched, done] { Dressed(watched.Lock(), done); }));
    });
    // The default look loads first and its callback tries the skins on, so they go over the
    // defaults.
    character->LoadDefault(_look.defaultsNpcId, SceneCharacter::State::UI, dress, false);
}

void BorrowedCharacter::Dressed(const Core::Shared<NpcsStorage::NpcHandler>& lease, Core::ProcessDone done) {
    // Checked again because trying on skins takes time; a character lost meanwhile is left alone,
    // and `_dressed` stays false.
    if (Holds(lease)) {
        auto character = lease->Character();
        _dressed = true;
        // The stand moves to the slot before it is switched on, so the character does not appear
        // at an old place.
        Follow();
        _stand.SetActive(_shown);
        character->DeleteTempSkins();
        // Without the once-play flag the character stays in the emotion.
        character->PlayEmotion(_look.emotion, false);
        if (_steps.onShown) _steps.onShown(character);
    }
    // Called whether or not the character is still held, so the process completes either way.
    done();
}

}  // namespace Quorlin::Game
