#pragma once

#include <glm/vec4.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace Quorlin::Stage {

class ShaderMaterial;
class Sprite;

/// Parameter values one renderer lays over its material without copying it. They belong to the
/// renderer, so they stay when its material is swapped; a value the block lacks comes from the
/// material.
class PropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, glm::vec4 rgba);
    /// A null sprite is a set value too: it hides the material's texture.
    void SetTexture(std::string_view name, Core::Shared<Sprite> sprite);
    std::optional<float> FindFloat(std::string_view name) const;
    std::optional<glm::vec4> FindColor(std::string_view name) const;
    /// Set (possibly to null), or none when the block leaves it to the material.
    std::optional<Core::Shared<Sprite>> FindTexture(std::string_view name) const;
    bool IsEmpty() const { return _floats.empty() && _colors.empty() && _textures.empty(); }
    void Clear();

    /// What a draw uses: the block's value, else the material's (none without a material).
    float GetFloat(std::string_view name, const ShaderMaterial* material) const;
    glm::vec4 GetColor(std::string_view name, const ShaderMaterial* material) const;
    Core::Shared<Sprite> GetTexture(std::string_view name, const ShaderMaterial* material) const;

private:
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, glm::vec4, std::less<>> _colors;
    std::map<std::string, Core::Shared<Sprite>, std::less<>> _textures;
};

}  // namespace Quorlin::Stage
