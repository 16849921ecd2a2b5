/*
 * Points the character's links at the ids read from its record and resolves them on request.
 */
#include "library/records/characters/NpcLibItem.h"

#include "library/core/BundleLibrary.h"
#include "library/records/story/LocationLibrary.h"

namespace Quorlin::Game {

void NpcLibItem::PostLoad() {
    // Runs after Bind has filled the ids; SetId also drops any earlier target, so a reload
    // resolves afresh.
    _baseAssetBundle.SetId(bundle);
    _location.SetId(location);
}

Core::Shared<BundleLibItem> NpcLibItem::BaseAssetBundle() const { return _baseAssetBundle.Get(); }

Core::Shared<LocationLibItem> NpcLibItem::Location() const { return _location.Get(); }

}  // namespace Quorlin::Game
