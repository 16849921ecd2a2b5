#pragma once

#include "library/records/RecordPorts.h"

namespace Quorlin::Game {

/// How the library's records reach their art: through the game's asset controller.
// The app hands it to RecordPorts::SetAssets at start-up.
class RecordAssetsPort : public Core::Object, public IRecordAssetsPort {
public:
    Core::Shared<Stage::Sprite> MainUiSprite(const std::string& name) override;
    Core::Shared<Stage::Sprite> BoostSprite(int boostId) override;
    Core::Shared<Stage::Sprite> BoostGoldenTilesSprite(int boostId) override;
    bool HasFactory(const BundleLibItem& bundle, bool logging) override;
    void LoadSprite(const BundleLibItem& bundle, const std::string& name,
                    Core::Callback<void(Core::Shared<Stage::Sprite>)> onLoaded,
                    Core::Callback<void()> onBundleError) override;
};

}  // namespace Quorlin::Game
