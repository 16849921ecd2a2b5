/*
 * Hands lives counts to the base's ShowCount, passing an empty sprite name when the caller gives
 * only a number.
 */
#include "ui/widgets/LivesGroup.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(LivesGroup);

void LivesGroup::Bind(Core::Fields& fields) { BindCount(fields, "icon", "countLabel"); }

void LivesGroup::SetLives(int count) { ShowCount({}, count); }

void LivesGroup::SetLives(const std::string& sprite, int count) { ShowCount(sprite, count); }

}  // namespace Quorlin::Game
