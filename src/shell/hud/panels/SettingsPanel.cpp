/*
 * Registers the settings panel as a scene component and binds its button as a required field.
 */
#include "shell/hud/panels/SettingsPanel.h"

#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(SettingsPanel);

void SettingsPanel::Bind(Core::Fields& fields) {
    Panel::Bind(fields);
    REQUIRED(fields, _settingsButton);
}

}  // namespace Quorlin::Game
