#pragma once

#include <string>

#include "base/Ref.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// The place a character lent to a view stands on. A root canvas draws only for its own camera, and
/// a character is the character camera's to draw, so a character never stands under a canvas slot
/// itself: it stands on a plain node outside the canvas that keeps the slot's place, turn, scale and
/// visibility, turned half round to face the viewer.
class CharacterStand {
public:
    CharacterStand() = default;
    CharacterStand(const CharacterStand&) = delete;
    CharacterStand& operator=(const CharacterStand&) = delete;
    ~CharacterStand();

    /// The stand for the slot, made beside the slot's scene on first use and placed at once.
    Core::Ref<Stage::Node> Make(const Stage::Node& slot, const std::string& name);
    /// Puts the stand where the slot is (nothing before `Make`).
    void Follow(const Stage::Node& slot);
    void SetActive(bool active);
    /// Destroys the stand, and whatever still stands on it.
    void Destroy();
    const Core::Ref<Stage::Node>& Node() const { return _stand; }

private:
    Core::Ref<Stage::Node> _stand;
};

}  // namespace Quorlin::Game
