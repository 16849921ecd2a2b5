/*
 * Puts a grey-out material on the image of the same node and keeps that material's amount in step
 * with _amount. SetAmount is the way in: its first call runs Load, then it stores the value and
 * lets Redraw write it into the materials.
 */
#include "ui/widgets/effects/UIGrayscaleShader.h"

#include "framework/Debug.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(UIGrayscaleShader);

using Stage::ShaderMaterial;

void UIGrayscaleShader::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _amount);
}

void UIGrayscaleShader::OnCreated() {
    // An amount of 0 makes no material here, so an image that is never greyed keeps its own.
    if (_amount != 0 && !_loaded) SetAmount(_amount);
}

void UIGrayscaleShader::SetAmount(float amount) {
    // Load still sees the old _amount and gives it to the new material; Redraw overwrites it right
    // after.
    if (!_loaded) Load();
    _amount = amount;
    Redraw();
}

void UIGrayscaleShader::Load() {
    _image = GetNode().GetComponent<Stage::Image>();
    if (_image) {
        auto material = ShaderMaterial::Create(ShaderMaterial::GrayscaleShader);
        material->SetFloat(ShaderMaterial::EffectAmount, _amount);
        _image->SetMaterial(std::move(material));
    } else {
        Core::Debug::LogWarning("UIGrayscaleShader [" + GetNode().Path() + "] has no image to grey out");
    }
    // Set even when there is no image, so the warning is logged once and not on each SetAmount.
    _loaded = true;
}

void UIGrayscaleShader::Redraw() {
    if (!_image) return;
    // The image's own material and the one it renders with; they differ where a copy is drawn.
    for (const auto* material : {&_image->GetMaterial(), &_image->MaterialForRendering()})
        if (*material) (*material)->SetFloat(ShaderMaterial::EffectAmount, _amount);
}

}  // namespace Quorlin::Game
