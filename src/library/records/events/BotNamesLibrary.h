/*
 * Declares the bot name library, relying on the list base class for access to records.
 */
#pragma once

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/events/BotNamesLibItem.h"

namespace Quorlin::Game {

/// The bots' names.
class BotNamesLibrary : public BaseItemListLibrary<BotNamesLibrary, BotNamesLibItem> {
public:
    BotNamesLibrary();
};

}  // namespace Quorlin::Game
