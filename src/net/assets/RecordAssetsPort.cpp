/*
 * Answers requests for record art by looking up the current GameAssetsController on each call, so
 * it keeps no state of its own. The sprite getters return an empty pointer when there is no
 * controller, while LoadSprite reports through its error callback. Calls that name a bundle first
 * go through SharedRecord, which turns the plain reference into the library's shared pointer.
 */
#include "net/assets/RecordAssetsPort.h"

#include "framework/Debug.h"
#include "library/core/BundleLibItem.h"
#include "library/core/BundleLibrary.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Game {
namespace {

/// The shared record of the current library for a record handed over by reference.
Core::Shared<BundleLibItem> SharedRecord(const BundleLibItem& bundle) {
    auto library = BundleLibrary::Instance();
    auto record = library ? library->GetItem(bundle.id) : Core::Shared<BundleLibItem>();
    // Comparing addresses, not just ids, refuses a record that has the same id but is a different
    // object from the one the current library holds.
    return record && record.Get() == &bundle ? record : Core::Shared<BundleLibItem>();
}

}  // namespace

Core::Shared<Stage::Sprite> RecordAssetsPort::MainUiSprite(const std::string& name) {
    auto controller = GameAssetsController::Instance();
    if (!controller || !controller->MainUi()) return {};
    return controller->MainUi()->GetSprite(name, true);
}

Core::Shared<Stage::Sprite> RecordAssetsPort::BoostSprite(int boostId) {
    auto controller = GameAssetsController::Instance();
    return controller ? controller->GetUiBoostSprite(boostId, true) : Core::Shared<Stage::Sprite>();
}

Core::Shared<Stage::Sprite> RecordAssetsPort::BoostGoldenTilesSprite(int boostId) {
    auto controller = GameAssetsController::Instance();
    return controller ? controller->GetGoldenTilesEventBoostSprite(boostId, true) : Core::Shared<Stage::Sprite>();
}

bool RecordAssetsPort::HasFactory(const BundleLibItem& bundle, bool logging) {
    auto controller = GameAssetsController::Instance();
    auto record = SharedRecord(bundle);
    // Without a controller, or for a record that SharedRecord refuses, the answer is false and the
    // cache is not asked.
    bool found = controller && record && controller->TryGetFactoryInCache(record);
    if (!found && logging) QZ_LOG("no asset factory for bundle id " + std::to_string(bundle.id));
    return found;
}

void RecordAssetsPort::LoadSprite(const BundleLibItem& bundle, const std::string& name,
                                  Core::Callback<void(Core::Shared<Stage::Sprite>)> onLoaded,
                                  Core::Callback<void()> onBundleError) {
    auto controller = GameAssetsController::Instance();
    auto record = SharedRecord(bundle);
    if (!controller || !record) {
        // This error arrives before LoadSprite returns, so the caller must be ready for it at the
        // time of the call.
        onBundleError();
        return;
    }
    auto factory = controller->GetAssetFactory(record);
    // The error handler is attached before the sprite is requested, so a failure during the
    // request already finds it.
    factory->HandleOnBundleError(std::move(onBundleError));
    factory->GetSpriteAsync(name, std::move(onLoaded), true);
}

}  // namespace Quorlin::Game
