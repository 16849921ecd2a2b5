#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace Quorlin::Engines {

class BaseMechApiState;

/// The round's seeded generator (minimal standard multiplicative generator); every random
/// choice of a round comes from here, so a seed reproduces the round to the last draw.
class M3Randomizer {
public:
    /// A negative seed is an engine error.
    void SetSeed(std::int64_t seed);
    std::int64_t CurrentSeed() const { return _currentSeed; }

    /// Next value v with 0 <= v < 1, in single precision.
    float GetValue();
    float GetFloat(float min, float max);
    /// 0 to variantCount - 1.
    int GetInt(int variantCount);
    /// min to max, both included.
    int GetInt(int min, int max);
    bool GetBool(float trueProbability);

    /// The draw happens first; an empty list then fails with std::out_of_range.
    template <class T>
    const T& ChooseFromList(const std::vector<T>& list) {
        return list.at(static_cast<std::size_t>(GetInt(static_cast<int>(list.size()))));
    }
    /// One of the first rangeSize elements; a range past the list's end fails as above.
    template <class T>
    const T& ChooseFromListRange(const std::vector<T>& list, int rangeSize) {
        return list.at(static_cast<std::size_t>(GetInt(rangeSize)));
    }
    template <class T>
    T ChooseOneOf(T first, T second, float firstProbability) {
        return GetValue() < firstProbability ? first : second;
    }

    /// Fisher-Yates from the end; n elements take n - 1 draws, also where no swap follows.
    template <class T>
    void ShuffleList(std::vector<T>& list) {
        ShuffleListRange(list, 0, static_cast<int>(list.size()));
    }
    template <class T>
    void ShuffleListRange(std::vector<T>& list, int rangeSize) {
        ShuffleListRange(list, 0, rangeSize);
    }
    template <class T>
    void ShuffleListRange(std::vector<T>& list, int rangeStart, int rangeSize) {
        const auto start = static_cast<std::size_t>(rangeStart);
        for (int i = rangeSize; i > 1;) {
            const int j = GetInt(i);
            --i;
            if (j != i) {
                using std::swap;
                swap(list[start + static_cast<std::size_t>(i)], list[start + static_cast<std::size_t>(j)]);
            }
        }
    }

    void SaveState(BaseMechApiState& state) const;
    void LoadState(const BaseMechApiState& state);

    static constexpr std::int64_t MULTIPLIER = 16807;
    static constexpr std::int64_t MODULUS = 2147483647;

private:
    void Step();

    std::int64_t _currentSeed = 0;
};

}  // namespace Quorlin::Engines
