/*
 * Turns an analytics record into the JSON text for its event name and passes that text to
 * QuorlinAnalyticsService. Handle asks EnvelopeOf for the text, which finds the event name in a
 * static table of function pointers, each bound to one record class at compile time. The text is
 * then escaped and sent with a flag that says whether it may wait for a batch. A record that is
 * not a GameEventData, or whose name has no table entry, produces an empty string and no error.
 */
#include "net/analytics/services/QuorlinAnalyticsService.h"

#include <map>
#include <string_view>

#include "net/analytics/GameEventName.h"
#include "net/analytics/records/AdsData.h"
#include "net/analytics/records/BattlePassMetaRecords.h"
#include "net/analytics/records/DownloadsBundlesData.h"
#include "net/analytics/records/DressingMetaData.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "net/analytics/records/LevelData.h"
#include "net/analytics/records/MetaRecords.h"
#include "net/analytics/records/NotificationData.h"
#include "net/analytics/records/PaymentsData.h"
#include "net/analytics/records/SessionsData.h"
#include "net/analytics/records/TutorialData.h"

namespace Quorlin::Game {

namespace {

using Envelope = std::string (*)(const GameEventData& record);

// The name picks the class T here; the record's own dynamic type is not compared with T.
template <class T>
std::pair<std::string_view, Envelope> Entry(std::string_view name) {
    // The lambda captures nothing, so it converts to the plain Envelope pointer, and each T gets
    // its own function.
    return {name, [](const GameEventData& record) { return record.GetJson<T>(); }};
}

/// The record class whose envelope each telemetry event is sent as.
const std::map<std::string_view, Envelope>& Envelopes() {
    namespace Name = GameEventName;
    // Built on the first call and reused afterwards. The keys are views that do not own their
    // characters, so the names must outlive the table. Listing the same name twice compiles but
    // keeps just one of the two entries.
    static const std::map<std::string_view, Envelope> envelopes = {
        Entry<StartLevelData>(Name::StartLevel),
        Entry<FailedLevelData>(Name::FailedLevel),
        Entry<CompleteLevelData>(Name::CompleteLevel),
        Entry<BankBuyLevelData>(Name::BankBuyLevel),
        Entry<BoostBuyLevelData>(Name::BoostBuyLevel),
        Entry<BoostSpendLevelData>(Name::BoostSpendLevel),
        Entry<BoostForAdvSpendLevelData>(Name::BoostForAdvSpendLevel),
        Entry<WatchindVideoTutorialData>(Name::WatchingVideo),
        Entry<SkipVideoTutorialData>(Name::SkipVideo),
        Entry<StartTutorialData>(Name::StartTutorial),
        Entry<CompleteTutorialData>(Name::CompleteTutorial),
        Entry<FailTutorialData>(Name::FailTutorial),
        Entry<StartLevelPaymentData>(Name::StartLevelInApp),
        Entry<InsideLevelPaymentData>(Name::InsideLevelInApp),
        Entry<FailLevelPaymentData>(Name::FailLevelInApp),
        Entry<MainLocationPaymentData>(Name::MainLocationInApp),
        Entry<LivesWindowPaymentData>(Name::LivesWindowInApp),
        Entry<MysteryCasePaymentData>(Name::MysteryCaseInApp),
        Entry<BattlePassWindowPaymentData>(Name::BattlePassInApp),
        Entry<BattlePassShortWindowPaymentData>(Name::BattlePassShortInApp),
        Entry<StartCutsceneMetaData>(Name::StartCutsceneMeta),
        Entry<FinishCutsceneMetaData>(Name::FinishCutsceneMeta),
        Entry<SyncProgressMetaData>(Name::SyncProgressMeta),
        Entry<OpenWindowMetaData>(Name::OpenWindowMeta),
        Entry<CloseWindowMetaData>(Name::CloseWindowMeta),
        Entry<RateAppWindowMetaData>(Name::RateAppWindowMeta),
        Entry<ClickStartMetaData>(Name::ClickStartMeta),
        Entry<CheckInMeta>(Name::CheckInMeta),
        Entry<OfferActivityMeta>(Name::OfferActivityMeta),
        Entry<EnterLocationMeta>(Name::EnterLocation),
        Entry<EnterBankMeta>(Name::EnterBank),
        Entry<DecorPanelMeta>(Name::DecorPanel),
        Entry<DressingMetaData>(Name::Wardrobe),
        Entry<DressingOpenMetaData>(Name::WardrobeOpen),
        Entry<IDFAWindowOurMetaData>(Name::IDFAOurWindowMeta),
        Entry<IDFAWindowMetaData>(Name::IDFAWindowMeta),
        Entry<TownMeta>(Name::Town),
        Entry<TownClickMeta>(Name::TownClick),
        Entry<StartStepMetaData>(Name::StartStep),
        Entry<MysteryCaseMetaData>(Name::MysteryCaseEventData),
        Entry<DropChangedMetaData>(Name::DropChangedMeta),
        Entry<BattlePassGrandPrizeMetaData>(Name::BattlePassGrandPrizeData),
        Entry<BattlePassBoughtItemMetaData>(Name::BattlePassBoughtItem),
        Entry<BattlePassHintMetaData>(Name::BattlePassHint),
        Entry<BattlePassDecorsPreviewMetaData>(Name::BattlePassDecorsPreview),
        Entry<SendNotificationData>(Name::SendNotification),
        Entry<ClickNotificationData>(Name::ClickNotification),
        Entry<AdsData>(Name::Ads),
        Entry<SessionsData>(Name::Sessions),
        Entry<DownloadsBundlesData>(Name::DownloadsBundlesData),
    };
    return envelopes;
}

}  // namespace

std::string QuorlinCustomHandler::EnvelopeOf(const EventData& record) {
    // The pointer form of dynamic_cast gives null for another kind of record, where the reference
    // form would throw.
    const auto* game = dynamic_cast<const GameEventData*>(&record);
    if (!game) return {};
    auto found = Envelopes().find(record.Name());
    return found == Envelopes().end() ? std::string() : found->second(*game);
}

// Sessions are recognised by event name but purchases by class. A new record class derived from
// PaymentsData therefore skips the batch without a change here, yet its name still needs a line in
// Envelopes to be sent at all.
void QuorlinCustomHandler::Handle(const EventData& record) {
    auto envelope = QuorlinAnalyticsService::EscapeSeparator(EnvelopeOf(record));
    if (envelope.empty()) return;
    // Sessions and purchases go out at once; everything else waits for the next batch.
    bool pack = record.Name() != GameEventName::Sessions && !dynamic_cast<const PaymentsData*>(&record);
    // For example, a StartLevel record that is not a PaymentsData gives pack = true, and a
    // Sessions record gives pack = false.
    QuorlinAnalyticsService::TrySendLog(envelope, pack);
}

}  // namespace Quorlin::Game
