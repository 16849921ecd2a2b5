#pragma once

#include <cstdint>

#include "stage/input/Input.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game {

/// Tells a new tap from the one that was already going down when the watch began: armed in some
/// frame, it ignores that frame's press and reports the first press of any later frame, however
/// soon the first poll comes.
class FreshTapDetector {
public:
    /// Begins watching in this frame.
    void Arm() {
        _armedFrame = Stage::Time::Frame();
        _skipArmedFrame = Stage::Input::AnyDown();
    }
    /// Called once a frame after Arm: whether a key or touch went down that counts.
    bool Poll() const {
        if (_skipArmedFrame && Stage::Time::Frame() == _armedFrame) return false;
        return Stage::Input::AnyDown();
    }

private:
    std::uint64_t _armedFrame = 0;
    bool _skipArmedFrame = false;
};

}  // namespace Quorlin::Game
