#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "library/core/frame/BaseLibrariesData.h"

namespace Quorlin::Game {

class AdvTargetingLibItem;
class AvatarsLibItem;
class BackgroundLibItem;
class BankLibItem;
class BankTypeLibItem;
class BattlePassLibItem;
class BoostLibItem;
class BotNamesLibItem;
class BotsLibItem;
class BundleLibItem;
class ControlLibData;
class CurrencyLibItem;
class DailyLibItem;
class DecorLibItem;
class DecorSkinLibItem;
class DecorTypeLibItem;
class DialogLibItem;
class EventLibItem;
class FakeMailLibItem;
class HideBoxPathLibItem;
class LevelHardnessLibItem;
class LevelLibItem;
class LocaleLibData;
class LocationLibItem;
class MarketLibItem;
class NotificationLibItem;
class NpcBodyPartLibItem;
class NpcLibItem;
class NpcSkinLibItem;
class PlatformActionLibItem;
class QuestChapterLibItem;
class QuestDropLibItem;
class QuestLibItem;
class QuestRangeLibItem;
class RateUsWindowLibItem;
class RewardLibItem;
class RoomLibItem;
class TileLibItem;
class TutorialStepLibItem;

/// The designers' whole configuration of the game: one JSON object with a field per record kind.
/// A missing list reads as empty; `control` and `locale` stay empty when missing, which their
/// libraries refuse.
class LibrariesData : public BaseLibrariesData {
public:
    LibrariesData();
    ~LibrariesData() override;
    LibrariesData(const LibrariesData&) = delete;
    LibrariesData& operator=(const LibrariesData&) = delete;

    std::vector<Core::Shared<AdvTargetingLibItem>> advTargeting;
    std::vector<Core::Shared<BackgroundLibItem>> background;
    std::vector<Core::Shared<BankLibItem>> bank;
    std::vector<Core::Shared<BankTypeLibItem>> bankType;
    std::vector<Core::Shared<BattlePassLibItem>> battlepass;
    std::vector<Core::Shared<BoostLibItem>> boost;
    std::vector<Core::Shared<BundleLibItem>> bundle;
    Core::Shared<ControlLibData> control;
    std::vector<Core::Shared<CurrencyLibItem>> currency;
    std::vector<Core::Shared<DailyLibItem>> daily;
    std::vector<Core::Shared<DecorLibItem>> decor;
    std::vector<Core::Shared<DecorSkinLibItem>> decorSkins;
    std::vector<Core::Shared<DecorTypeLibItem>> decorType;
    std::vector<Core::Shared<DialogLibItem>> dialog;
    std::vector<Core::Shared<LevelLibItem>> eventLevel;
    std::vector<Core::Shared<FakeMailLibItem>> fakeMail;
    std::vector<Core::Shared<HideBoxPathLibItem>> hideBoxPath;
    std::vector<Core::Shared<LevelLibItem>> level;
    std::vector<Core::Shared<LevelHardnessLibItem>> levelHardness;
    Core::Shared<LocaleLibData> locale;
    std::vector<Core::Shared<LocationLibItem>> location;
    std::vector<Core::Shared<MarketLibItem>> market;
    std::vector<Core::Shared<TileLibItem>> tile;
    std::vector<Core::Shared<NotificationLibItem>> notificationMobile;
    std::vector<Core::Shared<NpcBodyPartLibItem>> npcBodyPart;
    std::vector<Core::Shared<NpcLibItem>> npc;
    std::vector<Core::Shared<NpcSkinLibItem>> npcSkins;
    std::vector<Core::Shared<PlatformActionLibItem>> platformAction;
    std::vector<Core::Shared<QuestLibItem>> quest;
    std::vector<Core::Shared<QuestChapterLibItem>> questChapter;
    std::vector<Core::Shared<QuestDropLibItem>> questDrop;
    std::vector<Core::Shared<QuestRangeLibItem>> questRange;
    std::vector<Core::Shared<RateUsWindowLibItem>> rateWindow;
    std::vector<Core::Shared<RewardLibItem>> reward;
    std::vector<Core::Shared<RoomLibItem>> room;
    std::vector<Core::Shared<BotsLibItem>> bots;
    std::vector<Core::Shared<AvatarsLibItem>> avatars;
    std::vector<Core::Shared<BotNamesLibItem>> botNames;
    std::vector<Core::Shared<TutorialStepLibItem>> tutorialStep;
    std::vector<Core::Shared<EventLibItem>> event;
    std::int32_t abId = 0;
    std::string overrideLibrary;
    std::string abTrack;

    // Working caches of the bundle selection; never read from or written to JSON.
    bool internalQuestChapterIsSortedByPriority = false;
    std::map<std::int32_t, Core::Shared<BundleLibItem>> internalBundlesById;
    bool internalBundlesByIdBuilt = false;

    void Bind(Core::Fields& fields) override;
    std::optional<LibraryRawData> FindField(std::string_view name) override;

    /// The JSON keys of the data set, in declaration order.
    static const std::vector<std::string_view>& FieldNames();
    /// The data set read from JSON text, or empty with the reason in `error`.
    static Core::Shared<LibrariesData> FromJson(std::string_view text, std::string* error = nullptr);
    /// The JSON text of every field, as the saved copy keeps it.
    std::string ToJson() const;
};

}  // namespace Quorlin::Game
