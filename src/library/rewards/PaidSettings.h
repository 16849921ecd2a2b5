#pragma once

#include <string>

#include "base/fields/Fields.h"
#include "library/records/ResponseTargeting.h"

namespace Quorlin::Game {

/// The paid condition of a skin or avatar: whether it must be bought, who may buy it, and how
/// (watching adverts or paying coins).
struct PaidSettings {
    enum class EPaidType { Ads = 0, Coins = 1 };

    static constexpr const char* ADS_METHOD = "ads";
    static constexpr const char* COINS_METHOD = "coins";

    struct MethodData {
        int count = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, count); }
    };
    struct PaidMethod {
        std::string type;
        MethodData data;
        void Bind(Core::Fields& fields) { FIELDS(fields, type, data); }
    };
    struct PaidData {
        TargetingList targeting;
        PaidMethod paidMethod;
        void Bind(Core::Fields& fields) { FIELDS(fields, targeting, paidMethod); }
    };

    bool isPaid = false;
    PaidData paidData;

    void Bind(Core::Fields& fields) { FIELDS(fields, isPaid, paidData); }

    /// Throws "unknown paid method type name: " + the text for a method other than "ads" or "coins".
    EPaidType PaidType() const;
    const TargetingList& Targeting() const { return paidData.targeting; }
};

}  // namespace Quorlin::Game
