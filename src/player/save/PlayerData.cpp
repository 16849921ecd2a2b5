/*
 * Builds, stores, reads and merges the whole save document. The constructor creates the
 * sub-records, Bind describes the stored form once for both reading and writing, and ToJson and
 * FromJson run the document through it. CopyFrom writes another document's values into the
 * existing sub-records instead of replacing them, so whoever holds one of those records sees the
 * new values. It follows a pointer to each sub-record unchecked, which relies on the constructor
 * and Record leaving none of them empty.
 */
#include "player/save/PlayerData.h"

#include "base/fields/Json.h"
#include "player/save/ABTestData.h"
#include "player/save/AvatarData.h"
#include "player/save/MoneyData.h"
#include "player/save/SaveFields.h"
#include "player/save/TutorialData.h"
#include "player/save/events/BattlePassSaveData.h"
#include "player/save/events/DailyBonusData.h"
#include "player/save/events/EventItem.h"
#include "player/save/level/BackgroundData.h"
#include "player/save/level/BoostData.h"
#include "player/save/level/LevelData.h"
#include "player/save/level/LivesData.h"
#include "player/save/prompts/AdsData.h"
#include "player/save/prompts/FakeMailData.h"
#include "player/save/prompts/OkGiftData.h"
#include "player/save/prompts/RateUsData.h"
#include "player/save/shop/BillingData.h"
#include "player/save/shop/LevelRangeShowsData.h"
#include "player/save/shop/SpecialOfferData.h"
#include "player/save/story/DecorData.h"
#include "player/save/story/NpcData.h"
#include "player/save/story/QuestData.h"
#include "player/save/story/SkinAdProgress.h"

