/*
 * Takes a snapshot of the device, player, save, level, boosts and battle passes when a record is
 * constructed, and later writes it as JSON. The Fill steps leave fields at their initial values
 * when a source is missing, so a record can be made before a player or library exists. Boost
 * counts and prices pass through two static maps shared by all records; the constructor clears
 * them first so that FillBoosts reads current numbers. MakeJson runs the Bind field list over the
 * stored values.
 */
#include "net/analytics/GameEventData.h"

#include "base/fields/JsonWriter.h"
#include "device/SystemInfo.h"
#include "framework/Debug.h"
#include "framework/online/InternetChecker.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "framework/screen/DeviceScreen.h"
#include "framework/util/TimeUtil.h"
#include "library/core/loading/GameLibraryController.h"
#include "library/records/level/LevelLibItem.h"
#include "library/records/level/LevelLibrary.h"
#include "library/records/shop/CurrencyLibrary.h"
#include "library/records/shop/MarketLibrary.h"
#include "net/analytics/AnalyticsDevice.h"
#include "net/analytics/AnalyticsPorts.h"
#include "net/analytics/AnalyticsSupport.h"
#include "player/Player.h"
#include "player/SettingsController.h"
#include "player/save/ABTestData.h"
#include "player/save/MoneyData.h"
#include "player/save/PlayerData.h"
#include "player/save/level/BoostData.h"
#include "player/save/level/LevelData.h"
#include "player/save/level/LivesData.h"
#include "player/save/shop/BillingData.h"
#include "player/save/story/QuestData.h"

