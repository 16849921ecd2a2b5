/*
 * Binds the label's node, text and skin image, which the header's getters hand out and which stay
 * empty until then.
 */
#include "ui/windows/dialogs/BackgroundContent.h"

#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(BackgroundContent);

void BackgroundContent::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _label, _labelText, _labelSkinImg);
}

}  // namespace Quorlin::Game
