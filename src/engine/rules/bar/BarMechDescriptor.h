#pragma once

#include <string>

#include "engine/rules/MechDescriptor.h"

namespace Quorlin::Engines {

/// Describes the bar mech.
class BarMechDescriptor : public MechDescriptor {
public:
    /// Slot places, the lockable one included.
    static constexpr int SIZE = 8;
    /// Cells between slot centres.
    static constexpr float SLOT_DISTANCE = 1.0f;
    /// The row of the slot centres.
    static constexpr float BASE_CENTER_ROW = 12.0f;

    int Id() const override;
    std::string Name() const override;
    Core::Shared<BaseMech> CreateMech() const override;
    Engines::InLevelIncludingPolicy InLevelIncludingPolicy() const override;
    Engines::LevelDataImportingPolicy LevelDataImportingPolicy() const override;
    Core::Shared<BaseLevelMech> CreateLevelMech() const override;
};

}  // namespace Quorlin::Engines
