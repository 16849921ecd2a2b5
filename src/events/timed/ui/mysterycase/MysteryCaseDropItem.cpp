/*
 * Adds to the common reward view a cross that can be switched on or off; without a cross node
 * SetCross does nothing.
 */
#include "events/timed/ui/mysterycase/MysteryCaseDropItem.h"

#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(MysteryCaseDropItem);

void MysteryCaseDropItem::Bind(Core::Fields& fields) {
    UIDrop::Bind(fields);
    FIELDS(fields, _cross);
}

void MysteryCaseDropItem::SetCross(bool active) {
    if (_cross) _cross->SetActive(active);
}

}  // namespace Quorlin::Game
