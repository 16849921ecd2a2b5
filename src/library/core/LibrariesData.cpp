/*
 * Reads the whole configuration from JSON, writes it back, and hands out single record fields by
 * key. Bind ties the JSON keys to the members for both directions, so FromJson and ToJson are thin
 * calls into Core::Json. The same names are kept by hand in Bind, FieldNames and the table in
 * FindField. A new record kind needs its key in all three, while a plain value such as abId goes
 * into the first two only.
 */
#include "library/core/LibrariesData.h"

#include <functional>
#include <unordered_map>

#include "base/fields/Json.h"
#include "library/core/BundleLibItem.h"
#include "library/core/ControlLibData.h"
#include "library/core/LocaleLibData.h"
#include "library/records/characters/AvatarsLibItem.h"
#include "library/records/characters/NpcBodyPartLibItem.h"
#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorTypeLibItem.h"
#include "library/records/events/BattlePassLibItem.h"
#include "library/records/events/BotNamesLibItem.h"
#include "library/records/events/BotsLibItem.h"
#include "library/records/events/DailyLibItem.h"
#include "library/records/events/EventLibItem.h"
#include "library/records/level/BackgroundLibItem.h"
#include "library/records/level/BoostLibItem.h"
#include "library/records/level/HideBoxPathLibItem.h"
#include "library/records/level/LevelHardnessLibItem.h"
#include "library/records/level/LevelLibItem.h"
#include "library/records/level/TileLibItem.h"
#include "library/records/prompts/AdvTargetingLibItem.h"
#include "library/records/prompts/FakeMailLibItem.h"
#include "library/records/prompts/NotificationLibItem.h"
#include "library/records/prompts/PlatformActionLibItem.h"
#include "library/records/prompts/RateUsWindowLibItem.h"
#include "library/records/prompts/RewardLibItem.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankTypeLibItem.h"
#include "library/records/shop/CurrencyLibItem.h"
#include "library/records/shop/MarketLibItem.h"
#include "library/records/story/DialogLibItem.h"
#include "library/records/story/LocationLibItem.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestDropLibItem.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestRangeLibItem.h"
#include "library/records/story/RoomLibItem.h"
#include "library/records/tutorial/TutorialStepLibItem.h"

