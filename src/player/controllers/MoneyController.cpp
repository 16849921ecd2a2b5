/*
 * Keeps currency balances in two lists of id and count entries: the save document's own and a
 * separate copy for display. A real change marks the document changed, a displayed one raises
 * OnFakeChanged. The two may drift apart until SyncDatas pulls the displayed counts back. The
 * change methods need ReloadData first, while the reads treat a missing list as one without
 * entries.
 */
#include "player/controllers/MoneyController.h"

#include <algorithm>

#include "library/rewards/PriceItem.h"
#include "player/save/MoneyData.h"
#include "player/save/PlayerData.h"

namespace Quorlin::Game {
namespace {

// The list keeps ownership of the entry behind the returned pointer; null means no list or no such
// currency.
Save::CurrencyCounts* Find(const Shared<Save::MoneyData>& money, std::int32_t currencyId) {
    if (!money) return nullptr;
    for (const auto& entry : money->currencyCounts)
        if (entry && entry->currencyId == currencyId) return entry.Get();
    return nullptr;
}

/// The entry of the currency, appended with 0 when missing.
Save::CurrencyCounts& FindOrAdd(Save::MoneyData& money, std::int32_t currencyId) {
    for (const auto& entry : money.currencyCounts)
        if (entry && entry->currencyId == currencyId) return *entry;
    // Entries live behind shared pointers, so the returned reference stays good when the list
    // grows later.
    money.currencyCounts.push_back(MakeShared<Save::CurrencyCounts>(currencyId, 0));
    return *money.currencyCounts.back();
}

}  // namespace

MoneyController::MoneyController() = default;
MoneyController::~MoneyController() = default;

void MoneyController::ReloadData(const Shared<Save::PlayerData>& data) {
    _moneyData = data->moneyData;
    // The displayed copy never shares an entry with the real list.
    _fakeMoneyData = MakeShared<Save::MoneyData>();
    _fakeMoneyData->CopyFrom(*_moneyData);
}

void MoneyController::Clear() {
    _moneyData.Reset();
    _fakeMoneyData.Reset();
}

void MoneyController::Dispose() {
    OnFakeChanged.Clear();
    Clear();
}

bool MoneyController::HasEnough(std::int32_t currencyId, std::int32_t amount) const {
    auto* entry = Find(_moneyData, currencyId);
    return entry ? entry->count >= amount : amount == 0;
}

bool MoneyController::HasEnough(const MoneyPriceItem& item) const { return HasEnough(item.id, item.value); }

void MoneyController::ChangeRealMoneyData(std::int32_t currencyId, std::int32_t delta) {
    auto& entry = FindOrAdd(*_moneyData, currencyId);
    // A spend above the balance stops at 0: 30 with a delta of -50 gives max(0, -20) = 0. The
    // shortfall is not reported, so a purchase has to ask HasEnough beforehand.
    entry.count = std::max(0, entry.count + delta);
    DispatchInternalDataChanged();
}

void MoneyController::ChangeFakeMoneyData(std::int32_t currencyId, std::int32_t delta) {
    FindOrAdd(*_fakeMoneyData, currencyId).count += delta;
    OnFakeChanged.Raise();
}

void MoneyController::ChangeMoneyDatas(std::int32_t currencyId, std::int32_t delta) {
    // The real count goes first, so a handler of OnFakeChanged already reads the new balance.
    ChangeRealMoneyData(currencyId, delta);
    ChangeFakeMoneyData(currencyId, delta);
}

std::int32_t MoneyController::GetCurrencyCount(std::int32_t currencyId) const {
    auto* entry = Find(_moneyData, currencyId);
    return entry ? entry->count : 0;
}

std::int32_t MoneyController::GetFakeCurrencyCount(std::int32_t currencyId) const {
    auto* entry = Find(_fakeMoneyData, currencyId);
    return entry ? entry->count : 0;
}

void MoneyController::SyncDatas() {
    if (!_moneyData || !_fakeMoneyData) return;
    // Gathered over the whole loop so that the event comes after the last count is aligned; no
    // handler sees a half-aligned list.
    bool changed = false;
    for (const auto& real : _moneyData->currencyCounts) {
        if (!real) continue;
        auto* shown = Find(_fakeMoneyData, real->currencyId);
        if (shown && shown->count != real->count) {
            shown->count = real->count;
            changed = true;
        }
    }
    // Without the event the HUD would keep showing the stale count until the next change.
    if (changed) OnFakeChanged.Raise();
}

}  // namespace Quorlin::Game
