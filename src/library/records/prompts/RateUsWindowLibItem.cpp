/*
 * Decides whether a rate-us record fires for a trigger and builds its reward set on demand. A
 * trigger's text value is parsed and compared with the current player's level order.
 */
#include "library/records/prompts/RateUsWindowLibItem.h"

#include <charconv>

#include "library/records/RecordPorts.h"
#include "library/rewards/BuiltOnce.h"

namespace Quorlin::Game {

namespace {

/// The whole number the text holds, 0 when it holds anything else.
int WholeNumber(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12" gives 12, while "12a", " 12" and an out-of-range
    // number give 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

bool Fires(const RateUsWindowLibItem::ShowTriggerData& trigger) {
    if (trigger.triggerType != RateUsWindowLibItem::ConstShowTriggerType::WIN_LEVEL) return false;
    // With no player available, nothing fires.
    auto* player = RecordPorts::Player();
    return player && WholeNumber(trigger.value) == player->CurrentLevelOrder();
}

}  // namespace

const Game::Drops& RateUsWindowLibItem::Drop() const { return BuiltOnce(_builtDrop, _drops); }

const RateUsWindowLibItem::ShowTriggerData* RateUsWindowLibItem::GetSuitableTriggerData(
    const std::string& triggerType) const {
    // A record without a trigger list is not shown for any trigger.
    if (!showTrigger) return nullptr;
    // The result points into this record's own list, so it must not outlive the record.
    for (const auto& trigger : *showTrigger)
        if (trigger.triggerType == triggerType && Fires(trigger)) return &trigger;
    return nullptr;
}

}  // namespace Quorlin::Game
