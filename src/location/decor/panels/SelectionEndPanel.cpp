#include "location/decor/panels/SelectionEndPanel.h"

#include "location/decor/panels/OrientationPlacement.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/IconButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(SelectionEndPanel);

void SelectionEndPanel::Bind(Core::Fields& fields) {
    BottomSidePanel::Bind(fields);
    FIELDS(fields, Btn, _useOrientationSettings, _verticalScale, _verticalYPosition, _horizontalScale,
           _horizontalYPosition);
    REQUIRED(fields, Btn);
}

void SelectionEndPanel::PerformInit() {
    BottomSidePanel::PerformInit();
    if (_useOrientationSettings)
        PlaceByOrientation(GetNode(), _verticalYPosition, _verticalScale, _horizontalYPosition, _horizontalScale);
}

}  // namespace Quorlin::Game
