/*
 * Fills records for window, cutscene, bank, town and sign-in events. Each constructor passes an
 * event name and a channel mask to MetaData, then writes its own labels and numbers into inherited
 * fields; a field it does not assign keeps what the base gave it. Three classes hold their place
 * in ownPlace instead of the inherited field and hand it over through SerializedPlace. CheckInType
 * and WholeSeconds turn input into the stored form, and the first of them can throw while a record
 * is being built.
 */
#include "net/analytics/records/MetaRecords.h"

#include <stdexcept>

#include "net/analytics/GameEventName.h"
#include "net/social/ESocialService.h"

namespace Quorlin::Game {

// SyncProgressMetaData puts these texts into status, so editing one changes the reported value.
const SyncProgressChoice SyncProgressChoice::SetLocal("set_local");
const SyncProgressChoice SyncProgressChoice::SetRemote("set_remote");

namespace {
// Gives the record type for a sign-in service, for example Facebook becomes "fb_connection".
std::string CheckInType(ESocialService service) {
    switch (service) {
        case ESocialService::Apple:
            return "apple_connection";
        case ESocialService::Facebook:
            return "fb_connection";
        default:
            // A service added to the enum without a case above ends here. The exception leaves the
            // CheckInMeta constructor, so no record comes into being.
            throw std::invalid_argument("service");
    }
}
}  // namespace

ClickStartMetaData::ClickStartMetaData(std::string_view name, EBroadcastChannel mask) : MetaData(name, mask) {
    type = "play_button";
}

OpenWindowMetaData::OpenWindowMetaData(std::string_view windowType, std::string_view windowPlace,
                                       std::int32_t windowCounter, std::string_view name, EBroadcastChannel mask)
    : MetaData(name, mask) {
    // The parameter names differ from the field names for a reason: a parameter called type would
    // hide the inherited field, and this line would then assign the parameter.
    type = windowType;
    place = windowPlace;
    counter = windowCounter;
    status = "open";
}

// The place goes to ownPlace and the inherited place is left alone. ownPlace is built after the
// MetaData part, and the SerializedPlace override is not in effect while the base constructor
// runs.
CloseWindowMetaData::CloseWindowMetaData(std::string_view windowType, std::string_view windowPlace,
                                         std::int32_t windowCounter, std::string_view name, EBroadcastChannel mask)
    : MetaData(name, mask), ownPlace(windowPlace) {
    type = windowType;
    counter = windowCounter;
    status = "close";
}

// The name stands between the step and the counter here, while the open and close records take the
// counter before the name.
RateAppWindowMetaData::RateAppWindowMetaData(std::uint32_t targetStep, std::string_view name,
                                             std::int32_t windowCounter, EBroadcastChannel mask)
    : MetaData(name, mask) {
    type = "rate_window";
    status = "rate";
    step = targetStep;
    counter = windowCounter;
}

StartCutsceneMetaData::StartCutsceneMetaData(std::uint32_t cutsceneId, std::string_view cutsceneName,
                                             std::string_view name, EBroadcastChannel mask)
    : MetaData(name, mask) {
    type = "cutscene";
    status = "start";
    scene_id = cutsceneId;
    timeline_name = cutsceneName;
}

namespace {
// Cuts the fraction off: 12.9 gives 12 and 0.7 gives 0. Negative values and NaN fail the
// comparison and give 0, so they are not cast to an unsigned type.
std::uint32_t WholeSeconds(float seconds) { return seconds > 0 ? static_cast<std::uint32_t>(seconds) : 0; }
}  // namespace

FinishCutsceneMetaData::FinishCutsceneMetaData(bool skipped, std::uint32_t cutsceneId, std::string_view cutsceneName,
                                               float duration, float firstTap, std::uint32_t tapCount,
                                               std::string_view name, EBroadcastChannel mask)
    : MetaData(name, mask) {
    type = "cutscene";
    status = skipped ? "skipped" : "complete";
    scene_id = cutsceneId;
    timeline_name = cutsceneName;
    scene_duration = WholeSeconds(duration);
    // A stored 0 can mean a tap within the first second or a zero or negative input; the two look
    // the same here.
    scene_first_tap = WholeSeconds(firstTap);
    tap_count = tapCount;
}

StartStepMetaData::StartStepMetaData(std::string_view stepType, std::string_view stepStatus, std::string_view name,
                                     EBroadcastChannel mask)
    : MetaData(name, mask) {
    // Only the type and status come from the caller. The step field is not set here, so a caller
    // that needs it must assign it afterwards.
    type = stepType;
    status = stepStatus;
}

SyncProgressMetaData::SyncProgressMetaData(const SyncProgressChoice& choice, std::string_view name,
                                           EBroadcastChannel mask)
    : MetaData(name, mask) {
    type = "progress";
    // Ends up as "set_local" or "set_remote", the two choices defined above.
    status = choice.Name();
}

EnterBankMeta::EnterBankMeta(std::string_view placeTag, std::string_view name, EBroadcastChannel mask)
    : MetaData(name, mask) {
    type = "enter_bank";
    place = placeTag;
}

EnterLocationMeta::EnterLocationMeta(std::string_view locationStatus, std::string_view name, EBroadcastChannel mask)
    : MetaData(name, mask) {
    type = "enter_location";
    // The place is fixed; only the status tells one location entry from another.
    place = "main_location";
    status = locationStatus;
}

IDFAWindowMetaData::IDFAWindowMetaData(std::string_view windowStatus, std::string_view name, EBroadcastChannel mask)
    : MetaData(name, mask) {
    type = "idfa_window";
    status = windowStatus;
}

IDFAWindowOurMetaData::IDFAWindowOurMetaData(std::string_view windowStatus, std::int32_t windowId,
                                             std::string_view name, EBroadcastChannel mask)
    : MetaData(name, mask) {
    type = "idfa_window_our";
    status = windowStatus;
    // The window id travels in counter, the field that the open and close records use for their
    // window counter.
    counter = windowId;
}

MysteryCaseMetaData::MysteryCaseMetaData(std::string_view attemptStatus, std::int32_t hardSpent,
                                         std::uint32_t attemptStep, std::string_view name, std::string_view attemptType,
                                         std::string_view placeTag)
    : MetaData(name, EBroadcastChannel::Default), ownPlace(placeTag) {
    type = attemptType;
    status = attemptStatus;
    step = attemptStep;
    // Takes the amount spent as a positive number and stores it as a change of balance: 50 spent
    // becomes -50, and 0 stays 0.
    hard_update = -hardSpent;
}

DecorPanelMeta::DecorPanelMeta(std::string_view actionType, std::string_view buildingName, std::int16_t decorId,
                               std::string_view decorName, std::int16_t decorSkinId, std::string_view decorSkinType,
                               std::string_view decorSkinName, std::string_view name, EBroadcastChannel mask)
    : MetaData(name, mask) {
    type = actionType;
    place = "decor_panel";
    building_name = buildingName;
    decor_id = decorId;
    decor_name = decorName;
    decor_skin_id = decorSkinId;
    decor_skin_type = decorSkinType;
    decor_skin_name = decorSkinName;
}

// Sets nothing but the type; TownClickMeta is the variant that takes a type, status and step from
// the caller.
TownMeta::TownMeta(std::string_view name, EBroadcastChannel mask) : MetaData(name, mask) { type = "town"; }

TownClickMeta::TownClickMeta(std::string_view clickType, std::string_view clickStatus, std::uint32_t clickStep,
                             std::string_view name, EBroadcastChannel mask)
    : MetaData(name, mask) {
    type = clickType;
    status = clickStatus;
    step = clickStep;
}

CheckInMeta::CheckInMeta(ESocialService service, std::string_view checkInStatus, const std::vector<DropData>& drops,
                         std::string_view name, EBroadcastChannel mask)
    : MetaData(name, mask) {
    // Runs before the drops are filled in, so an unknown service throws before any of that work is
    // done.
    type = CheckInType(service);
    FillDropRecords(drops, 0);
    status = checkInStatus;
}

OfferActivityMeta::OfferActivityMeta(std::string_view placeTag, std::int16_t bankIdType, std::string_view offerType,
                                     std::int16_t bankId, std::string_view name, EBroadcastChannel mask)
    : MetaData(name, mask), ownPlace(placeTag) {
    // The drop-records form without records: only the bank id.
    bank_id = bankId;
    // Needs bank_id to be in place already, so keep the assignment above this call.
    SetBaseFields();
    // This and the type are assigned after the call, so the values given here stand whatever
    // SetBaseFields wrote.
    bank_id_type = bankIdType;
    type = offerType;
}

// Delegates to the constructor without a status, then adds it. The shorter form leaves status as
// the base set it.
OfferActivityMeta::OfferActivityMeta(std::string_view offerStatus, std::string_view placeTag, std::int16_t bankIdType,
                                     std::string_view offerType, std::int16_t bankId, std::string_view name,
                                     EBroadcastChannel mask)
    : OfferActivityMeta(placeTag, bankIdType, offerType, bankId, name, mask) {
    status = offerStatus;
}

}  // namespace Quorlin::Game
