#pragma once

#include <string>

#include "engine/rules/MechDescriptor.h"
#include "engine/rules/MechId.h"

namespace Quorlin::Engines {

/// Describes the bar mech.
class BarMechDescriptor : public MechDescriptorOf<BarMechDescriptor> {
public:
    static constexpr int ID = MechId::BAR;
    static constexpr std::string_view NAME = "bar";
    static constexpr auto IN_LEVEL = Engines::InLevelIncludingPolicy::Always;
    static constexpr auto LEVEL_DATA = Engines::LevelDataImportingPolicy::Optional;

    /// Slot places, the lockable one included. Process-wide: the level screen sets both before
    /// each of its set-ups (7 and 1.08, or 8 and 1.0 with the extra slot).
    static inline int SIZE = 8;
    /// Cells between slot centres.
    static inline float SLOT_DISTANCE = 1.0f;
    /// The row of the slot centres.
    static constexpr float BASE_CENTER_ROW = 12.0f;

    Core::Shared<BaseMech> CreateMech() const override;
    Core::Shared<BaseLevelMech> CreateLevelMech() const override;
};

}  // namespace Quorlin::Engines
