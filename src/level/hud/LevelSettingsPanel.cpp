/*
 * Holds the required settings button and makes its panel reachable through Instance from init
 * until dispose.
 */
#include "level/hud/LevelSettingsPanel.h"

#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/IconButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(LevelSettingsPanel);

namespace {
LevelSettingsPanel* g_levelSettingsPanel = nullptr;
}  // namespace

Core::Ref<LevelSettingsPanel> LevelSettingsPanel::Instance() {
    return g_levelSettingsPanel ? Core::Ref<LevelSettingsPanel>(g_levelSettingsPanel) : Core::Ref<LevelSettingsPanel>();
}

void LevelSettingsPanel::Bind(Core::Fields& fields) {
    Panel::Bind(fields);
    REQUIRED(fields, _button);
}

void LevelSettingsPanel::PerformInit() {
    // Set before the base init, so code run from there can already find the panel.
    g_levelSettingsPanel = this;
    Panel::PerformInit();
}

void LevelSettingsPanel::PerformDispose() {
    // Leaves the pointer alone when another panel has taken it over since.
    if (g_levelSettingsPanel == this) g_levelSettingsPanel = nullptr;
    Panel::PerformDispose();
}

}  // namespace Quorlin::Game
