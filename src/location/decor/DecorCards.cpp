/*
 * Answers questions about a decor variant's node tree by searching it for drawables, mesh
 * renderers and a box collider. It holds no state; each call searches afresh, so results reflect
 * the tree at that moment.
 */
#include "location/decor/DecorCards.h"

#include "stage/mesh/MeshRenderer.h"
#include "stage/physics/BoxCollider.h"
#include "stage/render/Drawable.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

bool DecorCards::IsVariant(const Stage::Node& node) {
    return !node.GetComponentsInChildren<Stage::Drawable>(true).empty();
}

std::vector<Core::Ref<Stage::Node>> DecorCards::Renderers(const Stage::Node& root) {
    std::vector<Core::Ref<Stage::Node>> nodes;
    // One entry is added per drawable, so a node with two of them appears twice.
    for (const auto& drawable : root.GetComponentsInChildren<Stage::Drawable>(true))
        nodes.push_back(drawable->NodeRef());
    return nodes;
}

std::vector<Core::Ref<Stage::Node>> DecorCards::Cards(const Stage::Node& root) {
    std::vector<Core::Ref<Stage::Node>> nodes;
    for (const auto& card : root.GetComponentsInChildren<Stage::MeshRenderer>(true)) nodes.push_back(card->NodeRef());
    return nodes;
}

std::optional<glm::vec3> DecorCards::ColliderCentre(const Stage::Node& root) {
    auto collider = root.GetComponentInChildren<Stage::BoxCollider>(true);
    // No collider gives an empty result, which callers can tell from a centre at the origin.
    if (!collider) return std::nullopt;
    return collider->WorldBounds().center;
}

float DecorCards::Emission(const Stage::Node& card) {
    // A node without a mesh renderer reads as 0, and SetEmission leaves it alone.
    auto renderer = card.GetComponent<Stage::MeshRenderer>();
    return renderer ? renderer->GetMaterial()->GetFloat(Stage::ShaderMaterial::EmissionProperty) : 0.0f;
}

void DecorCards::SetEmission(const Stage::Node& card, float emission) {
    if (auto renderer = card.GetComponent<Stage::MeshRenderer>())
        renderer->GetMaterial()->SetFloat(Stage::ShaderMaterial::EmissionProperty, emission);
}

}  // namespace Quorlin::Game
