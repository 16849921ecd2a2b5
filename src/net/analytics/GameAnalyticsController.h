#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Game {

class AnalyticsController;
class AnalyticsService;
class BankLibItem;
class Drops;
class EventData;
struct AdRevenueData;
struct PurchasedProductInfo;
enum class EAdType : std::int32_t;
enum class EAdStatus : std::int32_t;
enum class EAdsPlace;

// The loading process calls InitializeServices({FacebookAnalyticsService, EngineAnalyticsService})
// in its first graph and adds the own telemetry, attribution and Firebase in its second, each once
// per process.
/// The one entry of every analytics record: callers build a record and hand it to LogEvent,
/// which gives it to the services its mask reaches. The typed operations build the records of
/// purchases, adverts and offers.
class GameAnalyticsController {
public:
    /// A new router over the services, in this order, replacing any earlier one.
    static void InitializeServices(const std::vector<Core::Shared<AnalyticsService>>& services);
    static void AddService(Core::Shared<AnalyticsService> service);
    /// Routes one record. Before InitializeServices there is nobody to hear it and it is dropped.
    static void LogEvent(const EventData& record);
    /// The channel values whose bits are all set in the mask, in ascending order.
    static std::vector<std::int32_t> TargetChannels(std::int32_t mask);
    /// The router, or null before InitializeServices.
    static AnalyticsController* Controller();
    /// Forgets the router (tests).
    static void Reset();

    /// A completed purchase at a place of the purchase windows; places outside the list log nothing.
    static void LogBankEvent(std::string_view place, const PurchasedProductInfo& product, const BankLibItem* bank,
                             std::string_view subtype);

    /// "ADS" records, all with mask Default.
    static void LogAdsEvent(std::string_view place, EAdType type, EAdStatus status);
    static void LogAdsEvent(std::string_view place, EAdType type, std::string_view status);
    static void LogAdsEvent(EAdsPlace place, EAdType type, EAdStatus status);
    static void LogAdsEvent(const Drops* reward, EAdsPlace place, EAdType type, EAdStatus status);
    /// With a reward, a started advert also logs "AD_PROMPT" and an available one
    /// "AD_REWARD_IMPRESSION".
    static void LogAdsEvent(const Drops* reward, std::string_view place, EAdType type, EAdStatus status);
    static void LogAdsPaidEvent(EAdStatus status, const Drops* reward, std::string_view place, EAdType type,
                                const AdRevenueData& revenue);

    static void LogOfferActivityEvent(std::string_view place, std::int32_t bankType, std::string_view type,
                                      std::int32_t bankId);
};

}  // namespace Quorlin::Game
