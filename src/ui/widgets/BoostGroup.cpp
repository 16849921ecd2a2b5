#include "ui/widgets/BoostGroup.h"

#include "stage/animation/Animator.h"
#include "stage/canvas/Image.h"
#include "stage/canvas/Text.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(BoostGroup);

void BoostGroup::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _animator);
    REQUIRED(fields, _boostIcon, _boostCountLabel);
}

void BoostGroup::SetBoost(int count) { SetBoost({}, count); }

void BoostGroup::SetBoost(const std::string& sprite, int count) {
    if (!sprite.empty() && _boostIcon) _boostIcon->SetSprite(sprite);
    if (_boostCountLabel) _boostCountLabel->SetText("x" + std::to_string(count));
}

}  // namespace Quorlin::Game