namespace Quorlin::Game {

// The constructor and destructor are defined here, where the record types are complete, because
// the header only forward-declares them.
LibrariesData::LibrariesData() = default;
LibrariesData::~LibrariesData() = default;

// Lists the inherited version and checksum itself instead of calling the base's Bind. A member
// left out of both FIELDS calls stays out of the JSON, which is how the three internal caches are
// kept from being saved.
void LibrariesData::Bind(Core::Fields& fields) {
    // The base's version and checksum come first, as the list of keys has them.
    FIELDS(fields, version, checksum, advTargeting, background, bank, bankType, battlepass, boost, bundle, control,
           currency, daily, decor, decorSkins, decorType, dialog, eventLevel, fakeMail, hideBoxPath, level,
           levelHardness, locale, location, market, tile, notificationMobile, npcBodyPart, npc, npcSkins,
           platformAction);
    // Carries on from the call above in the same order as FieldNames. The last three are plain
    // values rather than records, so FindField has no entry for them.
    FIELDS(fields, quest, questChapter, questDrop, questRange, rateWindow, reward, room, bots, avatars, botNames,
           tutorialStep, event, abId, overrideLibrary, abTrack);
}

// Must match Bind name for name and in order, since neither list is derived from the other: 45
// keys, with version and checksum first and abTrack last.
const std::vector<std::string_view>& LibrariesData::FieldNames() {
    // Built once, on the first call, and shared by all data sets. The views point at string
    // literals, so they stay valid for the whole run.
    static const std::vector<std::string_view> names = {"version",       "checksum",
                                                        "advTargeting",  "background",
                                                        "bank",          "bankType",
                                                        "battlepass",    "boost",
                                                        "bundle",        "control",
                                                        "currency",      "daily",
                                                        "decor",         "decorSkins",
                                                        "decorType",     "dialog",
                                                        "eventLevel",    "fakeMail",
                                                        "hideBoxPath",   "level",
                                                        "levelHardness", "locale",
                                                        "location",      "market",
                                                        "tile",          "notificationMobile",
                                                        "npcBodyPart",   "npc",
                                                        "npcSkins",      "platformAction",
                                                        "quest",         "questChapter",
                                                        "questDrop",     "questRange",
                                                        "rateWindow",    "reward",
                                                        "room",          "bots",
                                                        "avatars",       "botNames",
                                                        "tutorialStep",  "event",
                                                        "abId",          "overrideLibrary",
                                                        "abTrack"};
    return names;
}

// Looks the key up in a fixed table and wraps the matching member of this object. The match is
// exact and case-sensitive, so "Bank" finds nothing although "bank" does. Known keys without
// records, such as "version" and "abId", give nullopt just as unknown keys do, whereas a key whose
// list is empty still gives a value.
std::optional<LibraryRawData> LibrariesData::FindField(std::string_view name) {
    using Finder = LibraryRawData (*)(LibrariesData&);
    // One table serves all data sets: the lambdas capture nothing, so they convert to plain
    // function pointers, and the object comes in as the argument. The key picks the member, not
    // the record type: "level" and "eventLevel" both hold LevelLibItem records, so swapping their
    // entries would still compile.
    static const std::unordered_map<std::string_view, Finder> fields = {
        {"advTargeting", [](LibrariesData& d) { return LibraryRawData::Of(d.advTargeting); }},
        {"background", [](LibrariesData& d) { return LibraryRawData::Of(d.background); }},
        {"bank", [](LibrariesData& d) { return LibraryRawData::Of(d.bank); }},
        {"bankType", [](LibrariesData& d) { return LibraryRawData::Of(d.bankType); }},
        {"battlepass", [](LibrariesData& d) { return LibraryRawData::Of(d.battlepass); }},
        {"boost", [](LibrariesData& d) { return LibraryRawData::Of(d.boost); }},
        {"bundle", [](LibrariesData& d) { return LibraryRawData::Of(d.bundle); }},
        {"control", [](LibrariesData& d) { return LibraryRawData::Of(d.control); }},
        {"currency", [](LibrariesData& d) { return LibraryRawData::Of(d.currency); }},
        {"daily", [](LibrariesData& d) { return LibraryRawData::Of(d.daily); }},
        {"decor", [](LibrariesData& d) { return LibraryRawData::Of(d.decor); }},
        {"decorSkins", [](LibrariesData& d) { return LibraryRawData::Of(d.decorSkins); }},
        {"decorType", [](LibrariesData& d) { return LibraryRawData::Of(d.decorType); }},
        {"dialog", [](LibrariesData& d) { return LibraryRawData::Of(d.dialog); }},
        {"eventLevel", [](LibrariesData& d) { return LibraryRawData::Of(d.eventLevel); }},
        {"fakeMail", [](LibrariesData& d) { return LibraryRawData::Of(d.fakeMail); }},
        {"hideBoxPath", [](LibrariesData& d) { return LibraryRawData::Of(d.hideBoxPath); }},
        {"level", [](LibrariesData& d) { return LibraryRawData::Of(d.level); }},
        {"levelHardness", [](LibrariesData& d) { return LibraryRawData::Of(d.levelHardness); }},
        {"locale", [](LibrariesData& d) { return LibraryRawData::Of(d.locale); }},
        {"location", [](LibrariesData& d) { return LibraryRawData::Of(d.location); }},
        {"market", [](LibrariesData& d) { return LibraryRawData::Of(d.market); }},
        {"tile", [](LibrariesData& d) { return LibraryRawData::Of(d.tile); }},
        {"notificationMobile", [](LibrariesData& d) { return LibraryRawData::Of(d.notificationMobile); }},
        {"npcBodyPart", [](LibrariesData& d) { return LibraryRawData::Of(d.npcBodyPart); }},
        {"npc", [](LibrariesData& d) { return LibraryRawData::Of(d.npc); }},
        {"npcSkins", [](LibrariesData& d) { return LibraryRawData::Of(d.npcSkins); }},
        {"platformAction", [](LibrariesData& d) { return LibraryRawData::Of(d.platformAction); }},
        {"quest", [](LibrariesData& d) { return LibraryRawData::Of(d.quest); }},
        {"questChapter", [](LibrariesData& d) { return LibraryRawData::Of(d.questChapter); }},
        {"questDrop", [](LibrariesData& d) { return LibraryRawData::Of(d.questDrop); }},
        {"questRange", [](LibrariesData& d) { return LibraryRawData::Of(d.questRange); }},
        {"rateWindow", [](LibrariesData& d) { return LibraryRawData::Of(d.rateWindow); }},
        {"reward", [](LibrariesData& d) { return LibraryRawData::Of(d.reward); }},
        {"room", [](LibrariesData& d) { return LibraryRawData::Of(d.room); }},
        {"bots", [](LibrariesData& d) { return LibraryRawData::Of(d.bots); }},
        {"avatars", [](LibrariesData& d) { return LibraryRawData::Of(d.avatars); }},
        {"botNames", [](LibrariesData& d) { return LibraryRawData::Of(d.botNames); }},
        {"tutorialStep", [](LibrariesData& d) { return LibraryRawData::Of(d.tutorialStep); }},
        {"event", [](LibrariesData& d) { return LibraryRawData::Of(d.event); }},
    };
    const auto found = fields.find(name);
    if (found == fields.end()) return std::nullopt;
    return found->second(*this);
}

// Parses into a fresh object, so a failed read leaves a data set already in use untouched. `error`
// is null by default and is handed on as it came.
Core::Shared<LibrariesData> LibrariesData::FromJson(std::string_view text, std::string* error) {
    auto data = Core::MakeShared<LibrariesData>();
    // On failure the new object is dropped here and the caller gets an empty pointer, so the
    // result must be tested before use. Success says nothing about `control` and `locale`, which
    // can still be empty.
    if (!Core::Json::FromJson(text, *data, error)) return {};
    return data;
}

// Writes the members as they stand. Once the chapters have been sorted by priority, the text holds
// them in that order but not the flag that says so, so a set read back from it is sorted again
// when a selection needs it.
std::string LibrariesData::ToJson() const { return Core::Json::ToJson(*this); }

}  // namespace Quorlin::Game
