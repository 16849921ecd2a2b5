#pragma once

#include "engine/core/level/BaseLevelMech.h"

namespace Quorlin::Engines {

/// The bar's record. Level files carry nothing for it; the level screen sets the locked slot.
class BarLevelMech : public BaseLevelMech {
public:
    void Import(IBaseLevelImporter&) override {}

    void SetupHasLockedSlot(bool value) { _hasLockedSlot = value; }
    bool HasLockedSlot() const { return _hasLockedSlot; }
    void SetHasLockedSlot(bool value) { _hasLockedSlot = value; }

private:
    bool _hasLockedSlot = false;
};

}  // namespace Quorlin::Engines
