#pragma once

#include <span>

namespace Quorlin::Game {

/// What a cutscene track's mixer reads of one clip input in a frame: its weight (above 0 while
/// the clip is active), whether it is playing, and the clip's behaviour for this play.
template <class Data>
struct MixerInput {
    float weight = 0;
    bool playing = false;
    Data* data = nullptr;
};

template <class Data>
using MixerInputs = std::span<const MixerInput<Data>>;

}  // namespace Quorlin::Game
