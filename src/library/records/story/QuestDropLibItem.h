#pragma once

#include "library/records/DropsLibItem.h"

namespace Quorlin::Game {

/// The reward of a chapter or a quest range.
class QuestDropLibItem : public DropsLibItem {};

}  // namespace Quorlin::Game
