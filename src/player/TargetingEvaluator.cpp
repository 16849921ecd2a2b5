/*
 * Judges targeting sets against the player's document, settings, clocks and device facts. Check
 * looks a set up by its JSON text and turns to Evaluate on a miss; Evaluate walks the entries and
 * hands them to EntryHolds, which rejects at the first condition that fails. The free helpers
 * parse versions and dates and search the player's owned content, and several throw on values they
 * cannot read or find. Results and the latest payment time are remembered between calls, so
 * changed inputs cannot alter a stored result until ResetCache runs.
 */
#include "player/TargetingEvaluator.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdio>
#include <stdexcept>

#include <unistd.h>

#include "base/fields/Json.h"
#include "base/text/Format.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/ResponseTargeting.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "player/SettingsController.h"
#include "player/save/MoneyData.h"
#include "player/save/PlayerData.h"
#include "player/save/events/DailyBonusData.h"
#include "player/save/level/BoostData.h"
#include "player/save/level/LevelData.h"
#include "player/save/prompts/AdsData.h"
#include "player/save/prompts/RateUsData.h"
#include "player/save/shop/BillingData.h"
#include "player/save/story/DecorData.h"
#include "player/save/story/NpcData.h"
#include "player/save/story/QuestData.h"

namespace Quorlin::Game {
namespace {

constexpr double MillisecondsPerHour = 3600000.0;
constexpr std::int64_t MillisecondsPerDay = 86400000;
constexpr std::int32_t SecondsPerDay = 86400;
constexpr std::size_t BalanceEntry = 1;  // the second currency entry, as a new document orders them

// Splits a dotted version into numbers, so "1.10.3" gives 1, 10, 3 and 10 ranks above 9, which a
// text comparison would get wrong. An empty text becomes the single part given as missing.
std::vector<std::int64_t> VersionParts(const std::string& text, std::int64_t missing) {
    if (text.empty()) return {missing};
    std::vector<std::int64_t> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find('.', start);
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::int64_t value = 0;
        const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character it cannot use, so the end pointer is checked
        // too: "3b" would otherwise pass as 3. An empty part, as in "1..2" or "1.2.", throws.
        if (part.empty() || error != std::errc() || rest != part.data() + part.size())
            throw std::runtime_error("targeting: the version '" + text + "' has a part that is not a number");
        parts.push_back(value);
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

/// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // Counts years from March, which puts the leap day last and keeps the month formula free of
    // leap cases. For 1970-01-01 the year becomes 1969, era is 4, yoe 369, doy 306 and doe 135080;
    // 4 * 146097 + 135080 - 719468 is 0.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yoe = static_cast<unsigned>(year - era * 400);
    const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

/// UTC milliseconds of a date text: "2024-05-01", "2024-05-01 10:30[:00]", "2024-05-01T10:30:00Z",
/// "2024/05/01", "05/01/2024" (month first) or "01.05.2024" (day first).
std::int64_t ParseUtcDate(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char a = 0, b = 0;
    // The three numbers are read in text order and only then given their meaning, so until the
    // branches below have run, year may hold a month or a day.
    int read = std::sscanf(text.c_str(), "%d%c%d%c%d", &year, &a, &month, &b, &day);
    if (read != 5) throw std::runtime_error("targeting: the date '" + text + "' cannot be read");
    // A last number above 31 cannot be a day, so it marks the year-last forms. "05/01/2024" is
    // read as 5, 1, 2024 and becomes year 2024, month 5, day 1.
    if (a == '/' && b == '/' && year <= 12 && day > 31) {
        const int m = year, d = month;
        year = day, month = m, day = d;
    } else if (a == '.' && b == '.' && day > 31) {
        std::swap(year, day);
    } else if (!((a == '-' && b == '-') || (a == '/' && b == '/'))) {
        throw std::runtime_error("targeting: the date '" + text + "' cannot be read");
    }
    // The search starts at offset 8 to land behind the date. Fields that the time text lacks keep
    // their zeros, so "10:30" means 10:30:00 and a plain date means midnight.
    const auto time = text.find_first_of("T ", 8);
    if (time != std::string::npos) std::sscanf(text.c_str() + time + 1, "%d:%d:%d", &hour, &minute, &second);
    if (month < 1 || month > 12 || day < 1 || day > 31)
        throw std::runtime_error("targeting: the date '" + text + "' cannot be read");
    return (DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * SecondsPerDay +
            static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 + second) *
           1000;
}

// The unsigned char parameter matters: tolower is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Both ends are inclusive, and a range that is not set accepts every value, so callers need no
// check of their own.
template <class T, class V>
bool Within(const TargetingRange<T>& range, V value) {
    return !range.IsSet() || (range.min <= value && value <= range.max);
}

// Finds the skin's decor in the library, then the player's item with the same scene path. The
// first such item decides, and skin ids are compared without regard to case. A decor the player
// does not have means the skin is not owned.
bool OwnsDecorSkin(const Save::PlayerData& data, int skinId) {
    auto library = DecorSkinLibrary::Instance();
    auto skin = library ? library->GetItem(skinId) : Shared<DecorSkinLibItem>();
    if (!skin) throw std::runtime_error(Core::Format("В админке нет декор-скина id {0}", skinId));
    auto decor = skin->Decor();
    if (!decor) throw std::runtime_error(Core::Format("В админке нет декора для скина id {0}", skinId));
    const std::string systemId = Lower(skin->systemId);
    for (const auto& item : data.decorData->decorItems) {
        if (item->decorPath != decor->scenePath) continue;
        return std::any_of(item->skins.begin(), item->skins.end(),
                           [&](const std::string& owned) { return Lower(owned) == systemId; });
    }
    return false;
}

// True when no NPC in the document lists the skin, neither as available nor as paid. An id absent
// from the library throws rather than counting as unavailable.
bool NpcSkinUnavailable(const Save::PlayerData& data, int skinId) {
    auto library = NpcSkinLibrary::Instance();
    if (!library || !library->GetItem(skinId))
        throw std::runtime_error(Core::Format("В админке нет npc-скина id {0}", skinId));
    auto has = [skinId](const std::vector<std::int32_t>& list) {
        return std::find(list.begin(), list.end(), skinId) != list.end();
    };
    return std::none_of(data.npcData->npcs.begin(), data.npcData->npcs.end(),
                        [&](const auto& npc) { return has(npc->availableSkins) || has(npc->paidSkins); });
}

// A start quest of 0 sets no condition; otherwise that quest must be completed. With a duration of
// 0 it then holds for good, else until the player passes the quest's chapter: order 4 holds while
// the current order is 4 or lower and fails at 5. An unknown chapter gets order -1.
bool QuestHolds(const TargetingData::Quest& quest, const Save::PlayerData& data) {
    if (quest.startQuest == 0) return true;
    const auto& completed = data.quests->completedQuests;
    const bool done =
        std::any_of(completed.begin(), completed.end(), [&](const auto& item) { return item->id == quest.startQuest; });
    if (!done) return false;
    if (quest.duration == 0) return true;
    auto chapters = QuestChapterLibrary::Instance();
    auto chapter = chapters ? chapters->GetByQuest(quest.startQuest) : Shared<QuestChapterLibItem>();
    const int order = chapter ? chapters->GetItemOrder(chapter.Get()) : -1;
    return order >= data.quests->currentChapterOrder;
}

std::int32_t TotalBoosts(const Save::PlayerData& data) {
    std::int32_t total = 0;
    for (const auto& boost : data.boostData->boosts) total += boost->count;
    return total;
}

std::int32_t LastLevel() {
    auto control = ControlLibrary::Instance();
    return control && control->Client() ? control->Client()->lastLevel : 0;
}

// The attribution must match exactly, including case. The campaign is looser: the rule holds a
// comma-separated list, and one part found anywhere in the player's campaign, ignoring case, is
// enough. If either side has no campaign, the attribution alone decides.
bool AttributionHolds(const TargetingData& rule, const Save::PlayerData& data) {
    if (rule.afAttribution.empty()) return true;
    if (rule.afAttribution != data.afAttribution) return false;
    if (rule.afCampaign.empty() || data.afCampaign.empty()) return true;
    const std::string campaign = Lower(data.afCampaign);
    std::size_t start = 0;
    while (start <= rule.afCampaign.size()) {
        const auto end = rule.afCampaign.find(',', start);
        const std::string part = Lower(rule.afCampaign.substr(start, end == std::string::npos ? end : end - start));
        if (campaign.find(part) != std::string::npos) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

/// The device's memory in megabytes, as the system reports it; 0 when it does not.
std::int32_t MemoryMegabytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, because long may be 32 bits: 1048576 pages of 4096 bytes are
    // 4294967296 bytes, which gives 4096 here but would overflow such a long.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(pages) * pageSize / 1024 / 1024);
}

}  // namespace

TargetingEvaluator::Device TargetingEvaluator::Device::FromPlatform() {
    Device device;
    device.gameVersion = Core::OperatingSystem::BundleVersion();
    device.platform = Core::OperatingSystem::ExternalPlatformName();
    device.sdkVersion = Core::OperatingSystem::SdkVersion();
    device.systemLanguage = Core::OperatingSystem::SystemLanguage();
    device.memory = MemoryMegabytes();
    return device;
}

// The device is read once, here. Its values are not part of the cache key, so after SetDevice the
// stored results stay in use until ResetCache.
TargetingEvaluator::TargetingEvaluator() : _device(Device::FromPlatform()) {}

// The inputs are not part of the key either: an equal set asked again with another document or
// time gets the stored answer. An empty set matches everyone and never reaches the cache or the
// check for a document.
bool TargetingEvaluator::Check(const std::vector<Shared<ResponseTargeting>>& targeting, const Inputs& inputs) {
    if (targeting.empty()) return true;
    // Keyed by the set's contents: an address may be reused by another set or a temporary.
    const std::string key = Core::Json::ToJson(targeting);
    if (!_canCheckTargeting) {
        const auto known = _lastTargetingResult.find(key);
        if (known != _lastTargetingResult.end()) return known->second;
    }
    // Cleared before evaluating. If Evaluate throws, nothing is stored, and the next call misses
    // the lookup and evaluates again.
    _canCheckTargeting = false;
    const bool result = Evaluate(targeting, inputs);
    _lastTargetingResult[key] = result;
    return result;
}

// The remembered payment time is left alone, since LatestPaymentMilliseconds checks for itself
// whether it is stale.
void TargetingEvaluator::ResetCache() {
    _lastTargetingResult.clear();
    _canCheckTargeting = true;
}

// Entries are joined by "and", in order, and null ones are skipped. An entry marked all ends the
// walk with true, so position counts: a failing entry before it still rejects the set, while one
// after it is never looked at.
bool TargetingEvaluator::Evaluate(const std::vector<Shared<ResponseTargeting>>& targeting, const Inputs& inputs) {
    if (!inputs.data) throw std::logic_error("targeting needs the save document");
    for (const auto& entry : targeting) {
        if (!entry) continue;
        if (entry->data.all) return true;
        if (!EntryHolds(entry->data, inputs)) return false;
    }
    return true;
}

// All three texts are parsed first, so a malformed bound throws whatever the others say. An open
// bound becomes INT_MIN or INT_MAX. A maximum covers its longer versions: "1.2.9" is within max
// "1.2", because the comparison ends after the bound's last part.
bool TargetingEvaluator::VersionWithin(const std::string& version, const std::string& min, const std::string& max) {
    const auto game = VersionParts(version, 0);
    const auto low = VersionParts(min, INT_MIN);
    const auto high = VersionParts(max, INT_MAX);
    for (std::size_t i = 0; i < std::min(game.size(), low.size()); ++i) {
        if (game[i] > low[i]) break;
        if (game[i] < low[i]) return false;
    }
    // An empty version was compared as 0 with the minimum, so a minimum of "1.0" has already
    // rejected it; the maximum is not applied to it.
    if (version.empty()) return true;
    for (std::size_t i = 0; i < high.size(); ++i) {
        if (i >= game.size() || game[i] < high[i]) return true;
        if (game[i] > high[i]) return false;
    }
    return true;
}

// The last item only helps to detect a change; the answer is the maximum over all items.
// Timestamps 5000, 9000, 7000 are remembered under count 3 and newest 7000, and give 9000. An
// empty list gives -1, and the starting count of -1 forces the first computation.
double TargetingEvaluator::LatestPaymentMilliseconds(const Save::PlayerData& data) {
    const auto& items = data.billing->items;
    // Recomputed when the purchases change: their number, or the newest one (another document).
    const double newest = items.empty() ? -1 : static_cast<double>(items.back().timestamp);
    if (static_cast<std::int64_t>(items.size()) != _countOfPaymentsTargetingResult || newest != _lastRecordedPayment) {
        _countOfPaymentsTargetingResult = static_cast<std::int64_t>(items.size());
        _lastRecordedPayment = newest;
        _lastTimePaymentTargetingResult = -1;
        for (const auto& item : items)
            _lastTimePaymentTargetingResult =
                std::max(_lastTimePaymentTargetingResult, static_cast<double>(item.timestamp));
    }
    return _lastTimePaymentTargetingResult;
}

// The order of conditions affects more than speed: content and date lookups throw on bad records,
// but only when the conditions before them have passed. Moving one changes which players meet the
// exception instead of a plain false.
bool TargetingEvaluator::EntryHolds(const TargetingData& rule, const Inputs& inputs) {
    const Save::PlayerData& data = *inputs.data;
    const auto level = static_cast<std::int64_t>(data.levels->currentLevelOrder);
    const std::int32_t chapterOrder = data.quests->currentChapterOrder;
    const auto& billing = *data.billing;

    // Each entry is compared with its own bounds.
    if (!(rule.appVersion.min.empty() && rule.appVersion.max.empty()) &&
        !VersionWithin(_device.gameVersion, rule.appVersion.min, rule.appVersion.max))
        return false;
    // Needs both dates; with one missing, no check is made. The current time is cut to UTC
    // midnight, so an end of "2024-05-01" still holds at 18:00 on that day.
    if (!rule.date.start.empty() && !rule.date.end.empty()) {
        const std::int64_t today = inputs.utcNowMilliseconds / MillisecondsPerDay * MillisecondsPerDay;
        if (today < ParseUtcDate(rule.date.start) || today > ParseUtcDate(rule.date.end)) return false;
    }
    // Unlike today's date, this stamp is compared uncut, in milliseconds. A stamp of 0, or no
    // settings, skips the interval.
    const std::int64_t registered = inputs.settings ? inputs.settings->RegisterStamp : 0;
    if (!rule.registerDateInterval.min.empty() && !rule.registerDateInterval.max.empty() && registered != 0 &&
        (registered < ParseUtcDate(rule.registerDateInterval.min) ||
         registered > ParseUtcDate(rule.registerDateInterval.max)))
        return false;
    if (!Within(rule.level, level)) return false;
    if (chapterOrder < rule.chapter) return false;
    if (!Within(rule.countPaid, static_cast<std::int64_t>(billing.items.size()))) return false;
    if (!QuestHolds(rule.quest, data)) return false;
    // Owning the skin excludes the player, here and for the list that follows.
    if (rule.decorSkin != 0 && OwnsDecorSkin(data, rule.decorSkin)) return false;
    for (const auto& skin : rule.decorSkins)
        if (OwnsDecorSkin(data, skin.decorSkin)) return false;
    if (rule.npcSkinUnavailable != 0 && !NpcSkinUnavailable(data, rule.npcSkinUnavailable)) return false;
    if (!Within(rule.paidMax, billing.maxV2)) return false;
    if (!Within(rule.paidTotal, billing.paidV2)) return false;
    // A player without purchases passes. Elapsed time is cut to whole hours: 5 hours 59 minutes
    // count as 5 and fail a rule of 6.
    if (rule.timeSinceLastPayment != ResponseTargeting::DEFAULT_INT_VALUE && !billing.items.empty()) {
        const double since = (static_cast<double>(inputs.utcNowMilliseconds) - LatestPaymentMilliseconds(data));
        if (static_cast<std::int64_t>(since / MillisecondsPerHour) < rule.timeSinceLastPayment) return false;
    }
    const auto& money = data.moneyData->currencyCounts;
    // A document without the second currency entry counts as a balance of 0.
    if (rule.balance.IsSet() && !Within(rule.balance, money.size() > BalanceEntry ? money[BalanceEntry]->count : 0))
        return false;
    if (!Within(rule.totalBoostsCount, TotalBoosts(data))) return false;
    if (!Within(rule.daysGone, data.daysGone)) return false;
    // The index starts at 0, so index 0 is compared as day 1.
    if (!Within(rule.daysInARow, data.dailyBonus->currentDayIndex + 1)) return false;
    if (!Within(rule.levelsFailedInARow, static_cast<std::int64_t>(data.levels->failStreak))) return false;
    // Locales must match exactly, while system language and country are lowered on both sides
    // before comparing.
    const std::string locale = inputs.settings ? inputs.settings->Locale() : std::string();
    if (!rule.localeList.empty() && std::none_of(rule.localeList.begin(), rule.localeList.end(),
                                                 [&](const auto& entry) { return entry.locale == locale; }))
        return false;
    if (rule.lastChapter.min != 0 && chapterOrder < rule.lastChapter.min) return false;
    if (!rule.platform.empty() && std::none_of(rule.platform.begin(), rule.platform.end(),
                                               [&](const auto& entry) { return entry.platform == _device.platform; }))
        return false;
    const std::string language = Lower(_device.systemLanguage);
    if (!rule.systemLanguage.empty() &&
        std::none_of(rule.systemLanguage.begin(), rule.systemLanguage.end(),
                     [&](const auto& entry) { return Lower(entry.systemLanguage) == language; }))
        return false;
    const std::string country = Lower(inputs.settings ? inputs.settings->Country : std::string());
    if (!rule.country.empty() && std::none_of(rule.country.begin(), rule.country.end(),
                                              [&](const auto& entry) { return Lower(entry.country) == country; }))
        return false;
    if (rule.previousRating != ResponseTargeting::DEFAULT_INT_VALUE && rule.previousRating != data.rateUsData->rating)
        return false;
    // Matches on the last decimal digits of the document's own registerStamp: a stamp ending in
    // 4123 fits mask 123 but not 124. One fitting mask is enough.
    const std::string stamp = std::to_string(data.registerStamp);
    if (!rule.registerMask.empty() &&
        std::none_of(rule.registerMask.begin(), rule.registerMask.end(), [&](const auto& entry) {
            const std::string mask = std::to_string(entry.registerMask);
            return stamp.size() >= mask.size() && stamp.compare(stamp.size() - mask.size(), mask.size(), mask) == 0;
        }))
        return false;
    // Requires enough levels still ahead: with last level 120 and the player at 115, 5 remain,
    // which fails a rule of 10. LastLevel answers 0 without a control client, so a positive rule
    // then fails.
    if (rule.accessibleLevels != 0 && LastLevel() - level < rule.accessibleLevels) return false;
    // Uses the game clock rather than UTC time, in whole days: 172799 seconds since the last ad
    // count as 1 day.
    if (rule.adsDaysGone.IsSet() &&
        !Within(rule.adsDaysGone, (inputs.gameClockSeconds - data.adsData->showAdLastTimeStamp) / SecondsPerDay))
        return false;
    if (!Within(rule.deviceRam, _device.memory)) return false;
    if (!AttributionHolds(rule, data)) return false;
    if (_device.sdkVersion < rule.androidSdkVersion) return false;
    if (std::any_of(rule.excludeAndroidSdkVersions.begin(), rule.excludeAndroidSdkVersions.end(),
                    [&](const auto& entry) { return entry.version == _device.sdkVersion; }))
        return false;
    // Memory the system did not report is 0, so any positive requirement rejects such a device.
    if (_device.memory < rule.systemMemorySize) return false;
    return true;
}

}  // namespace Quorlin::Game
