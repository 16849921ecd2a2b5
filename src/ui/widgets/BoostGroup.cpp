/*
 * Shows a boost's icon and count by passing its own template keys and values to CountGroup, which
 * binds and draws.
 */
#include "ui/widgets/BoostGroup.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(BoostGroup);

void BoostGroup::Bind(Core::Fields& fields) { BindCount(fields, "boostIcon", "boostCountLabel"); }

void BoostGroup::SetBoost(int count) { ShowCount({}, count); }

void BoostGroup::SetBoost(const std::string& sprite, int count) { ShowCount(sprite, count); }

}  // namespace Quorlin::Game
