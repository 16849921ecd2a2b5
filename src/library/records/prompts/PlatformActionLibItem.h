#pragma once

#include <string>
#include <vector>

#include "library/core/frame/BaseLibItem.h"
#include "library/records/ResponseTargeting.h"
#include "library/rewards/DropData.h"

namespace Quorlin::Game {

/// An action offered to friends on a social platform (a gift, say), with its texts, audiences
/// and limited rewards.
class PlatformActionLibItem : public BaseLibItem {
public:
    static constexpr int FRIENDS_GIFT_ACTION_ID = 2;

    struct DropList {
        int limit = 0;
        DropDataList drop;
        void Bind(Core::Fields& fields) { FIELDS(fields, limit, drop); }
    };
    struct PlatformParam {
        std::string message;
        TargetingList targeting;
        std::vector<DropList> dropList;
        void Bind(Core::Fields& fields) { FIELDS(fields, message, targeting, dropList); }
    };
    struct PlatformItem {
        std::string type;
        std::vector<PlatformParam> param;
        void Bind(Core::Fields& fields) { FIELDS(fields, type, param); }
    };

    PlatformItem action;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, action);
    }
};

}  // namespace Quorlin::Game
