#pragma once

namespace Quorlin::Engines {

/// What the level screen's shuffle view hears of the shuffle boost.
class IShuffleMechListener {
public:
    virtual ~IShuffleMechListener() = default;
    virtual void OnShuffleForBoostActionStart() = 0;
    virtual void OnShuffleForBoostActionFinish() = 0;
};

}  // namespace Quorlin::Engines
