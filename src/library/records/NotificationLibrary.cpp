/*
 * Binds to the list called "notificationMobile", not "notification", with the flag off.
 */
#include "library/records/NotificationLibrary.h"

namespace Quorlin::Game {

NotificationLibrary::NotificationLibrary() : BaseItemListLibrary("notificationMobile", false) {}

}  // namespace Quorlin::Game
