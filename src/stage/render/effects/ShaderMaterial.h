#pragma once

#include <glm/vec4.hpp>

#include <map>
#include <string>
#include <string_view>

#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Stage {

class Sprite;

/// A material made from one of the renderer's named shaders, with named float, colour and
/// texture parameters. A graphic that carries one draws with the shading its shader stands for:
/// the grey-out shader "Custom/UI/Grayscale" desaturates by its "_EffectAmount" (0 keeps the
/// colours, 1 is grey); the cut-out shader "Custom/UI/Cutout" draws the tint where the texture is
/// clear. Mesh renderers draw with the decor shader (texture x "_Color" x
/// "_Emission") or the face shader (a base with make-up layers; see MeshShading.h).
///
/// A material is shared by every renderer that names it; a renderer that changes its own copy
/// (MeshRenderer::GetMaterial) gets a Clone.
class ShaderMaterial : public Core::Object {
public:
    static constexpr const char* GrayscaleShader = "Custom/UI/Grayscale";
    /// Draws a canvas graphic's tint where its texture is clear: a dimming layer whose texture
    /// holds the shapes to cut out of it.
    static constexpr const char* CutoutShader = "Custom/UI/Cutout";
    static constexpr const char* EffectAmount = "_EffectAmount";
    static constexpr const char* DecorShader = "Custom/Decor";
    static constexpr const char* FaceShader = "Custom/Face";
    static constexpr const char* ColorProperty = "_Color";
    static constexpr const char* EmissionProperty = "_Emission";
    static constexpr const char* MainTexProperty = "_MainTex";

    /// A new material of a known shader, with that shader's defaults; null for a name the
    /// renderer does not have.
    static Core::Shared<ShaderMaterial> Create(std::string_view shaderName);
    static bool ShaderExists(std::string_view shaderName);
    /// A copy with its own parameters (same shader, same values).
    Core::Shared<ShaderMaterial> Clone() const;

    const std::string& ShaderName() const { return _shaderName; }
    /// A parameter's value; the shader's default (0 when it has none) when it was never set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    bool HasFloat(std::string_view name) const;

    /// A colour parameter (straight RGBA); the shader's default (white) when never set.
    glm::vec4 GetColor(std::string_view name) const;
    void SetColor(std::string_view name, glm::vec4 rgba);
    /// "_Color".
    glm::vec4 Color() const { return GetColor(ColorProperty); }
    void SetColor(glm::vec4 rgba) { SetColor(ColorProperty, rgba); }

    /// A texture parameter: a sprite (a rectangle of an atlas page). Null when never set or cleared.
    Core::Shared<Sprite> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Core::Shared<Sprite> sprite);
    /// By sprite registry name, resolved when first read (the atlas may open later); empty clears.
    void SetTextureName(std::string_view name, std::string_view spriteName);
    bool HasTexture(std::string_view name) const;

    /// How much the shader desaturates what it draws, 0 to 1.
    float GreyAmount() const;
    /// Changes with every write, so a renderer can tell its cached vertices are stale.
    std::uint64_t Version() const { return _version; }

    explicit ShaderMaterial(std::string shaderName, std::string greyParameter);

private:
    struct TextureSlot {
        mutable Core::Shared<Sprite> sprite;
        std::string spriteName;
    };
    std::string _shaderName;
    std::string _greyParameter;  // empty: the shader keeps colours
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, glm::vec4, std::less<>> _colors;
    std::map<std::string, TextureSlot, std::less<>> _textures;
    std::uint64_t _version = 1;
};

}  // namespace Quorlin::Stage
