#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/fields/Fields.h"

namespace Quorlin::Game {

/// A range condition of a targeting record; it is set only when neither bound is -1.
template <class T>
struct TargetingRange {
    T min = static_cast<T>(-1);
    T max = static_cast<T>(-1);
    bool IsSet() const { return min != static_cast<T>(-1) && max != static_cast<T>(-1); }
    void Bind(Core::Fields& fields) { FIELDS(fields, min, max); }
};

/// One record of a targeting set: the conditions a player must meet for a rule to apply. The
/// server's A/B tests and many library records carry these sets; the player evaluates them.
struct TargetingData {
    struct AppVersion {
        std::string min;
        std::string max;
        void Bind(Core::Fields& fields) { FIELDS(fields, min, max); }
    };
    struct Quest {
        int startQuest = 0;
        int duration = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, startQuest, duration); }
    };
    struct Locale {
        std::string locale;
        void Bind(Core::Fields& fields) { FIELDS(fields, locale); }
    };
    struct LastChapter {
        int min = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, min); }
    };
    struct Platform {
        std::string platform;
        void Bind(Core::Fields& fields) { FIELDS(fields, platform); }
    };
    struct DateInterval {
        std::string start;
        std::string end;
        void Bind(Core::Fields& fields) { FIELDS(fields, start, end); }
    };
    struct TimeInterval {
        std::string min;
        std::string max;
        void Bind(Core::Fields& fields) { FIELDS(fields, min, max); }
    };
    struct SystemLanguage {
        std::string systemLanguage;
        void Bind(Core::Fields& fields) { FIELDS(fields, systemLanguage); }
    };
    struct Country {
        std::string country;
        void Bind(Core::Fields& fields) { FIELDS(fields, country); }
    };
    struct RegisterMask {
        std::int64_t registerMask = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, registerMask); }
    };
    struct SdkVersion {
        int version = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, version); }
    };
    struct DecorSkin {
        int decorSkin = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, decorSkin); }
    };

    bool all = false;
    TargetingRange<int> level;
    AppVersion appVersion;
    bool payer = false;
    int chapter = 0;
    int decorSkin = 0;
    TargetingRange<int> countPaid;
    Quest quest;
    TargetingRange<double> paidMax;
    TargetingRange<double> paidTotal;
    int timeSinceLastPayment = -1;
    TargetingRange<int> daysGone;
    TargetingRange<int> daysInARow;
    TargetingRange<int> balance;
    TargetingRange<int> levelsFailedInARow;
    TargetingRange<int> totalBoostsCount;
    std::vector<Locale> localeList;
    LastChapter lastChapter;
    std::vector<Platform> platform;
    DateInterval date;
    std::vector<SystemLanguage> systemLanguage;
    int previousRating = -1;
    std::vector<Country> country;
    std::vector<RegisterMask> registerMask;
    int accessibleLevels = 0;
    TargetingRange<int> adsDaysGone;
    TargetingRange<int> deviceRam;
    std::string afAttribution;
    std::string afCampaign;
    int androidSdkVersion = 0;
    int systemMemorySize = 0;
    TimeInterval registerDateInterval;
    int npcSkinUnavailable = 0;
    std::vector<SdkVersion> excludeAndroidSdkVersions;
    std::vector<DecorSkin> decorSkins;

    void Bind(Core::Fields& fields) {
        FIELDS(fields, all, level, appVersion, payer, chapter, decorSkin, countPaid, quest, paidMax, paidTotal,
               timeSinceLastPayment, daysGone, daysInARow, balance, levelsFailedInARow, totalBoostsCount, localeList,
               lastChapter, platform, date, systemLanguage, previousRating, country, registerMask, accessibleLevels);
        FIELDS(fields, adsDaysGone, deviceRam, afAttribution, afCampaign, androidSdkVersion, systemMemorySize,
               registerDateInterval, npcSkinUnavailable, excludeAndroidSdkVersions, decorSkins);
    }
};

/// One entry of a targeting set as stored: {"data": {...}}. A set is a list of these, evaluated
/// in order by the player; entries are shared, so each keeps its address while it is in use.
class ResponseTargeting {
public:
    static constexpr int DEFAULT_MINMAX_VALUE = -1;
    static constexpr int DEFAULT_INT_VALUE = -1;

    TargetingData data;
    void Bind(Core::Fields& fields) { FIELDS(fields, data); }
};

/// A targeting set: a missing or empty set passes.
using TargetingList = std::vector<Core::Shared<ResponseTargeting>>;

}  // namespace Quorlin::Game
