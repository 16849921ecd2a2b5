#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/fields/Fields.h"
#include "device/sdks/AnalyticsParameter.h"
#include "net/analytics/EventData.h"

namespace Quorlin::Game {

class LevelLibItem;

/// The base of every analytics record of the game. Its constructor takes a snapshot of the
/// player, the session, the device and the level in play; the record families add their own
/// fields after these. It also writes its telemetry envelope {"table", "data"}.
class GameEventData : public EventData {
public:
    GameEventData(std::string_view name, EBroadcastChannel mask);

    /// The telemetry envelope of the record, read as the record class T. Made once and kept: a
    /// second call returns the first text. Empty (and an error logged) without a table name or
    /// when the record is not a T.
    template <class T>
    std::string GetJson() const {
        if (!_jsonData.empty()) return _jsonData;
        if constexpr (!std::is_base_of_v<T, GameEventData>)
            if (!dynamic_cast<const T*>(static_cast<const EventData*>(this))) return WrongClass(typeid(T).name());
        return MakeJson();
    }

    /// The parameters that outside services start from: "library" only.
    Device::AnalyticsParameters GetSharedData() const;

    /// Boost counts held by the player, by boost id; empty without a player or boosts.
    static const std::map<std::int32_t, std::int32_t>& PlayerBoostCountsByBoostId();
    /// Hard prices of the boosts by boost id, from the market records.
    static const std::map<std::int32_t, std::int32_t>& BoostHardPricesByBoostId();
    /// The boost ids counted in records: 1, 2, 3.
    static std::vector<std::int32_t> EnumerateInventoryBoostIds();
    /// The level record at the current level order, or null.
    static const LevelLibItem* CurrentLevelLibItem();
    static void ClearCachedData();

    static std::string FormatOrientation(bool portrait);
    /// Reachability as "no", "cellular", "local", or empty for anything else.
    static std::string FormatConnection(std::int32_t reachability);
    static std::string FormatOnlineStatus(bool online);

    /// The record's fields, those of the common record first; families add theirs after.
    virtual void Bind(Core::Fields& fields);

    std::int64_t date = 0;
    std::int64_t stamp = 0;
    std::int64_t register_date = 0;
    std::int64_t register_stamp = 0;
    std::int64_t first_payment_date = 0;
    std::int64_t first_payment_stamp = 0;
    std::string platform;
    std::string platform_id;
    std::string social_id;
    std::string mobile_id;
    std::string internal_id;
    std::string ad_id;
    std::string track_id;
    std::uint32_t ab_id = 0;
    std::string ab_name;
    std::uint32_t session_id = 0;
    std::string lang;
    std::string device_name;
    std::string device_type;
    std::string device_model;
    std::string os_type;
    std::string os_name;
    std::uint32_t system_memory_size = 0;
    std::uint32_t graphics_memory_size = 0;
    std::string resolution;
    std::string orient;
    std::string connection;
    std::string online_status;
    float volume = 0;
    std::string engine_version;
    std::string client_version;
    std::string library;
    std::string ref;
    double payments_amount = 0;
    std::uint32_t payments_count = 0;
    std::uint32_t level = 0;
    std::uint32_t level_id = 0;
    std::string level_name;
    std::string level_type;
    std::uint32_t quest = 0;
    std::uint32_t quest_id = 0;
    std::uint32_t soft = 0;
    std::uint32_t hard = 0;
    std::uint32_t shuffle_boost = 0;
    std::uint32_t reverse_boost = 0;
    std::uint32_t clear_boost = 0;
    std::uint32_t boosts_price = 0;
    std::uint32_t lives = 0;
    std::uint32_t used_memory = 0;
    std::string gpu_name;
    std::string gpu_api;
    std::string cpu_type;
    std::int32_t cpu_count = 0;
    std::int32_t max_texture_size = 0;
    std::int32_t shader_level = 0;
    std::uint32_t battlepass_level = 0;
    std::uint32_t battlepass_id = 0;
    std::uint32_t bpw_level = 0;
    std::string attribution;
    std::string campaign;
    std::string adset;
    std::uint32_t winstreak_level = 0;

protected:
    /// The telemetry table of the record's family; empty in the base.
    std::string TableName;
    /// Declared by the record format; nothing sets or reads it.
    std::string TargetType;

private:
    void FillPlayer();
    void FillSave();
    void FillDevice();
    void FillLevel();
    void FillBoosts();
    void FillBattlePasses();
    std::string MakeJson() const;
    std::string WrongClass(const char* type) const;

    mutable std::string _jsonData;
};

}  // namespace Quorlin::Game