namespace Quorlin::Game::Save {

// Every single sub-record starts as a record of defaults, so code can use it before anything is
// loaded; only skinAdProgresses starts as an empty list.
PlayerData::PlayerData()
    : quests(MakeShared<QuestData>()),
      lives(MakeShared<LivesData>()),
      levels(MakeShared<LevelData>()),
      dailyBonus(MakeShared<DailyBonusData>()),
      moneyData(MakeShared<MoneyData>()),
      background(MakeShared<BackgroundData>()),
      decorData(MakeShared<DecorData>()),
      npcData(MakeShared<NpcData>()),
      boostData(MakeShared<BoostData>()),
      tutorialData(MakeShared<TutorialData>()),
      avatarData(MakeShared<AvatarData>()),
      billing(MakeShared<BillingData>()),
      specialOfferData(MakeShared<SpecialOfferData>()),
      adTestData(MakeShared<ABTestData>()),
      adsData(MakeShared<AdsData>()),
      rateUsData(MakeShared<RateUsData>()),
      LevelRangeShowsData(MakeShared<Save::LevelRangeShowsData>()),
      fakeMail(MakeShared<FakeMailData>()),
      okGiftData(MakeShared<OkGiftData>()),
      battlePass(MakeShared<BattlePassSaveData>()),
      mysteryCaseEventItem(MakeShared<MysteryCaseEventItem>()),
      whellOfFortuneEventItem(MakeShared<WhellOfFortuneEventItem>()) {}

PlayerData::~PlayerData() = default;

// Serves both directions, so a field added here is both written and read. The plain fields are
// split into several groups around the records to keep the stored order. When reading, a
// sub-record whose key is missing or null keeps the values it already has, which in FromJson are
// the defaults.
void PlayerData::Bind(Core::Fields& fields) {
    FIELDS(fields, timeHack, fbRewardReceived, stamp, registerStamp, lastTimeSeen, daysGone, sessionId, privacyAccept);
    Record(fields, "quests", quests);
    Record(fields, "lives", lives);
    Record(fields, "levels", levels);
    Record(fields, "dailyBonus", dailyBonus);
    Record(fields, "moneyData", moneyData);
    Record(fields, "background", background);
    Record(fields, "decorData", decorData);
    // Unlike a single record, a list given as an explicit null is emptied.
    RecordList(fields, "skinAdProgresses", skinAdProgresses);
    Record(fields, "npcData", npcData);
    Record(fields, "boostData", boostData);
    Record(fields, "tutorialData", tutorialData);
    Record(fields, "avatarData", avatarData);
    Record(fields, "billing", billing);
    Record(fields, "specialOfferData", specialOfferData);
    ValueList(fields, "rewards", rewards);
    FIELDS(fields, appRated, type);
    Record(fields, "adTestData", adTestData);
    Record(fields, "adsData", adsData);
    Record(fields, "rateUsData", rateUsData);
    FIELDS(fields, firebaseNotificationToken, lastEnableNotesPermissionTime, notesPermissionCount);
    Record(fields, "LevelRangeShowsData", LevelRangeShowsData);
    Record(fields, "fakeMail", fakeMail);
    Record(fields, "okGiftData", okGiftData);
    FIELDS(fields, afAdset, afCampaign, afAttribution, ref, idfaRequested, isStarterVideoWatched,
           hadShortBattlePassEvent);
    Record(fields, "battlePass", battlePass);
    Record(fields, "mysteryCaseEventItem", mysteryCaseEventItem);
    Record(fields, "whellOfFortuneEventItem", whellOfFortuneEventItem);
    FIELDS(fields, lastBattlePassId);
}

// Sets just these values and resets nothing else, so it expects a newly constructed document.
void PlayerData::LoadInitialState(std::int32_t newSessionId) {
    sessionId = newSessionId;
    adTestData->SetMainMode();
    quests->currentChapterOrder = 0;
}

// Not a full copy: daysGone, sessionId, background, avatarData and isStarterVideoWatched keep this
// document's values, and so does timeHack outside a development build. A new field stays behind
// too until it gets a line here.
void PlayerData::CopyFrom(const PlayerData& source, bool developmentBuild) {
    if (&source == this) return;
    if (developmentBuild) timeHack = source.timeHack;
    fbRewardReceived = source.fbRewardReceived;
    stamp = source.stamp;
    registerStamp = source.registerStamp;
    lastTimeSeen = source.lastTimeSeen;
    privacyAccept = source.privacyAccept;
    quests->CopyFrom(*source.quests);
    lives->CopyFrom(*source.lives);
    levels->CopyFrom(*source.levels);
    dailyBonus->CopyFrom(*source.dailyBonus);
    moneyData->CopyFrom(*source.moneyData);
    decorData->CopyFrom(*source.decorData);
    // The list is rebuilt with new entries, so a pointer to an old entry no longer belongs to this
    // document, while the sub-records around it keep their identity.
    skinAdProgresses = CloneList(source.skinAdProgresses);
    npcData->CopyFrom(*source.npcData);
    boostData->CopyFrom(*source.boostData);
    tutorialData->CopyFrom(*source.tutorialData);
    billing->CopyFrom(*source.billing);
    specialOfferData->CopyFrom(*source.specialOfferData);
    rewards = source.rewards;
    appRated = source.appRated;
    type = source.type;
    adTestData->CopyFrom(*source.adTestData);
    adsData->CopyFrom(*source.adsData);
    rateUsData->CopyFrom(*source.rateUsData);
    firebaseNotificationToken = source.firebaseNotificationToken;
    lastEnableNotesPermissionTime = source.lastEnableNotesPermissionTime;
    notesPermissionCount = source.notesPermissionCount;
    LevelRangeShowsData->CopyFrom(*source.LevelRangeShowsData);
    fakeMail->CopyFrom(*source.fakeMail);
    okGiftData->CopyFrom(*source.okGiftData);
    afAdset = source.afAdset;
    afCampaign = source.afCampaign;
    afAttribution = source.afAttribution;
    ref = source.ref;
    idfaRequested = source.idfaRequested;
    hadShortBattlePassEvent = source.hadShortBattlePassEvent;
    battlePass->CopyFrom(*source.battlePass);
    // Overload resolution picks the event's own CopyFrom here and on the next line, so the fields
    // of the EventItem base, such as bankId and isActiveState, keep this document's values.
    mysteryCaseEventItem->CopyFrom(*source.mysteryCaseEventItem);
    whellOfFortuneEventItem->CopyFrom(*source.whellOfFortuneEventItem);
    lastBattlePassId = source.lastBattlePassId;
}

// The account type is stored as text, so the enum value is turned into its name first:
// Types::admin is 1, its name is "admin", and only that exact text matches.
bool PlayerData::IsType(Types accountType) const {
    return type == Core::EnumTable<Types>::Names().NameOf(static_cast<std::int64_t>(accountType));
}

std::string PlayerData::ToJson() const { return Core::Json::ToJson(*this); }

// Fills a new document, so keys missing from the text keep their defaults. On success `error` is
// left untouched; callers should test the returned pointer, not the error text.
Shared<PlayerData> PlayerData::FromJson(std::string_view text, std::string* error) {
    auto data = MakeShared<PlayerData>();
    Core::JsonReader reader(text);
    // The reader can already have failed on the text itself, in which case binding is skipped;
    // binding can fail as well, hence the second check.
    if (!reader.Failed()) Core::Field(reader, {}, *data);
    if (reader.Failed()) {
        if (error) *error = reader.ErrorText();
        // The partly filled document is dropped here, so a caller never receives half-read
        // progress.
        return {};
    }
    return data;
}

}  // namespace Quorlin::Game::Save
