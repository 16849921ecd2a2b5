#pragma once

#include "stage/render/Drawable.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Stage {

/// A stencil shape: where its sprite is more opaque than the cutoff, the renderers of the same
/// sorting group that ask for it are shown (VisibleInsideMask) or hidden (VisibleOutsideMask).
class SpriteMask : public Drawable {
    STAGE_COMPONENT(SpriteMask)
public:
    const Shared<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Shared<Sprite> sprite) { _sprite = std::move(sprite); }
    void SetSpriteName(std::string_view name);
    /// Alpha at or below this does not count as inside.
    float AlphaCutoff() const { return _cutoff; }
    void SetAlphaCutoff(float cutoff) { _cutoff = cutoff; }

    void Bind(Core::Fields& fields) override;
    void Draw(DrawList& list) override;

private:
    Shared<Sprite> _sprite;
    std::string _spriteName;
    float _cutoff = 0.2f;
};

}  // namespace Quorlin::Stage
