#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "stage/physics/Bounds.h"
#include "stage/render/Drawable.h"
#include "stage/render/effects/PropertyBlock.h"

namespace Quorlin::Stage {

class Mesh;
class ShaderMaterial;
class Sprite;

/// Draws a textured mesh through its material, in its sorting layer and order. Most meshes are
/// cards made from the SVG art: `sprite` gives the picture and the size (or `size`), `grid` the
/// quads it is cut into. A card has a front and a back: the front faces the node's forward axis
/// (+z, as a character model faces it), so a card at rest shows its back to the camera and one
/// turned round by 180 degrees its front. Either side reads the right way round; the side away
/// from its own art (`backSprite`) shows the front art, and `backSortingOrder` orders it.
///
///     <MeshRenderer sprite="location_1/sofa" material="location_1/Decor" sortingOrder="30"/>
///
/// The material is shared with every renderer that names it; GetMaterial gives this renderer its
/// own copy (made on first call). The property block lays per-renderer values over whichever
/// material is set, and survives a material swap. Without a material the renderer shares the
/// default decor material (white, emission 1).
class MeshRenderer : public Drawable {
    STAGE_COMPONENT(MeshRenderer)
public:
    /// The mesh drawn: set, or the card made from the sprite, size and grid.
    Core::Shared<Mesh> GetMesh();
    /// A mesh of its own (the card fields then no longer shape it); null goes back to the card.
    void SetMesh(Core::Shared<Mesh> mesh);

    const Core::Shared<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Core::Shared<Sprite> sprite);
    void SetSpriteName(std::string_view name);
    const Core::Shared<Sprite>& GetBackSprite() const { return _backSprite; }
    void SetBackSprite(Core::Shared<Sprite> sprite);
    void SetBackSpriteName(std::string_view name);
    /// The card's size in units: `size` when set, else the sprite's.
    glm::vec2 Size() const;
    void SetSize(glm::vec2 size);
    glm::ivec2 GridCells() const { return _grid; }
    void SetGridCells(glm::ivec2 cells);

    /// The material set (by template, SetSharedMaterial or GetMaterial), or the default one.
    Core::Shared<ShaderMaterial> SharedMaterial() const;
    /// Shares `material` (null: the default); an own copy made before is dropped.
    void SetSharedMaterial(Core::Shared<ShaderMaterial> material);
    /// This renderer's own copy of its material, made from the shared one on first call.
    Core::Shared<ShaderMaterial> GetMaterial();
    bool HasOwnMaterial() const { return _ownMaterial; }
    /// The values laid over the material; see PropertyBlock.
    PropertyBlock& GetPropertyBlock() { return _block; }
    const PropertyBlock& GetPropertyBlock() const { return _block; }

    const std::string& SortingLayerName() const { return _sortingLayer; }
    void SetSortingLayerName(std::string name);
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }
    /// The order while the card shows its other side; the front order when unset.
    int BackSortingOrder() const { return _backOrder.value_or(_order); }
    void SetBackSortingOrder(std::optional<int> order) { _backOrder = order; }

    /// The world-space box around what it draws this frame.
    Bounds WorldBounds();
    /// World positions of the vertices as they are drawn (after blend shapes and bones).
    std::span<const glm::vec3> WorldPositions();

    void Bind(Core::Fields& fields) override;
    void Draw(DrawList& list) override;

protected:
    /// Fills `out` with the drawn world positions of `mesh`; the plain renderer places the mesh
    /// by its node, the skinned one bends it (and may bind the mesh to its bones first).
    virtual void Deform(Mesh& mesh, std::vector<glm::vec3>& out);
    /// The mesh as drawn now (the card rebuilt when its art changed); null without art.
    Core::Shared<Mesh> CurrentMesh();

private:
    int LayerValue();
    const Sprite* ResolveSprites();
    void ApplyTemplateValues(ShaderMaterial& material);
    void AddLayer(DrawList& list, const Sprite& sprite, std::uint32_t color, std::uint8_t boost, bool mirrored,
                  SortKey key);

    Core::Shared<Mesh> _mesh;
    bool _ownMesh = false;
    Core::Shared<Sprite> _sprite;
    std::string _spriteName;
    Core::Shared<Sprite> _backSprite;
    std::string _backSpriteName;
    glm::vec2 _size{0.0f};
    glm::ivec2 _grid{1, 1};
    glm::vec2 _cardSize{-1.0f};
    glm::ivec2 _cardGrid{0, 0};
    glm::vec2 _cardPivot{-1.0f};
    std::string _materialName;
    mutable Core::Shared<ShaderMaterial> _material;
    std::optional<glm::vec4> _color;  // template values for the renderer's own material
    std::optional<float> _emission;
    bool _ownMaterial = false;
    PropertyBlock _block;
    std::string _sortingLayer = "Default";
    int _layerValue = 0;
    int _layerVersion = 0;
    int _order = 0;
    std::optional<int> _backOrder;
    bool _missingLogged = false;
    std::vector<glm::vec3> _world;
    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
};

}  // namespace Quorlin::Stage
