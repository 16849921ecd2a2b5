/*
 * Builds the rating-window record under one fixed event name. The short constructor sets only the
 * name, mask and table; the long one delegates to it and then copies in the details of the action.
 */
#include "net/analytics/records/RateUsWindowData.h"

#include "net/analytics/GameEventName.h"

namespace Quorlin::Game {

RateUsWindowData::RateUsWindowData(EBroadcastChannel mask) : GameEventData(GameEventName::RateUsWindowMeta, mask) {
    TableName = "rating_window";
}

RateUsWindowData::RateUsWindowData(std::string_view actionName, std::uint16_t windowId, std::string_view windowType,
                                   std::uint16_t windowDropId, std::string_view triggerType,
                                   std::string_view triggerValue, std::uint8_t givenRating, std::string_view reviewText,
                                   EBroadcastChannel mask)
    : RateUsWindowData(mask) {
    // The strings are copied into the record, so the views passed in need to live only until the
    // constructor returns.
    action = actionName;
    window_id = windowId;
    window_type = windowType;
    window_drop_id = windowDropId;
    trigger_type = triggerType;
    trigger_value = triggerValue;
    rating = givenRating;
    review = reviewText;
}

void RateUsWindowData::Bind(Core::Fields& fields) {
    // Must stay, or the fields of GameEventData would be missing from the record.
    GameEventData::Bind(fields);
    FIELDS(fields, action, window_id, window_type, window_drop_id, trigger_type, trigger_value, rating, review);
}

}  // namespace Quorlin::Game
