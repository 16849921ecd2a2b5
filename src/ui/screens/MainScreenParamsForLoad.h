#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "ui/screens/BaseScreen.h"

namespace Quorlin::Game {

class QuestLibItem;

/// The common part of the main screens' load parameters: a quest to complete as soon as the
/// screen begins work, and who hears the result.
class MainScreenParamsForLoad : public BaseScreenParamsForLoad {
public:
    MainScreenParamsForLoad(Core::Shared<QuestLibItem> quest, Core::Callback<void(int)> onQuestComplete)
        : quest(std::move(quest)), onQuestComplete(std::move(onQuestComplete)) {}

    Core::Shared<QuestLibItem> quest;
    Core::Callback<void(int)> onQuestComplete;
};

}  // namespace Quorlin::Game
