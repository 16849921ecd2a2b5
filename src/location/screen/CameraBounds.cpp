/*
 * Supplies the four marker nodes that limit the main camera, searching the scene by name for those
 * the data left unset.
 */
#include "location/screen/CameraBounds.h"

#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"

namespace Quorlin::Game {

STAGE_REGISTER(CameraBounds);

void CameraBounds::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, Left, Right, Top, Bottom);
}

void CameraBounds::OnCreated() {
    if (!Left) Left = FindInScene("Left");
    if (!Right) Right = FindInScene("Right");
    if (!Top) Top = FindInScene("Top");
    if (!Bottom) Bottom = FindInScene("Bottom");
}

// Roots are tried in order, each before its own descendants, so the first match wins; no match
// gives an empty reference.
Core::Ref<Stage::Node> CameraBounds::FindInScene(std::string_view name) const {
    for (const auto& root : GetNode().GetScene().Roots()) {
        if (root->Name() == name) return Core::Ref<Stage::Node>(root);
        if (auto found = root->FindDeep(name)) return found;
    }
    return {};
}

}  // namespace Quorlin::Game
