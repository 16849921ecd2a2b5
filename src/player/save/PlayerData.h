#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Ref.h"

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game::Save {

using Core::MakeShared;
using Core::Ref;
using Core::Shared;

class QuestData;
class LivesData;
class LevelData;
class DailyBonusData;
class MoneyData;
class BackgroundData;
class DecorData;
class SkinAdProgress;
class NpcData;
class BoostData;
class TutorialData;
class AvatarData;
class BillingData;
class SpecialOfferData;
class ABTestData;
class AdsData;
class RateUsData;
class LevelRangeShowsData;
class FakeMailData;
class OkGiftData;
class BattlePassSaveData;
class MysteryCaseEventItem;
class WhellOfFortuneEventItem;

/// The save document: all of one player's progress. Stored enciphered on the device and sent
/// whole to the server; written with every field, in this order, under the field names.
/// Sub-records are shared so that a controller's record outlives a replaced document.
class PlayerData {
public:
    /// Account types, stored by name in `type`.
    enum class Types : std::int32_t { user = 0, admin = 1, system = 2 };

    PlayerData();
    ~PlayerData();

    std::int32_t timeHack = 0;
    bool fbRewardReceived = false;
    /// UTC milliseconds of the last change.
    std::int64_t stamp = -1;
    /// UTC milliseconds of the registration.
    std::int64_t registerStamp = 0;
    std::int64_t lastTimeSeen = 0;
    std::int32_t daysGone = 0;
    std::int32_t sessionId = 1;
    bool privacyAccept = false;
    Shared<QuestData> quests;
    Shared<LivesData> lives;
    Shared<LevelData> levels;
    Shared<DailyBonusData> dailyBonus;
    Shared<MoneyData> moneyData;
    Shared<BackgroundData> background;
    Shared<DecorData> decorData;
    std::vector<Shared<SkinAdProgress>> skinAdProgresses;
    Shared<NpcData> npcData;
    Shared<BoostData> boostData;
    Shared<TutorialData> tutorialData;
    Shared<AvatarData> avatarData;
    Shared<BillingData> billing;
    Shared<SpecialOfferData> specialOfferData;
    std::vector<std::int32_t> rewards;
    bool appRated = false;
    std::string type;
    Shared<ABTestData> adTestData;
    Shared<AdsData> adsData;
    Shared<RateUsData> rateUsData;
    std::string firebaseNotificationToken;
    std::int64_t lastEnableNotesPermissionTime = 0;
    std::int32_t notesPermissionCount = 0;
    Shared<Save::LevelRangeShowsData> LevelRangeShowsData;
    Shared<FakeMailData> fakeMail;
    Shared<OkGiftData> okGiftData;
    std::string afAdset;
    std::string afCampaign;
    std::string afAttribution;
    std::string ref;
    bool idfaRequested = false;
    bool isStarterVideoWatched = false;
    bool hadShortBattlePassEvent = false;
    Shared<BattlePassSaveData> battlePass;
    Shared<MysteryCaseEventItem> mysteryCaseEventItem;
    Shared<WhellOfFortuneEventItem> whellOfFortuneEventItem;
    std::int32_t lastBattlePassId = 0;

    void Bind(Core::Fields& fields);

    /// A just-created document: the session id, the main library mode, chapter order 0.
    void LoadInitialState(std::int32_t sessionId);
    /// Copies another document's values (see the field rules in the source); `timeHack` only
    /// in a development build.
    void CopyFrom(const PlayerData& source, bool developmentBuild = false);
    /// Whether `type` names the given account type.
    bool IsType(Types accountType) const;

    /// The document as JSON text.
    std::string ToJson() const;
    /// A document read from JSON text; empty with `error` set when the text does not parse.
    static Shared<PlayerData> FromJson(std::string_view text, std::string* error = nullptr);
};

}  // namespace Quorlin::Game::Save

ENUM_NAMES(Quorlin::Game::Save::PlayerData::Types, user, admin, system);
