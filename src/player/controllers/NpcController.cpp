/*
 * Keeps the skins each character owns, has paid for and wears, in the character list of the save
 * document. Most methods reach a character through GetNpc by id, which creates a missing state, so
 * even a query can add to the document and mark it changed. SetSkin applies the rules for default
 * skins and conflicting body parts, and SelectSkin below it swaps the skin on one part. ReloadData
 * has to run first, since the document is used without a null check.
 */
#include "player/controllers/NpcController.h"

#include <algorithm>

#include "framework/Debug.h"
#include "library/records/characters/NpcBodyPartLibItem.h"
#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcLibrary.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "player/save/PlayerData.h"
#include "player/save/story/NpcData.h"

namespace Quorlin::Game {
namespace {

Shared<NpcSkinLibItem> Skin(std::int32_t skinId) {
    auto skins = NpcSkinLibrary::Instance();
    return skins ? skins->GetItem(skinId) : Shared<NpcSkinLibItem>();
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void AddOnce(std::vector<std::int32_t>& list, std::int32_t id) {
    if (!Contains(list, id)) list.push_back(id);
}

/// The first skin of the list that has a record and sits on the body part.
std::vector<std::int32_t>::iterator FindOnPart(std::vector<std::int32_t>& list, std::int32_t bodyPartId) {
    // An id without a record matches no body part, so such a worn skin is not found by part and
    // leaves the list only by its id or through RemoveSkins.
    return std::find_if(list.begin(), list.end(), [bodyPartId](std::int32_t id) {
        auto skin = Skin(id);
        return skin && skin->npcBodyPart == bodyPartId;
    });
}

}  // namespace

NpcController::NpcController() = default;
NpcController::~NpcController() = default;

void NpcController::ReloadData(const Shared<Save::PlayerData>& data) { _npcData = data->npcData; }

void NpcController::Clear() { _npcData.Reset(); }

Shared<Save::NpcStateItem> NpcController::GetNpc(std::int32_t npcId) {
    for (const auto& state : _npcData->npcs)
        if (state->id == npcId) return state;
    auto npcs = NpcLibrary::Instance();
    auto record = npcs ? npcs->GetItem(npcId) : Shared<NpcLibItem>();
    auto state = MakeShared<Save::NpcStateItem>(npcId, record ? record->scenePath : std::string());
    // The trash skins go on before the state joins the document, so a new character is dressed
    // from the start. An id without a library record still gets a state, with an empty scene path.
    SelectTrashSkins(*state);
    _npcData->npcs.push_back(state);
    DispatchInternalDataChanged();
    return state;
}

// Unlike the lookup by id, a path the library does not know gives an empty result and creates
// nothing.
Shared<Save::NpcStateItem> NpcController::GetNpc(const std::string& scenePath) {
    auto npcs = NpcLibrary::Instance();
    auto record = npcs ? npcs->GetItemByPath(scenePath) : Shared<NpcLibItem>();
    return record ? GetNpc(record->id) : Shared<Save::NpcStateItem>();
}

const std::vector<Shared<Save::NpcStateItem>>& NpcController::GetNpcs() const { return _npcData->npcs; }

std::vector<Shared<Save::NpcStateItem>> NpcController::GetActiveNpcs() const {
    std::vector<Shared<Save::NpcStateItem>> active;
    for (const auto& state : _npcData->npcs)
        if (state->enabled) active.push_back(state);
    return active;
}

void NpcController::AddSkin(std::int32_t npcId, std::int32_t skinId) {
    auto skin = Skin(skinId);
    // Unknown, default, trash and hidden skins are refused before GetNpc is called, so a refusal
    // neither creates a state nor marks the document.
    if (!skin || skin->defaultSkin || skin->trashSkin || skin->dontShow) return;
    AddOnce(GetNpc(npcId)->availableSkins, skinId);
    DispatchInternalDataChanged();
}

// The paid list is separate: no record is looked up here, and RemoveSkin and RemoveSkins leave the
// list as it is.
void NpcController::AddPaidSkin(std::int32_t npcId, std::int32_t skinId) {
    AddOnce(GetNpc(npcId)->paidSkins, skinId);
    DispatchInternalDataChanged();
}

void NpcController::RemoveSkin(std::int32_t npcId, std::int32_t skinId) {
    std::erase(GetNpc(npcId)->availableSkins, skinId);
    DispatchInternalDataChanged();
}

void NpcController::RemoveSkins(std::int32_t npcId) {
    auto state = GetNpc(npcId);
    state->availableSkins.clear();
    state->selectedSkins.clear();
    SelectTrashSkins(*state);
    DispatchInternalDataChanged();
}

void NpcController::SetSkin(std::int32_t npcId, std::int32_t skinId) {
    auto skin = Skin(skinId);
    // A default skin is not stored as worn; it is shown by an empty part. If skin 12 is worn on
    // part 3, setting that part's default skin erases 12 and GetSkinByPart then gives 0.
    if (skin && skin->defaultSkin) {
        UnselectSkinByPart(npcId, skin->npcBodyPart);
        return;
    }
    // A skin already worn ends here, so the document is not marked and the conflicts are not gone
    // through again.
    if (SelectedSkin(npcId, skinId)) return;
    SelectSkin(npcId, skinId);
    auto bodyPart = skin ? skin->NpcBodyPartLibItem() : Shared<NpcBodyPartLibItem>();
    if (!bodyPart) return;
    // A part that conflicts with parts 3 and 4 empties both once its own skin is on. A part must
    // not list itself, or the skin just selected would come off again.
    for (int conflicting : bodyPart->conflictsWith) UnselectSkinByPart(npcId, conflicting);
}

void NpcController::SelectSkin(std::int32_t npcId, std::int32_t skinId) {
    auto state = GetNpc(npcId);
    auto& selected = state->selectedSkins;
    if (auto skin = Skin(skinId)) {
        // Keeps one known skin per part: with 12 and 15 on the same part, selecting 15 turns {12,
        // 20} into {20, 15}. Without the erase, FindOnPart would keep finding the older skin.
        auto worn = FindOnPart(selected, skin->npcBodyPart);
        if (worn != selected.end()) selected.erase(worn);
    }
    selected.push_back(skinId);
    DispatchInternalDataChanged();
}

void NpcController::UnselectSkin(std::int32_t npcId, std::int32_t skinId) {
    std::erase(GetNpc(npcId)->selectedSkins, skinId);
    DispatchInternalDataChanged();
}

void NpcController::UnselectSkinByPart(std::int32_t npcId, std::int32_t bodyPartId) {
    auto state = GetNpc(npcId);
    auto worn = FindOnPart(state->selectedSkins, bodyPartId);
    if (worn != state->selectedSkins.end()) state->selectedSkins.erase(worn);
    DispatchInternalDataChanged();
}

std::int32_t NpcController::GetSkinByPart(std::int32_t npcId, std::int32_t bodyPartId) {
    auto state = GetNpc(npcId);
    auto worn = FindOnPart(state->selectedSkins, bodyPartId);
    // 0 means nothing is worn on the part; SelectedSkinByPart relies on this and on real ids being
    // above 0.
    return worn == state->selectedSkins.end() ? 0 : *worn;
}

bool NpcController::SelectedSkin(std::int32_t npcId, std::int32_t skinId) {
    return Contains(GetNpc(npcId)->selectedSkins, skinId);
}

bool NpcController::SelectedSkinByPart(std::int32_t npcId, std::int32_t bodyPartId) {
    return GetSkinByPart(npcId, bodyPartId) > 0;
}

bool NpcController::HasSkin(std::int32_t npcId, std::int32_t skinId, bool includePaid) {
    auto state = GetNpc(npcId);
    return Contains(state->availableSkins, skinId) || (includePaid && Contains(state->paidSkins, skinId));
}

bool NpcController::HasSkinByPart(std::int32_t npcId, std::int32_t bodyPartId, bool includePaid) {
    // GetAllSkins returns a vector of its own, so the loop does not depend on the temporary state
    // pointer.
    for (std::int32_t id : GetAllSkins(*GetNpc(npcId), includePaid)) {
        auto skin = Skin(id);
        if (id > 0 && skin && skin->npcBodyPart == bodyPartId) return true;
    }
    return false;
}

std::vector<std::int32_t> NpcController::GetAllSkins(const Save::NpcStateItem& state, bool includePaid) {
    // The lists are joined as they are: available {5, 7} and paid {7} give {5, 7, 7}.
    std::vector<std::int32_t> all = state.availableSkins;
    if (includePaid) all.insert(all.end(), state.paidSkins.begin(), state.paidSkins.end());
    return all;
}

std::vector<Shared<NpcSkinLibItem>> NpcController::GetNotDefaultSkins(std::int32_t npcId, bool includePaid) {
    std::vector<Shared<NpcSkinLibItem>> skins;
    for (std::int32_t id : GetAllSkins(*GetNpc(npcId), includePaid)) {
        auto skin = Skin(id);
        // A saved id without a record is logged and skipped, so the result holds no empty
        // pointers.
        if (!skin) {
            Core::Debug::LogErrorFormat("Npc skin id={0} not found in the library, but the user has it in the save",
                                        id);
            continue;
        }
        if (!skin->defaultSkin) skins.push_back(skin);
    }
    return skins;
}

void NpcController::SelectTrashSkins(Save::NpcStateItem& state) {
    auto skins = NpcSkinLibrary::Instance();
    if (!skins) return;
    // Adds without replacing what sits on the same part, which is why callers pass a new state or
    // one whose worn list was just emptied.
    for (const auto& trash : skins->EnumerateTrashItemsForNpc(state.id)) AddOnce(state.selectedSkins, trash->id);
}

}  // namespace Quorlin::Game
