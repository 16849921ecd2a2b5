#pragma once

#include <functional>

namespace Quorlin::Game {

/// What the level screen needs of features that come later; each is a plain function the feature
/// sets, and one left empty gives the answer written beside it.
class LevelPorts {
public:
    /// The id of the tutorial step that is playing, for the error written when one still plays as
    /// a level begins; the app sets it to the tutorial runner, and empty reads 0.
    static inline std::function<int()> PlayingTutorialStepId;

    static int TutorialPlayingStepId() { return PlayingTutorialStepId ? PlayingTutorialStepId() : 0; }
    static void Reset() { PlayingTutorialStepId = {}; }
};

}  // namespace Quorlin::Game
