/*
 * Keeps the chosen variant and owned skins of each decor object, and the list of pending decors,
 * in the save document. Almost every lookup by path goes through GetOrCreateDecorItem, so even
 * plain queries can append an entry; such an entry is not reported as a change. Changes are
 * written to the document and then reported through DispatchInternalDataChanged. A won skin also
 * reaches the scene: TrySetDecorFromDrop loads the variant there and stores it as the state once
 * loaded. ReloadData must run before anything else here.
 */
#include "player/controllers/DecorController.h"

#include <algorithm>
#include <set>

#include "base/text/Utf8.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "player/controllers/EconomyPorts.h"
#include "player/save/PlayerData.h"
#include "player/save/story/DecorData.h"

namespace Quorlin::Game {
namespace {

/// The marks of a chosen variant's name.
constexpr std::string_view VariantMark = "Var_";
constexpr std::string_view VariantMarkLower = "var_";

bool SamePath(const std::string& a, const std::string& b) { return Core::Utf8::ToLower(a) == Core::Utf8::ToLower(b); }

/// The decor object of a pending decor, or 0 when its skin or decor record is missing.
std::int32_t DecorOf(const Save::PendingItem& item) {
    // A pending item's id is that of a skin; the decor is found through the skin's record.
    auto skins = DecorSkinLibrary::Instance();
    auto skin = skins ? skins->GetItem(item.id) : Shared<DecorSkinLibItem>();
    auto decor = skin ? skin->Decor() : Shared<DecorLibItem>();
    return decor ? decor->id : 0;
}

}  // namespace

DecorController::DecorController() = default;
DecorController::~DecorController() = default;

void DecorController::ReloadData(const Shared<Save::PlayerData>& data) { _decorData = data->decorData; }

void DecorController::Clear() { _decorData.Reset(); }

// Paths that differ only in letter case share one entry, which keeps the spelling it was created
// with. A linear search is made on each call.
Shared<Save::DecorItem> DecorController::GetOrCreateDecorItem(const std::string& decorPath) {
    for (const auto& item : _decorData->decorItems)
        if (SamePath(item->decorPath, decorPath)) return item;
    _decorData->decorItems.push_back(MakeShared<Save::DecorItem>(decorPath, std::string()));
    return _decorData->decorItems.back();
}

std::string DecorController::GetState(const std::string& decorPath) { return GetOrCreateDecorItem(decorPath)->state; }

void DecorController::SetState(const std::string& decorPath, const std::string& state) {
    GetOrCreateDecorItem(decorPath)->state = state;
    DispatchInternalDataChanged();
}

void DecorController::AddSkin(const std::string& decorPath, const std::string& variant) {
    auto item = GetOrCreateDecorItem(decorPath);
    if (std::find(item->skins.begin(), item->skins.end(), variant) != item->skins.end()) return;
    item->skins.push_back(variant);
    DispatchInternalDataChanged();
}

bool DecorController::HasSkin(const std::string& decorPath, const std::string& variant) {
    // The reference outlives the temporary pointer because the document's list holds the item too.
    const auto& skins = GetOrCreateDecorItem(decorPath)->skins;
    return std::find(skins.begin(), skins.end(), variant) != skins.end();
}

// The returned reference points into the save document: later AddSkin calls show through it, and
// it must not be kept beyond RemoveSkins or a reload.
const std::vector<std::string>& DecorController::GetSkins(const std::string& decorPath) {
    return GetOrCreateDecorItem(decorPath)->skins;
}

// The state itself tells: "Var_2" or "var_2" counts as chosen, while an empty state, as in a new
// entry, counts as locked.
bool DecorController::IsLocked(const std::string& decorPath) {
    const auto state = GetState(decorPath);
    return state.find(VariantMark) == std::string::npos && state.find(VariantMarkLower) == std::string::npos;
}

std::vector<Shared<Save::DecorItem>> DecorController::GetDecorsByRoom(const std::string& roomPath) const {
    std::vector<Shared<Save::DecorItem>> found;
    const auto room = Core::Utf8::ToLower(roomPath);
    // The room may match anywhere in the path, so an empty room path returns every item. The
    // results are the document's own items, not copies.
    for (const auto& item : _decorData->decorItems)
        if (Core::Utf8::ToLower(item->decorPath).find(room) != std::string::npos) found.push_back(item);
    return found;
}

const std::vector<Shared<Save::PendingItem>>& DecorController::PendingDecors() const {
    return _decorData->pendingDecors;
}

const std::vector<Shared<Save::AdvProgress>>& DecorController::AdsProgress() const { return _decorData->adsProgress; }

void DecorController::RemovePendingDecor(std::int32_t id) {
    auto& pending = _decorData->pendingDecors;
    // Only the first entry with this id goes. The clean-up below and the report follow even when
    // none was found.
    auto first = std::find_if(pending.begin(), pending.end(), [id](const auto& item) { return item->id == id; });
    if (first != pending.end()) pending.erase(first);
    std::set<std::int32_t> seen;
    // With skins 11 and 12 of decor 5 pending, 11 puts 5 into `seen` and stays; 12 finds 5 there
    // and is erased. The set is captured by reference because the algorithm may copy the
    // predicate, and all copies must share it.
    std::erase_if(pending, [&seen](const Shared<Save::PendingItem>& item) {
        const std::int32_t decor = DecorOf(*item);
        // An item whose decor is unknown cannot repeat another one's decor.
        return decor != 0 && !seen.insert(decor).second;
    });
    DispatchInternalDataChanged();
}

void DecorController::SetPendingItemShowed(std::size_t index) {
    auto& pending = _decorData->pendingDecors;
    // An index past the end is ignored without a report.
    if (index >= pending.size()) return;
    // The entry is replaced by a new object, so a holder of the old one does not see the change.
    pending[index] = MakeShared<Save::PendingItem>(pending[index]->id, true, false);
    DispatchInternalDataChanged();
}

void DecorController::TrySetDecorFromDrop(const Shared<DecorSkinLibItem>& skin) {
    auto decor = skin ? skin->Decor() : Shared<DecorLibItem>();
    auto location = EconomyPorts::Location;
    if (!decor || !location) return;
    auto sceneDecor = location->FindDecor(decor);
    // With a location present but the decor not in it, the decor is only noted for restoring. The
    // state is not written on this path; GrantDecorSkins in the drop controller stores it
    // beforehand.
    if (!sceneDecor) {
        location->AddNeedRestoreDecors(decor);
        return;
    }
    // Copies for the callback, which may run after this call has returned.
    const std::string variant = skin->systemId;
    const std::string path = decor->scenePath;
    sceneDecor->LoadDecorVariant(variant, false, false, Core::Callback<void()>(this, [this, sceneDecor, path, variant] {
                                     // A restart may have replaced the document meanwhile.
                                     if (!_decorData) return;
                                     SetState(path, variant);
                                     sceneDecor->ChangeDecorVariant(variant, true, false);
                                 }));
}

// Owned skins and chosen states go together; pending decors and ad progress stay.
void DecorController::RemoveSkins() {
    _decorData->decorItems.clear();
    DispatchInternalDataChanged();
}

}  // namespace Quorlin::Game
