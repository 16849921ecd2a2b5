#include "shell/screens/ScreenFactory.h"

#include <stdexcept>
#include <string>

#include "shell/screens/ScreenNames.h"
#include "ui/screens/BaseScreen.h"

namespace Quorlin::Game {

Core::Shared<BaseScreen> ScreenFactory::CreateScreen(std::string_view name) {
    // TODO(level): "Match3" makes a Match3Screen.
    // TODO(location): "Wardrobe" and "Makeup" make a WardrobeScreen and a MakeupScreen.
    throw std::invalid_argument("unknown screen name: " + std::string(name));
}

Core::Shared<BaseScreenParamsForLoad> ScreenFactory::LoadingParams(bool, bool) { return nullptr; }

Core::Shared<BaseScreenParamsForLoad> ScreenFactory::LocationParams(int, bool, Core::Shared<QuestLibItem>,
                                                                    Core::Callback<void(int)>) {
    return nullptr;
}

Core::Shared<BaseScreenParamsForLoad> ScreenFactory::DressingParams(int, Core::Shared<QuestLibItem>,
                                                                    Core::Callback<void(int)>) {
    // TODO(location): DressingScreenParamsForLoad (npcId, quest, onQuestComplete, no dropped skin).
    return nullptr;
}

Core::Shared<BaseScreenParamsForLoad> ScreenFactory::Match3Params(Core::Shared<LevelLibItem>, bool) {
    // TODO(level): Match3ScreenParamsForLoad (targetLevel, debugMode, no replay, page 0, gold mode off).
    return nullptr;
}

void ScreenFactory::RestartLoadingWork(bool, bool) {}

int ScreenFactory::LastLocationNpcId() { return 0; }

int ScreenFactory::LastLocationNpcIdInPreview() { return 0; }

Core::Ref<LocationScreen> ScreenFactory::AsLocationScreen(const Core::Ref<BaseScreen>&) { return nullptr; }

Core::Ref<DressingScreen> ScreenFactory::AsDressingScreen(const Core::Ref<BaseScreen>&) {
    // TODO(location): the current screen when it is a DressingScreen.
    return nullptr;
}

}  // namespace Quorlin::Game
