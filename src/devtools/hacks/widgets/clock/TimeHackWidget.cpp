/*
 * Shifts the saved clock offset by typed hours and minutes, with the sign chosen by the base
 * class's buttons.
 */
#include "devtools/hacks/widgets/clock/TimeHackWidget.h"

#include "devtools/hacks/widgets/HackActions.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(TimeHackWidget);

namespace {
std::int32_t SavedTimeHack() {
    auto player = Player::Instance();
    return player && player->GetData() ? player->GetData()->timeHack : 0;
}
}  // namespace

void TimeHackWidget::Bind(Core::Fields& fields) {
    SignedChangeWidget::Bind(fields);
    REQUIRED(fields, _timeHackValue, _hourInputField, _minInputField);
}

// Integer division drops the seconds: 5400 gives "90m" and -90 gives "-1m".
std::string TimeHackWidget::FormatOffset(std::int32_t seconds) {
    return "TimeHack = " + std::to_string(seconds / SECONDS_PER_MINUTE) + "m";
}

void TimeHackWidget::OnEnable() {
    if (_timeHackValue) _timeHackValue->SetText(FormatOffset(SavedTimeHack()));
}

bool TimeHackWidget::SetTime(std::int32_t multiplier) {
    auto player = Player::Instance();
    if (!player || !player->GetData()) return false;
    // The sign is folded into the factor: 2 hours with multiplier -1 give -7200 seconds.
    const auto hours = ReadChange(_hourInputField.Get(), multiplier * SECONDS_PER_HOUR, SavedTimeHack());
    if (!hours) return false;
    player->AddTimeHack(*hours);
    // The offset is read again, so the 32-bit range check starts from the value after the hours
    // were added. If the minutes fail, the hours stay applied.
    const auto minutes = ReadChange(_minInputField.Get(), multiplier * SECONDS_PER_MINUTE, SavedTimeHack());
    if (!minutes) return false;
    player->AddTimeHack(*minutes);
    return true;
}

}  // namespace Quorlin::Game::HUDDebug
