// The way into and out of a level.
#include <stdexcept>

#include "library/records/level/LevelLibItem.h"
#include "library/records/level/LevelLibrary.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/MetaRecords.h"
#include "player/Player.h"
#include "player/controllers/LevelController.h"
#include "player/controllers/QuestController.h"
#include "shell/screens/ScreenFactory.h"
#include "shell/screens/ScreenManager.h"
#include "shell/screens/ScreenManagerPorts.h"
#include "shell/screens/ScreenNames.h"
#include "shell/screens/ScreenSwitchAdController.h"
#include "ui/screens/BaseScreen.h"

namespace Quorlin::Game {

namespace {
using AdType = ScreenSwitchAdController::SwitchType;

// Without an advert controller the type is dropped, and the curtains then skip their advert step
// too.
void SetPendingAdType(AdType type) {
    if (auto ads = ScreenSwitchAdController::Instance()) ads->SetSwitchType(type);
}

// The port may be empty, in which case the call does nothing.
void OpenLastLevelWindow() {
    if (auto& port = ScreenManagerPorts::LevelStartWindows) port->OpenLastLevelWindow();
}

/// The level at that order, or none for an order outside the list or a gap in it.
Core::Shared<LevelLibItem> LevelAt(int order) {
    auto library = LevelLibrary::Instance();
    // The sign is checked first because the order is used as an index. With 100 levels, orders 0
    // to 99 are looked up, while -1 and 100 give null.
    if (!library || order < 0) return nullptr;
    const auto& levels = library->LevelsByOrder();
    return order < static_cast<int>(levels.size()) ? levels[order] : nullptr;
}
}  // namespace

void ScreenManager::TrySwitchToMatch3ScreenForCurrentLevel() {
    auto player = Player::Instance();
    auto levels = player ? player->Levels() : Core::Ref<LevelController>();
    if (!levels) return;
    const auto order = levels->CurrentLevelOrder();
    auto library = LevelLibrary::Instance();
    // An order past the end means the player has run out of levels: with 100 levels, order 100
    // opens the last-level window. A gap inside the list passes here and is caught by LevelAt in
    // TrySwitchToMatch3Screen.
    if (library && order < library->LevelsByOrder().size())
        TrySwitchToMatch3Screen(static_cast<int>(order), false);
    else
        OpenLastLevelWindow();
}

void ScreenManager::TrySwitchToMatch3Screen(int targetLevelNum, bool debugMode) {
    auto player = Player::Instance();
    // Besides checking lives, this guarantees a player for the StartLevel call below, which a
    // non-debug start makes without another null check. A debug start goes on even without a
    // player.
    if (!debugMode && (!player || !player->CanStartLevel())) {
        if (auto& port = ScreenManagerPorts::LevelStartWindows) port->OpenLivesBuyWindow();
        return;
    }
    // Everything that can refuse the start is asked before the player changes: a level missing
    // from the list opens the last-level window, a switch under way throws, and no life is taken.
    auto targetLevel = LevelAt(targetLevelNum);
    if (!targetLevel) {
        OpenLastLevelWindow();
        return;
    }
    CheckCanSwitch();
    // A debug start leaves the player as it is: no life, no pass try, no level marked as playing.
    if (!debugMode) player->StartLevel();
    auto params = Factory().Match3Params(targetLevel, debugMode);
    auto current = CurrentScreen();
    // Set before the switch so that the curtains' TryShowAd finds it. A level launched while
    // another is on screen counts as a restart.
    SetPendingAdType(current && current->Name() == ScreenNames::MATCH3 ? AdType::Restart : AdType::Start);
    SwitchToScreen(ScreenNames::MATCH3, true, std::move(params), nullptr);
}

void ScreenManager::TrySwitchToMatch3ScreenForReplay(Core::Shared<LevelLibItem> levelLibItem, int pageIndex,
                                                     Core::Shared<Engines::Replay> replay) {
    // The pending advert type is untouched, so it is Transition unless something has set another
    // since the last curtain.
    auto params = Factory().Match3ReplayParams(std::move(levelLibItem), pageIndex, std::move(replay));
    SwitchToScreen(ScreenNames::MATCH3, true, std::move(params), nullptr);
}

// Gives 0 when there is no player, quest controller or current chapter; the caller passes that 0
// on as the character.
int ScreenManager::CurrentChapterNpcId() const {
    auto player = Player::Instance();
    auto quests = player ? player->Quests() : Core::Ref<QuestController>();
    if (!quests || !quests->CurrentChapter()) return 0;
    return quests->CurrentChapter()->npc;
}

// Valid only while a level is the current screen. The level's outcome picks the advert type, and
// the screen remembered by OnCurrentScreenChanged decides where to go.
void ScreenManager::SwitchOutFromMatch3Screen() {
    auto current = CurrentScreen();
    if (!current || current->Name() != ScreenNames::MATCH3) throw std::logic_error("current screen is not match3!");
    auto player = Player::Instance();
    auto levels = player ? player->Levels() : Core::Ref<LevelController>();
    // Without a player or level controller the exit counts as a win.
    const bool lost = levels && levels->IsLastLevelFailed();
    if (lost)
        GameAnalyticsController::LogEvent(
            EnterLocationMeta("level_fail", "ENTER_LOCATION", EBroadcastChannel::Default));
    SetPendingAdType(lost ? AdType::Lose : AdType::Win);
    int npcId = Factory().LastLocationNpcId();
    // Before the first location visit the factory has no character to give, so the current chapter
    // supplies it: a last id of 0 with a chapter whose npc is 7 returns to 7.
    if (npcId <= 0) npcId = CurrentChapterNpcId();
    ReturnToMainScreen(_lastNonMatch3Screen, npcId);
}

// Picks the switch by the screen's name and starts a fresh visit without quest or callbacks. It
// serves both the level exit and the return from a preview, and a screen that is neither a
// location nor a dressing room throws.
void ScreenManager::ReturnToMainScreen(const Core::Ref<BaseScreen>& screen, int npcId) {
    if (screen && screen->Name() == ScreenNames::LOCATION) {
        SwitchToLocationScreen(npcId, nullptr, nullptr, nullptr, false);
        return;
    }
    if (screen && ScreenNames::IsDressing(screen->Name())) {
        // IsDressing lets through just two names, so whatever is not the wardrobe here is make-up.
        const auto type = screen->Name() == ScreenNames::WARDROBE ? DressingType::Wardrobe : DressingType::Makeup;
        SwitchToDressingScreen(type, npcId, nullptr, nullptr, nullptr);
        return;
    }
    // An empty reference is reported as "null" instead of being dereferenced.
    throw std::logic_error("unknown last non-match3 screen: " + (screen ? screen->Name() : std::string("null")));
}

}  // namespace Quorlin::Game
