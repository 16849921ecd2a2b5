#pragma once

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/prompts/AdvTargetingLibItem.h"

namespace Quorlin::Game {

/// The ad-targeting settings per ad place.
class AdvTargetingLibrary : public BaseItemListLibrary<AdvTargetingLibrary, AdvTargetingLibItem> {
public:
    AdvTargetingLibrary();

    /// The highest-order record of the place whose targeting the player passes, or absent.
    Core::Shared<AdvTargetingLibItem> GetItemByTargeting(EAdsPlace place) const;
};

}  // namespace Quorlin::Game
