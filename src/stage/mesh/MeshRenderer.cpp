/*
 * Draws a mesh, or a card built from a sprite, by placing its vertices in the world here and
 * handing them to the draw list. Draw takes the mesh from CurrentMesh, settles the material, fills
 * _world through Deform, tells front from back by the projected winding and emits the layers
 * through AddLayer. Sprites and materials given by name are looked up when needed and then kept,
 * and the card is rebuilt only when its shape changes. _world and _vertices are working buffers
 * that later calls overwrite.
 */
#include "stage/mesh/MeshRenderer.h"

#include <glm/mat4x4.hpp>

#include <algorithm>

#include "base/Log.h"
#include "stage/mesh/Mesh.h"
#include "stage/render/Camera.h"
#include "stage/render/SortingLayers.h"
#include "stage/render/effects/MaterialAsset.h"
#include "stage/render/effects/MeshShading.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/render/textures/Sprite.h"
#include "stage/render/textures/SpriteRegistry.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(MeshRenderer);

namespace MeshRendererLocal {

/// The material of renderers that name none: the decor shader, white, lit.
const Core::Shared<ShaderMaterial>& DefaultMaterial() {
    // One instance serves all renderers without a material, so a write to it shows on each of
    // them; GetMaterial gives a copy to change.
    static const Core::Shared<ShaderMaterial> material = ShaderMaterial::Create(ShaderMaterial::DecorShader);
    return material;
}

/// Twice the signed area of the drawn triangles as the camera sees them: above 0 the mesh shows
/// the side that faces the camera at rest (counter-clockwise on screen).
float ProjectedArea(std::span<const glm::vec3> world, std::span<const std::uint16_t> indices,
                    const glm::mat4& viewProjection) {
    float area = 0.0f;
    auto project = [&](std::uint16_t i) {
        // Depth is left out, as AddLayer also draws from x and y alone.
        const glm::vec4 p = viewProjection * glm::vec4(world[i].x, world[i].y, 0.0f, 1.0f);
        return glm::vec2(p);
    };
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const glm::vec2 a = project(indices[t]), b = project(indices[t + 1]), c = project(indices[t + 2]);
        // The corners (0,0), (1,0), (0,1) add 1, and the reverse order adds -1. In a folded mesh
        // the larger projected area decides the sign.
        area += (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    }
    return area;
}

}  // namespace MeshRendererLocal
using namespace MeshRendererLocal;

void MeshRenderer::SetMesh(Core::Shared<Mesh> mesh) {
    // Read before the move below, which empties `mesh`.
    _ownMesh = static_cast<bool>(mesh);
    _mesh = std::move(mesh);
    if (!_ownMesh) _cardSize = glm::vec2(-1.0f);
}

void MeshRenderer::SetSprite(Core::Shared<Sprite> sprite) {
    _sprite = std::move(sprite);
    // The name follows the sprite: with null it must go too, or ResolveSprites would fetch the old
    // sprite again.
    _spriteName = _sprite ? _sprite->Name() : std::string();
}

void MeshRenderer::SetSpriteName(std::string_view name) {
    std::string copy(name);  // the name may view the old one (Bind passes it)
    // A name that is not found is still kept, so ResolveSprites can try again later.
    _sprite = copy.empty() ? Core::Shared<Sprite>() : SpriteRegistry::Instance().Find(copy);
    _spriteName = std::move(copy);
    _missingLogged = false;
}

void MeshRenderer::SetBackSprite(Core::Shared<Sprite> sprite) {
    _backSprite = std::move(sprite);
    _backSpriteName = _backSprite ? _backSprite->Name() : std::string();
}

void MeshRenderer::SetBackSpriteName(std::string_view name) {
    std::string copy(name);
    _backSprite = copy.empty() ? Core::Shared<Sprite>() : SpriteRegistry::Instance().Find(copy);
    _backSpriteName = std::move(copy);
    _missingLogged = false;
}

glm::vec2 MeshRenderer::Size() const {
    // One positive side is enough to count as set: (3, 0) is returned as it stands, not completed
    // from the sprite.
    if (_size.x > 0 || _size.y > 0) return _size;
    return _sprite ? _sprite->Size() : glm::vec2(0.0f);
}

void MeshRenderer::SetSize(glm::vec2 size) { _size = size; }

void MeshRenderer::SetGridCells(glm::ivec2 cells) { _grid = glm::max(cells, glm::ivec2(1)); }

const Sprite* MeshRenderer::ResolveSprites() {
    auto resolve = [this](Core::Shared<Sprite>& sprite, const std::string& name) {
        // A sprite once found is kept, while a missing one is looked up on each call. The error is
        // logged once, and the flag is shared by front and back.
        if (sprite || name.empty()) return;
        sprite = SpriteRegistry::Instance().Find(name);
        if (!sprite && !_missingLogged) {
            Core::Log::Error("MeshRenderer {}: no sprite named \"{}\"", Name(), name);
            _missingLogged = true;
        }
    };
    resolve(_sprite, _spriteName);
    resolve(_backSprite, _backSpriteName);
    return _sprite.Get();
}

