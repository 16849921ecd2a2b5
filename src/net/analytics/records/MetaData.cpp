/*
 * Provides the shared row of the meta records and the ways to load amounts into it. A derived
 * constructor calls one fill operation, which sorts currencies, boosts, lives and skins into their
 * columns and finishes with SetBaseFields. Bind later writes the columns, starting with the
 * base's. The fills are meant for a fresh record: many columns are added to, not reset, so they
 * rely on the zeros and empty lists set at declaration.
 */
#include "net/analytics/records/MetaData.h"

#include "library/records/shop/CurrencyLibrary.h"
#include "library/rewards/Drops.h"
#include "player/Player.h"

namespace Quorlin::Game {

namespace {
// These ids decide which boost column a count goes to.
constexpr std::int32_t kMetaClearBoostId = 1;
constexpr std::int32_t kMetaReverseBoostId = 2;
constexpr std::int32_t kMetaShuffleBoostId = 3;
/// Players past this level order count as activated.
constexpr std::uint32_t ActivationLevelOrder = 14;
}  // namespace

MetaData::MetaData(std::string_view name, EBroadcastChannel mask) : GameEventData(name, mask) { TableName = "meta"; }

void MetaData::Bind(Core::Fields& fields) {
    GameEventData::Bind(fields);
    FIELDS(fields, type, status, step, scene_id, timeline_name, scene_duration, scene_first_tap, tap_count,
           progress_local, progress_remote);
    // Written apart from the lists because the text comes from a virtual call: a record with its
    // own place supplies it here, and "place" still appears once.
    Core::Field(fields, "place", SerializedPlace());
    FIELDS(fields, soft_update, hard_update, boost_shuffle_update, boost_reverse_update, boost_clear_update,
           decor_skin_update, wardrobe_skin_update, life_update, life_time_update, activation, counter, bank_id,
           bank_id_type, building_name, decor_id, decor_name, decor_skin_id, decor_skin_type, decor_skin_name, npc_id,
           npc_name, npc_wardrobe_name, npc_wardrobe_id, npc_makeup_name, npc_makeup_id, npc_skin_id, npc_skin_type,
           npc_skin_name);
}

// Boost ids and counts are paired by index up to the shorter list, and repeated ids add up: ids 1,
// 3, 1 with counts 5, 2, 1 give clear 6 and shuffle 2. Currencies, lives and skin lists are
// replaced instead. The timed lives column is not touched.
void MetaData::FillAmounts(std::int32_t soft, std::int32_t hard, const std::vector<std::int32_t>& boostIds,
                           const std::vector<std::int32_t>& boostCounts, const std::vector<std::int32_t>& decorSkinIds,
                           std::int32_t life, const std::vector<std::int32_t>& wardrobeSkinIds) {
    soft_update = soft;
    hard_update = hard;
    for (std::size_t i = 0; i < boostIds.size() && i < boostCounts.size(); ++i) {
        switch (boostIds[i]) {
            case kMetaClearBoostId:
                boost_clear_update += boostCounts[i];
                break;
            case kMetaReverseBoostId:
                boost_reverse_update += boostCounts[i];
                break;
            case kMetaShuffleBoostId:
                boost_shuffle_update += boostCounts[i];
                break;
            // A boost id without a column of its own is left out of the record.
            default:
                break;
        }
    }
    decor_skin_update = decorSkinIds;
    life_update = life;
    wardrobe_skin_update = wardrobeSkinIds;
    SetBaseFields();
}

// Repeats the id mapping of FillAmounts for the two drop fills, so a new boost column needs a case
// in both places.
void MetaData::AddBoost(std::int32_t boostId, std::int32_t count) {
    switch (boostId) {
        case kMetaClearBoostId:
            boost_clear_update += count;
            break;
        case kMetaReverseBoostId:
            boost_reverse_update += count;
            break;
        case kMetaShuffleBoostId:
            boost_shuffle_update += count;
            break;
        default:
            break;
    }
}

// Every amount is added across the records, so two drops with 1 and 2 lives give 3, and skins are
// appended in the order met. An empty list leaves the amounts as they are, but still sets the bank
// id and the base fields.
void MetaData::FillDropRecords(const std::vector<DropData>& drops, std::int32_t bankId) {
    for (const auto& drop : drops) {
        const auto& data = drop.data;
        // The currency, boost and skin parts may be absent from a record; each is tested before it
        // is read.
        if (data.currency)
            for (const auto& currency : *data.currency) {
                if (currency.currencyID == CurrencyLibrary::SOFT_ID) soft_update += currency.count;
                if (currency.currencyID == CurrencyLibrary::HARD_ID) hard_update += currency.count;
            }
        if (data.boost)
            for (const auto& boost : *data.boost) AddBoost(boost.boostID, boost.count);
        life_update += data.lives;
        life_time_update += data.unlLives;
        if (data.decorSkin)
            for (const auto& skin : *data.decorSkin) decor_skin_update.push_back(skin.decor);
        if (data.wardrobeSkin)
            for (const auto& skin : *data.wardrobeSkin) wardrobe_skin_update.push_back(skin.wardrobe);
    }
    // The column has 16 bits, so an id must lie within -32768 to 32767 to be stored unchanged.
    bank_id = static_cast<std::int16_t>(bankId);
    SetBaseFields();
}

// Sums currencies and boosts and collects skin ids, passing over null entries in each list.
void MetaData::FillDropSet(const Drops& drops, std::int32_t bankId) {
    for (const auto& money : drops.money) {
        if (!money) continue;
        if (money->id == CurrencyLibrary::SOFT_ID) soft_update += money->value;
        if (money->id == CurrencyLibrary::HARD_ID) hard_update += money->value;
    }
    for (const auto& boost : drops.boosts)
        if (boost) AddBoost(boost->id, boost->value);
    for (const auto& skin : drops.decorSkins)
        if (skin) decor_skin_update.push_back(skin->id);
    for (const auto& skin : drops.wardrobeSkins)
        if (skin) wardrobe_skin_update.push_back(skin->id);
    // A set holds at most one entry for lives and one for unlimited lives, so these are assigned,
    // with 0 when the entry is absent.
    life_update = drops.lives ? drops.lives->value : 0;
    life_time_update = drops.infiniteLives ? drops.infiniteLives->value : 0;
    bank_id = static_cast<std::int16_t>(bankId);
    SetBaseFields();
}

// The character and skin ids go into unsigned 16-bit columns and keep their value only from 0 to
// 65535.
void MetaData::FillCharacter(std::int32_t npcId, std::int32_t npcSkinId, std::int32_t bankId, std::int32_t hardChange) {
    npc_id = static_cast<std::uint16_t>(npcId);
    npc_skin_id = static_cast<std::uint16_t>(npcSkinId);
    bank_id = static_cast<std::int16_t>(bankId);
    hard_update = hardChange;
    SetBaseFields();
}

// The comparison is strict: level 14 gives activation 0 and level 15 gives 1. Without a player
// nothing is changed, and a record that runs no fill, such as DressingMetaData, also keeps
// activation at 0.
void MetaData::SetBaseFields() {
    auto player = Player::Instance();
    if (!player) return;
    activation = level > ActivationLevelOrder ? 1 : 0;
    winstreak_level = 0;
}

}  // namespace Quorlin::Game
