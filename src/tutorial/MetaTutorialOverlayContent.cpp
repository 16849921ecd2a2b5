/*
 * Binds the overlay layout's seven references by field name, after the base component's own
 * binding, and lists the same seven as required, so a field added here belongs in both lists.
 */
#include "tutorial/MetaTutorialOverlayContent.h"

#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "tutorial/GameCycleItemView.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(MetaTutorialOverlayContent);

void MetaTutorialOverlayContent::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, beatLevels, completeTasks, makeupDressupRenovate, mainItem, levelBtn, questBtn, levelNumber);
    REQUIRED(fields, beatLevels, completeTasks, makeupDressupRenovate, mainItem, levelBtn, questBtn, levelNumber);
}

}  // namespace Quorlin::Game
