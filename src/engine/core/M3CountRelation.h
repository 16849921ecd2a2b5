#pragma once

#include <string>

namespace Quorlin::Engines {

/// The saved form of a count relation.
struct M3CountRelationState {
    int currentCount = 0;
    int totalCount = 0;
};

/// A progress counter: so many done out of so many.
class M3CountRelation {
public:
    M3CountRelation() = default;
    M3CountRelation(int total, int current, bool tryShiftToZeroRatio) { Load(total, current, tryShiftToZeroRatio); }

    /// Sets both counts; with the flag and 0 < current < total the relation restarts from zero
    /// over what is left.
    void Load(int total, int current, bool tryShiftToZeroRatio);

    int CurrentCount() const { return _currentCount; }
    int TotalCount() const { return _totalCount; }
    void Increment(int delta = 1) { _currentCount += delta; }
    void Decrement(int delta = 1) { _currentCount -= delta; }
    void ResetCurrentCount(int value = 0) { _currentCount = value; }
    void ShiftTotalCount(int delta) { _totalCount += delta; }
    void SetComplete() { _currentCount = _totalCount; }

    /// 1 with a total of 0, else current / total, not clamped.
    float Ratio() const;
    float NormalRatio() const;
    int LeftCount() const { return _totalCount - _currentCount; }
    bool IsComplete() const { return _totalCount == 0 || _currentCount >= _totalCount; }
    /// "(2/5;0.4)".
    std::string ToString() const;

    void SaveState(M3CountRelationState& state) const;
    void LoadState(const M3CountRelationState& state);

private:
    int _currentCount = 0;
    int _totalCount = 0;
};

}  // namespace Quorlin::Engines
