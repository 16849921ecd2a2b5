/*
 * Builds materials from a fixed table of shaders and keeps their floats, colours and textures by
 * name. Create is the way in that fills the shader's starting floats; setters then overwrite
 * single entries and raise the version, while reads of an unset name fall back to 0, white or no
 * sprite. Textures may be given by name alone and are looked up in the sprite registry on first
 * read.
 */
#include "stage/render/effects/ShaderMaterial.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "stage/render/textures/Sprite.h"
#include "stage/render/textures/SpriteRegistry.h"

namespace Quorlin::Stage {

namespace ShaderMaterialLocal {

/// A float a shader starts with when the material never set it.
struct FloatDefault {
    std::string_view name;
    float value;
};

/// The shaders a material can be made from, which parameter drives the per-vertex grey of the
/// sprite shader, and the floats each starts with (colours start white).
struct MaterialShaderInfo {
    // Create and ShaderExists match this exactly, including case.
    std::string_view name;
    // Empty for shaders without a grey effect, which makes GreyAmount return 0.
    std::string_view greyParameter;
    // Unused slots keep an empty name, and Create skips them.
    std::array<FloatDefault, 5> floats;
};

// A shader has to be listed here before Create will make a material for it.
constexpr std::array MaterialShaders{
    MaterialShaderInfo{"UI/Default", "", {}},
    MaterialShaderInfo{ShaderMaterial::GrayscaleShader, ShaderMaterial::EffectAmount, {}},
    MaterialShaderInfo{ShaderMaterial::CutoutShader, "", {}},
    // The emission multiplies the colour, so a decor starts lit (the glow raises it from there).
    MaterialShaderInfo{ShaderMaterial::DecorShader, "", {FloatDefault{ShaderMaterial::EmissionProperty, 1.0f}}},
    MaterialShaderInfo{
        ShaderMaterial::FaceShader,
        "",
        {FloatDefault{"_LipsAlpha", 1.0f}, FloatDefault{"_LCheekTexAlpha", 1.0f}, FloatDefault{"_RCheekTexAlpha", 1.0f},
         FloatDefault{"_LEyeTexAlpha", 1.0f}, FloatDefault{"_REyeTexAlpha", 1.0f}}},
};

// The result points into the constant table, so it stays valid for the whole run; null means an
// unknown name.
const MaterialShaderInfo* FindMaterialShader(std::string_view name) {
    auto it = std::find_if(MaterialShaders.begin(), MaterialShaders.end(),
                           [name](const MaterialShaderInfo& s) { return s.name == name; });
    return it == MaterialShaders.end() ? nullptr : &*it;
}

}  // namespace ShaderMaterialLocal
using namespace ShaderMaterialLocal;

ShaderMaterial::ShaderMaterial(std::string shaderName, std::string greyParameter)
    : _shaderName(std::move(shaderName)), _greyParameter(std::move(greyParameter)) {}

Core::Shared<ShaderMaterial> ShaderMaterial::Create(std::string_view shaderName) {
    const MaterialShaderInfo* info = FindMaterialShader(shaderName);
    if (!info) return {};
    auto material = Core::MakeShared<ShaderMaterial>(std::string(info->name), std::string(info->greyParameter));
    // The defaults go straight into the map, so they do not count as changes to the version.
    for (const FloatDefault& value : info->floats)
        if (!value.name.empty()) material->_floats.insert_or_assign(std::string(value.name), value.value);
    return material;
}

bool ShaderMaterial::ShaderExists(std::string_view shaderName) { return FindMaterialShader(shaderName) != nullptr; }

// The copy gets its own maps, so setting a value on it leaves this material alone, but the sprites
// already resolved are shared. The version is not carried over.
Core::Shared<ShaderMaterial> ShaderMaterial::Clone() const {
    auto copy = Core::MakeShared<ShaderMaterial>(_shaderName, _greyParameter);
    copy->_floats = _floats;
    copy->_colors = _colors;
    copy->_textures = _textures;
    return copy;
}

float ShaderMaterial::GetFloat(std::string_view name) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second;
}

void ShaderMaterial::SetFloat(std::string_view name, float value) {
    _floats.insert_or_assign(std::string(name), value);
    ++_version;
}

bool ShaderMaterial::HasFloat(std::string_view name) const { return _floats.find(name) != _floats.end(); }

glm::vec4 ShaderMaterial::GetColor(std::string_view name) const {
    auto it = _colors.find(name);
    return it == _colors.end() ? glm::vec4(1.0f) : it->second;
}

void ShaderMaterial::SetColor(std::string_view name, glm::vec4 rgba) {
    _colors.insert_or_assign(std::string(name), rgba);
    ++_version;
}

Core::Shared<Sprite> ShaderMaterial::GetTexture(std::string_view name) const {
    auto it = _textures.find(name);
    if (it == _textures.end()) return {};
    const TextureSlot& slot = it->second;
    // The sprite found is kept in the slot, so later reads skip the registry. If the lookup gives
    // nothing, the slot stays unresolved and the next read tries again, which lets a sprite
    // registered later still appear. Resolving does not raise the version.
    if (!slot.sprite && !slot.spriteName.empty()) slot.sprite = SpriteRegistry::Instance().Find(slot.spriteName);
    return slot.sprite;
}

void ShaderMaterial::SetTexture(std::string_view name, Core::Shared<Sprite> sprite) {
    TextureSlot slot;
    // A null sprite leaves the name empty too, so GetTexture has nothing to look up and the
    // texture stays cleared.
    slot.spriteName = sprite ? sprite->Name() : std::string();
    slot.sprite = std::move(sprite);
    _textures.insert_or_assign(std::string(name), std::move(slot));
    ++_version;
}

// The new slot replaces the old one whole, dropping any sprite resolved for the previous name, so
// the next read looks up the new one.
void ShaderMaterial::SetTextureName(std::string_view name, std::string_view spriteName) {
    TextureSlot slot;
    slot.spriteName = std::string(spriteName);
    _textures.insert_or_assign(std::string(name), std::move(slot));
    ++_version;
}

// This resolves the texture, so a name the registry cannot find counts as no texture.
bool ShaderMaterial::HasTexture(std::string_view name) const { return static_cast<bool>(GetTexture(name)); }

float ShaderMaterial::GreyAmount() const {
    if (_greyParameter.empty()) return 0.0f;
    const float amount = GetFloat(_greyParameter);
    // Clamping alone would let NaN through, so it is caught first and gives 0, as infinity does;
    // an amount of 1.5 becomes 1.
    return std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

}  // namespace Quorlin::Stage
