#pragma once

#include <string>

#include "library/core/frame/BaseLibItem.h"
#include "library/rewards/PaidSettings.h"

namespace Quorlin::Game {

/// A player avatar; its picture lies in the bundle of the character skin `skin`.
class AvatarsLibItem : public BaseLibItem {
public:
    std::string gameName;
    int uiBundle = 0;
    bool def = false;
    PaidSettings paidSettings;
    int skin = 0;

    bool IsPaid() const { return paidSettings.isPaid; }
    /// Only a paid avatar is available, and only to players who pass its paid targeting.
    bool IsAvailable() const;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, gameName, uiBundle, def, paidSettings, skin);
    }
};

}  // namespace Quorlin::Game
