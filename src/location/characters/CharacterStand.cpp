/*
 * Copies a slot's place, turn and scale onto a separate node, which `Make` creates once and
 * `Follow` moves until `Destroy` clears it.
 */
#include "location/characters/CharacterStand.h"

#include <glm/ext/scalar_constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "stage/scene/Node.h"

namespace Quorlin::Game {

CharacterStand::~CharacterStand() { Destroy(); }

Core::Ref<Stage::Node> CharacterStand::Make(const Stage::Node& slot, const std::string& name) {
    if (!_stand) {
        _stand = Stage::Node::Create(name, slot.GetScene());
        // Visibility is taken from the slot only at creation; `Follow` leaves it alone, so later
        // changes must come through `SetActive`.
        _stand->SetActive(slot.ActiveInHierarchy());
    }
    Follow(slot);
    return _stand;
}

void CharacterStand::Follow(const Stage::Node& slot) {
    if (!_stand) return;
    // Characters are drawn from behind at rest; half a turn shows their front.
    static const glm::quat FacingViewer = glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
    _stand->SetPosition(slot.Position());
    // The half turn is the right-hand factor, so it goes about the slot's own vertical axis even
    // when the slot is tilted.
    _stand->SetRotation(slot.Rotation() * FacingViewer);
    _stand->SetLocalScale(slot.LossyScale());
}

void CharacterStand::SetActive(bool active) {
    if (_stand) _stand->SetActive(active);
}

void CharacterStand::Destroy() {
    if (_stand) _stand->Destroy();
    // With the reference cleared, a second `Destroy` does nothing and a later `Make` builds a new
    // stand.
    _stand = {};
}

}  // namespace Quorlin::Game
