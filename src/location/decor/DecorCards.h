#pragma once

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// What the decor reads of the cards a variant is drawn with: the nodes that draw, the cards
/// that bounce and glow, and the centre of a collider.
struct DecorCards {
    /// A child that draws something (a variant, unlike the collider or the set-up helper).
    static bool IsVariant(const Stage::Node& node);
    /// The nodes under `root` (itself included) that draw, in hierarchy order.
    static std::vector<Core::Ref<Stage::Node>> Renderers(const Stage::Node& root);
    /// The mesh cards of a variant, in hierarchy order.
    static std::vector<Core::Ref<Stage::Node>> Cards(const Stage::Node& root);
    /// The world centre of the first box collider under `root`.
    static std::optional<glm::vec3> ColliderCentre(const Stage::Node& root);
    /// The card's own emission (its material instance), and a way to set it.
    static float Emission(const Stage::Node& card);
    static void SetEmission(const Stage::Node& card, float emission);
};

}  // namespace Quorlin::Game
