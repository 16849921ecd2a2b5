/*
 * Makes materials from a fixed table of shader names and keeps their float parameters. Creation
 * looks the name up and copies the matching grey parameter's name into the material, so a later
 * grey query needs only the material's own values. Parameters are stored under whatever name the
 * caller gives, without a check against the shader.
 */
#include "stage/render/ShaderMaterial.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Quorlin::Stage {

namespace {

/// The shaders a material can be made from, and which parameter drives the per-vertex grey of
/// the sprite shader.
struct MaterialShaderInfo {
    std::string_view name;
    std::string_view greyParameter;
};

constexpr std::array MaterialShaders{
    MaterialShaderInfo{"UI/Default", ""},
    MaterialShaderInfo{ShaderMaterial::GrayscaleShader, ShaderMaterial::EffectAmount},
};

// Names match exactly, case included. The pointer leads into the static table, so callers never
// own or free it.
const MaterialShaderInfo* FindMaterialShader(std::string_view name) {
    auto it = std::find_if(MaterialShaders.begin(), MaterialShaders.end(),
                           [name](const MaterialShaderInfo& s) { return s.name == name; });
    return it == MaterialShaders.end() ? nullptr : &*it;
}

}  // namespace

ShaderMaterial::ShaderMaterial(std::string shaderName, std::string greyParameter)
    : _shaderName(std::move(shaderName)), _greyParameter(std::move(greyParameter)) {}

Core::Shared<ShaderMaterial> ShaderMaterial::Create(std::string_view shaderName) {
    const MaterialShaderInfo* info = FindMaterialShader(shaderName);
    if (!info) return {};
    return Core::MakeShared<ShaderMaterial>(std::string(info->name), std::string(info->greyParameter));
}

bool ShaderMaterial::ShaderExists(std::string_view shaderName) { return FindMaterialShader(shaderName) != nullptr; }

float ShaderMaterial::GetFloat(std::string_view name) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second;
}

void ShaderMaterial::SetFloat(std::string_view name, float value) {
    _floats.insert_or_assign(std::string(name), value);
}

// Tells a parameter set to 0 from one never set, which GetFloat reports alike.
bool ShaderMaterial::HasFloat(std::string_view name) const { return _floats.find(name) != _floats.end(); }

float ShaderMaterial::GreyAmount() const {
    if (_greyParameter.empty()) return 0.0f;
    const float amount = GetFloat(_greyParameter);
    // std::clamp would let a NaN through, so non-finite values become 0 first; a stored 1.5 gives
    // 1.
    return std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

}  // namespace Quorlin::Stage
