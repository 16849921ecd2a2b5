// The level screen as the rest of the game finds it.
#include "engine/levels/CompositeLevel.h"
#include "level/Match3Screen.h"

namespace Quorlin::Game {

// The static starts null and is returned by reference, so a caller can assign or clear the current
// screen through it.
Match3Screen*& Match3Screen::InstanceSlot() {
    static Match3Screen* instance = nullptr;
    return instance;
}

Core::Ref<Match3Screen> Match3Screen::Instance() { return Core::Ref<Match3Screen>(InstanceSlot()); }

// True from PerformBeginWork to PerformEndWork, even when the load has failed.
bool Match3Screen::ActiveScene() {
    auto* screen = InstanceSlot();
    return screen && screen->_isWorking;
}

std::string Match3Screen::LevelName() {
    auto* screen = InstanceSlot();
    if (!screen || !screen->_level || !screen->_levelRound) return {};
    const auto& names = screen->_level->GetPageFileNames();
    const int index = screen->_levelRound->CurrentPageIndex();
    // With two names, index 2 gives an empty string instead of a read past the end.
    if (index < 0 || index >= static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(index)];
}

}  // namespace Quorlin::Game
