/*
 * Binds a required button and a layout, and applies the layout once at init if the template's flag
 * is on.
 */
#include "location/decor/panels/SelectionEndPanel.h"

#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/IconButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(SelectionEndPanel);

void SelectionEndPanel::Bind(Core::Fields& fields) {
    BottomSidePanel::Bind(fields);
    FIELDS(fields, Btn, _useOrientationSettings);
    _layout.Bind(fields);
    REQUIRED(fields, Btn);
}

void SelectionEndPanel::PerformInit() {
    BottomSidePanel::PerformInit();
    // With the flag off, no orientation layout is applied to the node.
    if (_useOrientationSettings) _layout.Apply(GetNode(), true);
}

}  // namespace Quorlin::Game
