/*
 * Keeps a done count and a total, and derives the ratios from them on request.
 */
#include "engine/core/M3CountRelation.h"

#include <fmt/format.h>

namespace Quorlin::Engines {

void M3CountRelation::Load(int total, int current, bool tryShiftToZeroRatio) {
    _totalCount = total;
    _currentCount = current;
    // 4 of 10 becomes 0 of 6; 0 of 10 and 10 of 10 stay as given.
    if (tryShiftToZeroRatio && current > 0 && current < total) {
        _currentCount = 0;
        _totalCount = total - current;
    }
}

float M3CountRelation::Ratio() const {
    // A total of 0 counts as complete, in line with `IsComplete`, and avoids the division.
    return _totalCount == 0 ? 1.0f : static_cast<float>(_currentCount) / static_cast<float>(_totalCount);
}

float M3CountRelation::NormalRatio() const {
    const float ratio = Ratio();
    return ratio < 0 ? 0 : (ratio > 1 ? 1 : ratio);
}

std::string M3CountRelation::ToString() const { return fmt::format("({}/{};{})", _currentCount, _totalCount, Ratio()); }

void M3CountRelation::SaveState(M3CountRelationState& state) const {
    state.currentCount = _currentCount;
    state.totalCount = _totalCount;
}

// Restores the counts directly: passing a saved 2 of 6 through `Load` with the flag would shift it
// to 0 of 4.
void M3CountRelation::LoadState(const M3CountRelationState& state) {
    _currentCount = state.currentCount;
    _totalCount = state.totalCount;
}

}  // namespace Quorlin::Engines
