/*
 * Holds the data of competition bot profiles: starting points, multipliers by day, and point
 * settings for online and offline play. The small range types are reused throughout, so a value
 * written as a range binds as a `min` and `max` pair. Only data and binding live here; picking a
 * value from a range is left to the code that reads the profile.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library/core/frame/BaseLibItem.h"

namespace Quorlin::Game {

/// A range of random values.
template <class T>
struct RandomRange {
    // Both ends start at zero, so an unbound range is the single value 0.
    T min = 0;
    T max = 0;
    void Bind(Core::Fields& fields) { FIELDS(fields, min, max); }
};
using RandomFloat = RandomRange<float>;
using RandomInt = RandomRange<int>;

/// A modifier by the player's place.
struct RandomModifier {
    RandomInt place;
    RandomFloat modifier;
    void Bind(Core::Fields& fields) { FIELDS(fields, place, modifier); }
};

/// A competition bot profile: how its points start and grow online and offline.
class BotsLibItem : public BaseLibItem {
public:
    // Text constants rather than an enum, so they can be compared directly with the string field
    // `type`.
    struct ConstBotType {
        static constexpr const char* WEAK = "bot";
        static constexpr const char* MEDIUM = "mid";
        static constexpr const char* STRONG = "top";
    };
    struct StartingPoints {
        RandomFloat randomMultiplier;
        void Bind(Core::Fields& fields) { FIELDS(fields, randomMultiplier); }
    };
    // `day` is a range and `multiplier` a single number: a `day` of 1 to 3 with `multiplier` 1.5
    // gives one factor for the whole span.
    struct MultiplierByDay {
        RandomFloat day;
        float multiplier = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, day, multiplier); }
    };
    // Time and points are single unsigned numbers here, whereas the offline set gives both as
    // signed ranges.
    struct GlassesSetOnline {
        std::uint32_t time = 0;
        std::uint32_t numberPoints = 0;
        RandomModifier playerPositionModifier;
        RandomFloat randomMultiplierOnline;
        void Bind(Core::Fields& fields) {
            FIELDS(fields, time, numberPoints, playerPositionModifier, randomMultiplierOnline);
        }
    };
    struct GlassesSetOffline {
        RandomInt maximumTime;
        RandomInt scoreInHour;
        RandomModifier playerPositionModifier;
        RandomFloat randomMultiplierOffline;
        void Bind(Core::Fields& fields) {
            FIELDS(fields, maximumTime, scoreInHour, playerPositionModifier, randomMultiplierOffline);
        }
    };

    std::string type;
    std::string typeCompetition;
    // Each of these lists may hold several entries or none; a profile without a section keeps an
    // empty list.
    std::vector<StartingPoints> startingPoints;
    std::vector<MultiplierByDay> multiplierByDay;
    std::vector<GlassesSetOnline> glassesSetOnline;
    std::vector<GlassesSetOffline> glassesSetOffline;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, type, typeCompetition, startingPoints, multiplierByDay, glassesSetOnline, glassesSetOffline);
    }
};

}  // namespace Quorlin::Game
