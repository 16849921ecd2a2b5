#include "ui/widgets/LivesGroup.h"

#include "stage/animation/Animator.h"
#include "stage/canvas/Image.h"
#include "stage/canvas/Text.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(LivesGroup);

void LivesGroup::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _animator);
    REQUIRED(fields, _icon, _countLabel);
}

void LivesGroup::SetLives(int count) { SetLives({}, count); }

void LivesGroup::SetLives(const std::string& sprite, int count) {
    if (!sprite.empty() && _icon) _icon->SetSprite(sprite);
    if (_countLabel) _countLabel->SetText("x" + std::to_string(count));
}

}  // namespace Quorlin::Game
