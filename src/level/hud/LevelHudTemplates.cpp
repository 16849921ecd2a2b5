#include "level/hud/LevelHudTemplates.h"

#include <stdexcept>

#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/AssetFactory.h"
#include "shell/hud/HudPorts.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game {

Core::Ref<Stage::Node> InstantiateLevelHudTemplate(const std::string& name, Core::Ref<Stage::Node> parent) {
    if (HudPorts::InstantiateTemplate) return HudPorts::InstantiateTemplate(name, std::move(parent));
    auto assets = GameAssetsController::Instance();
    if (assets && assets->MainUi()) return assets->MainUi()->InstantiateObject(name, std::move(parent), false);
    // No bundle is open in the tools that draw templates: the HUD's own template by its path.
    auto node = Stage::Templates::Instantiate("hud/" + name, std::move(parent));
    if (!node) throw std::runtime_error("level HUD: the main UI bundle is not loaded");
    return node;
}

}  // namespace Quorlin::Game
