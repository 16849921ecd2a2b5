#include "player/controllers/DecorController.h"

#include <algorithm>
#include <stdexcept>

#include "base/Utf8.h"
#include "library/records/DecorLibItem.h"
#include "library/records/DecorSkinLibItem.h"
#include "library/records/DecorSkinLibrary.h"
#include "player/controllers/StoryPorts.h"
#include "player/save/DecorData.h"
#include "player/save/PlayerData.h"

namespace Quorlin::Game {
namespace {

bool SamePath(const std::string& a, const std::string& b) {
    return a.size() == b.size() && Core::Utf8::ToLower(a) == Core::Utf8::ToLower(b);
}

// The decor of a pending item's skin, or none for a skin without a record.
Shared<DecorLibItem> DecorOfSkin(int skinId) {
    auto library = DecorSkinLibrary::Instance();
    if (!library) return {};
    auto skin = library->GetItem(skinId);
    return skin ? skin->Decor() : Shared<DecorLibItem>();
}

}  // namespace

void DecorController::ReloadData(const Shared<Save::PlayerData>& data) {
    if (!data->decorData) data->decorData = MakeShared<Save::DecorData>();
    _data = data->decorData;
}

void DecorController::Clear() { _data = {}; }

Save::DecorData& DecorController::Data() const {
    if (!_data) throw std::logic_error("DecorController has no data");
    return *_data;
}

Shared<Save::DecorItem> DecorController::GetOrCreateDecorItem(const std::string& decorPath) {
    auto& items = Data().decorItems;
    for (const auto& item : items)
        if (SamePath(item->decorPath, decorPath)) return item;
    items.push_back(MakeShared<Save::DecorItem>(decorPath, std::string()));
    return items.back();
}

std::string DecorController::GetState(const std::string& decorPath) { return GetOrCreateDecorItem(decorPath)->state; }

void DecorController::SetState(const std::string& decorPath, const std::string& state) {
    GetOrCreateDecorItem(decorPath)->state = state;
    DispatchInternalDataChanged();
}

void DecorController::AddSkin(const std::string& decorPath, const std::string& variantName) {
    auto item = GetOrCreateDecorItem(decorPath);
    if (std::ranges::find(item->skins, variantName) != item->skins.end()) return;
    item->skins.push_back(variantName);
    DispatchInternalDataChanged();
}

bool DecorController::HasSkin(const std::string& decorPath, const std::string& variantName) {
    const auto& skins = GetOrCreateDecorItem(decorPath)->skins;
    return std::ranges::find(skins, variantName) != skins.end();
}

std::vector<std::string> DecorController::GetSkins(const std::string& decorPath) {
    return GetOrCreateDecorItem(decorPath)->skins;
}

bool DecorController::IsLocked(const std::string& decorPath) {
    const auto state = GetState(decorPath);
    return state.find("Var_") == std::string::npos && state.find("var_") == std::string::npos;
}

std::vector<Shared<Save::DecorItem>> DecorController::GetDecorsByRoom(const std::string& roomPath) const {
    std::vector<Shared<Save::DecorItem>> found;
    for (const auto& item : Data().decorItems)
        if (item->decorPath.find(roomPath) != std::string::npos) found.push_back(item);
    return found;
}

const std::vector<Shared<Save::PendingItem>>& DecorController::PendingDecors() const { return Data().pendingDecors; }

const std::vector<Shared<Save::AdvProgress>>& DecorController::AdsProgress() const { return Data().adsProgress; }

void DecorController::RemovePendingDecor(int id) {
    auto& pending = Data().pendingDecors;
    auto first = std::ranges::find_if(pending, [id](const auto& item) { return item->id == id; });
    if (first != pending.end()) pending.erase(first);
    // One pending item per decor: later items of a decor already seen go.
    std::vector<const DecorLibItem*> seen;
    std::erase_if(pending, [&seen](const Shared<Save::PendingItem>& item) {
        auto decor = DecorOfSkin(item->id);
        if (std::ranges::find(seen, decor.Get()) != seen.end()) return true;
        seen.push_back(decor.Get());
        return false;
    });
    DispatchInternalDataChanged();
}

void DecorController::SetPendingItemShowed(int index) {
    auto& pending = Data().pendingDecors;
    auto& item = pending.at(static_cast<std::size_t>(index));
    item = MakeShared<Save::PendingItem>(item->id, true, false);
    DispatchInternalDataChanged();
}

void DecorController::TrySetDecorFromDrop(const Shared<DecorSkinLibItem>& skin) {
    auto decor = skin ? skin->Decor() : Shared<DecorLibItem>();
    auto scene = StoryPorts::SceneDecor;
    if (!decor || !scene) return;
    if (!scene->HasDecor(decor)) {
        scene->AddNeedRestoreDecors(decor);
        return;
    }
    const std::string variant = skin->systemId;
    scene->LoadDecorVariant(decor, variant, false, false, Core::Callback<void()>(this, [this, decor, variant, scene] {
                                SetState(decor->scenePath, variant);
                                scene->ChangeDecorVariant(decor, variant, true, false);
                            }));
}

void DecorController::RemoveSkins() {
    Data().decorItems.clear();
    DispatchInternalDataChanged();
}

}  // namespace Quorlin::Game
