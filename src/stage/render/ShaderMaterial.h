#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Stage {

/// A material made from one of the renderer's named shaders, with named float parameters. A
/// graphic that carries one draws with the shading its shader stands for: the grey-out shader
/// "Custom/UI/Grayscale" desaturates by its "_EffectAmount" (0 keeps the colours, 1 is grey).
class ShaderMaterial : public Core::Object {
public:
    static constexpr const char* GrayscaleShader = "Custom/UI/Grayscale";
    static constexpr const char* EffectAmount = "_EffectAmount";

    /// A new material of a known shader; null for a name the renderer does not have.
    static Core::Shared<ShaderMaterial> Create(std::string_view shaderName);
    static bool ShaderExists(std::string_view shaderName);

    const std::string& ShaderName() const { return _shaderName; }
    /// A parameter's value; 0 when it was never set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    bool HasFloat(std::string_view name) const;

    /// How much the shader desaturates what it draws, 0 to 1.
    float GreyAmount() const;

    explicit ShaderMaterial(std::string shaderName, std::string greyParameter);

private:
    std::string _shaderName;
    std::string _greyParameter;  // empty: the shader keeps colours
    std::map<std::string, float, std::less<>> _floats;
};

}  // namespace Quorlin::Stage
