#pragma once

#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Image;
class ShaderMaterial;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// Greys out the image of its node: 0 keeps the picture's colours, 1 draws it fully grey. The
/// grey-out material is made on the first write and reused.
class UIGrayscaleShader : public Stage::Component {
    STAGE_COMPONENT(UIGrayscaleShader)

public:
    float Amount() const { return _amount; }
    void SetAmount(float amount);
    bool Loaded() const { return _loaded; }

    void Bind(Core::Fields& fields) override;
    /// An amount the template gave shows from the start.
    void OnCreated() override;

private:
    void Load();
    void Redraw();

    float _amount = 0;
    Core::Ref<Stage::Image> _image;
    bool _loaded = false;
};

}  // namespace Quorlin::Game
