/*
 * Binds the window frame's fields and marks its two sound names as sound assets, so they are
 * treated as references to clips, not plain text.
 */
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"
#include "ui/windows/Window.h"

namespace Quorlin::Game {

STAGE_REGISTER(WindowDummy);

void WindowDummy::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, title, closeButton, openSound, closeSound, _animatedTitle);
    MarkAsset(fields, "openSound", Stage::AssetKind::Sound);
    MarkAsset(fields, "closeSound", Stage::AssetKind::Sound);
}

}  // namespace Quorlin::Game
