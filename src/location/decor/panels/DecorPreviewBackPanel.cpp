/*
 * Registers the panel as a stage component and binds its one required button after the base
 * panel's fields.
 */
#include "location/decor/panels/DecorPreviewBackPanel.h"

#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/buttons/IconButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(DecorPreviewBackPanel);

void DecorPreviewBackPanel::Bind(Core::Fields& fields) {
    BottomSidePanel::Bind(fields);
    FIELDS(fields, Btn);
    REQUIRED(fields, Btn);
}

}  // namespace Quorlin::Game
