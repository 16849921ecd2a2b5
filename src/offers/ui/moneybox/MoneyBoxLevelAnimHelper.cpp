/*
 * Registers the component and binds the two methods through which clip marks raise its events.
 */
#include "offers/ui/moneybox/MoneyBoxLevelAnimHelper.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(MoneyBoxLevelAnimHelper);

void MoneyBoxLevelAnimHelper::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    METHODS(fields, OnShowActionAnimDone, OHideDone);
}

}  // namespace Quorlin::Game
