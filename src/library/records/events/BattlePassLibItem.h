/*
 * Describes a battle pass record as plain data filled through `Bind`, with the nested structures
 * binding their own fields. Bundles and the pass type are kept in stored form, as ids and text,
 * and converted when asked for. No converted result is cached, so a changed field shows in the
 * next read.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library/core/frame/BaseLibItem.h"
#include "library/records/ResponseTargeting.h"
#include "library/records/events/BattlePassType.h"
#include "library/rewards/DropData.h"

namespace Quorlin::Game {

class BundleLibItem;

/// A battle pass: its audience, timing, the free and paid rewards of each stage, the big prize,
/// prices and look.
class BattlePassLibItem : public BaseLibItem {
public:
    struct BattlePassTimeData {
        std::string type;
        std::uint64_t begin = 0;
        std::uint64_t end = 0;
        int duration = 0;
        int durationInDays = 0;
        int order = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, type, begin, end, duration, durationInDays, order); }
    };
    // One stage: its price and two separate reward lists, so either list may be empty without
    // affecting the other.
    struct RewardByStep {
        int price = 0;
        DropDataList free;
        DropDataList paid;
        void Bind(Core::Fields& fields) { FIELDS(fields, price, free, paid); }
    };
    struct BattlePassBigPrizeData {
        int ticketPrices = 0;
        DropDataList drop;
        void Bind(Core::Fields& fields) { FIELDS(fields, ticketPrices, drop); }
    };

    TargetingList targeting;
    BattlePassTimeData battlepassData;
    // These dates are bound separately from `battlepassData.begin` and `end`; neither pair is
    // derived from the other here.
    std::uint64_t beginDate = 0;
    std::uint64_t endDate = 0;
    std::vector<RewardByStep> rewardsByStep;
    std::vector<BattlePassBigPrizeData> mainPrize;
    std::vector<int> priorityDecor;
    int priceUnlock = 0;
    std::vector<int> costBuyingStages;
    int uiBundle = 0;
    int artBundle = 0;
    std::string firstColor;
    std::string secondColor;
    std::string thirdColor;
    int centralDecor = 0;

    /// The bundle records, looked up on every read.
    Core::Shared<BundleLibItem> UIBundleLibItem() const;
    Core::Shared<BundleLibItem> ArtBundleLibItem() const;
    // The text is parsed on each call: "short" gives Short, and an unrecognised text logs an error
    // every time it is read.
    BattlePassType Type() const { return BattlePassTypeHelper::GetType(battlepassData.type); }

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        // Fields have to be listed here to take part in binding; the base call above handles the
        // inherited ones.
        FIELDS(fields, targeting, battlepassData, beginDate, endDate, rewardsByStep, mainPrize, priorityDecor,
               priceUnlock, costBuyingStages, uiBundle, artBundle, firstColor, secondColor, thirdColor, centralDecor);
    }
};

}  // namespace Quorlin::Game
