#pragma once

#include <vector>

#include "base/Ref.h"
#include "library/rewards/DropData.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game::BankItemParts {

/// The sum of the counts of every currency entry of the rewards.
int CurrencySum(const DropDataList& drops);

/// Shows the design of `rank` alone among the children of `designs` (a rank beyond them takes the
/// last) and collects the children of its third child, the sparkles, into `particles`. Gives the
/// design shown, -1 for none.
int ShowDesign(const Core::Ref<Stage::Node>& designs, int rank, std::vector<Core::Ref<Stage::Node>>* particles);

/// A container seen and taking taps, or clear and passed through.
void ShowGroup(const Core::Ref<Stage::CanvasGroup>& group, bool shown);

}  // namespace Quorlin::Game::BankItemParts