namespace Quorlin::Game {

namespace {

constexpr std::int32_t ClearBoostId = 1;
constexpr std::int32_t ReverseBoostId = 2;
constexpr std::int32_t ShuffleBoostId = 3;
/// Network reachability as the engine numbers it.
constexpr std::int32_t NotReachable = 0;
constexpr std::int32_t LocalNetworkReachability = 2;

// This map and the price map below are filled on first use and emptied by each new record. They
// have no lock, so records have to be built on one thread at a time.
std::map<std::int32_t, std::int32_t>& PlayerBoostCache() {
    static std::map<std::int32_t, std::int32_t> cache;
    return cache;
}

std::map<std::int32_t, std::int32_t>& HardPriceCache() {
    static std::map<std::int32_t, std::int32_t> cache;
    return cache;
}

}  // namespace

namespace {

Ref<Player> CurrentPlayer() { return Player::Instance(); }

// The pointer is borrowed from the player, and the local reference to the player is released on
// return, so use it at once and do not store it.
const Save::PlayerData* CurrentSave() {
    auto player = CurrentPlayer();
    return player ? player->GetData().Get() : nullptr;
}

/// Counts that the player keeps as signed numbers are reported in their unsigned 32-bit form.
std::uint32_t Unsigned(std::int64_t value) { return static_cast<std::uint32_t>(value); }

// Sums all entries with the id instead of stopping at the first: 30 and 12 of one currency give
// 42. Null entries are skipped.
std::int32_t CurrencyHeld(const Save::PlayerData& save, std::int32_t currencyId) {
    if (!save.moneyData) return 0;
    std::int32_t held = 0;
    for (const auto& counts : save.moneyData->currencyCounts)
        if (counts && counts->currencyId == currencyId) held += counts->count;
    return held;
}

std::int32_t BoostsHeld(const Save::PlayerData& save, std::int32_t boostId) {
    if (!save.boostData) return 0;
    std::int32_t held = 0;
    for (const auto& boost : save.boostData->boosts)
        if (boost && boost->id == boostId) held += boost->count;
    return held;
}

bool HasBoostsController() {
    auto player = CurrentPlayer();
    return player && static_cast<bool>(player->Boosts());
}

// 0 stands for no known level, and CurrentLevelLibItem relies on that.
std::uint32_t CurrentLevelOrder() {
    const auto* save = CurrentSave();
    if (!save || !AnalyticsSupport::HasLevelController() || !save->levels) return 0;
    return save->levels->currentLevelOrder;
}

std::string WithoutTxt(std::string name) {
    static constexpr std::string_view Extension = ".txt";
    // Removes the extension wherever it occurs, not just at the end: "a.txt.txt" becomes "a". The
    // search resumes at the same position because erase moves the rest of the text there.
    for (auto at = name.find(Extension); at != std::string::npos; at = name.find(Extension, at))
        name.erase(at, Extension.size());
    return name;
}

}  // namespace

GameEventData::GameEventData(std::string_view name, EBroadcastChannel mask) : EventData(name, mask) {
    // Has to come before FillBoosts, which would otherwise reuse counts and prices cached for an
    // earlier record.
    ClearCachedData();
    FillDevice();
    FillPlayer();
    FillSave();
    FillLevel();
    FillBoosts();
    FillBattlePasses();
}

// A field added to this class appears in the JSON only once it is listed here.
void GameEventData::Bind(Core::Fields& fields) {
    FIELDS(fields, date, stamp, register_date, register_stamp, first_payment_date, first_payment_stamp, platform,
           platform_id, social_id, mobile_id, internal_id, ad_id, track_id, ab_id, ab_name, session_id, lang,
           device_name, device_type, device_model, os_type, os_name, system_memory_size, graphics_memory_size,
           resolution, orient, connection, online_status, volume, engine_version, client_version, library, ref,
           payments_amount, payments_count, level, level_id, level_name, level_type, quest);
    FIELDS(fields, quest_id, soft, hard, shuffle_boost, reverse_boost, clear_boost, boosts_price, lives, used_memory,
           gpu_name, gpu_api, cpu_type, cpu_count, max_texture_size, shader_level, battlepass_level, battlepass_id,
           bpw_level, attribution, campaign, adset, winstreak_level);
}

// Wraps the bound fields as {"table": ..., "data": {...}}. Without a table name it logs an error
// and returns an empty string, so callers have to expect empty text.
std::string GameEventData::MakeJson() const {
    if (TableName.empty()) {
        Core::Debug::LogError("Table name is null, log not sended");
        return {};
    }
    Core::JsonWriter writer;
    writer.BeginRecord({});
    std::string table = TableName;
    writer.Value("table", table);
    // Writing only reads the members; Bind is not const because the same list also reads.
    if (writer.BeginRecord("data")) {
        const_cast<GameEventData*>(this)->Bind(writer);
        writer.EndRecord();
    }
    writer.EndRecord();
    // Kept in the record as well as returned; each call that gets this far builds it anew.
    _jsonData = writer.Take();
    return _jsonData;
}

// Returns an empty string so that a caller can log the mismatch and return in one statement.
std::string GameEventData::WrongClass(const char* type) const {
    Core::Debug::LogErrorFormat("{0} is not a record of class {1}", Name(), type);
    return {};
}

Device::AnalyticsParameters GameEventData::GetSharedData() const { return {{"library", library}}; }

const std::map<std::int32_t, std::int32_t>& GameEventData::PlayerBoostCountsByBoostId() {
    auto& cache = PlayerBoostCache();
    auto player = Player::Instance();
    // With any part missing the cache is emptied, so counts of a player who has gone are not
    // reported.
    if (!player || !player->Boosts() || !player->GetData()) {
        cache.clear();
        return cache;
    }
    // The fill writes an entry for each id, zeros included, so the map is not empty afterwards and
    // is reused until it is cleared.
    if (cache.empty())
        for (auto id : EnumerateInventoryBoostIds()) cache[id] = BoostsHeld(*player->GetData(), id);
    return cache;
}

const std::map<std::int32_t, std::int32_t>& GameEventData::BoostHardPricesByBoostId() {
    auto& cache = HardPriceCache();
    // While there is no market library the map stays empty, and the next call tries again.
    if (cache.empty())
        if (auto market = MarketLibrary::Instance())
            for (auto id : EnumerateInventoryBoostIds()) cache[id] = market->GetBoostHardPrice(id);
    return cache;
}

std::vector<std::int32_t> GameEventData::EnumerateInventoryBoostIds() { return {1, 2, 3}; }

const LevelLibItem* GameEventData::CurrentLevelLibItem() {
    auto levels = LevelLibrary::Instance();
    auto order = CurrentLevelOrder();
    if (!levels || order == 0) return nullptr;
    try {
        const auto& byOrder = levels->LevelsByOrder();
        // The order is used directly as an index: with 51 entries, 50 is the last valid order and
        // 51 gives null.
        return order < byOrder.size() ? byOrder[order].Get() : nullptr;
    } catch (const std::exception& error) {
        // A data set with a bad order is refused by its validation; the record goes on without it.
        Core::Debug::LogException(error);
        return nullptr;
    }
}

void GameEventData::ClearCachedData() {
    PlayerBoostCache().clear();
    HardPriceCache().clear();
}

std::string GameEventData::FormatOrientation(bool portrait) { return portrait ? "portrait" : "landscape"; }

std::string GameEventData::FormatConnection(std::int32_t reachability) {
    switch (reachability) {
        case 0:
            return "no";
        case 1:
            return "cellular";
        case 2:
            return "local";
        default:
            return {};
    }
}

std::string GameEventData::FormatOnlineStatus(bool online) { return online ? "online" : "offline"; }

void GameEventData::FillPlayer() {
    auto player = CurrentPlayer();
    if (!player) return;
    platform_id = player->PlayerId();
    ad_id = player->AdvertisingId;
    if (auto settings = player->Settings()) {
        social_id = settings->SocialId();
        mobile_id = settings->MobileId();
        internal_id = settings->InternalId();
    }
}

void GameEventData::FillSave() {
    const auto* save = CurrentSave();
    if (!save) return;
    register_date = register_stamp = save->registerStamp;
    if (save->billing) {
        const auto& history = save->billing->items;
        // The first entry counts as the first payment, which holds as long as the history is kept
        // oldest first.
        if (!history.empty()) first_payment_date = first_payment_stamp = history.front().timestamp;
        // Adds to the field, so this step may run only once per record. Prices 5 and 3 add 8, and
        // the count becomes 2.
        for (const auto& item : history) payments_amount += item.price;
        payments_count = Unsigned(static_cast<std::int64_t>(history.size()));
    }
    if (save->adTestData) {
        track_id = save->adTestData->track;
        ab_id = Unsigned(save->adTestData->id);
        ab_name = save->adTestData->name;
    }
    session_id = Unsigned(save->sessionId);
    ref = save->ref;
    if (save->quests) {
        quest = Unsigned(static_cast<std::int64_t>(save->quests->completedQuests.size()));
        quest_id = Unsigned(save->quests->lastCompletedQuestId);
    }
    // The cast wraps negative numbers: -1 held is reported as 4294967295.
    soft = Unsigned(CurrencyHeld(*save, CurrencyLibrary::SOFT_ID));
    hard = Unsigned(CurrencyHeld(*save, CurrencyLibrary::HARD_ID));
    if (save->lives) lives = Unsigned(save->lives->count);
    attribution = save->afAttribution;
    campaign = save->afCampaign;
    adset = save->afAdset;
}

void GameEventData::FillDevice() {
    date = Core::Utils::TimeUtil::GetTimestampInMilliseconds();
    stamp = Core::Utils::TimeUtil::GetTimestampInMilliseconds();
    platform = Core::OperatingSystem::ExternalPlatformName();
    lang = AnalyticsDevice::LanguageName(Core::OperatingSystem::SystemLanguage());
    device_name = AnalyticsDevice::DeviceName();
    device_type = AnalyticsDevice::DeviceType();
    device_model = Core::OperatingSystem::DeviceModel();
    os_type = AnalyticsDevice::OperatingSystemFamily();
    os_name = Device::SystemInfo::OperatingSystem();
    system_memory_size = AnalyticsDevice::SystemMemoryMegabytes();
    resolution = Core::OperatingSystem::Resolution();
    auto orientation = Core::DeviceScreen::ReportedOrientation();
    // Upside-down portrait is still portrait; any other value counts as landscape.
    orient = FormatOrientation(orientation == Core::ScreenOrientation::Portrait ||
                               orientation == Core::ScreenOrientation::PortraitUpsideDown);
    bool online = Core::InternetChecker::IsConnectionAvailable();
    // Only online or offline is known here, so this step yields "local" or "no" and never
    // "cellular".
    connection = FormatConnection(online ? LocalNetworkReachability : NotReachable);
    online_status = FormatOnlineStatus(online);
    volume = Core::OperatingSystem::SystemVolume();
    engine_version = Core::OperatingSystem::EngineVersion();
    client_version = Core::OperatingSystem::GameVersion();
    library = GameLibraryController::GetCurrentVersionForLog().value_or(std::string());
    used_memory = AnalyticsDevice::UsedMemoryBytes();
    gpu_api = AnalyticsDevice::GraphicsDeviceType();
    cpu_type = AnalyticsDevice::ProcessorType();
    cpu_count = AnalyticsDevice::ProcessorCount();
}

void GameEventData::FillLevel() {
    level = CurrentLevelOrder();
    if (const auto* item = CurrentLevelLibItem()) level_id = Unsigned(item->id);
    // The name comes from the open level screen and the number from the save, so a record made
    // outside a level can have level set and level_name untouched.
    if (const auto* screen = AnalyticsPorts::LevelScreen.Get())
        level_name = WithoutTxt(screen->LevelName().value_or(std::string()));
}

void GameEventData::FillBoosts() {
    const auto* save = CurrentSave();
    if (!save || !HasBoostsController()) return;
    const auto& counts = PlayerBoostCountsByBoostId();
    const auto& prices = BoostHardPricesByBoostId();
    auto held = [&counts](std::int32_t id) {
        auto found = counts.find(id);
        return found == counts.end() ? 0 : found->second;
    };
    for (auto id : EnumerateInventoryBoostIds()) {
        auto count = held(id);
        auto price = prices.find(id);
        // Holding 2 boosts priced 100 and 1 priced 50 gives 250. The product is taken in 64 bits,
        // then cut to 32; counts of zero or below, and ids without a price, add nothing.
        if (count > 0 && price != prices.end())
            boosts_price += Unsigned(static_cast<std::int64_t>(count) * price->second);
    }
    // These counts are reported even when no prices are known.
    clear_boost = Unsigned(held(ClearBoostId));
    reverse_boost = Unsigned(held(ReverseBoostId));
    shuffle_boost = Unsigned(held(ShuffleBoostId));
}

void GameEventData::FillBattlePasses() {
    const auto* passes = AnalyticsPorts::BattlePasses.Get();
    if (!passes) return;
    // Inactive passes are left out, so their fields keep the initial values. The regular pass
    // gives stage and id, the short one its stage alone.
    if (auto regular = passes->Regular(); regular && regular->isActive) {
        battlepass_level = regular->currentStage;
        battlepass_id = regular->id;
    }
    if (auto shortPass = passes->Short(); shortPass && shortPass->isActive) bpw_level = shortPass->currentStage;
}

}  // namespace Quorlin::Game
