#pragma once

namespace Quorlin::Game {

/// A level object that the level juggler updates once per frame.
class IM3Updatable {
public:
    virtual ~IM3Updatable() = default;
    virtual void UpdateM3() = 0;
};

}  // namespace Quorlin::Game
