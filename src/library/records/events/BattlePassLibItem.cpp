/*
 * Resolves a battle pass's two bundle ids to records through one shared helper.
 */
#include "library/records/events/BattlePassLibItem.h"

#include "library/core/BundleLibrary.h"

namespace Quorlin::Game {

namespace {

Core::Shared<BundleLibItem> BundleOf(int bundleId) {
    auto bundles = BundleLibrary::Instance();
    // An absent bundle library gives the same empty result as an unknown id would.
    return bundles ? bundles->GetItem(bundleId) : Core::Shared<BundleLibItem>();
}

}  // namespace

Core::Shared<BundleLibItem> BattlePassLibItem::UIBundleLibItem() const { return BundleOf(uiBundle); }

Core::Shared<BundleLibItem> BattlePassLibItem::ArtBundleLibItem() const { return BundleOf(artBundle); }

}  // namespace Quorlin::Game
