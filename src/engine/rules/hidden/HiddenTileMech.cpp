/*
 * Keeps the list of tiles whose marks are hidden. Load takes the percentage, Start draws the
 * tiles, and a tile leaves the list when it is fixed in the bar. A shuffle needs both of its calls
 * in order: OnBeforeShuffle notes the marks of the hidden tiles, and OnAfterShuffle uses the notes
 * to choose tiles with the same marks again.
 */
#include "engine/rules/hidden/HiddenTileMech.h"

#include <algorithm>
#include <cmath>

#include "engine/core/level/BaseLevel.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/level/HiddenTileLevelMech.h"
#include "engine/rules/shells/GoldenShellMech.h"

namespace Quorlin::Engines {

namespace {
constexpr float PERCENT = 0.01f;
}

void HiddenTileMech::Load(BaseLevel& level) {
    _generationPercent = level.GetMech<HiddenTileLevelMech>(false)->GenerationPercent();
}

bool HiddenTileMech::HasGoldenShell(const MjTile& tile) const {
    auto shells = api->GoldenShellMech;
    // A round may have no golden shell mech; then no tile counts as shelled.
    if (!shells) return false;
    for (const auto& shell : shells->Shells())
        if (shell->LinkedTile().Get() == &tile) return true;
    return false;
}

void HiddenTileMech::Start() {
    const auto& boardTiles = api->MjBoardMech->Tiles();
    // Single precision on purpose: 70 % of 30 tiles must come out at 21.
    const float share = static_cast<float>(_generationPercent) * PERCENT * static_cast<float>(boardTiles.size());
    // Rounds up, so 25 % of 30 tiles, which is 7.5, asks for 8.
    const int count = static_cast<int>(std::ceil(share));
    if (count <= 0) return;
    MjTileList candidates;
    for (const auto& tile : boardTiles)
        if (!HasGoldenShell(*tile)) candidates.push_back(tile);
    api->Random().ShuffleList(candidates);
    // The count comes from the whole board, but shelled tiles are no candidates: 21 wanted with 18
    // candidates hides 18.
    const std::size_t hidden = std::min(candidates.size(), static_cast<std::size_t>(count));
    _hiddenTiles.assign(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(hidden));
}

bool HiddenTileMech::IsHidden(const MjTile& tile) const {
    return std::any_of(_hiddenTiles.begin(), _hiddenTiles.end(), [&](const auto& each) { return each.Get() == &tile; });
}

void HiddenTileMech::OnTileFixedInBar(MjTile& fixedTile) {
    auto it = std::find_if(_hiddenTiles.begin(), _hiddenTiles.end(),
                           [&](const auto& each) { return each.Get() == &fixedTile; });
    if (it == _hiddenTiles.end()) return;
    // The copy holds the tile past the erase, and the listener is told once IsHidden already
    // answers false.
    Core::Shared<MjTile> tile = *it;
    _hiddenTiles.erase(it);
    if (auto* observer = listener.Get()) observer->OnTileUnhided(*tile);
}

void HiddenTileMech::OnBeforeShuffle() {
    for (const auto& tile : _hiddenTiles) _tempMarkIdList.push_back(tile->MarkId());
}

void HiddenTileMech::OnAfterShuffle() {
    _tempTileList = api->MjBoardMech->Tiles();
    // The search below takes the first tile with a mark, so this random order decides which of
    // several equal tiles gets hidden.
    api->Random().ShuffleList(_tempTileList);
    if (auto* observer = listener.Get()) {
        MjTileList previous = _hiddenTiles;
        for (const auto& tile : previous) observer->OnTileUnhidedSilently(*tile);
    }
    _hiddenTiles.clear();
    for (int mark : _tempMarkIdList) {
        auto it = std::find_if(_tempTileList.begin(), _tempTileList.end(),
                               [mark](const auto& each) { return each->MarkId() == mark; });
        // A noted mark that no listed tile has is dropped, and the hidden set gets smaller.
        if (it == _tempTileList.end()) continue;
        Core::Shared<MjTile> tile = *it;
        // A chosen tile leaves the list, so a mark noted twice hides two different tiles.
        _tempTileList.erase(it);
        _hiddenTiles.push_back(tile);
        if (auto* observer = listener.Get()) observer->OnTileHidedSilently(*tile);
    }
    _tempMarkIdList.clear();
    _tempTileList.clear();
}

}  // namespace Quorlin::Engines
