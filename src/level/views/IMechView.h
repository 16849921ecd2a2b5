#pragma once

namespace Quorlin::Engines {
class BaseMech;
}

namespace Quorlin::Game {

/// Anything that shows one engine mech.
class IMechView {
public:
    virtual ~IMechView() = default;
    virtual Engines::BaseMech* BaseMech() const = 0;
};

}  // namespace Quorlin::Game