Core::Shared<Mesh> MeshRenderer::CurrentMesh() {
    // A mesh of its own needs no sprite for its shape, so the names are not resolved on this path.
    if (_ownMesh) return _mesh;
    const Sprite* sprite = ResolveSprites();
    if (!sprite) return {};
    const glm::vec2 size = Size();
    const glm::vec2 pivot = sprite->Pivot();
    // A new sprite of the same size and pivot keeps the card: its uvs run from 0 to 1 and AddLayer
    // fits them to the sprite's rectangle.
    if (!_mesh || size != _cardSize || _grid != _cardGrid || pivot != _cardPivot) {
        _mesh = Mesh::Grid(size, _grid, pivot);
        _cardSize = size, _cardGrid = _grid, _cardPivot = pivot;
    }
    return _mesh;
}

Core::Shared<Mesh> MeshRenderer::GetMesh() { return CurrentMesh(); }

void MeshRenderer::ApplyTemplateValues(ShaderMaterial& material) {
    if (_color) material.SetColor(*_color);
    if (_emission) material.SetFloat(ShaderMaterial::EmissionProperty, *_emission);
    // The values are used up here, so a later change to the material is not overwritten at the
    // next draw.
    _color.reset();
    _emission.reset();
}

Core::Shared<ShaderMaterial> MeshRenderer::SharedMaterial() const {
    // Loaded on first use, which is why _material is mutable. As long as no material results, the
    // default is returned and the next call tries again.
    if (!_material && !_materialName.empty()) _material = MaterialAsset::Load(_materialName);
    return _material ? _material : DefaultMaterial();
}

void MeshRenderer::SetSharedMaterial(Core::Shared<ShaderMaterial> material) {
    _material = std::move(material);
    // Without this, passing null would make SharedMaterial load the named material again instead
    // of giving the default.
    _materialName.clear();
    _ownMaterial = false;
}

Core::Shared<ShaderMaterial> MeshRenderer::GetMaterial() {
    if (!_ownMaterial) {
        auto shared = SharedMaterial();
        // The copy takes the place of the shared material, so SharedMaterial returns it from now
        // on.
        _material = shared->Clone();
        _ownMaterial = true;
    }
    return _material;
}

void MeshRenderer::SetSortingLayerName(std::string name) {
    _sortingLayer = std::move(name);
    _layerVersion = 0;
}

int MeshRenderer::LayerValue() {
    // The layer's value is kept with the version it was read at, so the name is looked up again
    // only when that version differs.
    if (_layerVersion != SortingLayers::Version()) {
        _layerValue = SortingLayers::ValueOf(_sortingLayer);
        _layerVersion = SortingLayers::Version();
    }
    return _layerValue;
}

void MeshRenderer::Deform(Mesh& mesh, std::vector<glm::vec3>& out) {
    const glm::mat4& m = GetNode().LocalToWorld();
    const auto positions = mesh.Positions();
    out.resize(positions.size());
    for (std::size_t v = 0; v < positions.size(); ++v) out[v] = glm::vec3(m * glm::vec4(positions[v], 1.0f));
}

// The span views _world, which the next WorldPositions, WorldBounds or Draw refills; copy what has
// to last longer.
std::span<const glm::vec3> MeshRenderer::WorldPositions() {
    auto mesh = CurrentMesh();
    if (!mesh) {
        _world.clear();
        return _world;
    }
    Deform(*mesh, _world);
    return _world;
}

Bounds MeshRenderer::WorldBounds() {
    const auto world = WorldPositions();
    // With nothing to enclose, the result is a box of no size at the node.
    if (world.empty()) return Bounds{GetNode().Position(), glm::vec3(0.0f)};
    Bounds bounds{world.front(), glm::vec3(0.0f)};
    for (const glm::vec3& p : world) bounds.Encapsulate(p);
    return bounds;
}

void MeshRenderer::Bind(Core::Fields& fields) {
    Drawable::Bind(fields);
    fields.Value("sprite", _spriteName);
    // Runs only when the field is present, so a template without it leaves the current sprite
    // alone.
    if (fields.Reading() && fields.Has("sprite")) SetSpriteName(_spriteName);
    fields.Value("backSprite", _backSpriteName);
    if (fields.Reading() && fields.Has("backSprite")) SetBackSpriteName(_backSpriteName);
    Core::Field(fields, "size", _size);
    glm::vec2 grid(_grid);
    Core::Field(fields, "grid", grid);
    fields.Value("material", _materialName);
    MarkAsset(fields, "material", AssetKind::Template);
    // A colour or emission in the template goes to the renderer's own material when it first draws.
    if (fields.Reading() ? fields.Has("color") : _color.has_value()) {
        glm::vec4 color = _color.value_or(glm::vec4(1.0f));
        fields.Vector("color", &color.x, 4, true);
        _color = color;
    } else if (!fields.Reading()) {
        fields.Null("color");
    }
    Core::Field(fields, "emission", _emission);
    Core::Field(fields, "sortingLayer", _sortingLayer);
    Core::Field(fields, "sortingOrder", _order);
    Core::Field(fields, "backSortingOrder", _backOrder);
    if (fields.Reading()) {
        _layerVersion = 0;
        // The grid travels as floats and is cut to whole numbers of at least 1: 2.7 becomes 2 and
        // 0 becomes 1.
        _grid = glm::max(glm::ivec2(grid), glm::ivec2(1));
        // Dropping the material lets SharedMaterial load the one just named; an own copy would
        // otherwise hide it.
        if (fields.Has("material")) _material.Reset(), _ownMaterial = false;
    }
}

