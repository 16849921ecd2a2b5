/*
 * Turns a mask sprite into quads for the draw list's mask entries. The sprite is looked up by name
 * when the name is set and, if none is held, again at each Draw. Its world-space quads carry the
 * alpha cutoff in the vertex value that sprite drawing uses for grey.
 */
#include "stage/render/SpriteMask.h"

#include <algorithm>
#include <cmath>

#include "stage/render/Camera.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/render/textures/SpriteRegistry.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(SpriteMask);

void SpriteMask::SetSpriteName(std::string_view name) {
    // `name` may view `_spriteName` itself (a template's binding), so it is read before the field changes.
    _sprite = name.empty() ? Shared<Sprite>() : SpriteRegistry::Instance().Find(name);
    _spriteName = std::string(name);
}

void SpriteMask::Bind(Core::Fields& fields) {
    Drawable::Bind(fields);
    fields.Value("sprite", _spriteName);
    // Runs only when the data has the field, so a partial read keeps the current sprite.
    if (fields.Reading() && fields.Has("sprite")) SetSpriteName(_spriteName);
    Core::Field(fields, "alphaCutoff", _cutoff);
}

void SpriteMask::Draw(DrawList& list) {
    if (!_sprite && !_spriteName.empty()) _sprite = SpriteRegistry::Instance().Find(_spriteName);
    if (!_sprite) return;
    const glm::mat4& m = GetNode().LocalToWorld();
    if (const Camera* camera = list.GetCamera(); camera && !camera->InDepthRange(m[3].z)) return;
    const glm::vec2 axes[3] = {glm::vec2(m[0]), glm::vec2(m[1]), glm::vec2(m[3])};
    // The default 0.2 becomes 51 of 255; clamping first keeps larger or negative cutoffs from
    // wrapping in the byte.
    const auto cutoff = static_cast<std::uint8_t>(std::lround(std::clamp(_cutoff, 0.0f, 1.0f) * 255.0f));
    Vertex vertices[36];
    const int quads =
        BuildSpriteQuads(*_sprite, _sprite->Size(), false, false, false, axes, 0xFFFFFFFFu, cutoff, vertices);
    Vertex* out = list.AddMaskQuads(_sprite->GetTexture().Get(), static_cast<std::size_t>(quads));
    std::copy(vertices, vertices + static_cast<std::ptrdiff_t>(quads) * 4, out);
}

}  // namespace Quorlin::Stage
