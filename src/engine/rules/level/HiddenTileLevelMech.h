#pragma once

#include "engine/core/level/BaseLevelMech.h"

namespace Quorlin::Engines {

/// What a hidden-tile block gives the level model.
class IHiddenTileLevelMechImporter {
public:
    virtual ~IHiddenTileLevelMechImporter() = default;
    virtual int GetGenerationPercent() const = 0;
};

/// The hidden-tile record: the share of tiles, in percent, that start hidden.
class HiddenTileLevelMech : public BaseLevelMech {
public:
    void Import(IBaseLevelImporter& importer) override;

    int GenerationPercent() const { return _generationPercent; }
    void SetGenerationPercent(int value) { _generationPercent = value; }

private:
    int _generationPercent = 0;
};

}  // namespace Quorlin::Engines
