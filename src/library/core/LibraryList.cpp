/*
 * Fixes which libraries make up one data set and in what order they stand. The work is done by a
 * single override that builds a fresh object of each library type and returns them as base-class
 * handles, so BaseLibraryList can treat them alike without knowing the concrete types. The long
 * include list is needed because MakeShared has to see the complete type of each library it
 * constructs; a new library therefore needs both its include and an entry in the list.
 */
#include "library/core/LibraryList.h"

#include "library/core/BundleLibrary.h"
#include "library/core/ControlLibrary.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/characters/AvatarsLibrary.h"
#include "library/records/characters/NpcBodyPartLibrary.h"
#include "library/records/characters/NpcLibrary.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "library/records/decor/DecorLibrary.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/decor/DecorTypeLibrary.h"
#include "library/records/events/BattlePassLibrary.h"
#include "library/records/events/BotNamesLibrary.h"
#include "library/records/events/BotsLibrary.h"
#include "library/records/events/DailyLibrary.h"
#include "library/records/events/EventLibrary.h"
#include "library/records/level/BackgroundLibrary.h"
#include "library/records/level/BoostLibrary.h"
#include "library/records/level/HideBoxPathLibrary.h"
#include "library/records/level/LevelHardnessLibrary.h"
#include "library/records/level/LevelLibrary.h"
#include "library/records/level/TileLibrary.h"
#include "library/records/prompts/AdvTargetingLibrary.h"
#include "library/records/prompts/FakeMailLibrary.h"
#include "library/records/prompts/NotificationLibrary.h"
#include "library/records/prompts/PlatformActionLibrary.h"
#include "library/records/prompts/RateUsWindowLibrary.h"
#include "library/records/prompts/RewardLibrary.h"
#include "library/records/shop/BankLibrary.h"
#include "library/records/shop/BankTypeLibrary.h"
#include "library/records/shop/CurrencyLibrary.h"
#include "library/records/shop/MarketLibrary.h"
#include "library/records/story/DialogLibrary.h"
#include "library/records/story/LocationLibrary.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "library/records/story/QuestDropLibrary.h"
#include "library/records/story/QuestLibrary.h"
#include "library/records/story/QuestRangeLibrary.h"
#include "library/records/story/RoomLibrary.h"
#include "library/records/tutorial/TutorialStepLibrary.h"

namespace Quorlin::Game {

// Builds new instances on each call and keeps none of them, so two calls give two separate sets
// with no shared state. The caller receives the vector by value and holds the handles from then
// on.
std::vector<Core::Shared<BaseLibrary>> LibraryList::CreateLibraries() {
    // Position in the list is the load order, so an entry's place is part of the behaviour and
    // sorting the list would change it. The names only look alphabetical: TileLibrary stands 22nd,
    // between market and notifications, and the last five entries (bots, avatars, bot names,
    // tutorial steps, events) follow RoomLibrary. Braced lists are evaluated left to right, so
    // construction runs in the same order. Adding or removing an entry also changes the count of
    // 39 given in the header.
    return {
        Core::MakeShared<AdvTargetingLibrary>(),
        Core::MakeShared<BackgroundLibrary>(),
        Core::MakeShared<BankLibrary>(),
        Core::MakeShared<BankTypeLibrary>(),
        Core::MakeShared<BattlePassLibrary>(),
        Core::MakeShared<BoostLibrary>(),
        Core::MakeShared<BundleLibrary>(),
        Core::MakeShared<ControlLibrary>(),
        Core::MakeShared<CurrencyLibrary>(),
        Core::MakeShared<DailyLibrary>(),
        Core::MakeShared<DecorLibrary>(),
        Core::MakeShared<DecorSkinLibrary>(),
        Core::MakeShared<DecorTypeLibrary>(),
        Core::MakeShared<DialogLibrary>(),
        Core::MakeShared<FakeMailLibrary>(),
        Core::MakeShared<HideBoxPathLibrary>(),
        Core::MakeShared<LevelHardnessLibrary>(),
        Core::MakeShared<LevelLibrary>(),
        Core::MakeShared<LocaleLibrary>(),
        Core::MakeShared<LocationLibrary>(),
        Core::MakeShared<MarketLibrary>(),
        Core::MakeShared<TileLibrary>(),
        Core::MakeShared<NotificationLibrary>(),
        Core::MakeShared<NpcBodyPartLibrary>(),
        Core::MakeShared<NpcLibrary>(),
        Core::MakeShared<NpcSkinLibrary>(),
        Core::MakeShared<PlatformActionLibrary>(),
        Core::MakeShared<QuestLibrary>(),
        Core::MakeShared<QuestChapterLibrary>(),
        Core::MakeShared<QuestDropLibrary>(),
        Core::MakeShared<QuestRangeLibrary>(),
        Core::MakeShared<RateUsWindowLibrary>(),
        Core::MakeShared<RewardLibrary>(),
        Core::MakeShared<RoomLibrary>(),
        Core::MakeShared<BotsLibrary>(),
        Core::MakeShared<AvatarsLibrary>(),
        Core::MakeShared<BotNamesLibrary>(),
        Core::MakeShared<TutorialStepLibrary>(),
        Core::MakeShared<EventLibrary>(),
    };
}

}  // namespace Quorlin::Game
