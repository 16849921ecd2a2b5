/*
 * Raises the press listeners with the button itself, and empties their list before the base
 * teardown when the button is destroyed.
 */
#include "ui/widgets/buttons/FullscreenButton.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(FullscreenButton);

void FullscreenButton::PerformOnPointerDown() { _listener.Raise(Core::Ref<BaseButton>(this)); }

void FullscreenButton::OnDestroy() {
    _listener.Clear();
    IconButton::OnDestroy();
}

}  // namespace Quorlin::Game
