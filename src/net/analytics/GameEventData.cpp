#include "net/analytics/GameEventData.h"

#include "base/JsonWriter.h"
#include "framework/Debug.h"

namespace Quorlin::Game {

namespace {

std::map<std::int32_t, std::int32_t>& PlayerBoostCache() {
    static std::map<std::int32_t, std::int32_t> cache;
    return cache;
}

std::map<std::int32_t, std::int32_t>& HardPriceCache() {
    static std::map<std::int32_t, std::int32_t> cache;
    return cache;
}

}  // namespace

GameEventData::GameEventData(std::string_view name, EBroadcastChannel mask) : EventData(name, mask) {
    ClearCachedData();
    FillDevice();
    FillPlayer();
    FillSave();
    FillLevel();
    FillBoosts();
    FillBattlePasses();
}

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
    _jsonData = writer.Take();
    return _jsonData;
}

std::string GameEventData::WrongClass(const char* type) const {
    Core::Debug::LogErrorFormat("{0} is not a record of class {1}", Name(), type);
    return {};
}

Device::AnalyticsParameters GameEventData::GetSharedData() const { return {{"library", library}}; }

const std::map<std::int32_t, std::int32_t>& GameEventData::PlayerBoostCountsByBoostId() { return PlayerBoostCache(); }

const std::map<std::int32_t, std::int32_t>& GameEventData::BoostHardPricesByBoostId() { return HardPriceCache(); }

std::vector<std::int32_t> GameEventData::EnumerateInventoryBoostIds() { return {1, 2, 3}; }

const LevelLibItem* GameEventData::CurrentLevelLibItem() { return nullptr; }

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

void GameEventData::FillPlayer() {}
void GameEventData::FillSave() {}
void GameEventData::FillDevice() {}
void GameEventData::FillLevel() {}
void GameEventData::FillBoosts() {}
void GameEventData::FillBattlePasses() {}

}  // namespace Quorlin::Game
