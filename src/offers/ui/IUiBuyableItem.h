#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "offers/OfferSubItemType.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// A view that sells one thing (a bank record through the store, or a market record for hard
/// currency), as the bank and the offer windows keep it in their lists: they lock it while a
/// purchase runs and switch its animations and particles by whether it is in view. A view never
/// buys; it raises its own buy event and the owning window decides.
class IUiBuyableItem {
public:
    virtual ~IUiBuyableItem() = default;

    /// `Bank` for the bank views, `Market` for the market view.
    virtual OfferSubItemType Type() const = 0;
    /// The record's id, 0 while no record is set.
    virtual std::int32_t ItemId() const = 0;
    /// Lock and unlock the buy button.
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    /// The node used for the position and visibility tests.
    virtual Core::Ref<Stage::Node> ItemTransform() const = 0;
    /// The bank window's per-frame visibility switch; the offer windows' views do nothing here.
    virtual void SetAnimActive(bool active) = 0;
    virtual void SetParticleActive(bool active) = 0;
};

}  // namespace Quorlin::Game
