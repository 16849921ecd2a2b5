/*
 * Gathers the making of screens and of their load parameters, so that callers can work with the
 * base types alone. CreateScreen picks the class by name, while the parameter methods build the
 * concrete objects and return them as BaseScreenParamsForLoad. The remaining methods pass a
 * restart to the loading screen, read the location screen's last npc ids, or cast a base reference
 * back to a concrete screen.
 */
#include "shell/screens/ScreenFactory.h"

#include <stdexcept>
#include <string>

#include "level/Match3Screen.h"
#include "level/Match3ScreenParamsForLoad.h"
#include "location/dressing/DressingScreenParamsForLoad.h"
#include "location/dressing/MakeupScreen.h"
#include "location/dressing/WardrobeScreen.h"
#include "location/screen/LocationScreen.h"
#include "location/screen/LocationScreenParamsForLoad.h"
#include "location/screen/PreviewDecors.h"
#include "shell/loading/LoadingScreen.h"
#include "shell/screens/ScreenNames.h"
#include "ui/screens/BaseScreen.h"

namespace Quorlin::Game {

// Makes a new screen on each call. The name must match in full, letter case included, and an
// unknown one throws, so the caller gets no null to test for.
Core::Shared<BaseScreen> ScreenFactory::CreateScreen(std::string_view name) {
    if (name == ScreenNames::LOADING) return Core::MakeShared<LoadingScreen>();
    if (name == ScreenNames::LOCATION) return Core::MakeShared<LocationScreen>();
    if (name == ScreenNames::MATCH3) return Core::MakeShared<Match3Screen>();
    if (name == ScreenNames::WARDROBE) return Core::MakeShared<WardrobeScreen>();
    if (name == ScreenNames::MAKEUP) return Core::MakeShared<MakeupScreen>();
    throw std::invalid_argument("unknown screen name: " + std::string(name));
}

Core::Shared<BaseScreenParamsForLoad> ScreenFactory::LoadingParams(bool restartMode, bool needReloadLibraryOnRestart) {
    return Core::MakeShared<LoadingScreenParamsForLoad>(restartMode, needReloadLibraryOnRestart);
}

// The quest and its callback travel together: MainScreenHelper keeps them at the screen's load and
// completes the quest once work begins.
Core::Shared<BaseScreenParamsForLoad> ScreenFactory::LocationParams(int targetNpcId, bool isCalledFromQuest,
                                                                    Core::Shared<QuestLibItem> quest,
                                                                    Core::Callback<void(int)> onQuestComplete) {
    return Core::MakeShared<LocationScreenParamsForLoad>(targetNpcId, isCalledFromQuest, std::move(quest),
                                                         std::move(onQuestComplete));
}

Core::Shared<BaseScreenParamsForLoad> ScreenFactory::LocationPreviewParams(int targetNpcId,
                                                                           const PreviewDecors& decors) {
    // The false stands where LocationParams passes isCalledFromQuest, and neither quest nor
    // callback is given. The decors are set afterwards, while the concrete type is still at hand.
    auto params = Core::MakeShared<LocationScreenParamsForLoad>(targetNpcId, false);
    params->decors = decors;
    return params;
}

Core::Shared<BaseScreenParamsForLoad> ScreenFactory::LocationDropSetParams(int targetNpcId,
                                                                           Core::Shared<DecorSkinLibItem> gettedDecor) {
    auto params = Core::MakeShared<LocationScreenParamsForLoad>(targetNpcId, false);
    // Only this field sets these parameters apart from a plain visit to the npc; the item is
    // passed on unchecked.
    params->gettedDecor = std::move(gettedDecor);
    return params;
}

// Nothing in these parameters says which dressing screen is meant; that is settled by the name
// given to CreateScreen.
Core::Shared<BaseScreenParamsForLoad> ScreenFactory::DressingParams(int npcId, Core::Shared<QuestLibItem> quest,
                                                                    Core::Callback<void(int)> onQuestComplete,
                                                                    Core::Shared<WardrobeSkinDropItem> skinDrop) {
    return Core::MakeShared<DressingScreenParamsForLoad>(npcId, std::move(quest), std::move(onQuestComplete),
                                                         std::move(skinDrop));
}

Core::Shared<BaseScreenParamsForLoad> ScreenFactory::Match3Params(Core::Shared<LevelLibItem> targetLevel,
                                                                  bool debugMode) {
    // The null and the 0 fill the places of the replay and the page index, which
    // Match3ReplayParams sets.
    return Core::MakeShared<Match3ScreenParamsForLoad>(std::move(targetLevel), debugMode, nullptr, 0, false);
}

// Takes the page index before the replay, while the constructor wants the replay first.
Core::Shared<BaseScreenParamsForLoad> ScreenFactory::Match3ReplayParams(Core::Shared<LevelLibItem> targetLevel,
                                                                        int targetPageIndex,
                                                                        Core::Shared<Engines::Replay> replay) {
    // A replay plays in debug mode: it leaves the player's progress untouched.
    return Core::MakeShared<Match3ScreenParamsForLoad>(std::move(targetLevel), true, std::move(replay), targetPageIndex,
                                                       false);
}

// Does nothing when there is no loading screen; otherwise the screen itself judges whether its
// state is wrong.
void ScreenFactory::RestartLoadingWork(bool needReloadLibrary, bool doNothingIfWrongState) {
    if (auto loading = LoadingScreen::Instance()) loading->RestartWork(needReloadLibrary, doNothingIfWrongState);
}

// Read from a static member, so it needs no location screen at hand; the preview keeps its id
// apart from this one.
int ScreenFactory::LastLocationNpcId() { return LocationScreen::LastNpcId; }

int ScreenFactory::LastLocationNpcIdInPreview() { return LocationScreen::LastNpcIdInPreview; }

// A cast down to a concrete screen needs its full class, which is included here, so callers can do
// with a forward declaration for the cast.
Core::Ref<LocationScreen> ScreenFactory::AsLocationScreen(const Core::Ref<BaseScreen>& screen) {
    return Core::RefCast<LocationScreen>(screen);
}

Core::Ref<DressingScreen> ScreenFactory::AsDressingScreen(const Core::Ref<BaseScreen>& screen) {
    return Core::RefCast<DressingScreen>(screen);
}

}  // namespace Quorlin::Game
