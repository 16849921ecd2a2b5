#pragma once

#include <string>

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/prompts/RateUsWindowLibItem.h"

namespace Quorlin::Game {

/// The rate-us windows.
class RateUsWindowLibrary : public BaseItemListLibrary<RateUsWindowLibrary, RateUsWindowLibItem> {
public:
    RateUsWindowLibrary();

    /// The lowest-order record that fires for the trigger and whose audience the player is in.
    Core::Shared<RateUsWindowLibItem> GetSuitableItem(const std::string& triggerType) const;
};

}  // namespace Quorlin::Game
