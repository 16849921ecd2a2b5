/*
 * Collects the renderers of the loaded scenes and reads or writes their colours, with matching
 * overloads for sprite and mesh renderers. Sprite values go straight to the renderer, while mesh
 * values go through its property block. The collectors walk from scenes to root nodes to the
 * components below them. The colour and float methods test Alive before they touch a renderer, so
 * a collected list may be used after some of its renderers are gone.
 */
#include "framework/render/MaterialsManager.h"

#include "stage/mesh/MeshRenderer.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"

namespace Quorlin::Core {

namespace {

// The reference is tested first, so IsGone is not called through an empty one.
template <class R>
bool Alive(const R& renderer) {
    return renderer && !renderer->IsGone();
}

constexpr std::string_view TintProperty = Stage::ShaderMaterial::ColorProperty;

}  // namespace

std::vector<MaterialsManager::Renderer> MaterialsManager::_sceneMeshRenderers;

const std::vector<MaterialsManager::Renderer>& MaterialsManager::CollectSceneData() {
    auto& renderers = _sceneMeshRenderers;
    // Refills the one static vector, so a reference returned by an earlier call shows the new
    // content and iterators into it become invalid. Copy the list to keep it across calls.
    renderers.clear();
    for (const auto& scene : Stage::World::Instance().Scenes())
        for (const auto& root : scene->Roots())
            for (auto& renderer : root->GetComponentsInChildren<Stage::SpriteRenderer>(true))
                renderers.push_back(renderer);
    return renderers;
}

glm::vec4 MaterialsManager::GetColor(const Renderer& targetRenderer) {
    return Alive(targetRenderer) ? targetRenderer->Color() : glm::vec4(1, 1, 1, 1);
}

void MaterialsManager::SetAlpha(const Renderer& targetRenderer, float alpha) {
    if (Alive(targetRenderer)) targetRenderer->SetAlpha(alpha);
}

void MaterialsManager::SetColor(const Renderer& targetRenderer, glm::vec4 targetColor) {
    if (Alive(targetRenderer)) targetRenderer->SetColor(targetColor);
}

void MaterialsManager::SetColors(const std::vector<Renderer>& targetRenderers, glm::vec4 targetColor) {
    for (const auto& renderer : targetRenderers) {
        if (!Alive(renderer)) continue;
        // With the target (1, 0, 0, 1), a renderer at alpha 0.3 ends up at (1, 0, 0, 0.3).
        renderer->SetColor({targetColor.r, targetColor.g, targetColor.b, renderer->Color().a});
    }
}

void MaterialsManager::SetFloat(const Renderer& targetRenderer, std::string_view blockName, float value) {
    if (!Alive(targetRenderer)) return;
    if (blockName == GreyAmountProperty) targetRenderer->SetGreyAmount(value);
}

// Returns a vector of its own, so unlike CollectSceneData a new call leaves earlier results as
// they were.
std::vector<MaterialsManager::MeshRenderer> MaterialsManager::CollectSceneMeshRenderers() {
    std::vector<MeshRenderer> renderers;
    for (const auto& scene : Stage::World::Instance().Scenes())
        for (const auto& root : scene->Roots())
            for (auto& renderer : root->GetComponentsInChildren<Stage::MeshRenderer>(true))
                renderers.push_back(renderer);
    return renderers;
}

glm::vec4 MaterialsManager::GetColor(const MeshRenderer& targetRenderer) {
    if (!Alive(targetRenderer)) return {1, 1, 1, 1};
    return targetRenderer->GetPropertyBlock().GetColor(TintProperty, targetRenderer->SharedMaterial().Get());
}

void MaterialsManager::SetAlpha(const MeshRenderer& targetRenderer, float alpha) {
    if (!Alive(targetRenderer)) return;
    // Starts from the colour now in effect. If the block has none yet, the material's red, green
    // and blue are written into the block with the new alpha, and from then on they take
    // precedence over the material's.
    glm::vec4 color = GetColor(targetRenderer);
    color.a = alpha;
    targetRenderer->GetPropertyBlock().SetColor(TintProperty, color);
}

void MaterialsManager::SetColor(const MeshRenderer& targetRenderer, glm::vec4 targetColor) {
    if (Alive(targetRenderer)) targetRenderer->GetPropertyBlock().SetColor(TintProperty, targetColor);
}

void MaterialsManager::SetColors(const std::vector<MeshRenderer>& targetRenderers, glm::vec4 targetColor) {
    for (const auto& renderer : targetRenderers) {
        if (!Alive(renderer)) continue;
        // The alpha is read through GetColor, so a renderer whose block has no colour yet keeps
        // the alpha of its material.
        renderer->GetPropertyBlock().SetColor(TintProperty,
                                              {targetColor.r, targetColor.g, targetColor.b, GetColor(renderer).a});
    }
}

void MaterialsManager::SetFloat(const MeshRenderer& targetRenderer, std::string_view blockName, float value) {
    if (Alive(targetRenderer)) targetRenderer->GetPropertyBlock().SetFloat(blockName, value);
}

}  // namespace Quorlin::Core
