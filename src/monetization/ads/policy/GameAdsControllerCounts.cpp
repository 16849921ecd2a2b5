/*
 * Answers the policy's questions per place from two sources: the targeting record gives the
 * limits, the save document's entry gives the day's count and the last show. A missing record
 * reads as a limit of 0 and a missing entry as a count of 0. The entries have to exist before a
 * full reset, which logs an error for each place without one. Reset and midnight timer feed each
 * other: the timer runs the reset, and the reset schedules the next timer.
 */
#include <algorithm>
#include <array>
#include <tuple>

#include "base/Enum.h"
#include "framework/Debug.h"
#include "framework/game/TimeUtil.h"
#include "framework/tween/DOVirtualDbg.h"
#include "library/records/prompts/AdvTargetingLibItem.h"
#include "library/records/prompts/AdvTargetingLibrary.h"
#include "library/records/prompts/EAdsPlace.h"
#include "library/rewards/Drops.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "player/save/prompts/AdsData.h"

namespace Quorlin::Game {

namespace {

using Clock = Utils::TimeUtil;

constexpr EAdType R = EAdType::Rewarded;
constexpr EAdType I = EAdType::Interstitial;
constexpr EAdType B = EAdType::Banner;
constexpr EAdType N = EAdType::None;

/// The ad format of every place value 0 to 36; the values without a place are None.
constexpr std::array<EAdType, 37> kFormatByPlace = {
    N, R, R, R, R, R, B, N, N, R,  // 0-9
    N, N, N, R, N, R, R, I, I, I,  // 10-19
    I, I, R, R, R, R, N, N, B, R,  // 20-29
    R, R, R, R, R, R, B,           // 30-36
};

// Year, month and day in this order make the tuples compare as calendar dates: (5, 12, 31) sorts
// before (6, 1, 1) because the year decides first.
std::tuple<int, int, int> LocalDate(std::int32_t stamp) {
    const auto date = Clock::FromSecondsTimeStamp(Clock::UNIX_EPOCH, stamp);
    return {date.Year(), date.Month(), date.Day()};
}

}  // namespace

EAdType GameAdsController::GetAdTypeByPlace(EAdsPlace place) {
    const auto value = static_cast<int>(place);
    // Keeps the index inside the table. Place 6 gives Banner and 17 gives Interstitial, while a
    // new place with value 37 stays None until the table is extended.
    if (value < 1 || value >= static_cast<int>(kFormatByPlace.size())) return EAdType::None;
    return kFormatByPlace[static_cast<std::size_t>(value)];
}

Shared<AdvTargetingLibItem> GameAdsController::GetLibItem(EAdsPlace place) {
    // Callers test the returned pointer, so a library that is not there acts like a place without
    // a record.
    auto library = AdvTargetingLibrary::Instance();
    return library ? library->GetItemByTargeting(place) : Shared<AdvTargetingLibItem>();
}

bool GameAdsController::CheckTargeting(EAdsPlace place) { return static_cast<bool>(GetLibItem(place)); }

std::optional<Drops> GameAdsController::GetDrops(EAdsPlace place) {
    const auto item = GetLibItem(place);
    if (!item || item->drop.empty()) return std::nullopt;
    return Drops(item->drop);
}

std::vector<DropData> GameAdsController::GetDrop(EAdsPlace place) {
    const auto item = GetLibItem(place);
    return item ? item->drop : std::vector<DropData>();
}

std::int32_t GameAdsController::GetMaxShows(EAdsPlace place) {
    const auto item = GetLibItem(place);
    return item ? item->maxViewCount : 0;
}

Shared<Save::AdsInfo> GameAdsController::FindInfo(EAdsPlace place) const {
    if (!_adsSaveData) return {};
    // The first match wins and null entries are skipped. The result shares the entry held by the
    // save data, so writing through it changes the saved count.
    for (const auto& info : _adsSaveData->ads)
        if (info && info->place == place) return info;
    return {};
}

std::int32_t GameAdsController::GetShowsCount(EAdsPlace place) const {
    const auto info = FindInfo(place);
    return info ? info->showCount : 0;
}

bool GameAdsController::IsMaxShowsReached(EAdsPlace place) const {
    const auto item = GetLibItem(place);
    // A place without a record counts as exhausted, and so does a limit of 0, since 0 >= 0.
    return !item || GetShowsCount(place) >= item->maxViewCount;
}

bool GameAdsController::IsCooldownPassed(EAdsPlace place) const {
    const auto item = GetLibItem(place);
    const auto info = FindInfo(place);
    if (!item || item->cooldown == 0 || !info) return true;
    // The comparison is strict: with a cooldown of 60 and a last show at 1000, 1060 is still too
    // early and 1061 passes.
    return Clock::GetTimestamp() - info->showAdLastTimeStamp > item->cooldown;
}

void GameAdsController::AddShowCount(EAdsPlace place, std::int32_t count) {
    // The floor of 0 matters when a reset falls between counting a show and giving it back: 0 - 1
    // stays 0, so the new day gains no extra show.
    if (auto info = FindInfo(place)) info->showCount = std::max(0, info->showCount + count);
    DispatchInternalDataChanged();
}

void GameAdsController::ReserveShowCount(EAdsPlace place) { AddShowCount(place, 1); }

void GameAdsController::UnReserveShowCount(EAdsPlace place) { AddShowCount(place, -1); }

void GameAdsController::SetLastShowTimestamp(EAdsPlace place) {
    if (!_adsSaveData) return;
    // One reading of the clock serves both the place's stamp and the stamp shared by all places,
    // so the two agree.
    const auto now = Clock::GetTimestamp();
    if (auto info = FindInfo(place)) info->showAdLastTimeStamp = now;
    _adsSaveData->showAdLastTimeStamp = now;
    DispatchInternalDataChanged();
}

void GameAdsController::CreatePlaceEntries() {
    for (const auto& [value, name] : Core::EnumTable<EAdsPlace>::Names().Entries()) {
        const auto place = static_cast<EAdsPlace>(value);
        // Existing entries keep their counts, so a repeated call adds only the places still
        // missing. Needs _adsSaveData to be set.
        if (FindInfo(place)) continue;
        auto info = MakeShared<Save::AdsInfo>();
        info->place = place;
        _adsSaveData->ads.push_back(std::move(info));
    }
}

void GameAdsController::CheckDay() {
    const auto now = Clock::GetTimestamp();
    // Only a later date resets; the same date, or a clock set back, just schedules the timer. The
    // reset branch schedules it inside ResetAllShowCounts.
    if (LocalDate(_adsSaveData->lastDayTimestamp) < LocalDate(now))
        ResetAllShowCounts();
    else
        DelayedResetShowCountCall();
    // Stored after the comparison; stored before it, both dates would be equal and no reset would
    // happen here.
    _adsSaveData->lastDayTimestamp = now;
}

void GameAdsController::ResetShowCount(EAdsPlace place) {
    if (auto info = FindInfo(place)) {
        info->showCount = 0;
        return;
    }
    Core::Debug::LogError("Reset AdsPlace = " + std::string(Core::EnumName(place)) + " Fail! AdsItem = null");
}

void GameAdsController::ResetAllShowCounts() {
    if (!_adsSaveData) return;
    for (const auto& [value, name] : Core::EnumTable<EAdsPlace>::Names().Entries())
        ResetShowCount(static_cast<EAdsPlace>(value));
    _adsSaveData->failLivesShowCount = 0;
    // Scheduled before the event is raised, so handlers run with the next midnight already
    // pending.
    DelayedResetShowCountCall();
    OnShowCountsReset.Raise();
    DispatchInternalDataChanged();
}

void GameAdsController::DelayedResetShowCountCall() {
    const auto now = Clock::GetTimestamp();
    // Seconds left until the next multiple of 86400: 82800 seconds into the day leave 3600.
    // Exactly at midnight the result is a full day, never 0, so a reset does not fire again at
    // once.
    const auto delay = SecondsPerDay - (now % SecondsPerDay);
    // One pending reset at a time: a new schedule replaces the old one.
    CancelMidnightReset();
    _midnightReset = Core::DOVirtualDbg::DelayedCall(
        this, DelayedResetTag, static_cast<float>(delay), [this] { ResetAllShowCounts(); }, true);
}

void GameAdsController::CancelMidnightReset() {
    if (_midnightReset) _midnightReset.Kill();
    // The handle is emptied so that a second cancel does not kill the same tween again.
    _midnightReset = {};
}

void GameAdsController::TimeHackDelayedResetShowCounts() {
    if (AdsEnabled()) DelayedResetShowCountCall();
}

}  // namespace Quorlin::Game
