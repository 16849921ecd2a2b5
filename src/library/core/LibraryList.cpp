#include "library/core/LibraryList.h"

#include "library/core/BundleLibrary.h"
#include "library/core/ControlLibrary.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/AdvTargetingLibrary.h"
#include "library/records/AvatarsLibrary.h"
#include "library/records/BackgroundLibrary.h"
#include "library/records/BankLibrary.h"
#include "library/records/BankTypeLibrary.h"
#include "library/records/BattlePassLibrary.h"
#include "library/records/BoostLibrary.h"
#include "library/records/BotNamesLibrary.h"
#include "library/records/BotsLibrary.h"
#include "library/records/CurrencyLibrary.h"
#include "library/records/DailyLibrary.h"
#include "library/records/DecorLibrary.h"
#include "library/records/DecorSkinLibrary.h"
#include "library/records/DecorTypeLibrary.h"
#include "library/records/DialogLibrary.h"
#include "library/records/EventLibrary.h"
#include "library/records/FakeMailLibrary.h"
#include "library/records/HideBoxPathLibrary.h"
#include "library/records/LevelHardnessLibrary.h"
#include "library/records/LevelLibrary.h"
#include "library/records/LocationLibrary.h"
#include "library/records/MarketLibrary.h"
#include "library/records/NotificationLibrary.h"
#include "library/records/NpcBodyPartLibrary.h"
#include "library/records/NpcLibrary.h"
#include "library/records/NpcSkinLibrary.h"
#include "library/records/PlatformActionLibrary.h"
#include "library/records/QuestChapterLibrary.h"
#include "library/records/QuestDropLibrary.h"
#include "library/records/QuestLibrary.h"
#include "library/records/QuestRangeLibrary.h"
#include "library/records/RateUsWindowLibrary.h"
#include "library/records/RewardLibrary.h"
#include "library/records/RoomLibrary.h"
#include "library/records/TileLibrary.h"
#include "library/records/TutorialStepLibrary.h"

namespace Quorlin::Game {

std::vector<Core::Shared<BaseLibrary>> LibraryList::CreateLibraries() {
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