void MeshRenderer::AddLayer(DrawList& list, const Sprite& sprite, std::uint32_t color, std::uint8_t boost,
                            bool mirrored, SortKey key) {
    // Relies on Draw having just filled _world from this same mesh, so that position v and uv v
    // belong to one vertex.
    auto mesh = _mesh;
    const auto uvs = mesh->Uvs();
    const glm::vec4 rect = sprite.Uv();
    _vertices.resize(_world.size());
    for (std::size_t v = 0; v < _world.size(); ++v) {
        const float u = mirrored ? 1.0f - uvs[v].x : uvs[v].x;
        Vertex& out = _vertices[v];
        out.x = _world[v].x;
        out.y = _world[v].y;
        // In a rectangle from 0.5 to 0.75, u = 0.2 lands at 0.55; mirrored, it is 0.8 and lands at
        // 0.7.
        out.u = rect.x + (rect.z - rect.x) * u;
        out.v = rect.y + (rect.w - rect.y) * uvs[v].y;
        out.color = color;
        out.grey = 0;
        out.pad[0] = boost;
    }
    DrawState state;
    state.texture = sprite.GetTexture().Get();
    // The draw state is the same for every shader name; the ShaderMaterial shows only in the
    // colour, boost, art and layers chosen by Draw.
    state.material = Material::Sprite;
    list.AddMesh(state, key, _vertices, mesh->Indices());
}

void MeshRenderer::Draw(DrawList& list) {
    auto mesh = CurrentMesh();
    if (!mesh || mesh->Indices().empty()) return;
    // The node's own z decides for the whole mesh, and without a camera nothing is skipped.
    if (const Camera* camera = list.GetCamera(); camera && !camera->InDepthRange(GetNode().Position().z)) return;
    auto material = SharedMaterial();
    if (_color || _emission) {
        // Takes a copy first, so the template's colour does not spread to other renderers sharing
        // the material.
        material = GetMaterial();
        ApplyTemplateValues(*material);
    }
    // Must come before ProjectedArea and AddLayer, which both read _world. Being virtual, it lets
    // a subclass bend the mesh.
    Deform(*mesh, _world);
    // Which side the camera sees: the front (towards +z) shows mirrored on screen, so its art is
    // mirrored back; the other side shows its own art, or the front's, the right way round.
    const bool front = ProjectedArea(_world, mesh->Indices(), list.ViewProjection()) < 0.0f;
    Core::Shared<Sprite> main = _block.GetTexture(ShaderMaterial::MainTexProperty, material.Get());
    // A main texture from the block or material goes before the sprite, but a card still takes its
    // pivot, and its size when none is set, from the sprite.
    if (!main) main = _sprite;
    const Sprite* art = front || !_backSprite ? main.Get() : _backSprite.Get();
    if (!art) return;
    const SortKey key{LayerValue(), front ? _order : BackSortingOrder()};
    const glm::vec4 color = _block.GetColor(ShaderMaterial::ColorProperty, material.Get());
    if (material->ShaderName() == ShaderMaterial::FaceShader) {
        if (color.a <= 0.0f) return;
        AddLayer(list, *art, PackColor(color), 0, front, key);
        if (art != main.Get()) return;  // make-up belongs to the face, not to the back of the head
        std::array<MeshShading::FaceLayer, 5> layers;
        const int count = MeshShading::ActiveFaceLayers(*material, &_block, layers);
        for (int i = 0; i < count; ++i) {
            // Layers fade with the face: weight 0.5 at alpha 0.8 gives 0.4. They are added after
            // the face under the same key.
            const float w = layers[static_cast<std::size_t>(i)].weight * color.a;
            AddLayer(list, *layers[static_cast<std::size_t>(i)].sprite, PackColor({1.0f, 1.0f, 1.0f, w}), 0, front,
                     key);
        }
        return;
    }
    const auto decor = MeshShading::Decor(color, _block.GetFloat(ShaderMaterial::EmissionProperty, material.Get()));
    // The alpha tested is the one Decor returns, after colour and emission have been combined.
    if (decor.color.a <= 0.0f) return;
    AddLayer(list, *art, PackColor(decor.color), decor.boost, front, key);
}

}  // namespace Quorlin::Stage
