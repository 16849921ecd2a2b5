#pragma once

#include <fmt/format.h>

#include <string>

#include "ui/screens/MainScreenParamsForLoad.h"

namespace Quorlin::Game {

class WardrobeSkinDropItem;

/// How a dressing screen is entered: the NPC to dress, a quest to play, and a skin received as a
/// reward to show at once.
class DressingScreenParamsForLoad : public MainScreenParamsForLoad {
public:
    DressingScreenParamsForLoad(int npcId, Core::Shared<QuestLibItem> quest = {},
                                Core::Callback<void(int)> onQuestComplete = {},
                                Core::Shared<WardrobeSkinDropItem> skinDrop = {})
        : MainScreenParamsForLoad(std::move(quest), std::move(onQuestComplete)),
          npcId(npcId),
          skinDrop(std::move(skinDrop)) {}

    int npcId = 0;
    Core::Shared<WardrobeSkinDropItem> skinDrop;

    std::string ToString() const override { return fmt::format("npcId:{}", npcId); }
};

}  // namespace Quorlin::Game
