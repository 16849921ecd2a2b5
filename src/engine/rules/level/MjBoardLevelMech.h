#pragma once

#include "engine/core/level/BaseLevelMech.h"

namespace Quorlin::Engines {

/// What a mahjong-board block gives the level model.
class IMjBoardLevelMechImporter {
public:
    virtual ~IMjBoardLevelMechImporter() = default;
    virtual int GetVariationCount() const = 0;
    virtual bool GetCustomVariationsMode() const = 0;
};

/// The mahjong board's record: how many marks the generator deals, or whether the level fixes
/// every tile's mark itself.
class MjBoardLevelMech : public BaseLevelMech {
public:
    void Import(IBaseLevelImporter& importer) override;

    int VariationCount() const { return _variationCount; }
    void SetVariationCount(int value) { _variationCount = value; }
    bool CustomVariationsMode() const { return _customVariationsMode; }
    void SetCustomVariationsMode(bool value) { _customVariationsMode = value; }

private:
    int _variationCount = 0;
    bool _customVariationsMode = false;
};

}  // namespace Quorlin::Engines
