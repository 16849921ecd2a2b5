/*
 * Keeps boost counts in the save document and ends unlimited boosts by the timestamp clock. Init
 * clears ended entries, stores the latest end as one shared stamp and, if that is still ahead,
 * registers for frame updates. Update then repeats the expiry check until the stamp has passed,
 * and unregisters. ReloadData must come before Init and before changes to the counts.
 */
#include "player/controllers/BoostsController.h"

#include <algorithm>

#include "framework/game/TimeUtil.h"
#include "player/save/PlayerData.h"
#include "player/save/level/BoostData.h"

namespace Quorlin::Game {
namespace {

constexpr std::int32_t SecondsPerMinute = 60;

std::int32_t Now() { return Utils::TimeUtil::GetTimestamp(); }

}  // namespace

BoostsController::BoostsController() = default;
BoostsController::~BoostsController() = default;

void BoostsController::ReloadData(const Shared<Save::PlayerData>& data) { _boostData = data->boostData; }

// The document goes first, so when a running timer makes DeactivateTimer raise OnUnlimitedDisable,
// its listeners already find IsUnlimited false and no boosts.
void BoostsController::Clear() {
    _boostData.Reset();
    DeactivateTimer();
}

// The order matters: ended entries are removed or zeroed first, the stamp is taken from what is
// left, and IsUnlimited then reads that stamp.
void BoostsController::Init() {
    CheckIsTimeEnd();
    GetUnlimitedBoostTimeStamp();
    if (IsUnlimited()) ActivateTimer();
}

std::int32_t BoostsController::GetBoostCount(std::int32_t boostId) const {
    auto item = GetUnlimitedBoost(boostId);
    return item ? item->count : 0;
}

std::int32_t BoostsController::GetTotalBoostsCount() const {
    std::int32_t total = 0;
    if (_boostData)
        for (const auto& item : _boostData->boosts) total += item->count;
    return total;
}

// With a count of 3, a delta of -1 leaves 2; an entry that reaches 0 stays in the list. `send`
// governs only OnCountChanged, while the data change is reported either way.
void BoostsController::ChangeBoostData(std::int32_t boostId, std::int32_t delta, bool send) {
    if (auto item = GetUnlimitedBoost(boostId))
        item->count += delta;
    else
        _boostData->boosts.push_back(MakeShared<Save::BoostItem>(boostId, delta));
    DispatchInternalDataChanged();
    if (send) OnCountChanged.Raise(boostId);
}

bool BoostsController::IsUnlimited() const { return _boostData && Now() < _boostData->unlimitedBoostEndStamp; }

Shared<Save::BoostItem> BoostsController::GetUnlimitedBoost(std::int32_t boostId) const {
    if (!_boostData) return {};
    for (const auto& item : _boostData->boosts)
        if (item->id == boostId) return item;
    return {};
}

std::int32_t BoostsController::GetUnlimitedBoostDurationInMinutes(std::int32_t boostId) const {
    auto item = GetUnlimitedBoost(boostId);
    if (!item) return 0;
    const std::int32_t left = item->endTimestamp - Now();
    // Rounds down: 119 seconds left give 1 minute, 59 give 0, and an end already past gives 0
    // instead of a negative number.
    return left >= SecondsPerMinute ? left / SecondsPerMinute : 0;
}

bool BoostsController::IsBoostHasUsedOnce(std::int32_t boostId) const {
    if (!_boostData) return false;
    const auto& used = _boostData->boostsIdHasUsedOnce;
    return std::find(used.begin(), used.end(), boostId) != used.end();
}

void BoostsController::AddBoostUsed(std::int32_t boostId) {
    if (!IsBoostHasUsedOnce(boostId)) _boostData->boostsIdHasUsedOnce.push_back(boostId);
    DispatchInternalDataChanged();
}

void BoostsController::CheckIsTimeEnd() {
    if (!_boostData) return;
    const std::int32_t now = Now();
    // Every entry is examined once, also the one after a removed entry.
    std::erase_if(_boostData->boosts, [now](const Shared<Save::BoostItem>& item) {
        // An entry ends on the very second of its end: end 1000 at time 1000 leaves 0. With count
        // 0 it is then removed; with count 2 it stays as a counted boost, its end set to 0 so that
        // it no longer weighs in the latest stamp.
        if (!item->unlimited || item->endTimestamp - now > 0) return false;
        if (item->count <= 0) return true;
        item->unlimited = false;
        item->endTimestamp = 0;
        return false;
    });
}

void BoostsController::GetUnlimitedBoostTimeStamp() {
    if (!_boostData) return;
    const auto& boosts = _boostData->boosts;
    auto latest = std::max_element(boosts.begin(), boosts.end(),
                                   [](const auto& a, const auto& b) { return a->endTimestamp < b->endTimestamp; });
    _boostData->unlimitedBoostEndStamp = latest == boosts.end() ? 0 : (*latest)->endTimestamp;
}

void BoostsController::ActivateTimer() {
    // The flag keeps the handler from being registered twice.
    if (_isTimerActive) return;
    _isTimerActive = true;
    _skipFrameCount = 0;  // the first frame after activation checks
    Core::Juggler::AddUpdateHandler(Ref<Core::IUpdateHandler>(this));
}

void BoostsController::DeactivateTimer() {
    if (!_isTimerActive) return;
    _isTimerActive = false;
    Core::Juggler::RemoveUpdateHandler(Ref<Core::IUpdateHandler>(this));
    OnUnlimitedDisable.Raise();
}

void BoostsController::Update() {
    // After a check the counter goes from 59 down to 0 over 59 skipped frames and reaches -1 on
    // the 60th, which checks again.
    if (--_skipFrameCount >= 0) return;
    _skipFrameCount = UPDATE_SKIP_FRAME_COUNT;
    CheckIsTimeEnd();
    // On the frame that ends the unlimited time, OnUnlimitedDisable is raised before the last
    // OnTick.
    if (!IsUnlimited()) DeactivateTimer();
    OnTick.Raise();
}

}  // namespace Quorlin::Game
