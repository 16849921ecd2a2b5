#pragma once

#include <cstdint>

namespace Quorlin::Game::TestMachine {

/// The test machine's states, one state object each.
enum class StateContext : std::int32_t {
    WindowQuestOpen = 0,
    WindowQuestClose = 1,
    QuestBought = 2,
    SelectSkin = 3,
    Dialog = 4,
    StopTransition = 5,
    EndChapter = 6,
    Tutorial = 7,
    TakeReward = 8,
    DownloadBundles = 9,
};

}  // namespace Quorlin::Game::TestMachine
