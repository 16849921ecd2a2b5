/*
 * Seeds the locale from the device language and lists the stored fields in Bind; a member missing
 * from that list is not carried over.
 */
#include "player/PlayerGameSettings.h"

#include "base/fields/Fields.h"
#include "player/SettingsController.h"

namespace Quorlin::Game {

PlayerGameSettings::PlayerGameSettings() : locale(SettingsController::GetSystemLanguage()) {}

void PlayerGameSettings::Bind(Core::Fields& fields) {
    FIELDS(fields, locale, isSoundsEnabled, isMusicEnabled, isNotificationsEnabled, isDirty, hash, sid, pid, iid, id,
           libVersionCode, answeredConflict);
}

}  // namespace Quorlin::Game
