/*
 * Draws named sprites and plain textures as canvas meshes. For a sprite, the name is looked up in
 * the registry, Frame gathers its size, texture coordinates and border, and BuildMesh hands these
 * to the mesh builder for the chosen type; the layout sizes come from the same frame. The
 * registry's generation decides when the name is looked up again, and a changed frame makes the
 * mesh stale. RawImage skips the lookup and draws the texture it was given.
 */
#include "stage/canvas/graphics/Image.h"

#include <algorithm>

#include "stage/canvas/RectTransform.h"
#include "stage/render/textures/SpriteRegistry.h"
#include "stage/render/textures/Texture.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(Image);
STAGE_REGISTER(RawImage);

void Image::Changed() {
    SetVerticesDirty();
    // The sprite's size feeds LayoutSizesOn, so a new sprite can move its neighbours as well as
    // change the mesh.
    if (auto node = NodeRef()) LayoutRebuilder::MarkForRebuild(*node);
}

void Image::SetSprite(std::string name) {
    if (name == _sprite) return;
    _sprite = std::move(name);
    _foundGeneration = 0;
    Changed();
}

const Sprite* Image::FoundSprite() const {
    if (_sprite.empty()) return nullptr;
    const std::uint64_t generation = SpriteRegistry::Instance().Generation();
    // A failed lookup is remembered too: an unknown name is not searched again until the
    // registry's generation moves on.
    if (generation != _foundGeneration) {
        _found = SpriteRegistry::Instance().Find(_sprite);
        _foundGeneration = generation;
    }
    return _found.Get();
}

void Image::RefreshMeshInputs() {
    // A sprite may come (its atlas loaded), go or be replaced under the same name.
    auto frame = Frame();
    if (frame == _meshFrame) return;
    _meshFrame = frame;
    SetVerticesDirty();
}

std::optional<SpriteFrame> Image::Frame() const {
    const auto* sprite = FoundSprite();
    if (!sprite) return std::nullopt;
    SpriteFrame frame;
    frame.size = sprite->Size();
    const glm::vec4 uv = sprite->Uv();
    // The sprite gives two corners, the frame wants a corner and a size: (0.25, 0.5, 0.75, 1)
    // becomes (0.25, 0.5, 0.5, 0.5).
    frame.uv = {uv.x, uv.y, uv.z - uv.x, uv.w - uv.y};
    frame.border = sprite->BorderUnits();
    frame.texture = sprite->GetTexture().Get();
    return frame;
}

const Texture* Image::MainTexture() const {
    const auto* sprite = FoundSprite();
    return sprite ? sprite->GetTexture().Get() : nullptr;
}

void Image::SetType(Type type) {
    _type = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    _fillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    _fillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.3 on a full bar counts as no change and keeps
    // the mesh.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    _fillClockwise = clockwise;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool fill) {
    _fillCenter = fill;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    _preserveAspect = preserve;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    auto frame = Frame();
    auto rect = GetNode().GetComponent<RectTransform>();
    if (!frame || !rect) return;
    // Both anchors go to one point first, so the rectangle no longer stretches with its parent and
    // the size delta alone sets its size.
    rect->SetAnchors(rect->AnchorMin(), rect->AnchorMin());
    rect->SetSizeDelta(frame->size);
}

void Image::BuildMesh(UIMesh& mesh) {
    const Core::Color color = DrawColor();
    Rect rect = LocalRect();
    const auto frame = Frame();
    // Without a sprite the default frame stands in, and the rectangle is still built in the draw
    // colour. Keeping the aspect needs a real frame, as its size gives the ratio.
    const SpriteFrame sprite = frame.value_or(SpriteFrame{});
    if (_preserveAspect && frame && (_type == Type::Simple || _type == Type::Filled))
        rect = ImageMesh::PreserveAspect(rect, frame->size);
    switch (_type) {
        case Type::Simple:
            ImageMesh::Simple(mesh, rect, sprite.uv, color);
            break;
        case Type::Sliced:
            ImageMesh::Sliced(mesh, rect, sprite, color, _fillCenter);
            break;
        case Type::Tiled:
            ImageMesh::Tiled(mesh, rect, sprite, color);
            break;
        case Type::Filled:
            ImageMesh::Filled(mesh, rect, sprite.uv, color, _fillMethod, _fillOrigin, _fillAmount, _fillClockwise);
            break;
    }
}

LayoutSizes Image::LayoutSizesOn(int axis) {
    const auto frame = Frame();
    if (!frame) return {};
    if (_type == Type::Sliced || _type == Type::Tiled) {
        // Sliced and tiled sprites fit any size beyond their borders, so they ask for the borders
        // alone: 12 on the left and 8 on the right give 20 on axis 0.
        const float border = axis == 0 ? frame->border.x + frame->border.z : frame->border.y + frame->border.w;
        return {0.0f, border, 0.0f};
    }
    return {0.0f, frame->size[axis], 0.0f};
}

void Image::Bind(Core::Fields& fields) {
    Graphic::Bind(fields);
    FIELDS(fields, _sprite, _type, _fillMethod, _fillOrigin, _fillAmount, _fillClockwise, _fillCenter, _preserveAspect,
           _greyAmount);
    if (!fields.Reading()) return;
    // Reading writes the name straight into the field, past SetSprite, so the remembered sprite
    // has to be dropped here.
    _foundGeneration = 0;
    Changed();
}

void RawImage::SetTexture(Ref<Texture> texture) {
    _texture = texture;
    SetVerticesDirty();
}

void RawImage::SetUvRect(Rect uv) {
    _uvRect = {uv.x, uv.y, uv.width, uv.height};
    SetVerticesDirty();
}

const Texture* RawImage::MainTexture() const { return _texture.Get(); }

void RawImage::BuildMesh(UIMesh& mesh) { ImageMesh::Simple(mesh, LocalRect(), UvRect(), DrawColor()); }

void RawImage::Bind(Core::Fields& fields) {
    Graphic::Bind(fields);
    // The texture is not among the fields, so it has to be given through SetTexture.
    FIELDS(fields, _uvRect);
}

}  // namespace Quorlin::Stage
