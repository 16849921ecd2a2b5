/*
 * Declares a flat record of one step in the rating window, with public fields that can be set at
 * construction or later.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/analytics/GameEventData.h"

namespace Quorlin::Game {

/// An action of the rate-us controller, table "rating_window".
class RateUsWindowData : public GameEventData {
public:
    // Leaves the fields below at empty or 0 for the caller to fill in.
    explicit RateUsWindowData(EBroadcastChannel mask);
    RateUsWindowData(std::string_view action, std::uint16_t windowId, std::string_view windowType,
                     std::uint16_t windowDropId, std::string_view triggerType, std::string_view triggerValue,
                     std::uint8_t rating, std::string_view review, EBroadcastChannel mask);
    void Bind(Core::Fields& fields) override;

    std::string action;
    std::uint16_t window_id = 0;
    std::string window_type;
    std::uint16_t window_drop_id = 0;
    std::string trigger_type;
    std::string trigger_value;
    // Holds 0 to 255 and is stored without a range check; 0 is also the default.
    std::uint8_t rating = 0;
    std::string review;
};

}  // namespace Quorlin::Game
