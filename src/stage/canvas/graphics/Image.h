#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Enum.h"
#include "stage/canvas/graphics/Graphic.h"
#include "stage/canvas/layout/LayoutRebuilder.h"
#include "stage/render/textures/Texture.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {

/// A sprite on the canvas, by name ("kit/button_green"): simple, nine-sliced, tiled or filled
/// (a bar or a radial clock), tinted, optionally greyed. Without a sprite it is a plain
/// rectangle of its colour.
class Image : public Graphic, public LayoutSource {
    STAGE_COMPONENT(Image)

public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string name);
    /// The sprite's frame, when the sprite registry knows the name.
    std::optional<SpriteFrame> Frame() const;
    const Texture* MainTexture() const override;
    float Grey() const override { return _greyAmount; }
    Type GetType() const { return _type; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    Tween DOFillAmount(float to, float duration);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);
    /// 0 draws the sprite's colours, 1 draws it fully grey.
    float GreyAmount() const { return _greyAmount; }
    void SetGreyAmount(float amount) { _greyAmount = amount; }
    /// Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    void BuildMesh(UIMesh& mesh) override;
    LayoutSizes LayoutSizesOn(int axis) override;
    void Bind(Core::Fields& fields) override;

protected:
    void RefreshMeshInputs() override;

private:
    void Changed();
    // The sprite the name finds, looked up again only when the sprite registry changed.
    const Stage::Sprite* FoundSprite() const;

    std::string _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    bool _fillCenter = true;
    bool _preserveAspect = false;
    float _greyAmount = 0.0f;
    mutable Ref<Stage::Sprite> _found;
    mutable std::uint64_t _foundGeneration = 0;  // 0: look again
    std::optional<SpriteFrame> _meshFrame;       // the frame the mesh was built from
};

/// A texture on the canvas with its own texture coordinates (x, y, width, height): render
/// textures, downloaded pictures.
class RawImage : public Graphic {
    STAGE_COMPONENT(RawImage)

public:
    /// A texture or a render texture; kept alive by its owner, watched here.
    Ref<Texture> GetTexture() const { return _texture; }
    void SetTexture(Ref<Texture> texture);
    Rect UvRect() const { return {_uvRect.x, _uvRect.y, _uvRect.z, _uvRect.w}; }
    void SetUvRect(Rect uv);

    void BuildMesh(UIMesh& mesh) override;
    const Texture* MainTexture() const override;
    void Bind(Core::Fields& fields) override;

private:
    Ref<Texture> _texture;
    glm::vec4 _uvRect{0, 0, 1, 1};
};

}  // namespace Quorlin::Stage

ENUM_NAMES(Quorlin::Stage::Image::Type, Simple, Sliced, Tiled, Filled);
ENUM_NAMES(Quorlin::Stage::FillMethod, Horizontal, Vertical, Radial360);
