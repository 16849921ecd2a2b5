// How the driver reads the canvas: node rectangles on screen and label texts.
#include "drive/Script.h"
#include "drive/Session.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Drive {

glm::vec2 Session::ScreenCentre(const Stage::Node& node) const {
    // TODO(stage/canvas): the node's RectTransform world corners through its canvas camera.
    throw ScriptError(node.Name() + " has no rectangle on screen");
}

std::optional<std::string> Session::TextOf(const Stage::Node& node) const {
    // TODO(stage/canvas): the Text component of the node or its first labelled child.
    (void)node;
    return std::nullopt;
}

bool Session::AnyTextIs(std::string_view text) const {
    // TODO(stage/canvas): search active Text components.
    (void)text;
    return false;
}

}  // namespace Quorlin::Game::Drive
