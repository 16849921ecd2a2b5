#pragma once

#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "base/Ref.h"

namespace Quorlin::Stage {
class SpriteRenderer;
}

namespace Quorlin::Core {

/// Reads and changes the tint of scene renderers one by one, so that nothing shared between
/// renderers changes (the location tints the renderers of a locked room and restores them).
/// Renderers that are gone are skipped, or read as opaque white.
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

private:
    /// The result of the last CollectSceneData.
    static std::vector<Renderer> _sceneMeshRenderers;
};

}  // namespace Quorlin::Core
