#pragma once

#include "library/core/frame/BaseLibItem.h"
#include "library/rewards/PaidSettings.h"

namespace Quorlin::Game {

/// The common base of decor variants and character skins: the paid condition and ownership.
class SkinLibItem : public BaseLibItem {
public:
    PaidSettings paidSettings;

    virtual bool IsOwned() const = 0;
    virtual bool IsDefault() const = 0;

    bool IsPaid() const { return paidSettings.isPaid; }
    /// Not owned, paid, and the player passes its paid targeting.
    bool IsAvailablePaid() const;
    /// Available as paid, for adverts.
    bool IsAvailableAds() const;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, paidSettings);
    }
};

}  // namespace Quorlin::Game
