#pragma once

#include "engine/core/level/BaseLevelMech.h"

namespace Quorlin::Engines {

/// What a shuffle block gives the level model.
class IShuffleLevelMechImporter {
public:
    virtual ~IShuffleLevelMechImporter() = default;
    virtual float GetDifficultyCoef() const = 0;
};

/// The shuffle's record: the difficulty coefficient of the mark generator.
class ShuffleLevelMech : public BaseLevelMech {
public:
    void Import(IBaseLevelImporter& importer) override;

    float DifficultyCoef() const { return _difficultyCoef; }
    void SetDifficultyCoef(float value) { _difficultyCoef = value; }

private:
    float _difficultyCoef = 0;
};

}  // namespace Quorlin::Engines
