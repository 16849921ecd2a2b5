/*
 * Fills the labels of one side of the conflict window from a save. Every label is optional, and a
 * null save is shown as zeros beside its date, so an item that is loaded again keeps no figure of
 * the previous save.
 */
#include "meta/windows/VersionControlItem.h"

#include "player/save/PlayerData.h"
#include "player/save/level/LevelData.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/windows/dialogs/VersionAlertWindow.h"

namespace Quorlin::Game {

STAGE_REGISTER(VersionControlItem);

void VersionControlItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _date, _level, _coinCurrency, _keyCurrency);
}

void VersionControlItem::Load(const std::string& date, const Save::PlayerData* data) {
    if (_date) _date->SetText(date);
    // A save without its level part shows level 0, while its currencies are still read below.
    const auto level = data && data->levels ? data->levels->currentLevelOrder : 0u;
    if (_level) _level->SetText(std::to_string(level));
    // By id, not by place in the list: a server copy need not keep the order.
    const auto soft = data ? SavedCurrencyCount(*data, VersionAlertWindow::SoftCurrencyId) : 0;
    const auto hard = data ? SavedCurrencyCount(*data, VersionAlertWindow::HardCurrencyId) : 0;
    if (_keyCurrency) _keyCurrency->SetText(std::to_string(soft));
    if (_coinCurrency) _coinCurrency->SetText(std::to_string(hard));
}

}  // namespace Quorlin::Game
