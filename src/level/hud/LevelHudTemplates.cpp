#include "level/hud/LevelHudTemplates.h"

#include <stdexcept>

#include "net/assets/AssetFactory.h"
#include "net/assets/GameAssetsController.h"
#include "shell/hud/HudPorts.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

Core::Ref<Stage::Node> InstantiateLevelHudTemplate(const std::string& name, Core::Ref<Stage::Node> parent) {
    if (HudPorts::InstantiateTemplate) return HudPorts::InstantiateTemplate(name, std::move(parent));
    auto assets = GameAssetsController::Instance();
    if (!assets || !assets->MainUi()) throw std::runtime_error("level HUD: the main UI bundle is not loaded");
    return assets->MainUi()->InstantiateObject(name, std::move(parent), false);
}

}  // namespace Quorlin::Game
