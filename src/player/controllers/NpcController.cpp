#include "player/controllers/NpcController.h"

#include <algorithm>
#include <stdexcept>

#include "framework/Debug.h"
#include "library/records/NpcBodyPartLibItem.h"
#include "library/records/NpcLibItem.h"
#include "library/records/NpcLibrary.h"
#include "library/records/NpcSkinLibItem.h"
#include "library/records/NpcSkinLibrary.h"
#include "player/save/NpcData.h"
#include "player/save/PlayerData.h"

namespace Quorlin::Game {
namespace {

Shared<NpcSkinLibItem> SkinRecord(int skinId) {
    auto library = NpcSkinLibrary::Instance();
    return library ? library->GetItem(skinId) : Shared<NpcSkinLibItem>();
}

bool Contains(const std::vector<std::int32_t>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

void AppendOnce(std::vector<std::int32_t>& ids, int id) {
    if (!Contains(ids, id)) ids.push_back(id);
}

}  // namespace

void NpcController::ReloadData(const Shared<Save::PlayerData>& data) {
    if (!data->npcData) data->npcData = MakeShared<Save::NpcData>();
    _data = data->npcData;
}

void NpcController::Clear() { _data = {}; }

Save::NpcData& NpcController::Data() const {
    if (!_data) throw std::logic_error("NpcController has no data");
    return *_data;
}

Shared<Save::NpcStateItem> NpcController::GetNpc(int npcId) {
    auto& npcs = Data().npcs;
    for (const auto& state : npcs)
        if (state->id == npcId) return state;
    std::string path;
    if (auto library = NpcLibrary::Instance())
        if (auto record = library->GetItem(npcId)) path = record->scenePath;
    auto state = MakeShared<Save::NpcStateItem>(npcId, path);
    SelectTrashSkins(*state);
    npcs.push_back(state);
    DispatchInternalDataChanged();
    return state;
}

Shared<Save::NpcStateItem> NpcController::GetNpc(const std::string& scenePath) {
    auto library = NpcLibrary::Instance();
    auto record = library ? library->GetItemByPath(scenePath) : Shared<NpcLibItem>();
    return record ? GetNpc(record->id) : Shared<Save::NpcStateItem>();
}

const std::vector<Shared<Save::NpcStateItem>>& NpcController::GetNpcs() const { return Data().npcs; }

std::vector<Shared<Save::NpcStateItem>> NpcController::GetActiveNpcs() const {
    std::vector<Shared<Save::NpcStateItem>> active;
    for (const auto& state : Data().npcs)
        if (state->enabled) active.push_back(state);
    return active;
}

void NpcController::AddSkin(int npcId, int skinId) {
    auto skin = SkinRecord(skinId);
    if (skin && (skin->defaultSkin || skin->trashSkin || skin->dontShow)) return;
    AppendOnce(GetNpc(npcId)->availableSkins, skinId);
    DispatchInternalDataChanged();
}

void NpcController::AddPaidSkin(int npcId, int skinId) {
    AppendOnce(GetNpc(npcId)->paidSkins, skinId);
    DispatchInternalDataChanged();
}

void NpcController::RemoveSkin(int npcId, int skinId) {
    std::erase(GetNpc(npcId)->availableSkins, skinId);
    DispatchInternalDataChanged();
}

void NpcController::RemoveSkins(int npcId) {
    auto state = GetNpc(npcId);
    state->availableSkins.clear();
    state->selectedSkins.clear();
    SelectTrashSkins(*state);
    DispatchInternalDataChanged();
}

void NpcController::SetSkin(int npcId, int skinId) {
    auto skin = SkinRecord(skinId);
    if (skin && skin->defaultSkin) {
        UnselectSkinByPart(npcId, skin->npcBodyPart);
        return;
    }
    if (SelectedSkin(npcId, skinId)) return;
    SelectSkin(npcId, skinId);
    auto bodyPart = skin ? skin->NpcBodyPartLibItem() : Shared<NpcBodyPartLibItem>();
    if (!bodyPart) return;
    for (int conflicting : bodyPart->conflictsWith)
        if (int worn = GetSkinByPart(npcId, conflicting); worn > 0) UnselectSkin(npcId, worn);
}

void NpcController::SelectSkin(int npcId, int skinId) {
    auto state = GetNpc(npcId);
    if (auto skin = SkinRecord(skinId)) {
        auto& selected = state->selectedSkins;
        auto same = std::ranges::find_if(selected, [&skin](int id) {
            auto worn = SkinRecord(id);
            return worn && worn->npcBodyPart == skin->npcBodyPart;
        });
        if (same != selected.end()) selected.erase(same);
    }
    state->selectedSkins.push_back(skinId);
    DispatchInternalDataChanged();
}

void NpcController::UnselectSkin(int npcId, int skinId) {
    std::erase(GetNpc(npcId)->selectedSkins, skinId);
    DispatchInternalDataChanged();
}

void NpcController::UnselectSkinByPart(int npcId, int bodyPartId) {
    auto state = GetNpc(npcId);
    if (int worn = WornOnPart(*state, bodyPartId); worn > 0) std::erase(state->selectedSkins, worn);
    DispatchInternalDataChanged();
}

int NpcController::GetSkinByPart(int npcId, int bodyPartId) { return WornOnPart(*GetNpc(npcId), bodyPartId); }

bool NpcController::SelectedSkin(int npcId, int skinId) { return Contains(GetNpc(npcId)->selectedSkins, skinId); }

bool NpcController::HasSkin(int npcId, int skinId, bool includePaid) {
    auto state = GetNpc(npcId);
    return Contains(state->availableSkins, skinId) || (includePaid && Contains(state->paidSkins, skinId));
}

bool NpcController::HasSkinByPart(int npcId, int bodyPartId, bool includePaid) {
    for (int id : GetAllSkins(*GetNpc(npcId), includePaid)) {
        auto skin = SkinRecord(id);
        if (id > 0 && skin && skin->npcBodyPart == bodyPartId) return true;
    }
    return false;
}

std::vector<int> NpcController::GetAllSkins(const Save::NpcStateItem& state, bool includePaid) {
    std::vector<int> all(state.availableSkins.begin(), state.availableSkins.end());
    if (includePaid) all.insert(all.end(), state.paidSkins.begin(), state.paidSkins.end());
    return all;
}

std::vector<Shared<NpcSkinLibItem>> NpcController::GetNotDefaultSkins(int npcId, bool includePaid) {
    std::vector<Shared<NpcSkinLibItem>> skins;
    for (int id : GetAllSkins(*GetNpc(npcId), includePaid)) {
        auto skin = SkinRecord(id);
        if (!skin) {
            Core::Debug::LogErrorFormat("Npc skin id={0} not found in the library, but the user has it in the save", id);
            continue;
        }
        if (!skin->defaultSkin) skins.push_back(skin);
    }
    return skins;
}

void NpcController::SelectTrashSkins(Save::NpcStateItem& state) {
    auto library = NpcSkinLibrary::Instance();
    if (!library) return;
    for (const auto& trash : library->EnumerateTrashItemsForNpc(state.id)) AppendOnce(state.selectedSkins, trash->id);
}

int NpcController::WornOnPart(const Save::NpcStateItem& state, int bodyPartId) {
    for (int id : state.selectedSkins) {
        auto skin = SkinRecord(id);
        if (skin && skin->npcBodyPart == bodyPartId) return id;
    }
    return 0;
}

}  // namespace Quorlin::Game
