/*
 * Points the link at the loaded `bundle` id, so `AssetBundle` can resolve the record on request.
 */
#include "library/records/level/BackgroundLibItem.h"

#include "library/core/BundleLibrary.h"

namespace Quorlin::Game {

void BackgroundLibItem::PostLoad() { _assetBundle.SetId(bundle); }

Core::Shared<BundleLibItem> BackgroundLibItem::AssetBundle() const { return _assetBundle.Get(); }

}  // namespace Quorlin::Game
