#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>

#include "location/screen/PreviewDecors.h"
#include "ui/screens/MainScreenParamsForLoad.h"

namespace Quorlin::Game {

class DecorSkinLibItem;

/// How the location screen is entered: for which character, from a quest or not, to preview
/// decor variants, or to place a decor won as a reward.
class LocationScreenParamsForLoad : public MainScreenParamsForLoad {
public:
    LocationScreenParamsForLoad(int targetNpcId, bool isCalledFromQuest, Core::Shared<QuestLibItem> quest = {},
                                Core::Callback<void(int)> onQuestComplete = {})
        : MainScreenParamsForLoad(std::move(quest), std::move(onQuestComplete)),
          targetNpcId(targetNpcId),
          isCalledFromQuest(isCalledFromQuest) {}

    int targetNpcId = 0;
    bool isCalledFromQuest = false;
    /// Set only for a decor preview.
    std::optional<PreviewDecors> decors;
    /// Set only for placing a decor won as a reward.
    Core::Shared<DecorSkinLibItem> gettedDecor;

    std::string ToString() const override { return fmt::format("location for npcId:{}", targetNpcId); }
};

}  // namespace Quorlin::Game
