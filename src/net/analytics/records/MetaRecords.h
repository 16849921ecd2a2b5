/*
 * Declares the records that describe what a player did in windows, cutscenes, the bank and the
 * town, all built on MetaData. Most of the work is done in the constructors, so a record is ready
 * once it is created. Classes with an ownPlace also override SerializedPlace, which decides the
 * string that is written as the place. SyncProgressChoice is a closed set of values used by one of
 * the records.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/analytics/records/MetaData.h"

namespace Quorlin::Game {

// Declared with its underlying type so that CheckInMeta can take it by value without the full
// enum. The type here must match the one in the enum's definition.
enum class ESocialService : std::int32_t;

/// The player's answer in the save-conflict window.
class SyncProgressChoice {
public:
    // The private constructor makes these two the only values that can be created outside the
    // class, apart from copies of them.
    static const SyncProgressChoice SetLocal;
    static const SyncProgressChoice SetRemote;

    // Returns a reference into the object, valid as long as the choice lives. ToString gives the
    // same text.
    const std::string& Name() const { return _name; }
    const std::string& ToString() const { return _name; }

private:
    // A further choice needs a static member above and a definition in the source file, since
    // nothing outside can call this.
    explicit SyncProgressChoice(std::string name) : _name(std::move(name)) {}
    std::string _name;
};

class ClickStartMetaData : public MetaData {
public:
    ClickStartMetaData(std::string_view name, EBroadcastChannel mask);
};

// Stores its place in the inherited field, unlike CloseWindowMetaData, and sets the status to
// "open".
class OpenWindowMetaData : public MetaData {
public:
    OpenWindowMetaData(std::string_view type, std::string_view place, std::int32_t counter, std::string_view name,
                       EBroadcastChannel mask);
};

/// Has a place of its own, the one written under "place" (once, where the inherited one would be).
class CloseWindowMetaData : public MetaData {
public:
    CloseWindowMetaData(std::string_view type, std::string_view place, std::int32_t counter, std::string_view name,
                        EBroadcastChannel mask);
    // Change this one to alter the written place after construction; a change to the inherited
    // place is not written.
    std::string ownPlace;

protected:
    // Returns a reference to the member and not a copy, so the base works on ownPlace itself.
    std::string& SerializedPlace() override { return ownPlace; }
};

// The type "rate_window" and the status "rate" are fixed; the caller gives only the step and the
// counter.
class RateAppWindowMetaData : public MetaData {
public:
    RateAppWindowMetaData(std::uint32_t targetStep, std::string_view name, std::int32_t counter,
                          EBroadcastChannel mask);
};

// Carries the same type, scene id and timeline name as FinishCutsceneMetaData, so the start and
// the end of one cutscene can be matched.
class StartCutsceneMetaData : public MetaData {
public:
    StartCutsceneMetaData(std::uint32_t cutsceneId, std::string_view cutsceneName, std::string_view name,
                          EBroadcastChannel mask);
};

// The status is "skipped" or "complete", depending on the flag.
class FinishCutsceneMetaData : public MetaData {
public:
    /// Times in seconds, cut to whole seconds.
    FinishCutsceneMetaData(bool skipped, std::uint32_t cutsceneId, std::string_view cutsceneName, float duration,
                           float firstTap, std::uint32_t tapCount, std::string_view name, EBroadcastChannel mask);
};

// Takes its type and status as free text, with no check of either.
class StartStepMetaData : public MetaData {
public:
    StartStepMetaData(std::string_view type, std::string_view status, std::string_view name, EBroadcastChannel mask);
};

class SyncProgressMetaData : public MetaData {
public:
    SyncProgressMetaData(const SyncProgressChoice& choice, std::string_view name, EBroadcastChannel mask);
};

// The place tag names where the bank was entered from and goes to the inherited place field.
class EnterBankMeta : public MetaData {
public:
    EnterBankMeta(std::string_view placeTag, std::string_view name, EBroadcastChannel mask);
};

class EnterLocationMeta : public MetaData {
public:
    EnterLocationMeta(std::string_view status, std::string_view name, EBroadcastChannel mask);
};

// Differs from IDFAWindowOurMetaData in its type, "idfa_window" against "idfa_window_our", and in
// having no window id.
class IDFAWindowMetaData : public MetaData {
public:
    IDFAWindowMetaData(std::string_view status, std::string_view name, EBroadcastChannel mask);
};

class IDFAWindowOurMetaData : public MetaData {
public:
    IDFAWindowOurMetaData(std::string_view status, std::int32_t windowId, std::string_view name,
                          EBroadcastChannel mask);
};

/// A mystery-case attempt; always mask Default. Has a place of its own (see CloseWindowMetaData).
class MysteryCaseMetaData : public MetaData {
public:
    // hardSpent is the amount paid, given as a positive number; the constructor stores it negated.
    MysteryCaseMetaData(std::string_view status, std::int32_t hardSpent, std::uint32_t step, std::string_view name,
                        std::string_view type, std::string_view placeTag);
    std::string ownPlace;

protected:
    std::string& SerializedPlace() override { return ownPlace; }
};

// The action is given as the type, while the place is "decor_panel" for every record of this
// class.
class DecorPanelMeta : public MetaData {
public:
    DecorPanelMeta(std::string_view type, std::string_view buildingName, std::int16_t decorId,
                   std::string_view decorName, std::int16_t decorSkinId, std::string_view decorSkinType,
                   std::string_view decorSkinName, std::string_view name, EBroadcastChannel mask);
};

class TownMeta : public MetaData {
public:
    TownMeta(std::string_view name, EBroadcastChannel mask);
};

// Does not derive from TownMeta, so its type is whatever the caller passes and not "town".
class TownClickMeta : public MetaData {
public:
    TownClickMeta(std::string_view type, std::string_view status, std::uint32_t step, std::string_view name,
                  EBroadcastChannel mask);
};

/// A social sign-in: reward or error. Only Apple and Facebook are known; others throw
/// std::invalid_argument naming "service".
class CheckInMeta : public MetaData {
public:
    // The status is stored as given, so the caller decides whether the record reports a reward or
    // an error.
    CheckInMeta(ESocialService service, std::string_view status, const std::vector<DropData>& drops,
                std::string_view name, EBroadcastChannel mask);
};

/// A special-offer or battle-pass window event. Has a place of its own (see CloseWindowMetaData).
class OfferActivityMeta : public MetaData {
public:
    OfferActivityMeta(std::string_view placeTag, std::int16_t bankIdType, std::string_view type, std::int16_t bankId,
                      std::string_view name, EBroadcastChannel mask);
    // Same as the form above with a status in front. The two are told apart by the number of
    // arguments.
    OfferActivityMeta(std::string_view status, std::string_view placeTag, std::int16_t bankIdType,
                      std::string_view type, std::int16_t bankId, std::string_view name, EBroadcastChannel mask);
    // Filled from placeTag in both constructors and returned by SerializedPlace.
    std::string ownPlace;

protected:
    std::string& SerializedPlace() override { return ownPlace; }
};

}  // namespace Quorlin::Game
