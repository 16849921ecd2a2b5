/*
 * Binds an icon and a label under keys chosen by the subclass and writes the count into the label.
 */
#include "ui/widgets/CountGroup.h"

#include "stage/animation/Animator.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"

namespace Quorlin::Game {

void CountGroup::BindCount(Core::Fields& fields, std::string_view iconKey, std::string_view labelKey) {
    Component::Bind(fields);
    FIELDS(fields, _animator);
    // The key is known only at run time, so these two are bound one by one, not through FIELDS.
    Core::Field(fields, iconKey, _icon);
    Stage::MarkRequired(fields, iconKey);
    Core::Field(fields, labelKey, _countLabel);
    Stage::MarkRequired(fields, labelKey);
}

void CountGroup::ShowCount(const std::string& sprite, int count) {
    if (!sprite.empty() && _icon) _icon->SetSprite(sprite);
    if (_countLabel) _countLabel->SetText("x" + std::to_string(count));
}

}  // namespace Quorlin::Game
