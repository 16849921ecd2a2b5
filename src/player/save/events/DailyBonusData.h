#pragma once

#include <cstdint>

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game::Save {

/// The daily bonus: the day reached and the last pickup check (UTC milliseconds).
class DailyBonusData {
public:
    std::int32_t currentDayIndex = 0;
    std::int64_t lastPickupTime = 0;
    std::int32_t libItemId = 0;
    std::int32_t type = 0;

    void Bind(Core::Fields& fields);
    void CopyFrom(const DailyBonusData& source);
};

}  // namespace Quorlin::Game::Save
