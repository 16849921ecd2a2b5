/*
 * Resolves the room's stored bundle id through the bundle library, with an absent result when that
 * library has no instance.
 */
#include "library/records/story/RoomLibItem.h"

#include "library/core/BundleLibrary.h"

namespace Quorlin::Game {

Core::Shared<BundleLibItem> RoomLibItem::GetInitialBundle() const {
    auto bundles = BundleLibrary::Instance();
    return bundles ? bundles->GetItem(initialStateBundleId) : Core::Shared<BundleLibItem>();
}

}  // namespace Quorlin::Game
