#pragma once

#include "drive/Verbs.h"
#include "library/rewards/DropManagement.h"
#include "library/rewards/Drops.h"

namespace Quorlin::Game::Drive {

/// A reward written as words: "soft=250 hard=10 lives=2 boost=1 decor=1004 part=100
/// mode=fake present=no" (decor: a decor skin's id).
struct RewardWords {
    Drops drops;
    int part = 100;
    DropManagement mode = DropManagement::All;
    bool present = true;
};

/// The reward of the words; a ScriptError names a word it does not know.
RewardWords ReadRewardWords(const Words& words);

}  // namespace Quorlin::Game::Drive
