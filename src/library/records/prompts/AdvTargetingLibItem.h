#pragma once

#include "library/core/frame/BaseLibItem.h"
#include "library/records/ResponseTargeting.h"
#include "library/records/prompts/EAdsPlace.h"
#include "library/rewards/DropData.h"

namespace Quorlin::Game {

/// For one ad place: the audience, the show limit, the cooldown and the reward of rewarded adverts.
class AdvTargetingLibItem : public BaseLibItem {
public:
    TargetingList targeting;
    int type = 0;
    int maxViewCount = 0;
    int order = 0;
    int cooldown = 0;
    DropDataList drop;

    EAdsPlace Place() const { return static_cast<EAdsPlace>(type); }

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, targeting, type, maxViewCount, order, cooldown, drop);
    }
};

}  // namespace Quorlin::Game
