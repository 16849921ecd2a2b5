#include "events/battlepass/ui/BattlePassCharacter.h"

#include <utility>

#include "events/battlepass/BattlePass.h"
#include "framework/process/ParallelProcess.h"
#include "framework/process/SerialProcess.h"
#include "library/records/NpcSkinLibItem.h"
#include "library/records/NpcSkinLibrary.h"
#include "library/rewards/Drops.h"
#include "location/characters/SceneCharacter.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/RenderHandler.h"
#include "stage/canvas/Image.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

using SkinStep = void (*)(const Core::Ref<SceneCharacter>&, const Core::Shared<NpcSkinLibItem>&, Core::ProcessDone);

/// Runs the step for every skin side by side and calls `done` when all have answered.
void ForEachSkin(Core::Object* owner, const Core::Ref<SceneCharacter>& character, const std::vector<int>& ids,
                 SkinStep step, Core::ProcessDone done) {
    auto library = NpcSkinLibrary::Instance();
    auto all = Core::MakeShared<Core::ParallelProcess>(false, "BattlePassCharacter.Skins");
    for (int id : ids) {
        auto skin = library ? library->GetItem(id) : Core::Shared<NpcSkinLibItem>();
        if (!skin) continue;
        all->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
            owner, [character, skin, step](Core::ProcessDone next) { step(character, skin, std::move(next)); }));
    }
    all->Execute(std::move(done));
}

}  // namespace

std::vector<int> BattlePassCharacter::WardrobeSkinsOf(const BattlePass& pass) {
    std::vector<int> ids;
    for (const auto& stage : pass.RewardsByStep())
        for (const auto* records : {&stage.free, &stage.paid})
            for (const auto& skin : Drops(*records).wardrobeSkins)
                if (skin) ids.push_back(skin->id);
    return ids;
}

void BattlePassCharacter::Start(Core::Ref<Stage::Node> point, std::vector<int> skins, float scale, glm::vec3 rotation,
                                Core::Callback<void(Core::ProcessDone)> waitForTurn) {
    Cancel();
    _point = std::move(point);
    _skins = std::move(skins);
    _scale = scale;
    _rotation = rotation;
    auto first = Core::MakeShared<Core::ParallelProcess>(false, "BattlePassCharacter.Preload");
    first->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &BattlePassCharacter::Preload));
    if (waitForTurn) first->AddAsyncAction(std::move(waitForTurn));
    auto process = Core::MakeShared<Core::SerialProcess>(false, "BattlePassCharacter");
    process->AddItem(first);
    process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &BattlePassCharacter::Load));
    _process = process;
    process->Execute();
}

void BattlePassCharacter::Cancel() {
    ++_loading;
    _dressed = false;
    if (auto process = std::exchange(_process, {})) process->KillIfIncomplete();
}

void BattlePassCharacter::Release() {
    Cancel();
    StopRender();
    // A lease still on its way goes back by itself when it arrives (the loading count moved on).
    if (auto lease = std::exchange(_lease, {})) lease->Release();
    _stand.Destroy();
}

void BattlePassCharacter::RenderInto(Core::Ref<Stage::RawImage> image) {
    StopRender();
    if (auto hud = GameUIController::Instance()) _render = hud->RenderCharactersInto(std::move(image));
}

void BattlePassCharacter::UpdateUV() {
    if (_render) _render->UpdateUV();
}

void BattlePassCharacter::Follow() {
    if (_point) _stand.Follow(*_point);
}

void BattlePassCharacter::SetShown(bool shown) {
    _shown = shown;
    _stand.SetActive(shown && _dressed);
}

void BattlePassCharacter::StopRender() {
    if (auto render = std::exchange(_render, {})) render->Release();
}

void BattlePassCharacter::Preload(Core::ProcessDone done) {
    auto storage = NpcsStorage::Instance();
    auto skins = NpcSkinLibrary::Instance();
    auto record = skins ? skins->GetItem(CharacterSkinId) : Core::Shared<NpcSkinLibItem>();
    if (!storage || !record || !_point) return done();
    _npcId = record->npc;
    auto stand = _stand.Make(*_point, "BattlePassCharacter");
    const int loading = _loading;
    storage->GetSceneCharacter(
        record->npc, NpcsStorage::NpcType::UI, stand, Core::Ref<INpcOwner>(this),
        NpcsStorage::HandlerDone(this,
                                 [this, loading, done](Core::Shared<NpcsStorage::NpcHandler> lease) {
                                     if (loading != _loading) {
                                         if (lease) lease->Release();
                                         return;
                                     }
                                     _lease = std::move(lease);
                                     auto character = _lease ? _lease->Character() : Core::Ref<SceneCharacter>();
                                     if (!character) return done();
                                     ForEachSkin(
                                         this, character, _skins,
                                         [](const Core::Ref<SceneCharacter>& character,
                                            const Core::Shared<NpcSkinLibItem>& skin, Core::ProcessDone next) {
                                             if (!character) return next();
                                             character->PreInstantiateSkin(
                                                 skin, Core::Callback<void(Core::Ref<Stage::Node>)>::Unowned(
                                                           [next](Core::Ref<Stage::Node>) { next(); }));
                                         },
                                         done);
                                 }),
        true);
}

bool BattlePassCharacter::Holds(const Core::Shared<NpcsStorage::NpcHandler>& lease) const {
    return lease && lease == _lease && !lease->IsReleased() && lease->Character();
}

void BattlePassCharacter::Load(Core::ProcessDone done) {
    auto lease = _lease;
    if (!Holds(lease)) return done();
    _stand.SetActive(false);
    lease->Get();
    auto character = lease->Character();
    if (!character) return done();
    character->GetNode().SetLocalScale(glm::vec3(_scale));
    character->GetNode().SetLocalEulerAngles(_rotation);
    auto dressed = Core::Callback<void()>(this, [this, lease, done] {
        if (Holds(lease)) {
            auto character = lease->Character();
            _dressed = true;
            Follow();
            _stand.SetActive(_shown);
            character->DeleteTempSkins();
            // Without the once-play flag the character stays in the emotion.
            character->PlayEmotion(Emotion, false);
        }
        done();
    });
    auto dress = Core::Callback<void()>(this, [this, lease, dressed] {
        if (!Holds(lease)) return dressed();
        ForEachSkin(
            this, lease->Character(), _skins,
            [](const Core::Ref<SceneCharacter>& character, const Core::Shared<NpcSkinLibItem>& skin,
               Core::ProcessDone next) {
                if (!character) return next();
                character->TryOnSkin(skin, Core::Callback<void()>::Unowned([next] { next(); }));
            },
            dressed);
    });
    character->LoadDefault(_npcId, SceneCharacter::State::UI, dress, false);
}

}  // namespace Quorlin::Game
