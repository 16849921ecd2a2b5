/*
 * Stores a renderer's overrides in one map per value type and resolves a read in two steps, first
 * the block, then the material. With neither, the result is 0, white or no sprite, which are also
 * the values a material gives for a name it does not hold.
 */
#include "stage/render/effects/PropertyBlock.h"

#include "stage/render/effects/ShaderMaterial.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Stage {

void PropertyBlock::SetFloat(std::string_view name, float value) { _floats.insert_or_assign(std::string(name), value); }

void PropertyBlock::SetColor(std::string_view name, glm::vec4 rgba) {
    _colors.insert_or_assign(std::string(name), rgba);
}

// Null is stored as an entry rather than erasing the name, which is what lets FindTexture tell a
// hidden texture from one never set.
void PropertyBlock::SetTexture(std::string_view name, Core::Shared<Sprite> sprite) {
    _textures.insert_or_assign(std::string(name), std::move(sprite));
}

std::optional<float> PropertyBlock::FindFloat(std::string_view name) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? std::nullopt : std::optional<float>(it->second);
}

std::optional<glm::vec4> PropertyBlock::FindColor(std::string_view name) const {
    auto it = _colors.find(name);
    return it == _colors.end() ? std::nullopt : std::optional<glm::vec4>(it->second);
}

// The outer optional says whether the name is set; the pointer inside it may still be null.
std::optional<Core::Shared<Sprite>> PropertyBlock::FindTexture(std::string_view name) const {
    auto it = _textures.find(name);
    return it == _textures.end() ? std::nullopt : std::optional<Core::Shared<Sprite>>(it->second);
}

void PropertyBlock::Clear() {
    _floats.clear();
    _colors.clear();
    _textures.clear();
}

float PropertyBlock::GetFloat(std::string_view name, const ShaderMaterial* material) const {
    if (auto value = FindFloat(name)) return *value;
    return material ? material->GetFloat(name) : 0.0f;
}

glm::vec4 PropertyBlock::GetColor(std::string_view name, const ShaderMaterial* material) const {
    if (auto value = FindColor(name)) return *value;
    return material ? material->GetColor(name) : glm::vec4(1.0f);
}

Core::Shared<Sprite> PropertyBlock::GetTexture(std::string_view name, const ShaderMaterial* material) const {
    // This tests the optional, not the sprite, so a null override is returned as null and the
    // material is not asked.
    if (auto value = FindTexture(name)) return *value;
    return material ? material->GetTexture(name) : Core::Shared<Sprite>();
}

}  // namespace Quorlin::Stage
