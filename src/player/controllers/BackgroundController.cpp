/*
 * Reads and changes the background choice kept in the save document. ReloadData takes hold of the
 * document's background part and the other methods work straight on it, so it must run before them
 * and again after Clear. Select, AddAvailable and an Init that sets the default report the change
 * through DispatchInternalDataChanged.
 */
#include "player/controllers/BackgroundController.h"

#include <algorithm>

#include "library/records/level/BackgroundLibrary.h"
#include "player/save/PlayerData.h"
#include "player/save/level/BackgroundData.h"

namespace Quorlin::Game {

BackgroundController::BackgroundController() = default;
BackgroundController::~BackgroundController() = default;

void BackgroundController::ReloadData(const Shared<Save::PlayerData>& data) { _backgroundData = data->background; }

void BackgroundController::Clear() { _backgroundData.Reset(); }

void BackgroundController::Init() {
    // An id of 0 means no choice yet; with any other id Init changes and reports nothing.
    if (_backgroundData->selected != 0) return;
    _backgroundData->selected = DEFAULT_BACKGROUND_ID;
    auto& available = _backgroundData->available;
    if (std::find(available.begin(), available.end(), DEFAULT_BACKGROUND_ID) == available.end())
        available.push_back(DEFAULT_BACKGROUND_ID);
    DispatchInternalDataChanged();
}

Shared<BackgroundLibItem> BackgroundController::GetSelected() const {
    auto library = BackgroundLibrary::Instance();
    return library ? library->GetItem(_backgroundData->selected) : Shared<BackgroundLibItem>();
}

void BackgroundController::Select(std::int32_t backgroundId) {
    _backgroundData->selected = backgroundId;
    DispatchInternalDataChanged();
}

const std::vector<std::int32_t>& BackgroundController::GetAvailable() const { return _backgroundData->available; }

// A repeated id is not added twice, yet the change is reported all the same.
void BackgroundController::AddAvailable(std::int32_t backgroundId) {
    auto& available = _backgroundData->available;
    if (std::find(available.begin(), available.end(), backgroundId) == available.end())
        available.push_back(backgroundId);
    DispatchInternalDataChanged();
}

}  // namespace Quorlin::Game
