#pragma once

#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "base/Ref.h"

namespace Quorlin::Stage {
class MeshRenderer;
class SpriteRenderer;
}  // namespace Quorlin::Stage

namespace Quorlin::Core {

/// Reads and changes the tint of scene renderers one by one, so that nothing shared between
/// renderers changes (the location tints the renderers of a locked room and restores them).
/// Renderers that are gone are skipped, or read as opaque white. Mesh renderers keep their
/// values in their property blocks ("_Color" and any float of their shader), over the material.
class MaterialsManager {
public:
    using Renderer = Ref<Stage::SpriteRenderer>;
    /// The shading's one float property: how far the picture is turned to grey.
    static constexpr std::string_view GreyAmountProperty = "_GreyAmount";

    /// Every sprite renderer of the loaded scenes, kept until the next call.
    static const std::vector<Renderer>& CollectSceneData();
    static glm::vec4 GetColor(const Renderer& targetRenderer);
    static void SetAlpha(const Renderer& targetRenderer, float alpha);
    static void SetColor(const Renderer& targetRenderer, glm::vec4 targetColor);
    /// Red, green and blue of the colour; each renderer keeps its own alpha.
    static void SetColors(const std::vector<Renderer>& targetRenderers, glm::vec4 targetColor);
    /// A float property of the renderer's shading; a name the shading does not have changes nothing.
    static void SetFloat(const Renderer& targetRenderer, std::string_view blockName, float value);

    using MeshRenderer = Ref<Stage::MeshRenderer>;
    /// Every mesh renderer of the loaded scenes (inactive ones included).
    static std::vector<MeshRenderer> CollectSceneMeshRenderers();
    /// "_Color" of the block, else of the material.
    static glm::vec4 GetColor(const MeshRenderer& targetRenderer);
    static void SetAlpha(const MeshRenderer& targetRenderer, float alpha);
    static void SetColor(const MeshRenderer& targetRenderer, glm::vec4 targetColor);
    static void SetColors(const std::vector<MeshRenderer>& targetRenderers, glm::vec4 targetColor);
    /// Any float of the shader, in the block; the other values of the block stay.
    static void SetFloat(const MeshRenderer& targetRenderer, std::string_view blockName, float value);

private:
    /// The result of the last CollectSceneData.
    static std::vector<Renderer> _sceneMeshRenderers;
};

}  // namespace Quorlin::Core
