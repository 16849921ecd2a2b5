// The typed logging operations of the analytics entry: purchases, adverts and offers.

#include <memory>
#include <string>

#include "base/Rounding.h"
#include "base/fields/Json.h"
#include "framework/Debug.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "library/core/ControlClient.h"
#include "library/records/prompts/EAdsPlace.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/CurrencyLibrary.h"
#include "library/rewards/Drops.h"
#include "net/StoreReceipt.h"
#include "net/analytics/AnalyticsPorts.h"
#include "net/analytics/AnalyticsSupport.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/GamePlaceTag.h"
#include "net/analytics/PurchasedProductInfo.h"
#include "net/analytics/ads/AdRevenueData.h"
#include "net/analytics/ads/EAdStatus.h"
#include "net/analytics/ads/EAdType.h"
#include "net/analytics/records/AdsData.h"
#include "net/analytics/records/MetaRecords.h"
#include "net/analytics/records/PaymentsData.h"

namespace Quorlin::Game {

namespace {

namespace Name = GameEventName;
namespace Place = GamePlaceTag;

/// The short pass's purchase places carry a "bpw_" prefix that its records leave out.
constexpr std::size_t ShortPassPrefixLength = 4;
constexpr int PriceDecimals = 2;
constexpr std::string_view AndroidPlatform = "and";

bool IsOneOf(std::string_view place, std::initializer_list<std::string_view> places) {
    for (auto candidate : places)
        if (place == candidate) return true;
    return false;
}

/// The payment record of a purchase place, or null for a place that reports nothing.
std::unique_ptr<PaymentsData> PaymentRecordFor(std::string_view place, std::string_view subtype) {
    // Default among the targets makes the router skip its channel check, so a payment record goes
    // to every initialised service.
    const auto mask = EBroadcastChannel::Default;
    if (place == Place::MainLocation) {
        auto record = std::make_unique<MainLocationPaymentData>(Name::MainLocationInApp, mask);
        // This is the one payment record that is given the subtype; for the other places the
        // argument is ignored.
        record->subtype = subtype;
        return record;
    }
    if (place == Place::FailLevel) return std::make_unique<FailLevelPaymentData>(Name::FailLevelInApp, mask);
    if (place == Place::StartLevel) return std::make_unique<StartLevelPaymentData>(Name::StartLevelInApp, mask);
    if (place == Place::LivesWindow) return std::make_unique<LivesWindowPaymentData>(Name::LivesWindowInApp, mask);
    if (place == Place::MysteryCase) return std::make_unique<MysteryCasePaymentData>(Name::MysteryCaseInApp, mask);
    if (place == Place::InsideLevel) return std::make_unique<InsideLevelPaymentData>(Name::InsideLevelInApp, mask);
    if (IsOneOf(place, {Place::BattlePassSessionStart, Place::BattlePassEventStart, Place::BattlePassLevelAuto,
                        Place::BattlePassMainWindow, Place::BattlePassLevelFail, Place::BattlePassBank}))
        return std::make_unique<BattlePassWindowPaymentData>(place, Name::BattlePassInApp, mask);
    // The record gets the place without its first four characters. substr throws for a shorter
    // string, so a place added to this list has to carry the whole prefix.
    if (IsOneOf(place,
                {Place::BattlePassShortSessionStart, Place::BattlePassShortEventStart, Place::BattlePassShortLevelAuto,
                 Place::BattlePassShortMainWindow, Place::BattlePassShortLevelFail, Place::BattlePassShortBank}))
        return std::make_unique<BattlePassShortWindowPaymentData>(place.substr(ShortPassPrefixLength),
                                                                  Name::BattlePassShortInApp, mask);
    return nullptr;
}

// Picks the identifier to report for a purchase. On the "and" platform with a receipt it is the
// orderId inside the receipt's purchase data; elsewhere, and when that data is missing or does not
// parse, it is the product's own TransactionId.
std::string TransactionId(const PurchasedProductInfo& product) {
    if (Core::OperatingSystem::ExternalPlatformName() != AndroidPlatform || product.Receipt.empty())
        return product.TransactionId;
    auto purchaseData = StoreReceipt::PurchaseData(product.Receipt).value_or(std::string());
    // Missing purchase data was turned into an empty string above, so one test covers both cases.
    if (purchaseData.empty()) return product.TransactionId;
    struct GoogleInAppPurchase {
        std::string orderId;
        void Bind(Core::Fields& fields) { FIELDS(fields, orderId); }
    };
    GoogleInAppPurchase purchase;
    if (!Core::Json::FromJson(purchaseData, purchase)) return product.TransactionId;
    return purchase.orderId;
}

std::string AdMediatorName() { return std::string(Core::EnumName(AnalyticsPorts::CurrentMediator)); }

std::string PlaceName(EAdsPlace place) { return std::string(Core::EnumName(place)); }

std::string StatusName(EAdStatus status) { return std::string(Core::EnumName(status)); }

// The advert records below are all built here, so each carries the mediator that was set at that
// moment.
AdsData MakeAdsRecord(std::string_view name, EBroadcastChannel mask, std::string_view place, EAdType type,
                      std::string_view status) {
    AdsData record(name, mask, place, Core::EnumName(type), status);
    record.mediation = AdMediatorName();
    return record;
}

void AddRewardAmounts(AdsData& record, const Drops* reward) {
    if (!reward) return;
    // Without a hard-currency drop the field keeps the value the record was made with, while
    // life_by_ads is written for any reward, as 0 when it holds no lives.
    if (auto hard = reward->GetMoneyDropByCurrencyId(CurrencyLibrary::HARD_ID)) record.hard_by_ads = hard->value;
    record.life_by_ads = reward->lives ? reward->lives->value : 0;
}

}  // namespace

// Builds and routes the payment record of one purchase. A null bank or a place with no payment
// record ends the call before anything is logged. The shop item supplies the ids and the reported
// price, the product supplies the store's identifiers and the local price.
void GameAnalyticsController::LogBankEvent(std::string_view place, const PurchasedProductInfo& product,
                                           const BankLibItem* bank, std::string_view subtype) {
    if (!bank) return;
    auto record = PaymentRecordFor(place, subtype);
    if (!record) return;
    const auto* control = AnalyticsSupport::Control();
    // Before a control library is loaded the share is 0, so net is reported as 0 while gross is
    // unaffected.
    double share = control ? control->netMarketRevenue : 0.0;
    double rounded = Core::RoundHalfEven(static_cast<double>(bank->price), PriceDecimals);
    record->transaction_id = TransactionId(product);
    record->bank_id = static_cast<std::uint32_t>(bank->id);
    record->bank_id_type = static_cast<std::int16_t>(bank->type);
    record->product_id = bank->StoreIdentifier();
    // A positive usdPrice wins; otherwise the rounded price is used. With usdPrice 10 and a share
    // of 0.7, gross is 10 and net is 7.
    record->gross = bank->usdPrice > 0 ? static_cast<double>(bank->usdPrice) : rounded;
    record->net = record->gross * share;
    record->purchase_token = product.PurchaseToken;
    record->purchase_id = product.PurchaseId;
    // The same local price fills both fields; as a float it holds about seven significant digits.
    record->localizedPrice = static_cast<float>(product.LocalizedPrice);
    record->local_gross_value = static_cast<float>(product.LocalizedPrice);
    record->local_gross_currency = product.IsoCurrencyCode;
    // The record is passed by reference and destroyed on return, so a service has to take what it
    // needs during the call.
    LogEvent(*record);
}

void GameAnalyticsController::LogAdsEvent(std::string_view place, EAdType type, EAdStatus status) {
    LogEvent(MakeAdsRecord(Name::Ads, EBroadcastChannel::Default, place, type, StatusName(status)));
}

void GameAnalyticsController::LogAdsEvent(std::string_view place, EAdType type, std::string_view status) {
    LogEvent(MakeAdsRecord(Name::Ads, EBroadcastChannel::Default, place, type, status));
}

void GameAnalyticsController::LogAdsEvent(EAdsPlace place, EAdType type, EAdStatus status) {
    // The temporary name lives until the call returns, which keeps the string_view made from it
    // valid.
    LogAdsEvent(PlaceName(place), type, status);
}

void GameAnalyticsController::LogAdsEvent(const Drops* reward, EAdsPlace place, EAdType type, EAdStatus status) {
    LogAdsEvent(reward, PlaceName(place), type, status);
}

// Logs the advert and, when there is a reward, a second record for two of the statuses. Started
// with a reward gives Ads then AdWatching, Available with a reward gives Ads then AdImpression;
// any other status, or a null reward, gives Ads alone.
void GameAnalyticsController::LogAdsEvent(const Drops* reward, std::string_view place, EAdType type, EAdStatus status) {
    auto record = MakeAdsRecord(Name::Ads, EBroadcastChannel::Default, place, type, StatusName(status));
    AddRewardAmounts(record, reward);
    LogEvent(record);
    if (!reward) return;
    std::string_view follow;
    if (status == EAdStatus::Started) follow = Name::AdWatching;
    if (status == EAdStatus::Available) follow = Name::AdImpression;
    if (follow.empty()) return;
    // The mask decides the reach: Firebase has the value 296, which also contains Engine's 8, so
    // the follow-up goes to services on those two channels and not to the rest.
    auto second = MakeAdsRecord(follow, EBroadcastChannel::Firebase, place, type, StatusName(status));
    AddRewardAmounts(second, reward);
    LogEvent(second);
}

// Adds the revenue of a paid advert to the Ads record. Unlike the reward overload, it logs no
// second record, whatever the status.
void GameAnalyticsController::LogAdsPaidEvent(EAdStatus status, const Drops* reward, std::string_view place,
                                              EAdType type, const AdRevenueData& revenue) {
    auto record = MakeAdsRecord(Name::Ads, EBroadcastChannel::Default, place, type, StatusName(status));
    record.ad_value = static_cast<std::int32_t>(revenue.ad_value);
    record.ad_micro_value = revenue.ad_micro_value;
    record.ad_precision = revenue.ad_precision;
    record.ad_currency = revenue.ad_currency;
    record.ad_network = revenue.ad_network;
    AddRewardAmounts(record, reward);
    LogEvent(record);
}

void GameAnalyticsController::LogOfferActivityEvent(std::string_view place, std::int32_t bankType,
                                                    std::string_view type, std::int32_t bankId) {
    // Bank type and id are cut to 16 bits; values from -32768 to 32767 pass unchanged.
    LogEvent(OfferActivityMeta(place, static_cast<std::int16_t>(bankType), type, static_cast<std::int16_t>(bankId),
                               Name::OfferActivityMeta, EBroadcastChannel::Default));
}

}  // namespace Quorlin::Game
