#pragma once

#include <vector>

#include "library/core/frame/BaseLibItem.h"
#include "library/records/ResponseTargeting.h"
#include "library/records/events/EventData.h"

namespace Quorlin::Game {

/// A timed event: its audience, timing and prizes, the events it excludes, and its bundles.
class EventLibItem : public BaseLibItem {
public:
    static constexpr const char* MYSTERY_CASE_TYPE = "mysteryCase";
    static constexpr const char* WHEEL_OF_FORTUNE_TYPE = "wheelOfFortune";

    TargetingList targeting;
    Records::EventData event;
    std::vector<int> incompatibility;
    int uiBundle = 0;
    int artBundle = 0;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, targeting, event, incompatibility, uiBundle, artBundle);
    }
};

}  // namespace Quorlin::Game
