/*
 * Looks up cutscene timelines by name and turns the asset's bytes into a timeline object. Find
 * answers directly and FindAsync through a callback, but both end in Read, so an absent asset and
 * unreadable bytes give the same empty result. Callers therefore need just one null test.
 */
#include "location/story/QuestTimelines.h"

#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/BundleDataAsset.h"
#include "net/assets/factories/IAssetFactory.h"
#include "stage/scene/Node.h"
#include "stage/timeline/TimelineDirector.h"
#include "stage/timeline/Timelines.h"

namespace Quorlin::Game {

namespace {

QuestTimelines::Timeline Read(const std::string& name, const Core::Shared<BundleDataAsset>& asset) {
    if (!asset) return {};
    auto timeline = Stage::Timelines::Read(name, asset->Bytes());
    return timeline ? timeline.Std() : QuestTimelines::Timeline();
}

}  // namespace

QuestTimelines::Timeline QuestTimelines::Find(const Core::Shared<IAssetFactory>& factory, const std::string& name) {
    if (!factory) return {};
    return Read(name, factory->GetTimeline(name, true));
}

void QuestTimelines::FindAsync(const Core::Shared<IAssetFactory>& factory, const std::string& name,
                               Core::Callback<void(Timeline)> onFound) {
    // Here the callback runs before FindAsync returns, so a caller must have its own state ready
    // before the call.
    if (!factory) return onFound({});
    factory->GetTimelineAsync(name,
                              IAssetFactory::TypedDone<BundleDataAsset>::Unowned(
                                  [name, onFound](Core::Shared<BundleDataAsset> asset) { onFound(Read(name, asset)); }),
                              true);
}

Core::Shared<IAssetFactory> QuestTimelines::Factory(const Core::Shared<BundleLibItem>& bundle) {
    auto assets = GameAssetsController::Instance();
    // The bundle is tested too, so a quest without one can be passed straight in and yields no
    // factory.
    if (!assets || !bundle) return {};
    return assets->GetAssetFactory(bundle, false);
}

Core::Ref<Stage::TimelineDirector> QuestTimelines::CreateDirector(const std::string& name) {
    auto node = Stage::Node::Create(name);
    return node->AddComponent<Stage::TimelineDirector>();
}

}  // namespace Quorlin::Game
