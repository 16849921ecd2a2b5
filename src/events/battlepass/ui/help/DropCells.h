#pragma once

#include <vector>

#include "base/Ref.h"
#include "library/rewards/UIDropData.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class UIDrop;

/// Reward cells made from the inactive cell template under `place`, one per row, lightest first.
std::vector<Core::Ref<UIDrop>> MakeDropCells(const Core::Ref<UIDrop>& cell, const Core::Ref<Stage::Node>& place,
                                             std::vector<UIDropData> rows);
/// Destroys the cells under `place`, keeping the template.
void ClearDropCells(const Core::Ref<UIDrop>& cell, const Core::Ref<Stage::Node>& place);

}  // namespace Quorlin::Game
